/*
 * Answers which stored rows name an item, from one fixed list of table and column pairs. The check
 * of a single item passes that list to masters::usesOf, while the bulk check turns it into one
 * UNION query, so both follow the same pairs. An empty answer means "unused" only when no database
 * error was reported.
 */
#include "masters/itemusage.h"

#include "core/db.h"

namespace items {

const QVector<masters::Reference>& itemReferences()
{
    // Sale lines first: they are indexed by item and name nearly every used item.
    static const QVector<masters::Reference> refs = {
        {QStringLiteral("SalesSub"), QStringLiteral("ItemCode"), QStringLiteral("sale bills")},
        {QStringLiteral("PurchaseSub"), QStringLiteral("ItemCode"), QStringLiteral("purchases")},
        {QStringLiteral("SaleReturnSub"), QStringLiteral("ItemCode"), QStringLiteral("sale returns")},
        {QStringLiteral("PurchaseReturnSub"), QStringLiteral("ItemCode"), QStringLiteral("purchase returns")},
        {QStringLiteral("SalesSubPurchase"), QStringLiteral("ItemCode"), QStringLiteral("sale bills")},
        {QStringLiteral("SaleReturnSubPurchase"), QStringLiteral("ItemCode"), QStringLiteral("sale returns")},
        {QStringLiteral("MItemStock"), QStringLiteral("ItemCode"), QStringLiteral("stock")},
        {QStringLiteral("MItemChangeableRate"), QStringLiteral("ItemCode"), QStringLiteral("changeable rates")},
        {QStringLiteral("MSubItem"), QStringLiteral("MainItemCode"), QStringLiteral("sub-items")},
        {QStringLiteral("MSubItem"), QStringLiteral("ItemCode"), QStringLiteral("sub-items")},
    };
    // MSubItem is listed twice because an item can stand there as the main item or as the
    // sub-item.
    return refs;
}

QStringList itemUses(const QSqlDatabase& db, qint64 code, QSqlError* error)
{
    return masters::usesOf(db, itemReferences(), code, error);
}

QSet<qint64> usedItemCodes(const QSqlDatabase& db, QSqlError* error)
{
    QSet<qint64> used;
    QStringList selects;
    // The NULL filter matters: toLongLong() would turn a NULL into 0 and add a code that no row
    // names. UNION also merges repeats across the tables.
    for (const masters::Reference& ref : itemReferences())
        selects << QStringLiteral("SELECT %2 FROM %1 WHERE %2 IS NOT NULL")
                       .arg(db::quoteName(ref.table), db::quoteName(ref.column));
    db::Result r = db::exec(db, selects.join(QLatin1String(" UNION ")));
    if (!r) {
        if (error) *error = r.error;
        return used;
    }
    while (r.query.next()) used.insert(r.query.value(0).toLongLong());
    return used;
}

}  // namespace items
