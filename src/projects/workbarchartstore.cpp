/*
 * Reads and replaces the schedule lines of a work bar chart and lists a client's charts. The
 * column tables kListed and kSchedule build the SELECT lists and also read the rows back, so names
 * and positions stay in step; kSchedule supplies the insert's columns and values too. A save does
 * not update lines in place: it retires the old set and inserts the new one inside a single
 * transaction, which rerunWhileBusy may run again.
 */
#include "projects/workbarchartstore.h"

#include "core/columnbinding.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/text.h"
#include "projects/projectdocument.h"

#include <QSqlQuery>


namespace projects {

namespace {

Failure readFailure(const QSqlError& e) { return plainFailure(e.text()); }

// A chart as the client's list shows it.
constexpr BoundColumn<ListedChart> kListed[] = {
    bind::numberText<&ListedChart::code>("Code"),
    bind::numberText<&ListedChart::name>("Name"),
    bind::date<&ListedChart::date>("Date"),
    bind::text<&ListedChart::nameOfProject>("NameOfProject"),
};

// A schedule line after its chart's number, IsInUse and the user.
constexpr BoundColumn<ScheduleLine> kSchedule[] = {
    bind::numberText<&ScheduleLine::slNo>("SlNo"),
    bind::text<&ScheduleLine::scheduleDate>("ScheduleDate"),
    bind::text<&ScheduleLine::description>("Description"),
    bind::text<&ScheduleLine::remark>("Remark"),
};

}  // namespace

Fetched<QVector<ListedChart>> chartsOfClient(const QSqlDatabase& db, const QString& partyCode,
                                             const QString& period)
{
    QVector<ListedChart> charts;
    // A blank code gives an empty list as a success, without a query, so a caller can tell "no
    // client yet" from a failed read.
    if (partyCode.trimmed().isEmpty()) return charts;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1 FROM MWorkBarChart "
                                           "WHERE Partycode = ? AND IsInUse <> 0 AND ExhibitionCode = ? "
                                           "ORDER BY CAST(Name AS TEXT) COLLATE BINARY DESC")
                                .arg(selectList(kListed)),
                            {partyCode, qint64(Val(period))});
    if (!r) return fetchFailed(readFailure(r.error), charts);
    while (r.query.next()) {
        ListedChart c;
        readColumns(kListed, r.query, c);
        charts.append(c);
    }
    return charts;
}

Fetched<QVector<ScheduleLine>> scheduleLines(const QSqlDatabase& db, const QString& chartNumber)
{
    QVector<ScheduleLine> lines;
    if (chartNumber.trimmed().isEmpty()) return lines;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1 FROM MWorkBarChartDetail "
                                           "WHERE WorkBarChartName = ? AND IsInUse <> 0 ORDER BY SlNo DESC")
                                .arg(selectList(kSchedule)),
                            {qint64(Val(chartNumber))});
    if (!r) return fetchFailed(readFailure(r.error), lines);
    while (r.query.next()) {
        ScheduleLine line;
        readColumns(kSchedule, r.query, line);
        lines.append(line);
    }
    return lines;
}

QVector<ScheduleLine> scheduleGrid(const QVector<ScheduleLine>& stored)
{
    const int n = int(stored.size());
    QVector<ScheduleLine> grid{{QString::number(n + 1), {}, {}, {}}};
    for (int i = 0; i < n; ++i) {
        ScheduleLine line = stored[i];
        line.slNo = QString::number(n - i);
        grid.append(line);
    }
    return grid;
}

Reasons validateSchedule(const QString& partyCode)
{
    Reasons reasons;
    if (partyCode.isEmpty())
        reasons.append({WorkBarChartField::PartyCode, QStringLiteral("Customer Name cannot be blank")});
    return reasons;
}

namespace {

SaveResult saveScheduleOnce(const QSqlDatabase& db, const QString& chartNumber, const QString& partyCode,
                            const QVector<ScheduleLine>& lines, const QString& userCode)
{
    SaveResult result;
    result.reasons = validateSchedule(partyCode);
    // The check runs before the transaction opens, so a refused save touches no rows.
    if (!result.reasons.isEmpty()) return result;
    // The same conversion as in scheduleLines, so the lines are filed under the key by which they
    // are read back.
    const qint64 chart = qint64(Val(chartNumber));
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // Retiring has to come before the inserts: it goes by the chart's number, which the new lines
    // share, so done afterwards it would retire them as well.
    const db::Result retired =
        retireLines(db, QStringLiteral("MWorkBarChartDetail"), chart, QStringLiteral("WorkBarChartName"));
    if (!retired) return saveFailure(retired.error.text());
    // The order must match the values written below: chart number, 1 for in use, the user, then
    // the kSchedule columns.
    static const QStringList columns = QStringList{"WorkBarChartName", "IsInUse", "UserCode"} + columnNames(kSchedule);
    RowWriter insert(db, QStringLiteral("MWorkBarChartDetail"), columns);
    if (!insert.ready()) return saveFailure(insert.error().text());
    for (const ScheduleLine& line : lines)
        if (!insert.write(QVariantList{chart, 1, typedText(userCode)} + columnValues(kSchedule, line)))
            return saveFailure(insert.error().text());
    return commitSaved(tx, QString(), QString::number(chart));
}

}  // namespace

SaveResult saveSchedule(const QSqlDatabase& db, const QString& chartNumber, const QString& partyCode,
                        const QVector<ScheduleLine>& lines, const QString& userCode)
{
    // Each attempt runs the whole save again with a transaction of its own, so nothing carries
    // over from an attempt that met a busy database.
    return rerunWhileBusy([&] { return saveScheduleOnce(db, chartNumber, partyCode, lines, userCode); });
}

}  // namespace projects
