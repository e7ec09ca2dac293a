#pragma once
// The diary's lists: which tasks or follow-up rows a list holds (a typed filter, turned
// into bound SQL over the stored date parts in one place), their counts per task type,
// and their rows.
#include "core/failure.h"
#include "diary/task.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace diary {

enum class TaskListType {
    DayTasks = 5,     // the tasks dated on one day
    DueOnDay = 6,     // follow-ups due on one day and not yet followed
    NotFollowed = 7,  // follow-ups due in a range, not followed, of open tasks
    Followed = 8,     // every follow-up due in a range
};

struct TaskFilter {
    TaskListType type = TaskListType::DayTasks;
    QDate from;  // the day, or the first day of a range
    QDate to;    // the last day of a range (both ends included)
    QString taskCode;  // one task type; "" for every type
    QString sessionCode, companyCode;
};

// The SQL of a filter: FROM and WHERE over TaskMain t (and TaskSub s for follow-ups),
// with its bound values.
struct FilterSql {
    QString fromWhere;
    QVariantList binds;
};
FilterSql filterSql(const TaskFilter& filter);

// One task type with the number of rows of the list, in the order of the names.
struct TaskCount {
    QString taskName;
    int count = 0;
    QString taskCode;
};
Fetched<QVector<TaskCount>> countTasks(const QSqlDatabase& db, const TaskFilter& filter);

// One row of a task list: a task, once per matching follow-up row.
struct TaskListRow {
    QString taskName, party, date;  // date as stored, "DD/MM/YYYY"
    QString code, partyCode, taskCode;
};
Fetched<QVector<TaskListRow>> listTasks(const QSqlDatabase& db, const TaskFilter& filter, PartyTable parties);

// A party as the lists name it: " Name / FathersName" for a client, " AdmNo - Name /
// FName" for a student, the MParty Name otherwise (missing parts empty).
Fetched<QString> listPartyText(const QSqlDatabase& db, PartyTable table, const QString& code);

}  // namespace diary
