/*
 * Inserts items, bill headers and bill lines straight into their tables, without the checks,
 * numbering and stock postings of a save, so that a test can also store states such as retired
 * versions. Each helper starts from default columns and lets the caller's fields replace or extend
 * them.
 */
#include "purchasestest.h"

void PurchaseTest::makeItem(qint64 code, const QVariantMap& fields)
{
    QVariantMap row{{"Code", code}, {"Name", QStringLiteral("ITEM %1").arg(code)},
                    {"ItemCode", QStringLiteral("IC%1").arg(code)}};
    // QMap::insert with a map overwrites the keys already there, so the caller's values win over
    // the defaults only when they are inserted second.
    row.insert(fields);
    insertRow(QStringLiteral("MItemMaster"), row);
}

void PurchaseTest::addBill(qint64 code, qint64 name, const QVariantMap& fields)
{
    QVariantMap row{{"Code", code},       {"Name", name},           {"IsInUse", 1},
                    {"ExhibitionCode", kPeriod}, {"Date", "2026-12-01"}, {"PurchaseDate", "2026-11-30"}};
    row.insert(fields);
    insertRow(QStringLiteral("PurchaseMain"), row);
}

void PurchaseTest::addBillLine(qint64 code, qint64 item, const QVariantMap& fields)
{
    // The line's Name defaults to the bill's code. A bill whose number differs from its code has
    // to pass Name, and a second line has to pass its own SlNo and OrderBy.
    QVariantMap row{{"Code", code}, {"Name", code}, {"SlNo", 1}, {"OrderBy", 1}, {"ItemCode", item},
                    {"IsInUse", 1}, {"ExhibitionCode", kPeriod}};
    row.insert(fields);
    insertRow(QStringLiteral("PurchaseSub"), row);
}
