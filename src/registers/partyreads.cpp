#include "registers/partyreads.h"

#include "core/keptrows.h"
#include "core/money.h"
#include "core/text.h"
#include "masters/billparty.h"
#include "registers/documenttables.h"

namespace registers {

namespace {

// Stored dates may carry a time after the day: the range ends before the next day.
QString dayAfter(const QDate& day) { return isoDate(day.addDays(1)); }

Fetched<QHash<double, double>> groupedSums(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    QHash<double, double> out;
    if (const Failure read = db::forEachKeptRow(
            db, sql, binds,
            [&out](const db::SqliteStatement& r) { out.insert(r.value(0).toDouble(), roundHalfAway(r.value(1).toDouble(), 2)); }))
        return fetchFailed(read, QHash<double, double>());
    return out;
}

}  // namespace

Fetched<QHash<double, double>> partyTotals(const QSqlDatabase& db, stock::PartyTotal total,
                                           const masters::PartyScope& scope)
{
    const stock::PartyDocsSql d = stock::partyDocsSql(total);
    const masters::PartyValues parties = masters::ordinaryPartyValues(scope);
    // Every party: one pass over the table beats a look-up per party ("+" keeps the
    // planner off the index); a party or a group: its index look-ups.
    const QString plus = scope.kind == masters::PartyScope::Kind::Ordinary ? QStringLiteral("+") : QString();
    return groupedSums(db,
                       QStringLiteral("SELECT %1%2, SUM(%3) ").arg(plus, d.partyValue, d.amount) + d.from +
                           QStringLiteral(" AND ") + plus + d.partyValue + QStringLiteral(" IN (") + parties.sql +
                           QStringLiteral(") GROUP BY 1"),
                       parties.binds);
}

Fetched<QHash<double, double>> partySaleTotals(const QSqlDatabase& db, const QDate& from, const QDate& to)
{
    const QString sales = documentTables(Document::Sale).header;
    return groupedSums(db,
                       QStringLiteral("SELECT CAST(PartyCode AS REAL), SUM(NetAmount) FROM %1 "
                                      "WHERE IsInUse <> 0 AND Date >= ? AND Date < ? AND ")
                               .arg(sales) +
                           masters::namesPartySql(sales) + QStringLiteral(" GROUP BY 1"),
                       {isoDate(from), dayAfter(to)});
}

Fetched<QVector<PartyDocument>> partyDocuments(const QSqlDatabase& db, stock::PartyTotal kind, double party,
                                               const QDate& from, const QDate& to)
{
    const stock::PartyDocsSql d = stock::partyDocsSql(kind);
    QVector<PartyDocument> out;
    // One party's documents are few beside a date range's: "+Date" keeps the planner on
    // the party index, never on the date index.
    const Failure read = db::forEachKeptRow(
        db,
        QStringLiteral("SELECT Code, Date, %1, %2 ").arg(d.amount, d.columns) + d.from + QStringLiteral(" AND ") +
            d.partyValue + QStringLiteral(" = ? AND +Date >= ? AND +Date < ? ORDER BY Date, Code"),
        {party, isoDate(from), dayAfter(to)},
        [&out](const db::SqliteStatement& r) {
            PartyDocument doc;
            doc.code = r.value(0).toLongLong();
            doc.date = QDate::fromString(r.value(1).toString().left(10), Qt::ISODate);
            doc.amount = roundHalfAway(r.value(2).toDouble(), 2);
            doc.name = r.value(3).toString();
            doc.text = r.value(4).toString();
            doc.billDate = QDate::fromString(r.value(5).toString().left(10), Qt::ISODate);
            out.push_back(doc);
        });
    if (read.failed()) return fetchFailed(read, QVector<PartyDocument>());
    return out;
}

}  // namespace registers
