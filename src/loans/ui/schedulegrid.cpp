#include "loans/ui/schedulegrid.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"

namespace loans {

namespace {

// The rows a grid shows: a model the grid owns, made on its first layout.
RepaymentScheduleModel* scheduleModel(FlexGrid* grid)
{
    auto* model = grid->findChild<RepaymentScheduleModel*>(QString(), Qt::FindDirectChildrenOnly);
    return model ? model : new RepaymentScheduleModel(grid);
}

}  // namespace

void setScheduleGridLayout(FlexGrid* grid)
{
    RepaymentScheduleModel* model = scheduleModel(grid);
    model->setRows({});
    grid->setFixedRows(1);
    grid->mirror(model);
    const QVector<int>& widths = scheduleWidths();
    for (int c = 0; c < kScheduleColumns; ++c) grid->setColWidth(c, boxes::twips(widths[c]));
}

ScheduleOutcome buildRepaymentSchedule(FlexGrid* grid, const QSqlDatabase& db, const QString& exhibitionCode,
                                       const QString& loanCode, const QDate& asOf)
{
    setScheduleGridLayout(grid);
    ScheduleOutcome out = buildRepaymentSchedule(db, exhibitionCode, loanCode, asOf);
    scheduleModel(grid)->setRows(out.rows);
    return out;
}

}  // namespace loans
