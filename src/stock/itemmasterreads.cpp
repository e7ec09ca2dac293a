#include "stock/itemmasterreads.h"

#include "core/db.h"
#include "core/keptstatements.h"
#include "core/rowset.h"

namespace stock {

namespace {

QString selectItemWhere(const char* where)
{
    return QStringLiteral("SELECT %1 FROM MItemMaster WHERE %2 LIMIT 1").arg(itemColumns(QString()), QLatin1String(where));
}

ItemRow readOne(const QSqlDatabase& db, const QString& sql, const QVariant& key, QSqlError* error)
{
    ItemRow row;
    db::Kept r = db::execKept(db, sql, {key});
    if (!r) {
        if (error) *error = r.error;
        return row;
    }
    QSqlQuery& q = *r.query;
    if (q.next()) row = itemRowAt(q, 0);
    q.finish();
    return row;
}

}  // namespace

QString itemColumns(const QString& alias)
{
    static const char* const kColumns[] = {"Code", "ItemCode", "Name", "IsService", "SPChangeable", "SP", "MRP",
                                           "NLC", "VAT", "CGST", "SGST", "IGST", "CessTax"};
    QStringList columns;
    for (const char* c : kColumns) columns << (alias.isEmpty() ? QString() : alias + u'.') + QLatin1String(c);
    return columns.join(QLatin1String(", "));
}

ItemRow readItem(const QSqlDatabase& db, const QVariant& code, QSqlError* error)
{
    static const QString sql = selectItemWhere("Code = ?");
    return readOne(db, sql, code, error);
}

ItemRow readItemByItemCode(const QSqlDatabase& db, const QString& itemCode, QSqlError* error)
{
    static const QString sql = selectItemWhere("ItemCode = ?");
    return readOne(db, sql, itemCode, error);
}

QVector<ItemKind> readItemKinds(const QSqlDatabase& db, QSqlError* error)
{
    QVector<ItemKind> out;
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, IsService FROM MItemMaster ORDER BY Code"));
    if (!r) {
        if (error) *error = r.error;
        return out;
    }
    while (r.query.next())
        out.push_back({r.query.value(0).toLongLong(), r.query.value(1).toDouble() != 0});
    return out;
}

bool openItemList(RowSet& rows, const QSqlDatabase& db, const QString& table)
{
    return rows.open(db, QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY Name, Code) AS SNo, Name, Code FROM %1 "
                                        "ORDER BY Name, Code")
                             .arg(db::quoteName(table)));
}

}  // namespace stock
