#pragma once
// The only SQL of the diary's tables TaskMain, TaskSub, MRemark and MRemarkCategory:
// numbering, the duplicate job number check, reading a task, and the save of the task
// window (TaskMain with its row 1 of TaskSub, as one transaction).
#include "core/failure.h"
#include "core/saveresult.h"
#include "diary/followup.h"
#include "diary/task.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace diary {

// The Code of a new task: the largest numeric Code of the whole table plus 1, as text
// ("12A" counts 12, "A12" 0). A failure comes back under "getNextCode".
Fetched<QString> getNextCode(const QSqlDatabase& db);

// The job number of a new task: the largest numeric Name among the tasks of the session
// and company plus 1. A failure comes back under "getNextSlNo".
Fetched<QString> getNextSlNo(const QSqlDatabase& db, const QString& sessionCode, const QString& companyCode);

// True when another task of the session and company (not the one with `code`) has
// that job number. A failure comes back under "chkDuplicateName".
Fetched<bool> chkDuplicateName(const QSqlDatabase& db, const QString& name, const QString& code,
                               const QString& sessionCode, const QString& companyCode);

// The TaskMain row with that Code in the session and company; nothing when there is none.
Fetched<std::optional<TaskRow>> readTask(const QSqlDatabase& db, const QString& code, const QString& sessionCode,
                                         const QString& companyCode);

// The name of a remark or remark category (table "MRemark" or "MRemarkCategory") by its
// Code; "" when none has it.
Fetched<QString> remarkName(const QSqlDatabase& db, const QString& table, const QString& code);

// Saves the task window's fields. Add takes the Code and job number inside the
// transaction, checks (blnSave) and inserts TaskMain and row 1; Edit checks, updates
// TaskMain by Code and writes row 1 again, leaving later rows alone. All or nothing:
// reasons or a failure leave the tables as they were. The result carries the Code and
// job number written.
SaveResult saveTask(const QSqlDatabase& db, const TaskEntry& entry, bool adding, const TaskContext& context);

// ---- follow-ups ----

// Every task of the party, the highest job number first, with its type's name.
Fetched<QVector<PartyTask>> partyTasks(const QSqlDatabase& db, const QString& partyCode);

// The history of a task, the latest row first, with the staff's names.
Fetched<QVector<FollowupRow>> followupHistory(const QSqlDatabase& db, const QString& taskMainCode);

// Whether the task with that Code is closed (false when there is none).
Fetched<bool> isTaskClosed(const QSqlDatabase& db, const QString& taskMainCode);

// The serial of a task's next row: the largest SlNo of the task's rows plus 1. The task's
// Code is unique over the table, so its rows are counted whatever their company. A
// failure comes back under "getNextUpdateSlNo".
Fetched<QString> getNextUpdateSlNo(const QSqlDatabase& db, const QString& taskMainCode);

// Appends the follow-up as the task's next row, marks the row it answers as followed and
// closes the task when asked, as one transaction (all or nothing).
SaveResult saveFollowup(const QSqlDatabase& db, const FollowupEntry& entry, const TaskContext& context);

}  // namespace diary
