/*
 * Empties the model before the grid mirrors it, then sets the column widths, converted from twips.
 */
#include "loans/ui/textgrid.h"

#include "core/ui/boxbehaviour.h"

namespace loans {

void layOutTextGrid(FlexGrid* grid, TextGridModel* model, const QVector<int>& widths)
{
    model->setRows({});
    grid->setFixedRows(1);
    grid->mirror(model);
    for (int c = 0; c < widths.size(); ++c) grid->setColWidth(c, boxes::twips(widths[c]));
}

}  // namespace loans
