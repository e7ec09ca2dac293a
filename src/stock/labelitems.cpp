#include "stock/labelitems.h"

#include "core/keptrows.h"

namespace stock {

namespace {

const QString kSelect = QStringLiteral(
    "SELECT i.Code, i.Name, i.ItemCode, i.MRP, "
    "CASE WHEN IFNULL(s.SellingPrice, 0) = 0 THEN i.SP ELSE s.SellingPrice END "
    "FROM MItemMaster i LEFT JOIN MItemStock s ON s.ItemCode = i.Code AND s.ExhibitionCode = ? ");

LabelItem readRow(const db::SqliteStatement& r)
{
    return {r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(), r.value(3).toDouble(),
            r.value(4).toDouble()};
}

}  // namespace

Fetched<std::optional<LabelItem>> labelItem(const QSqlDatabase& db, const QString& period, const QVariant& code)
{
    std::optional<LabelItem> item;
    if (const Failure read = db::forEachKeptRow(db, kSelect + QStringLiteral("WHERE i.Code = ? LIMIT 1"), {period, code},
                                                [&item](const db::SqliteStatement& r) { item = readRow(r); }))
        return fetchFailed(read, item);
    return item;
}

Fetched<QVector<LabelItem>> allLabelItems(const QSqlDatabase& db, const QString& period)
{
    QVector<LabelItem> items;
    if (const Failure read =
            db::forEachKeptRow(db, kSelect + QStringLiteral("WHERE TRIM(IFNULL(i.Name, '')) <> '' ORDER BY i.Name"),
                               {period}, [&items](const db::SqliteStatement& r) { items.append(readRow(r)); }))
        return fetchFailed(read, items);
    return items;
}

}  // namespace stock
