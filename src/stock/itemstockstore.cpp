#include "stock/itemstockstore.h"

#include "core/db.h"
#include "core/keptstatements.h"

namespace stock {

Fetched<StockRow> readStockRow(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode)
{
    StockRow row;
    db::Kept r = db::execKept(db,
                            QStringLiteral("SELECT QtyInHand, SellingPrice, MRP FROM MItemStock "
                                           "WHERE ExhibitionCode = ? AND ItemCode = ? LIMIT 1"),
                            {period, itemCode});
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), row);
    QSqlQuery& q = *r.query;
    if (q.next()) {
        row.exists = true;
        row.qtyInHand = q.value(0).toDouble();
        row.sellingPrice = q.value(1);
        row.mrp = q.value(2);
    }
    q.finish();
    return row;
}

Failure postQuantity(const QSqlDatabase& db, qint64 period, qint64 itemCode, double delta)
{
    // One statement: the database adds to the stored value, so two postings of one
    // item never overwrite each other. On the handle: a save posts every line.
    const Fetched<db::SqliteStatement*> kept =
        db::keptSqlite(db, QStringLiteral("INSERT INTO MItemStock (ItemCode, ExhibitionCode, QtyInHand) "
                                          "VALUES (?, ?, ?) ON CONFLICT (ExhibitionCode, ItemCode) "
                                          "DO UPDATE SET QtyInHand = QtyInHand + excluded.QtyInHand"));
    if (!kept.ok()) return kept.failure;
    db::SqliteStatement* post = kept.value();
    if (post->bindInteger(0, itemCode) && post->bindInteger(1, period) && post->bindReal(2, delta) && post->step())
        return {};
    return sqlFailure(post->error(), QString());
}

Failure writeSellingPrice(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode, double price)
{
    return writeSellingPrice(db, period, itemCode, QVariant(price));
}

Failure writeSellingPrice(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode,
                          const QVariant& price)
{
    db::Kept r = db::execKept(db,
                              QStringLiteral("INSERT INTO MItemStock (ItemCode, ExhibitionCode, SellingPrice) "
                                           "VALUES (?, ?, ?) ON CONFLICT (ExhibitionCode, ItemCode) "
                                           "DO UPDATE SET SellingPrice = excluded.SellingPrice"),
                            {itemCode, period, price});
    if (!r) return sqlFailure(r.error, QString());
    return {};
}

Fetched<QSet<qint64>> stockedItemCodes(const QSqlDatabase& db, const QVariant& period)
{
    QSet<qint64> out;
    db::Result r = db::exec(db, QStringLiteral("SELECT ItemCode FROM MItemStock WHERE ExhibitionCode = ?"), {period});
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), out);
    while (r.query.next()) out.insert(r.query.value(0).toLongLong());
    return out;
}

QuantityWriter::QuantityWriter(const QSqlDatabase& db, const QVariant& period)
    : m_period(period), m_update(db), m_insert(db)
{
    m_ok = m_update.prepare(QStringLiteral(
        "UPDATE MItemStock SET QtyInHand = ? WHERE ExhibitionCode = ? AND ItemCode = ?"));
    if (!m_ok) {
        m_error = m_update.lastError();
        return;
    }
    m_ok = m_insert.prepare(QStringLiteral(
        "INSERT INTO MItemStock (ItemCode, ExhibitionCode, QtyInHand, SellingPrice) VALUES (?, ?, ?, 0)"));
    if (!m_ok) m_error = m_insert.lastError();
}

Failure QuantityWriter::prepared() const
{
    if (!m_ok) return sqlFailure(m_error, QString());
    return {};
}

Failure QuantityWriter::setQuantity(qint64 itemCode, double qty)
{
    m_update.bindValue(0, qty);
    m_update.bindValue(1, m_period);
    m_update.bindValue(2, itemCode);
    if (m_update.exec()) return {};
    return sqlFailure(m_update.lastError(), QString());
}

Failure QuantityWriter::addRow(qint64 itemCode, double qty)
{
    m_insert.bindValue(0, itemCode);
    m_insert.bindValue(1, m_period);
    m_insert.bindValue(2, qty);
    if (m_insert.exec()) return {};
    return sqlFailure(m_insert.lastError(), QString());
}

}  // namespace stock
