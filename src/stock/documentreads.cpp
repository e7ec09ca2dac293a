#include "stock/documentreads.h"

#include "core/db.h"
#include "core/keptrows.h"
#include "core/keptstatements.h"
#include "core/money.h"
#include "core/text.h"
#include "masters/billparty.h"

namespace stock {

namespace {

const QString kBatchColumns =
    QStringLiteral("Name, SlNo, SellingPrice, MRP, Qty, NetTotal, VATAmount, NetAmountAfterVAT");

QString selectBatchWhere(const char* whereAndOrder)
{
    return QStringLiteral("SELECT %1 FROM PurchaseSub WHERE IsInUse <> 0 AND %2 LIMIT 1")
        .arg(kBatchColumns, QLatin1String(whereAndOrder));
}

// A failed read: the statement's failure; the caller names the procedure.
Failure readFailed(const QSqlError& error) { return sqlFailure(error, QString()); }

Fetched<std::optional<BatchRow>> readBatch(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    db::Kept r = db::execKept(db, sql, binds);
    if (!r) return fetchFailed<std::optional<BatchRow>>(readFailed(r.error));
    QSqlQuery& q = *r.query;
    if (!q.next()) {
        q.finish();
        return std::optional<BatchRow>();
    }
    BatchRow b;
    b.name = q.value(0);
    b.slNo = q.value(1);
    b.sellingPrice = q.value(2);
    b.mrp = q.value(3);
    b.qty = q.value(4).toDouble();
    b.netTotal = q.value(5).toDouble();
    b.vatAmount = q.value(6).toDouble();
    b.netAmountAfterVAT = q.value(7).toDouble();
    q.finish();
    return std::optional<BatchRow>(b);
}

// The oldest open batch of an item in a period, in the order first in first out takes them.
constexpr const char* kOldestOpenBatch =
    "ItemCode = ? AND ExhibitionCode = ? AND BalanceQty > 0 ORDER BY Name, SlNo";

}  // namespace

Fetched<std::optional<BatchRow>> oldestOpenBatch(const QSqlDatabase& db, const QVariant& period,
                                                 const QVariant& itemCode)
{
    static const QString sql = selectBatchWhere(kOldestOpenBatch);
    return readBatch(db, sql, {itemCode, period});
}

Fetched<QVector<OpenBatch>> openBatches(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode)
{
    QVector<OpenBatch> out;
    // Kept: a bill save asks once per line.
    db::Kept r = db::execKept(db,
                              QStringLiteral("SELECT Name, SlNo, BalanceQty FROM PurchaseSub WHERE IsInUse <> 0 AND "
                                             "ItemCode = ? AND ExhibitionCode = ? AND BalanceQty > 0 ORDER BY Name, SlNo"),
                              {itemCode, period});
    if (!r) return fetchFailed(readFailed(r.error), out);
    QSqlQuery& q = *r.query;
    while (q.next()) out.push_back({q.value(0), q.value(1), q.value(2).toDouble()});
    q.finish();
    return out;
}

Fetched<std::optional<BatchRow>> latestPurchaseLine(const QSqlDatabase& db, const QVariant& period,
                                                    const QVariant& itemCode)
{
    static const QString sql = selectBatchWhere("ItemCode = ? AND ExhibitionCode = ? ORDER BY Name DESC, SlNo DESC");
    return readBatch(db, sql, {itemCode, period});
}

Fetched<std::optional<BatchRow>> batchByKey(const QSqlDatabase& db, const QVariant& period, const QVariant& name,
                                            const QVariant& slNo, const QVariant& itemCode)
{
    static const QString anyPeriod = selectBatchWhere("Name = ? AND SlNo = ? AND ItemCode = ? ORDER BY ExhibitionCode DESC");
    static const QString inPeriod = selectBatchWhere("Name = ? AND SlNo = ? AND ItemCode = ? AND ExhibitionCode = ?");
    if (period.isNull()) return readBatch(db, anyPeriod, {name, slNo, itemCode});
    return readBatch(db, inPeriod, {name, slNo, itemCode, period});
}

Fetched<PriceSources> readPriceSources(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode,
                                       bool withOldestBatch)
{
    // One row whether or not the item and its period row exist; the batch is read only
    // when asked for (CASE runs its subquery only then).
    static const QString sql = QStringLiteral(
        "SELECT i.Code, i.IsService, i.SPChangeable, i.SP, i.VAT, i.CGST, i.SGST, i.CessTax, "
        "s.ItemCode IS NOT NULL, s.SellingPrice, "
        "CASE WHEN ? THEN (SELECT b.SellingPrice FROM PurchaseSub b WHERE b.IsInUse <> 0 AND b.ItemCode = ? AND "
        "b.ExhibitionCode = ? AND b.BalanceQty > 0 ORDER BY b.Name, b.SlNo LIMIT 1) END "
        "FROM (SELECT 1) LEFT JOIN MItemMaster i ON i.Code = ? "
        "LEFT JOIN MItemStock s ON s.ExhibitionCode = ? AND s.ItemCode = ? LIMIT 1");
    PriceSources out;
    // Read on the handle: for one indexed row each, the driver's cost per column would
    // outweigh the reading.
    const Fetched<db::SqliteStatement*> kept = db::keptSqlite(db, sql);
    if (!kept.ok()) return fetchFailed(kept.failure, out);
    db::SqliteStatement* q = kept.value();
    if (!q->run({withOldestBatch ? 1 : 0, itemCode, period, itemCode, period, itemCode}))
        return fetchFailed(readFailed(q->error()), out);
    if (q->hasRow()) {
        ItemRow& item = out.item;
        item.exists = !q->value(0).isNull();
        if (item.exists) {
            item.code = q->value(0).toLongLong();
            item.isService = q->value(1).toDouble() != 0;
            item.spChangeable = q->value(2).toDouble() != 0;
            item.sp = q->value(3);
            item.vat = q->value(4);
            item.cgst = q->value(5);
            item.sgst = q->value(6);
            item.cess = q->value(7);
        }
        out.stock.exists = q->value(8).toBool();
        out.stock.sellingPrice = q->value(9);
        out.oldestBatchPrice = q->value(10);
    }
    q->finish();
    return out;
}

Fetched<std::optional<Allocation>> firstSaleAllocation(const QSqlDatabase& db, const QVariant& saleName,
                                                       const QVariant& slNo, const QVariant& itemCode)
{
    // The batch lives in the sale line's working period; the allocation row carries none.
    db::Kept r = db::execKept(db,
                            QStringLiteral("SELECT a.PurchaseSubName, a.PurchaseSubSlNo, "
                                           "(SELECT s.ExhibitionCode FROM SalesSub s WHERE s.Code = a.Code "
                                           "AND s.SlNo = a.SlNo AND s.ItemCode = a.ItemCode LIMIT 1) "
                                           "FROM SalesSubPurchase a WHERE a.IsInUse <> 0 AND a.Name = ? "
                                           "AND a.SlNo = ? AND a.ItemCode = ? "
                                           "ORDER BY a.PurchaseSubName, a.PurchaseSubSlNo LIMIT 1"),
                            {saleName, slNo, itemCode});
    if (!r) return fetchFailed<std::optional<Allocation>>(readFailed(r.error));
    QSqlQuery& q = *r.query;
    if (!q.next()) {
        q.finish();
        return std::optional<Allocation>();
    }
    Allocation a{q.value(0), q.value(1), q.value(2)};
    q.finish();
    return std::optional<Allocation>(a);
}

namespace {

QString lineTableName(LineTable table)
{
    switch (table) {
    case LineTable::Purchases: return QStringLiteral("PurchaseSub");
    case LineTable::Sales: return QStringLiteral("SalesSub");
    case LineTable::PurchaseReturns: return QStringLiteral("PurchaseReturnSub");
    case LineTable::SaleReturns: return QStringLiteral("SaleReturnSub");
    }
    return {};
}

}  // namespace

Fetched<QHash<qint64, double>> periodQuantities(const QSqlDatabase& db, LineTable table, const QVariant& period)
{
    QHash<qint64, double> out;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT ItemCode, SUM(TotalQty) FROM %1 "
                                           "WHERE ExhibitionCode = ? AND IsInUse <> 0 GROUP BY ItemCode")
                                .arg(lineTableName(table)),
                            {period});
    if (!r) return fetchFailed(readFailed(r.error), out);
    while (r.query.next()) out.insert(r.query.value(0).toLongLong(), r.query.value(1).toDouble());
    return out;
}

Fetched<QVector<VersionLine>> versionLines(const QSqlDatabase& db, LineTable table, const QVariant& code)
{
    QVector<VersionLine> out;
    db::Result r = db::exec(
        db, QStringLiteral("SELECT ItemCode, TotalQty, ExhibitionCode FROM %1 WHERE Code = ?").arg(lineTableName(table)),
        {code});
    if (!r) return fetchFailed(readFailed(r.error), out);
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        out.push_back({q.value(0).toLongLong(), q.value(1).toDouble(), q.value(2)});
    }
    return out;
}

namespace {

// Where each kind of a party's documents lives and what of it counts.
struct PartyDocs {
    const char* table;
    const char* party;    // the column holding the party's code as text
    const char* amount;
    bool creditOnly;      // bills: cash bills never reach the account
    const char* columns;  // number, text and bill date read with each document
};

const PartyDocs& partyDocs(PartyTotal total)
{
    static const PartyDocs kDocs[] = {
        {"SalesMain", "PartyCode", "NetAmount", true, "Name, RefferenceNo, NULL"},
        {"PurchaseMain", "PartyCode", "NetAmount", true, "Name, PurchaseBillNo, PurchaseDate"},
        {"Receipts", "Partycode", "Amount", false, "Name, Remark, NULL"},
        {"Payments", "Partycode", "Amount", false, "Name, Remark, NULL"},
        {"ExpenseMain", "AccountCode", "TotalAmount", false, "Name, NULL, NULL"},
        {"IncomeMain", "AccountCode", "TotalAmount", false, "Name, NULL, NULL"},
    };
    return kDocs[int(total)];
}

}  // namespace

PartyDocsSql partyDocsSql(PartyTotal total)
{
    const PartyDocs& d = partyDocs(total);
    const QString table = QLatin1String(d.table);
    PartyDocsSql out;
    // In-use rows of the kind that are the party's (never a member's bill, its return or
    // its receipt); the party column's CAST matches the expression indexes.
    out.from = QStringLiteral("FROM %1 WHERE IsInUse <> 0%2 AND %3")
                   .arg(table, d.creditOnly ? QStringLiteral(" AND IsCash = 0") : QString(), masters::namesPartySql(table));
    // The party columns are NOCASE text: the comparison must be BINARY for the expression
    // index on CAST(party AS REAL) to serve it.
    out.partyValue = QStringLiteral("CAST(%1 AS REAL) COLLATE BINARY").arg(QLatin1String(d.party));
    out.amount = QLatin1String(d.amount);
    out.columns = QLatin1String(d.columns);
    return out;
}

Fetched<double> partyTotal(const QSqlDatabase& db, PartyTotal total, double party, const QDate& before)
{
    const PartyDocsSql d = partyDocsSql(total);
    QString sql = QStringLiteral("SELECT SUM(%1) ").arg(d.amount) + d.from + QStringLiteral(" AND ") + d.partyValue +
                  QStringLiteral(" = ?");
    QVariantList binds{party};
    // One party's documents are few beside a date range's: "+Date" keeps the planner on
    // the party index, never on the date index.
    if (before.isValid()) {
        sql += QStringLiteral(" AND +Date < ?");
        binds << isoDate(before);
    }
    db::Result r = db::exec(db, sql, binds);
    if (!r) return fetchFailed(readFailed(r.error), 0.0);
    return r.query.next() ? roundHalfAway(r.query.value(0).toDouble(), 2) : 0.0;
}

Fetched<QVector<QStringList>> purchaseBarCodeLines(const QSqlDatabase& db, const QString& code)
{
    QVector<QStringList> lines;
    // A line's description is its item's name, as the purchase bill shows it.
    const Failure read = db::forEachKeptRow(
        db,
        QStringLiteral("SELECT i.Name, l.Qty, l.Rate, l.Amount, l.ItemCode FROM PurchaseMain m "
                       "JOIN PurchaseSub l ON l.Code = m.Code LEFT JOIN MItemMaster i ON i.Code = l.ItemCode "
                       "WHERE m.Code = ? ORDER BY Val(l.SlNo), l.rowid"),
        {code.trimmed()},
        [&lines](const db::SqliteStatement& r) {
            lines.append({QString::number(lines.size() + 1), r.value(0).toString(), money(r.value(1).toDouble()),
                          money(r.value(2).toDouble()), money(r.value(3).toDouble()), r.value(4).toString()});
        });
    if (read.failed()) return fetchFailed(read, lines);
    return lines;
}

}  // namespace stock
