/*
 * Lays out a grid for dues rows and fills it through an InterestGridModel that the grid itself
 * owns.
 */
#include "loans/ui/interestgrid.h"

#include "loans/ui/textgrid.h"

namespace loans {

void setInterestGridLayout(FlexGrid* grid)
{
    layOutTextGrid(grid, ownedTextModel<InterestGridModel>(grid), interestGridWidths());
}

void showInterestRows(FlexGrid* grid, QVector<QStringList> rows)
{
    setInterestGridLayout(grid);
    ownedTextModel<InterestGridModel>(grid)->setRows(std::move(rows));
}

}  // namespace loans
