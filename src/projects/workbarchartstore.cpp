#include "projects/workbarchartstore.h"

#include "core/documentstore.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/text.h"
#include "projects/projectdocument.h"

#include <QSqlQuery>


namespace projects {

namespace {
Failure readFailure(const QSqlError& e) { return plainFailure(e.text()); }
}  // namespace

Fetched<QVector<ListedChart>> chartsOfClient(const QSqlDatabase& db, const QString& partyCode,
                                             const QString& period)
{
    QVector<ListedChart> charts;
    if (partyCode.trimmed().isEmpty()) return charts;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, Date, NameOfProject FROM MWorkBarChart "
                                           "WHERE Partycode = ? AND IsInUse <> 0 AND ExhibitionCode = ? "
                                           "ORDER BY CAST(Name AS TEXT) COLLATE BINARY DESC"),
                            {partyCode, qint64(Val(period))});
    if (!r) return fetchFailed(readFailure(r.error), charts);
    while (r.query.next()) {
        ListedChart c;
        c.code = readNumberText(r.query.value(0));
        c.name = readNumberText(r.query.value(1));
        const QString date = readText(r.query.value(2));
        c.date = QDate::fromString(date.left(10), Qt::ISODate);
        c.nameOfProject = readText(r.query.value(3));
        charts.append(c);
    }
    return charts;
}

Fetched<QVector<ScheduleLine>> scheduleLines(const QSqlDatabase& db, const QString& chartNumber)
{
    QVector<ScheduleLine> lines;
    if (chartNumber.trimmed().isEmpty()) return lines;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT SlNo, ScheduleDate, Description, Remark FROM MWorkBarChartDetail "
                                           "WHERE WorkBarChartName = ? AND IsInUse <> 0 ORDER BY SlNo DESC"),
                            {qint64(Val(chartNumber))});
    if (!r) return fetchFailed(readFailure(r.error), lines);
    while (r.query.next())
        lines.append({readNumberText(r.query.value(0)), readText(r.query.value(1)), readText(r.query.value(2)),
                      readText(r.query.value(3))});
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
    if (!result.reasons.isEmpty()) return result;
    const qint64 chart = qint64(Val(chartNumber));
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const db::Result retired =
        retireLines(db, QStringLiteral("MWorkBarChartDetail"), chart, QStringLiteral("WorkBarChartName"));
    if (!retired) return saveFailure(retired.error.text());
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO MWorkBarChartDetail (WorkBarChartName, SlNo, ScheduleDate, "
                                       "IsInUse, UserCode, Description, Remark) VALUES (?, ?, ?, 1, ?, ?, ?)")))
        return saveFailure(insert.lastError().text());
    for (const ScheduleLine& line : lines) {
        insert.addBindValue(chart);
        insert.addBindValue(qint64(Val(line.slNo)));
        insert.addBindValue(typedText(line.scheduleDate));
        insert.addBindValue(typedText(userCode));
        insert.addBindValue(typedText(line.description));
        insert.addBindValue(typedText(line.remark));
        if (!insert.exec()) return saveFailure(insert.lastError().text());
    }
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    result.ok = true;
    result.number = QString::number(chart);
    return result;
}

}  // namespace

SaveResult saveSchedule(const QSqlDatabase& db, const QString& chartNumber, const QString& partyCode,
                        const QVector<ScheduleLine>& lines, const QString& userCode)
{
    return rerunWhileBusy([&] { return saveScheduleOnce(db, chartNumber, partyCode, lines, userCode); });
}

}  // namespace projects
