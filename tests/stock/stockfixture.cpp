/*
 * Fills the test's data file one row at a time: the adding helpers build a map of default columns,
 * lay the caller's `fields` or `rates` over it and hand it to insertRow. QVariantMap::insert
 * replaces the value of a key already present, so the overlay has to come after the defaults.
 * stockQty goes the other way and reads back what the code under test left in MItemStock.
 */
#include "stockfixture.h"

void StockTest::makeItem(qint64 code, const QVariantMap& fields)
{
    QVariantMap row{{"Code", code}, {"Name", QStringLiteral("ITEM %1").arg(code)},
                    {"ItemCode", QStringLiteral("IC%1").arg(code)}};
    row.insert(fields);
    insertRow(QStringLiteral("MItemMaster"), row);
}

void StockTest::addLine(const QString& table, qint64 item, double qty, const QVariantMap& fields)
{
    // Code, Name and SlNo are 1 unless overridden, so lines meant for different versions need
    // their own Code.
    QVariantMap row{{"Code", 1}, {"Name", 1}, {"SlNo", 1}, {"ItemCode", item}, {"TotalQty", qty},
                    {"IsInUse", 1}, {"ExhibitionCode", kPeriod}};
    row.insert(fields);
    insertRow(table, row);
}

void StockTest::addBatch(qint64 name, qint64 slNo, qint64 item, double qty, const QVariantMap& fields)
{
    QVariantMap row{{"Code", name}, {"Name", name}, {"SlNo", slNo}, {"ItemCode", item}, {"Qty", qty},
                    {"TotalQty", qty}, {"BalanceQty", qty}, {"IsInUse", 1}, {"ExhibitionCode", kPeriod}};
    row.insert(fields);
    insertRow(QStringLiteral("PurchaseSub"), row);
}

void StockTest::addStockRow(qint64 item, const QVariantMap& fields, const QString& period)
{
    // Only the key columns are set here; without QtyInHand in `fields` the row is inserted with no
    // quantity given.
    QVariantMap row{{"ItemCode", item}, {"ExhibitionCode", period}};
    row.insert(fields);
    insertRow(QStringLiteral("MItemStock"), row);
}

QVariant StockTest::stockQty(qint64 item, const QString& period)
{
    return value(QStringLiteral("SELECT QtyInHand FROM MItemStock WHERE ItemCode = ? AND ExhibitionCode = ?"),
                 {item, period});
}

void StockTest::addRate(qint64 id, qint64 item, const QDate& date, const QVariantMap& rates, const QVariant& party)
{
    // The date is split into three zero-padded texts: 5 March 2024 becomes "05", "03" and "2024".
    QVariantMap row{{"Id", id},
                    {"ItemCode", item},
                    {"PartyCode", party},
                    {"ExhibitionCode", kOtherPeriod},
                    {"RateDateDay", date.toString("dd")},
                    {"RateDateMonth", date.toString("MM")},
                    {"RateDateYear", date.toString("yyyy")}};
    row.insert(rates);
    insertRow(QStringLiteral("MItemChangeableRate"), row);
}
