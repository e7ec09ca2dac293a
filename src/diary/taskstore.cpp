#include "diary/taskstore.h"

#include "core/db.h"
#include "core/documentstore.h"
#include "core/lookup.h"
#include "diary/taskform.h"

#include <QStringList>
#include <array>

namespace diary {

namespace {

const QString kMain = QStringLiteral("TaskMain");
const QString kSub = QStringLiteral("TaskSub");
const QString kSessionAndCompany = QStringLiteral("SessionCode = ? AND CompanyCode = ?");

// A text column of TaskMain: where it goes in TaskRow, whether row 1 of TaskSub has it
// too, and whether an Edit writes it (an Edit keeps the task's numbers, its own time,
// who added it and to whom, and its scope).
struct TextColumn {
    const char* name;
    QString TaskRow::*member;
    bool inRowOne;
    bool edited;
};

constexpr std::array kTextColumns = {
    TextColumn{"Code", &TaskRow::code, false, false},
    TextColumn{"Name", &TaskRow::name, false, false},
    TextColumn{"PartyCode", &TaskRow::partyCode, true, true},
    TextColumn{"TaskCode", &TaskRow::taskCode, true, true},
    TextColumn{"DateDay", &TaskRow::dateDay, true, true},
    TextColumn{"DateMonth", &TaskRow::dateMonth, true, true},
    TextColumn{"DateYear", &TaskRow::dateYear, true, true},
    TextColumn{"Remark", &TaskRow::remark, true, true},
    TextColumn{"RemarkClosed", &TaskRow::remarkClosed, false, true},
    TextColumn{"CloseDateDay", &TaskRow::closeDateDay, false, true},
    TextColumn{"CloseDateMonth", &TaskRow::closeDateMonth, false, true},
    TextColumn{"CloseDateYear", &TaskRow::closeDateYear, false, true},
    TextColumn{"NextDateDay", &TaskRow::nextDateDay, true, true},
    TextColumn{"NextDateMonth", &TaskRow::nextDateMonth, true, true},
    TextColumn{"NextDateYear", &TaskRow::nextDateYear, true, true},
    TextColumn{"TimeHH", &TaskRow::timeHH, true, false},
    TextColumn{"TimeMM", &TaskRow::timeMM, true, false},
    TextColumn{"TimeAMPM", &TaskRow::timeAMPM, true, false},
    TextColumn{"NextTimeHH", &TaskRow::nextTimeHH, true, true},
    TextColumn{"NextTimeMM", &TaskRow::nextTimeMM, true, true},
    TextColumn{"NextTimeAMPM", &TaskRow::nextTimeAMPM, true, true},
    TextColumn{"TimeStartHH", &TaskRow::timeStartHH, true, true},
    TextColumn{"TimeStartMM", &TaskRow::timeStartMM, true, true},
    TextColumn{"TimeStartAMPM", &TaskRow::timeStartAMPM, true, true},
    TextColumn{"TimeStartSS", &TaskRow::timeStartSS, true, true},
    TextColumn{"TimeEndHH", &TaskRow::timeEndHH, true, true},
    TextColumn{"TimeEndMM", &TaskRow::timeEndMM, true, true},
    TextColumn{"TimeEndAMPM", &TaskRow::timeEndAMPM, true, true},
    TextColumn{"TimeEndSS", &TaskRow::timeEndSS, true, true},
    TextColumn{"Target", &TaskRow::target, false, true},
    TextColumn{"TargetAchieved", &TaskRow::targetAchieved, true, true},
    TextColumn{"UserCode", &TaskRow::userCode, true, false},
    TextColumn{"ActivityByCode", &TaskRow::activityByCode, true, false},
    TextColumn{"ProcessCode", &TaskRow::processCode, false, true},
    TextColumn{"RemarkCategoryCode", &TaskRow::remarkCategoryCode, true, true},
    TextColumn{"RemarkCode", &TaskRow::remarkCode, true, true},
    TextColumn{"ContactedPerson", &TaskRow::contactedPerson, true, true},
    TextColumn{"AssocationOfContactPerson", &TaskRow::association, true, true},
    TextColumn{"SessionCode", &TaskRow::sessionCode, true, false},
    TextColumn{"CompanyCode", &TaskRow::companyCode, true, false},
};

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
    Assignments a;
    for (const TextColumn& c : kTextColumns) a.add(c.name, row.*c.member);
    a.add("IsClosed", row.isClosed);
    a.add("IsSuccessful", row.isSuccessful);
    return writeRow(db, kMain, a.columns, a.values);
}

db::Result updateTask(const QSqlDatabase& db, const TaskRow& row)
{
    Assignments a;
    for (const TextColumn& c : kTextColumns)
        if (c.edited) a.add(c.name, row.*c.member);
    a.add("IsClosed", row.isClosed);
    a.add("IsSuccessful", row.isSuccessful);
    return updateRow(db, kMain, a.columns, a.values, row.code);
}

// Row 1 carries the task as the window holds it: its own time, the current user and the
// assignee, whatever an Edit keeps in TaskMain.
db::Result insertRowOne(const QSqlDatabase& db, const TaskRow& row, bool followed)
{
    Assignments a;
    a.add("SlNo", 1);
    a.add("TaskMainCode", row.code);
    a.add("TaskMainName", row.name);
    for (const TextColumn& c : kTextColumns)
        if (c.inRowOne) a.add(c.name, row.*c.member);
    a.add("IsNextDateUpdated", followed);
    return writeRow(db, kSub, a.columns, a.values);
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
    QStringList columns;
    for (const TextColumn& c : kTextColumns) columns << QLatin1String(c.name);
    columns << QStringLiteral("IsClosed") << QStringLiteral("IsSuccessful");
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1 FROM TaskMain WHERE Code = ? AND %2")
                                .arg(columns.join(QStringLiteral(", ")), kSessionAndCompany),
                            {code, sessionCode, companyCode});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("readTask")), std::optional<TaskRow>());
    if (!r.query.next()) return std::optional<TaskRow>();
    TaskRow row;
    int i = 0;
    for (const TextColumn& c : kTextColumns) row.*c.member = readText(r.query.value(i++));
    row.isClosed = r.query.value(i++).toInt() != 0;
    row.isSuccessful = r.query.value(i++).toInt() != 0;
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
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    result.ok = true;
    result.code = row.code;
    result.number = row.name;
    return result;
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
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    SaveResult result;
    result.ok = true;
    result.code = entry.taskMainCode;
    result.number = serial.value();
    return result;
}

}  // namespace

SaveResult saveFollowup(const QSqlDatabase& db, const FollowupEntry& entry, const TaskContext& context)
{
    return rerunWhileBusy([&] { return saveFollowupOnce(db, entry, context); });
}

}  // namespace diary
