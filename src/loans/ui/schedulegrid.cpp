/*
 * Lays the grid out empty, builds the loan's schedule and puts its rows into the model the layout
 * attached, which ownedTextModel finds again as the grid's child.
 */
#include "loans/ui/schedulegrid.h"

#include "loans/ui/textgrid.h"

namespace loans {

void setScheduleGridLayout(FlexGrid* grid)
{
    layOutTextGrid(grid, ownedTextModel<RepaymentScheduleModel>(grid), scheduleWidths());
}

ScheduleOutcome buildRepaymentSchedule(FlexGrid* grid, const QSqlDatabase& db, const QString& exhibitionCode,
                                       const QString& loanCode, const QDate& asOf)
{
    setScheduleGridLayout(grid);
    ScheduleOutcome out = buildRepaymentSchedule(db, exhibitionCode, loanCode, asOf);
    ownedTextModel<RepaymentScheduleModel>(grid)->setRows(out.rows);
    return out;
}

}  // namespace loans
