#include "stock/itemmasterreads.h"

#include "core/db.h"
#include "core/keptstatements.h"
#include "core/rowset.h"

namespace stock {

namespace {

const QString kItemColumns = QStringLiteral(
    "Code, ItemCode, Name, IsService, SPChangeable, SP, MRP, NLC, VAT, CGST, SGST, IGST, CessTax, TakeDescription, "
    "TakeWidthHeight");

Fetched<ItemRow> readOne(const QSqlDatabase& db, const QString& where, const QVariant& key)
{
    ItemRow row;
    db::Kept r = db::execKept(db, QStringLiteral("SELECT %1 FROM MItemMaster WHERE %2 LIMIT 1").arg(kItemColumns, where),
                                {key});
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), row);
    QSqlQuery& q = *r.query;
    if (!q.next()) return row;
    row.exists = true;
    row.code = q.value(0).toLongLong();
    row.itemCode = q.value(1).toString();
    row.name = q.value(2).toString();
    row.isService = q.value(3).toDouble() != 0;
    row.spChangeable = q.value(4).toDouble() != 0;
    row.sp = q.value(5);
    row.mrp = q.value(6);
    row.nlc = q.value(7);
    row.vat = q.value(8);
    row.cgst = q.value(9);
    row.sgst = q.value(10);
    row.igst = q.value(11);
    row.cess = q.value(12);
    row.takeDescription = q.value(13).toDouble() != 0;
    row.takeWidthHeight = q.value(14).toDouble() != 0;
    q.finish();
    return row;
}

}  // namespace

Fetched<ItemRow> readItem(const QSqlDatabase& db, const QVariant& code)
{
    return readOne(db, QStringLiteral("Code = ?"), code);
}

Fetched<bool> readIsService(const QSqlDatabase& db, qint64 code)
{
    // Named: the planner would take the unique index on Code and then read the row.
    const Fetched<db::SqliteStatement*> kept = db::keptSqlite(
        db, QStringLiteral("SELECT IsService FROM MItemMaster INDEXED BY ix_MItemMaster_Code_Service WHERE Code = ? LIMIT 1"));
    if (!kept.ok()) return fetchFailed(kept.failure, false);
    db::SqliteStatement* read = kept.value();
    if (!read->run({code})) return fetchFailed(sqlFailure(read->error(), QString()), false);
    // A flag is true as the item's row reads it: a number other than 0.
    const bool service = read->hasRow() && read->value(0).toDouble() != 0;
    read->finish();
    return service;
}

Fetched<QHash<qint64, bool>> readServiceFlags(const QSqlDatabase& db)
{
    QHash<qint64, bool> out;
    const Fetched<db::SqliteStatement*> kept =
        db::keptSqlite(db, QStringLiteral("SELECT Code, IsService FROM MItemMaster INDEXED BY ix_MItemMaster_Code_Service"));
    if (!kept.ok()) return fetchFailed(kept.failure, out);
    db::SqliteStatement* read = kept.value();
    if (!read->run({})) return fetchFailed(sqlFailure(read->error(), QString()), out);
    if (read->hasRow()) {
        do out.insert(read->value(0).toLongLong(), read->value(1).toDouble() != 0);
        while (read->next());
    }
    if (read->error().isValid()) return fetchFailed(sqlFailure(read->error(), QString()), out);
    return out;
}

Fetched<ItemRow> readItemByItemCode(const QSqlDatabase& db, const QString& itemCode)
{
    return readOne(db, QStringLiteral("ItemCode = ?"), itemCode);
}

Fetched<QVector<ItemKind>> readItemKinds(const QSqlDatabase& db)
{
    QVector<ItemKind> out;
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, IsService FROM MItemMaster ORDER BY Code"));
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), out);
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
