#pragma once
// The schedule grid: a FlexGrid laid out as the repayment schedule's 13 columns, and a
// build that shows its rows there.
#include "loans/repaymentschedule.h"

class FlexGrid;

namespace loans {

// Empties the grid and lays it out as the schedule: the headings as its fixed row, the
// widths and the left-aligned date column. The grid then shows a schedule model it owns.
void setScheduleGridLayout(FlexGrid* grid);

// Builds and stores the loan's schedule (loans::buildRepaymentSchedule) and, when it was
// built, shows its rows in the grid under the headings. The grid is laid out either way.
ScheduleOutcome buildRepaymentSchedule(FlexGrid* grid, const QSqlDatabase& db, const QString& exhibitionCode,
                                       const QString& loanCode, const QDate& asOf = QDate());

}  // namespace loans
