/*
 * Reads one item for a bill line and builds the filter for a bill's item lists. The two public
 * readers differ only in the condition they hand to readOne, which holds the one query and the
 * column order its results are read by.
 */
#include "masters/documentitem.h"

#include "core/db.h"

#include <QStringList>

namespace items {

namespace {

Fetched<DocumentItem> readOne(const QSqlDatabase& db, const QString& where, const QVariant& key)
{
    DocumentItem item;
    // The left joins keep an item whose unit, brand or category is missing; inner joins would make
    // it look unknown. `where` becomes part of the SQL, so it must be fixed text, with the value
    // itself bound through `key`.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT i.Code, i.ItemCode, i.Name, m.Name, i.MRP, i.BrandCode, b.Name, "
                                           "i.CategoryCode, c.Name, i.ModelNo FROM MItemMaster i "
                                           "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode "
                                           "LEFT JOIN MBrand b ON b.Code = i.BrandCode "
                                           "LEFT JOIN MCategory c ON c.Code = i.CategoryCode WHERE %1 LIMIT 1")
                                .arg(where),
                            {key});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("searchInConnection")), item);
    // No row is a successful read with exists still false, distinct from a failed query.
    if (!r.query.next()) return item;
    const QSqlQuery& q = r.query;
    item.exists = true;
    item.code = q.value(0).toLongLong();
    item.itemCode = q.value(1).toString();
    item.name = q.value(2).toString();
    item.unitName = q.value(3).toString();
    item.mrp = q.value(4);
    item.brandCode = q.value(5);
    item.brandName = q.value(6).toString();
    item.categoryCode = q.value(7);
    item.categoryName = q.value(8).toString();
    item.modelNo = q.value(9).toString();
    return item;
}

}  // namespace

Fetched<DocumentItem> readDocumentItemByItemCode(const QSqlDatabase& db, const QString& itemCode)
{
    return readOne(db, QStringLiteral("i.ItemCode = ?"), itemCode);
}

Fetched<DocumentItem> readDocumentItem(const QSqlDatabase& db, qint64 code)
{
    return readOne(db, QStringLiteral("i.Code = ?"), code);
}

ItemListCondition itemListCondition(const QVariant& brandKey, const QVariant& categoryKey)
{
    ItemListCondition c;
    QStringList parts;
    // Each condition and its value are added together, so the binds stay in the order of the
    // question marks. Both keys give "BrandCode = ? AND CategoryCode = ?"; two nulls give an empty
    // text and no binds.
    if (!brandKey.isNull()) {
        parts << QStringLiteral("BrandCode = ?");
        c.binds << brandKey;
    }
    if (!categoryKey.isNull()) {
        parts << QStringLiteral("CategoryCode = ?");
        c.binds << categoryKey;
    }
    c.where = parts.join(QStringLiteral(" AND "));
    return c;
}

}  // namespace items
