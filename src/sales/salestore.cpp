/*
 * Reads stored sale bills back, and finds the next numbers and the bill a walk or a typed number
 * leads to. loadSaleBill reads the header in use, then its lines, and readLine turns each row into
 * a SaleLine. The SQL and the readers share one column order: the bound columns first, then the
 * names namedLinesSql adds, which readLineNames picks by offset. Database failures travel in the
 * results, apart from the case where nothing was found.
 */
#include "sales/salestore.h"

#include "core/db.h"
#include "masters/billparty.h"
#include "sales/salerows.h"

#include <QSqlRecord>

namespace sales {
namespace {

const QString kMain = QStringLiteral("SalesMain");

// A stored line with its names: the bound columns, then what namedLinesSql adds.
SaleLine readLine(const QSqlQuery& q)
{
    // The index of the first column after the bound ones. The line table binds 27 columns, at 0 to
    // 26, so the brand name is at 27 and the unit name at 33.
    static const int names = selectedCount(kSaleLineColumns);
    SaleLine l;
    readColumns(kSaleLineColumns, q, l);
    // The item's name has no member filled here; it only goes into the description, together with
    // what was taken.
    const QString itemName = readLineNames(q, names, l);
    l.description = describeLine(itemName, l.takenDescription, l.takenWidth, l.takenHeight);
    return l;
}

}  // namespace

// The names come from subqueries with LIMIT 1 instead of joins, so a stored line gives exactly one
// row: a missing master row leaves a null name, and a duplicate does not double the line. `from`
// ends the statement and so may carry WHERE and ORDER BY, but it must give the line table the
// alias s.
QString namedLinesSql(const QString& from, const QString& brandTable, const QString& columns)
{
    return QStringLiteral(
               "SELECT %3,"
               " (SELECT b.Name FROM %1 b WHERE b.Code = s.BrandCode LIMIT 1) AS BrandName,"
               " (SELECT c.Name FROM MCategory c WHERE c.Code = s.CategoryCode LIMIT 1) AS CategoryName,"
               " (SELECT i.Name FROM MItemMaster i WHERE i.Code = s.ItemCode LIMIT 1) AS ItemName,"
               " (SELECT i.ItemCode FROM MItemMaster i WHERE i.Code = s.ItemCode LIMIT 1) AS ItemCodeText,"
               " (SELECT i.HSNCode FROM MItemMaster i WHERE i.Code = s.ItemCode LIMIT 1) AS ItemHSNCode,"
               " (SELECT i.MRP FROM MItemMaster i WHERE i.Code = s.ItemCode LIMIT 1) AS ItemMRP,"
               " (SELECT m.Name FROM MMeasurement m WHERE m.Code ="
               "   (SELECT i.MeasurementCode FROM MItemMaster i WHERE i.Code = s.ItemCode LIMIT 1) LIMIT 1)"
               "   AS UnitName FROM %2")
        .arg(brandTable, from, columns);
}

// `first` is the position of BrandName in the row. HSN code and MRP are not read here but keep
// their places in the enum, otherwise UnitName would point to the wrong column. The item name is
// returned, leaving its use to the caller.
QString readLineNames(const QSqlQuery& q, int first, SaleLine& line)
{
    // namedLinesSql's order.
    enum { BrandName, CategoryName, ItemName, ItemCodeText, ItemHSNCode, ItemMRP, UnitName };
    line.brand = readText(q.value(first + BrandName));
    line.category = readText(q.value(first + CategoryName));
    line.itemCode = readText(q.value(first + ItemCodeText));
    line.unit = readText(q.value(first + UnitName));
    return readText(q.value(first + ItemName));
}

db::Result readSaleHeaderRow(const QSqlDatabase& db, const QVariant& code, const QString& columns)
{
    // A Code that is unknown or no longer in use gives no row, which is not an error. The column
    // list becomes part of the SQL text, while the code is bound.
    return db::exec(db, QStringLiteral("SELECT %1 FROM SalesMain WHERE Code = ? AND IsInUse <> 0 LIMIT 1").arg(columns),
                    {code});
}

db::Result readSaleLineRows(const QSqlDatabase& db, const QVariant& code, bool petrolPump, const QString& columns)
{
    // SlNo is cast so that the lines sort as numbers; as text, 10 would come before 9. For a
    // petrol pump the BrandCode is looked up in MNozzle instead of MBrand.
    return db::exec(db,
                    namedLinesSql(QStringLiteral("SalesSub s WHERE s.Code = ? AND s.IsInUse <> 0 "
                                                 "ORDER BY CAST(s.SlNo AS REAL)"),
                                  petrolPump ? QStringLiteral("MNozzle") : QStringLiteral("MBrand"), columns),
                    {code});
}

db::Result readSaleBillPartyRow(const QSqlDatabase& db, const QVariant& code)
{
    // PartyCode is bound as text, so Val makes a number of it to compare with the party's Code.
    // The inner join gives no row when no party matches.
    return db::exec(db,
                    QStringLiteral("SELECT p.Name, p.Add1, p.Add2, p.Add3, p.GSTNo FROM SalesMain h "
                                   "JOIN MParty p ON p.Code = Val(h.PartyCode) WHERE h.Code = ? AND h.IsInUse <> 0 AND ") +
                        masters::namesPartySql(kMain, QStringLiteral("h")) + QStringLiteral(" LIMIT 1"),
                    {code});
}

Fetched<qint64> nextSaleCode(const QSqlDatabase& db) { return nextCode(db, kMain, QStringLiteral("getNextCode")); }

// Bill numbers run on over the working periods.
Fetched<qint64> nextSaleBillNumber(const QSqlDatabase& db)
{
    return nextDocumentNumber(db, kMain, std::nullopt, QStringLiteral("getNextName"));
}

Fetched<QSqlQuery> loadedRows(db::Result read, const QString& procedure)
{
    // The query is moved out in both cases; on failure it travels with the error, labelled with
    // the procedure's name.
    if (read) return std::move(read.query);
    return fetchFailed(sqlFailure(read.error, procedure), std::move(read.query));
}

LoadedBill loadSaleBill(const QSqlDatabase& db, const QString& key, bool petrolPump)
{
    LoadedBill out;
    const std::optional<qint64> code = typedWholeNumber(key);
    // A key that is not a whole number ends like an unknown Code: no bill and no failure.
    if (!code) return out;
    static const QString headerColumns = selectList(kSaleHeaderColumns);
    static const QString lineColumns = selectList(kSaleLineColumns);
    const QString procedure = QStringLiteral("getDetail");
    QSqlQuery head = loadedRows(readSaleHeaderRow(db, *code, headerColumns), procedure).take(&out.failure);
    // The failure is tested first, so a database error is not mistaken for a bill that does not
    // exist.
    if (out.failure.failed() || !head.next()) return out;
    SaleBill bill;
    readColumns(kSaleHeaderColumns, head, bill);

    QSqlQuery lines = loadedRows(readSaleLineRows(db, *code, petrolPump, lineColumns), procedure).take(&out.failure);
    // out.bill is set only after the lines are read, so a failed read of them never returns a
    // header without its lines.
    if (out.failure.failed()) return out;
    while (lines.next()) bill.lines.push_back(readLine(lines));
    out.bill = std::move(bill);
    return out;
}

// Rows of the same item on several lines come back in one list, ordered by line but without the
// SlNo, and are not added up. On a failed read the list is empty and failure is set.
StoredAllocations storedAllocations(const QSqlDatabase& db, qint64 code, qint64 name, qint64 itemKey)
{
    StoredAllocations out;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT PurchaseSubName, PurchaseSubSlNo, Qty FROM SalesSubPurchase "
                                           "WHERE Code = ? AND Name = ? AND ItemCode = ? AND IsInUse <> 0 "
                                           "ORDER BY SlNo, PurchaseSubName, PurchaseSubSlNo"),
                            {code, name, itemKey});
    if (!r) {
        out.failure = sqlFailure(r.error, QStringLiteral("allocateBatches"));
        return out;
    }
    while (r.query.next())
        out.rows.push_back({r.query.value(0).toLongLong(), r.query.value(1).toLongLong(), r.query.value(2).toDouble()});
    return out;
}

FoundCode foundCode(const Fetched<QString>& found) { return {found.value(), found.failure}; }

FoundCode walkSaleBills(const QSqlDatabase& db, qint64 period, Walk walk, double shownNumber)
{
    return foundCode(walkVersions(db, kMain, period, walk, shownNumber));
}

FoundCode saleBillOfNumber(const QSqlDatabase& db, qint64 period, const QString& typed)
{
    return foundCode(versionOfNumber(db, kMain, period, typed, NumberMatch::Value));
}

}  // namespace sales
