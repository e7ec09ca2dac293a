#include "loans/ui/interestgrid.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"

namespace loans {

namespace {

// The rows a grid shows: a model the grid owns, made on its first layout.
InterestGridModel* interestModel(FlexGrid* grid)
{
    auto* model = grid->findChild<InterestGridModel*>(QString(), Qt::FindDirectChildrenOnly);
    return model ? model : new InterestGridModel(grid);
}

}  // namespace

void setInterestGridLayout(FlexGrid* grid)
{
    InterestGridModel* model = interestModel(grid);
    model->setRows({});
    grid->setFixedRows(1);
    grid->mirror(model);
    const QVector<int>& widths = interestGridWidths();
    for (int c = 0; c < kInterestGridColumns; ++c) grid->setColWidth(c, boxes::twips(widths[c]));
}

void showInterestRows(FlexGrid* grid, QVector<QStringList> rows)
{
    setInterestGridLayout(grid);
    interestModel(grid)->setRows(std::move(rows));
}

}  // namespace loans
