#include "diary/tasklists.h"

#include "admin/studentstore.h"
#include "core/db.h"
#include "core/lookup.h"
#include "core/text.h"
#include "diary/taskform.h"
#include "masters/clientstore.h"

#include <QHash>

namespace diary {

namespace {

QString ymd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

}  // namespace

FilterSql filterSql(const TaskFilter& f)
{
    FilterSql sql;
    const DateParts day = dateParts(f.from);
    switch (f.type) {
    case TaskListType::DayTasks:
        // The parts as stored: a month kept as "6" is no June.
        sql.fromWhere = QStringLiteral("FROM TaskMain t WHERE t.SessionCode = ? AND t.CompanyCode = ? "
                                       "AND t.DateYear = ? AND t.DateMonth = ? AND t.DateDay = ?");
        sql.binds = {f.sessionCode, f.companyCode, day.year, day.month, day.day};
        break;
    case TaskListType::DueOnDay:
        sql.fromWhere = QStringLiteral("FROM TaskMain t JOIN TaskSub s ON s.TaskMainCode = t.Code "
                                       "WHERE t.SessionCode = ? AND t.CompanyCode = ? AND s.NextDateYear = ? "
                                       "AND s.NextDateMonth = ? AND s.NextDateDay = ? AND s.IsNextDateUpdated = 0");
        sql.binds = {f.sessionCode, f.companyCode, day.year, day.month, day.day};
        break;
    case TaskListType::NotFollowed:
    case TaskListType::Followed: {
        // The date compared as the number its parts make; the year (and, within one year,
        // the month) narrowed first so that the index on the parts finds the rows.
        const DateParts first = dateParts(f.from);
        const DateParts last = dateParts(f.to);
        sql.fromWhere = QStringLiteral("FROM TaskMain t JOIN TaskSub s ON s.TaskMainCode = t.Code "
                                       "WHERE t.SessionCode = ? AND s.CompanyCode = ? AND s.NextDateYear BETWEEN ? AND ?");
        sql.binds = {f.sessionCode, f.companyCode, first.year, last.year};
        if (first.year == last.year) {
            sql.fromWhere += QStringLiteral(" AND s.NextDateMonth BETWEEN ? AND ?");
            sql.binds << first.month << last.month;
        }
        sql.fromWhere += QStringLiteral(" AND Val(s.NextDateYear || s.NextDateMonth || s.NextDateDay) BETWEEN ? AND ?");
        sql.binds << ymd(f.from).toLongLong() << ymd(f.to).toLongLong();
        if (f.type == TaskListType::NotFollowed) sql.fromWhere += QStringLiteral(" AND s.IsNextDateUpdated = 0 AND t.IsClosed = 0");
        break;
    }
    }
    if (!f.taskCode.trimmed().isEmpty()) {
        sql.fromWhere += QStringLiteral(" AND Val(t.TaskCode) = ?");
        sql.binds << Val(f.taskCode);
    }
    return sql;
}

Fetched<QVector<TaskCount>> countTasks(const QSqlDatabase& db, const TaskFilter& filter)
{
    // One pass over the rows, grouped by type, then named from the master.
    const FilterSql f = filterSql(filter);
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT m.Name, c.n, m.Code FROM MTask m JOIN "
                                           "(SELECT Val(t.TaskCode) AS tc, COUNT(*) AS n %1 GROUP BY Val(t.TaskCode)) c "
                                           "ON c.tc = m.Code ORDER BY m.Name, m.Code")
                                .arg(f.fromWhere),
                            f.binds);
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("ShowData")), QVector<TaskCount>());
    QVector<TaskCount> counts;
    while (r.query.next())
        counts.append({r.query.value(0).toString(), r.query.value(1).toInt(), r.query.value(2).toString()});
    return counts;
}

Fetched<QVector<TaskListRow>> listTasks(const QSqlDatabase& db, const TaskFilter& filter, PartyTable parties)
{
    const FilterSql f = filterSql(filter);
    const QString order = filter.type == TaskListType::DayTasks ? QStringLiteral("Val(t.Code)")
                                                                : QStringLiteral("Val(t.Name), s.SlNo");
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT (SELECT m.Name FROM MTask m WHERE m.Code = Val(t.TaskCode)), "
                                           "IFNULL(t.DateDay, '') || '/' || IFNULL(t.DateMonth, '') || '/' || IFNULL(t.DateYear, ''), "
                                           "t.Code, IFNULL(t.PartyCode, ''), t.TaskCode %1 ORDER BY %2")
                                .arg(f.fromWhere, order),
                            f.binds);
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("ShowData")), QVector<TaskListRow>());
    QVector<TaskListRow> rows;
    QHash<QString, QString> partyTexts;
    Failure failure;
    while (r.query.next()) {
        TaskListRow row;
        row.taskName = r.query.value(0).toString();
        row.date = r.query.value(1).toString();
        row.code = r.query.value(2).toString();
        row.partyCode = r.query.value(3).toString();
        row.taskCode = r.query.value(4).toString();
        if (!partyTexts.contains(row.partyCode))
            partyTexts.insert(row.partyCode, takeValue(listPartyText(db, parties, row.partyCode), &failure));
        row.party = partyTexts.value(row.partyCode);
        rows.append(row);
    }
    if (failure.failed()) return fetchFailed(failure, rows);
    return rows;
}

Fetched<QString> listPartyText(const QSqlDatabase& db, PartyTable table, const QString& code)
{
    // An unknown client or student still shows its separators.
    std::optional<Fetched<QString>> text = clientOrStudentText(
        db, table, code,
        [](const std::optional<masters::ClientRecord>& read) {
            const masters::ClientRecord c = read.value_or(masters::ClientRecord{});
            return u' ' + c.name + QStringLiteral(" / ") + c.fathersName;
        },
        [](const std::optional<Student>& read) { return studentText(read.value_or(Student{})); });
    if (text) return *text;
    return partyName(db, PartyTable::Party, code);
}

}  // namespace diary
