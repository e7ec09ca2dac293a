#pragma once
// A FlexGrid showing a loan text-rows model it owns: the model is made on the grid's
// first layout and found again on the next.
#include "core/ui/flexgrid.h"
#include "loans/textgridmodel.h"

namespace loans {

template <typename Model>
Model* ownedTextModel(FlexGrid* grid)
{
    auto* model = grid->findChild<Model*>(QString(), Qt::FindDirectChildrenOnly);
    return model ? model : new Model(grid);
}

// Empties the model and lays the grid out over it: the headings as its fixed row, then
// the widths (twips).
void layOutTextGrid(FlexGrid* grid, TextGridModel* model, const QVector<int>& widths);

}  // namespace loans
