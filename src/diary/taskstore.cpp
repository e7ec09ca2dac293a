#include "diary/taskstore.h"

#include "core/columnbinding.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/lookup.h"
#include "diary/taskform.h"

#include <QStringList>

namespace diary {

namespace {

const QString kMain = QStringLiteral("TaskMain");
const QString kSub = QStringLiteral("TaskSub");
const QString kSessionAndCompany = QStringLiteral("SessionCode = ? AND CompanyCode = ?");

// A yes/no column of the diary: stored as the flag itself, read as true for any whole
// number but 0.
template <auto M>
constexpr BoundColumn<TaskRow> yesNo(const char* name)
{
    return {name, [](TaskRow& r, const QVariant& v) { r.*M = v.toInt() != 0; },
            [](const TaskRow& r) { return QVariant(r.*M); }};
}

// A column of TaskMain, whether row 1 of TaskSub has it too, and whether an Edit writes
// it (an Edit keeps the task's numbers, its own time, who added it and to whom, and its
// scope).
struct TaskColumn {
    BoundColumn<TaskRow> column;
    bool inRowOne;
    bool edited;
};

constexpr TaskColumn kTaskColumns[] = {
    {bind::text<&TaskRow::code>("Code"), false, false},
    {bind::text<&TaskRow::name>("Name"), false, false},
    {bind::text<&TaskRow::partyCode>("PartyCode"), true, true},
    {bind::text<&TaskRow::taskCode>("TaskCode"), true, true},
    {bind::text<&TaskRow::dateDay>("DateDay"), true, true},
    {bind::text<&TaskRow::dateMonth>("DateMonth"), true, true},
    {bind::text<&TaskRow::dateYear>("DateYear"), true, true},
    {bind::text<&TaskRow::remark>("Remark"), true, true},
    {bind::text<&TaskRow::remarkClosed>("RemarkClosed"), false, true},
    {bind::text<&TaskRow::closeDateDay>("CloseDateDay"), false, true},
    {bind::text<&TaskRow::closeDateMonth>("CloseDateMonth"), false, true},
    {bind::text<&TaskRow::closeDateYear>("CloseDateYear"), false, true},
    {bind::text<&TaskRow::nextDateDay>("NextDateDay"), true, true},
    {bind::text<&TaskRow::nextDateMonth>("NextDateMonth"), true, true},
    {bind::text<&TaskRow::nextDateYear>("NextDateYear"), true, true},
    {bind::text<&TaskRow::timeHH>("TimeHH"), true, false},
    {bind::text<&TaskRow::timeMM>("TimeMM"), true, false},
    {bind::text<&TaskRow::timeAMPM>("TimeAMPM"), true, false},
    {bind::text<&TaskRow::nextTimeHH>("NextTimeHH"), true, true},
    {bind::text<&TaskRow::nextTimeMM>("NextTimeMM"), true, true},
    {bind::text<&TaskRow::nextTimeAMPM>("NextTimeAMPM"), true, true},
    {bind::text<&TaskRow::timeStartHH>("TimeStartHH"), true, true},
    {bind::text<&TaskRow::timeStartMM>("TimeStartMM"), true, true},
    {bind::text<&TaskRow::timeStartAMPM>("TimeStartAMPM"), true, true},
    {bind::text<&TaskRow::timeStartSS>("TimeStartSS"), true, true},
    {bind::text<&TaskRow::timeEndHH>("TimeEndHH"), true, true},
    {bind::text<&TaskRow::timeEndMM>("TimeEndMM"), true, true},
    {bind::text<&TaskRow::timeEndAMPM>("TimeEndAMPM"), true, true},
    {bind::text<&TaskRow::timeEndSS>("TimeEndSS"), true, true},
    {bind::text<&TaskRow::target>("Target"), false, true},
    {bind::text<&TaskRow::targetAchieved>("TargetAchieved"), true, true},
    {bind::text<&TaskRow::userCode>("UserCode"), true, false},
    {bind::text<&TaskRow::activityByCode>("ActivityByCode"), true, false},
    {bind::text<&TaskRow::processCode>("ProcessCode"), false, true},
    {bind::text<&TaskRow::remarkCategoryCode>("RemarkCategoryCode"), true, true},
    {bind::text<&TaskRow::remarkCode>("RemarkCode"), true, true},
    {bind::text<&TaskRow::contactedPerson>("ContactedPerson"), true, true},
    {bind::text<&TaskRow::association>("AssocationOfContactPerson"), true, true},
    {bind::text<&TaskRow::sessionCode>("SessionCode"), true, false},
    {bind::text<&TaskRow::companyCode>("CompanyCode"), true, false},
    {yesNo<&TaskRow::isClosed>("IsClosed"), false, true},
    {yesNo<&TaskRow::isSuccessful>("IsSuccessful"), false, true},
};

using TaskColumns = QList<BoundColumn<TaskRow>>;

// The columns of TaskMain that meet `kept` (every one for none), in order.
TaskColumns taskColumns(bool TaskColumn::*kept = nullptr)
{
    TaskColumns columns;
    for (const TaskColumn& c : kTaskColumns)
        if (!kept || c.*kept) columns << c.column;
    return columns;
}

// What Add writes to TaskMain and a task reads back, what an Edit writes, and what row 1
// repeats.
const TaskColumns& allColumns()
{
    static const TaskColumns columns = taskColumns();
    return columns;
}
const TaskColumns& editedColumns()
{
    static const TaskColumns columns = taskColumns(&TaskColumn::edited);
    return columns;
}
const TaskColumns& rowOneColumns()
{
    static const TaskColumns columns = taskColumns(&TaskColumn::inRowOne);
    return columns;
}

struct Assignments {
    QStringList columns;
    QVariantList values;
    void add(const char* column, const QVariant& value)
    {
        columns << QLatin1String(column);
        values << value;
    }
    // A text left out is stored as an empty text, never NULL: the lists compare the parts.
    void add(const char* column, const QString& value)
    {
        columns << QLatin1String(column);
        values << typedText(value);
    }
};


db::Result insertTask(const QSqlDatabase& db, const TaskRow& row)
{
    static const QStringList names = columnNames(allColumns());
    return writeRow(db, kMain, names, columnValues(allColumns(), row));
}

db::Result updateTask(const QSqlDatabase& db, const TaskRow& row)
{
    static const QStringList names = columnNames(editedColumns());
    return updateRow(db, kMain, names, columnValues(editedColumns(), row), row.code);
}

// Row 1 carries the task as the window holds it: its own time, the current user and the
// assignee, whatever an Edit keeps in TaskMain.
db::Result insertRowOne(const QSqlDatabase& db, const TaskRow& row, bool followed)
{
    static const QStringList names =
        QStringList{"SlNo", "TaskMainCode", "TaskMainName"} + columnNames(rowOneColumns()) +
        QStringList{"IsNextDateUpdated"};
    return writeRow(db, kSub, names,
                    QVariantList{1, typedText(row.code), typedText(row.name)} + columnValues(rowOneColumns(), row) +
                        QVariantList{followed});
}

// Whether row 1 was followed up already; such a row stays followed.
Fetched<bool> rowOneFollowed(const QSqlDatabase& db, const QString& code)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT IsNextDateUpdated FROM TaskSub WHERE TaskMainCode = ? AND SlNo = 1"),
                            {code});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("saveTask")), false);
    return r.query.next() && r.query.value(0).toInt() != 0;
}

SaveResult failed(const db::Result& r) { return saveFailure(r.error.text()); }

}  // namespace

Fetched<QString> getNextCode(const QSqlDatabase& db)
{
    const Fetched<qint64> next = nextCode(db, kMain, QStringLiteral("getNextCode"));
    if (!next.ok()) return fetchFailed(next.failure, QString());
    return QString::number(next.value());
}

Fetched<QString> getNextSlNo(const QSqlDatabase& db, const QString& sessionCode, const QString& companyCode)
{
    const Fetched<qint64> next = db::nextNumber(db, kMain, QStringLiteral("Name"), kSessionAndCompany, {sessionCode, companyCode});
    if (!next.ok()) return fetchFailed(inProcedure(next.failure, QStringLiteral("getNextSlNo")), QString());
    return QString::number(next.value());
}

Fetched<bool> chkDuplicateName(const QSqlDatabase& db, const QString& name, const QString& code,
                               const QString& sessionCode, const QString& companyCode)
{
    // One task may hold the number: it is a duplicate unless that task is this one.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN Code = ? THEN 1 ELSE 0 END) FROM TaskMain "
                                           "WHERE Name = ? AND SessionCode = ? AND CompanyCode = ?"),
                            {code, name, sessionCode, companyCode});
    if (!r || !r.query.next()) return fetchFailed(sqlFailure(r.error, QStringLiteral("chkDuplicateName")), false);
    if (r.query.value(0).toLongLong() == 0) return false;
    return r.query.value(1).toLongLong() == 0;
}

Fetched<std::optional<TaskRow>> readTask(const QSqlDatabase& db, const QString& code, const QString& sessionCode,
                                         const QString& companyCode)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1 FROM TaskMain WHERE Code = ? AND %2")
                                .arg(selectList(allColumns()), kSessionAndCompany),
                            {code, sessionCode, companyCode});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("readTask")), std::optional<TaskRow>());
    if (!r.query.next()) return std::optional<TaskRow>();
    TaskRow row;
    readColumns(allColumns(), r.query, row);
    return std::optional<TaskRow>(row);
}

Fetched<QString> remarkName(const QSqlDatabase& db, const QString& table, const QString& code)
{
    const Fetched<Value> v = searchInConnection(table, db, QStringLiteral("Code"), code, QStringLiteral("Name"));
    return {v.failure, v.value().toText()};
}

namespace {

SaveResult saveTaskOnce(const QSqlDatabase& db, const TaskEntry& entry, bool adding, const TaskContext& context)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    TaskEntry task = entry;
    prepareForSave(task);
    if (adding) {
        // Taken here, so two windows that prepared the same numbers still store two tasks.
        const Fetched<QString> code = getNextCode(db);
        if (!code.ok()) return saveFailure(code.failure);
        const Fetched<QString> name = getNextSlNo(db, context.sessionCode, context.companyCode);
        if (!name.ok()) return saveFailure(name.failure);
        task.code = code.value();
        task.name = name.value();
    }
    const Fetched<Reasons> checked = blnSave(db, task, adding, context);
    if (!checked.ok()) return saveFailure(checked.failure);
    SaveResult result;
    result.reasons = checked.value();
    if (!result.reasons.isEmpty()) return result;

    const TaskRow row = taskRow(task, adding, context);
    bool followed = row.isClosed;
    if (adding) {
        const db::Result main = insertTask(db, row);
        if (!main) return failed(main);
    } else {
        const Fetched<bool> wasFollowed = rowOneFollowed(db, row.code);
        if (!wasFollowed.ok()) return saveFailure(wasFollowed.failure);
        followed = followed || wasFollowed.value();
        const db::Result main = updateTask(db, row);
        if (!main) return failed(main);
        if (main.query.numRowsAffected() != 1) return saveFailure(QStringLiteral("This task is no longer stored; it was not changed."));
        const db::Result removed = clearLines(db, kSub, QStringLiteral("TaskMainCode = ? AND SlNo = 1"), {row.code});
        if (!removed) return failed(removed);
    }
    const db::Result sub = insertRowOne(db, row, followed);
    if (!sub) return failed(sub);
    return commitSaved(tx, row.code, row.name);
}

}  // namespace

SaveResult saveTask(const QSqlDatabase& db, const TaskEntry& entry, bool adding, const TaskContext& context)
{
    return rerunWhileBusy([&] { return saveTaskOnce(db, entry, adding, context); });
}

// ---- follow-ups ----

namespace {

QString dayMonthYear(const QSqlQuery& q, int first)
{
    return readText(q.value(first)) + u'/' + readText(q.value(first + 1)) + u'/' + readText(q.value(first + 2));
}

// The hour, minutes and designator of a time of day, the hour as given.
struct TimeParts {
    QString hour, minute, amPm;
};
TimeParts timeParts(const QDateTime& at)
{
    if (!at.isValid()) return {};
    const QTime t = at.time();
    return {QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0')), QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')),
            t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM")};
}

db::Result insertFollowup(const QSqlDatabase& db, const FollowupEntry& e, qint64 slNo, const TaskContext& context)
{
    const DateParts date = dateParts(e.date.date());
    const DateParts next = dateParts(e.nextDate.isValid() ? e.nextDate.date() : QDate());
    const TimeParts time = timeParts(e.date);
    const TimeParts nextTime = timeParts(e.nextDate);
    Assignments a;
    a.add("SlNo", slNo);
    a.add("TaskMainCode", e.taskMainCode);
    a.add("TaskMainName", e.taskMainName);
    a.add("TaskCode", e.taskCode);
    a.add("PartyCode", e.partyCode);
    a.add("DateDay", date.day);
    a.add("DateMonth", date.month);
    a.add("DateYear", date.year);
    a.add("Remark", e.description);
    a.add("NextDateDay", next.day);
    a.add("NextDateMonth", next.month);
    a.add("NextDateYear", next.year);
    a.add("IsNextDateUpdated", e.closeTask);
    a.add("SessionCode", context.sessionCode);
    a.add("CompanyCode", context.companyCode);
    // The follow-up's own hour keeps the blank after it, as the task's does.
    a.add("TimeHH", time.hour + u' ');
    a.add("TimeMM", time.minute);
    a.add("TimeAMPM", time.amPm);
    a.add("NextTimeHH", nextTime.hour);
    a.add("NextTimeMM", nextTime.minute);
    a.add("NextTimeAMPM", nextTime.amPm);
    for (const char* empty : {"TargetAchieved", "TimeStartHH", "TimeStartMM", "TimeStartAMPM", "TimeStartSS", "TimeEndHH",
                              "TimeEndMM", "TimeEndAMPM", "TimeEndSS", "RemarkCategoryCode", "RemarkCode"})
        a.add(empty, QString());
    a.add("UserCode", context.userCode);
    a.add("ActivityByCode", e.staffCode);
    a.add("ContactedPerson", e.contactedPerson);
    a.add("AssocationOfContactPerson", e.association);
    return writeRow(db, kSub, a.columns, a.values);
}

}  // namespace

Fetched<QVector<PartyTask>> partyTasks(const QSqlDatabase& db, const QString& partyCode)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT t.DateDay, t.DateMonth, t.DateYear, m.Name, t.TaskCode, t.Code, t.Name, t.IsClosed "
                                           "FROM TaskMain t LEFT JOIN MTask m ON m.Code = Val(t.TaskCode) "
                                           "WHERE t.PartyCode = ? ORDER BY Val(t.Name) DESC"),
                            {partyCode});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("fillTaskList")), QVector<PartyTask>());
    QVector<PartyTask> tasks;
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        tasks.append({dayMonthYear(q, 0), readText(q.value(3)), readText(q.value(4)), readText(q.value(5)), readText(q.value(6)),
                      q.value(7).toInt() != 0});
    }
    return tasks;
}

Fetched<QVector<FollowupRow>> followupHistory(const QSqlDatabase& db, const QString& taskMainCode)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT s.DateDay, s.DateMonth, s.DateYear, s.Remark, s.NextDateDay, s.NextDateMonth, "
                                           "s.NextDateYear, s.ContactedPerson, s.AssocationOfContactPerson, "
                                           "CASE WHEN TRIM(IFNULL(s.ActivityByCode, '')) = '' THEN '' ELSE "
                                           "(SELECT u.Name FROM \"User\" u WHERE u.Code = Val(s.ActivityByCode)) END "
                                           "FROM TaskSub s WHERE s.TaskMainCode = ? ORDER BY s.SlNo DESC"),
                            {taskMainCode});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("fillFollowupGrid")), QVector<FollowupRow>());
    QVector<FollowupRow> rows;
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        rows.append({dayMonthYear(q, 0), readText(q.value(3)), dayMonthYear(q, 4), readText(q.value(7)), readText(q.value(8)),
                     readText(q.value(9))});
    }
    return rows;
}

Fetched<bool> isTaskClosed(const QSqlDatabase& db, const QString& taskMainCode)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT IsClosed FROM TaskMain WHERE Code = ?"), {taskMainCode});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("fillFollowupGrid")), false);
    return r.query.next() && r.query.value(0).toInt() != 0;
}

Fetched<QString> getNextUpdateSlNo(const QSqlDatabase& db, const QString& taskMainCode)
{
    const Fetched<qint64> next = db::nextNumber(db, kSub, QStringLiteral("SlNo"), QStringLiteral("TaskMainCode = ?"), {taskMainCode});
    if (!next.ok()) return fetchFailed(inProcedure(next.failure, QStringLiteral("getNextUpdateSlNo")), QString());
    return QString::number(next.value());
}

namespace {

SaveResult saveFollowupOnce(const QSqlDatabase& db, const FollowupEntry& entry, const TaskContext& context)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const Fetched<QString> serial = getNextUpdateSlNo(db, entry.taskMainCode);
    if (!serial.ok()) return saveFailure(serial.failure);
    const qint64 slNo = serial.value().toLongLong();
    const db::Result added = insertFollowup(db, entry, slNo, context);
    if (!added) return failed(added);
    if (slNo > 1) {
        // The row this follow-up answers is no longer pending.
        const db::Result answered =
            db::exec(db, QStringLiteral("UPDATE TaskSub SET IsNextDateUpdated = 1 WHERE TaskMainCode = ? AND SlNo = ?"),
                     {entry.taskMainCode, slNo - 1});
        if (!answered) return failed(answered);
    }
    if (entry.closeTask) {
        const DateParts date = dateParts(entry.date.date());
        const db::Result closed = db::exec(db,
                                           QStringLiteral("UPDATE TaskMain SET IsClosed = 1, CloseDateDay = ?, "
                                                          "CloseDateMonth = ?, CloseDateYear = ?, IsSuccessful = ? WHERE Code = ?"),
                                           {date.day, date.month, date.year, entry.successful, entry.taskMainCode});
        if (!closed) return failed(closed);
    }
    return commitSaved(tx, entry.taskMainCode, serial.value());
}

}  // namespace

SaveResult saveFollowup(const QSqlDatabase& db, const FollowupEntry& entry, const TaskContext& context)
{
    return rerunWhileBusy([&] { return saveFollowupOnce(db, entry, context); });
}

}  // namespace diary
