#include "stock/itemstockstore.h"

#include "core/db.h"
#include "core/keptstatements.h"

namespace stock {

StockRow readStockRow(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode, QSqlError* error)
{
    StockRow row;
    db::Kept r = db::execKept(db,
                            QStringLiteral("SELECT QtyInHand, SellingPrice, MRP FROM MItemStock "
                                           "WHERE ExhibitionCode = ? AND ItemCode = ? LIMIT 1"),
                            {period, itemCode});
    if (!r) {
        if (error) *error = r.error;
        return row;
    }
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

bool postQuantity(const QSqlDatabase& db, qint64 period, qint64 itemCode, double delta, QSqlError* error)
{
    // One statement: the database adds to the stored value, so two postings of one
    // item never overwrite each other. On the handle: a save posts every line.
    db::SqliteStatement* post = db::keptSqlite(db,
                                               QStringLiteral("INSERT INTO MItemStock (ItemCode, ExhibitionCode, QtyInHand) "
                                                              "VALUES (?, ?, ?) ON CONFLICT (ExhibitionCode, ItemCode) "
                                                              "DO UPDATE SET QtyInHand = QtyInHand + excluded.QtyInHand"),
                                               error);
    if (!post) return false;
    if (post->bindInteger(0, itemCode) && post->bindInteger(1, period) && post->bindReal(2, delta) && post->step())
        return true;
    if (error) *error = post->error();
    return false;
}

bool writeSellingPrice(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode, double price,
                       QSqlError* error)
{
    return writeSellingPrice(db, period, itemCode, QVariant(price), error);
}

bool writeSellingPrice(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode, const QVariant& price,
                       QSqlError* error)
{
    db::Kept r = db::execKept(db,
                              QStringLiteral("INSERT INTO MItemStock (ItemCode, ExhibitionCode, SellingPrice) "
                                           "VALUES (?, ?, ?) ON CONFLICT (ExhibitionCode, ItemCode) "
                                           "DO UPDATE SET SellingPrice = excluded.SellingPrice"),
                            {itemCode, period, price});
    if (!r && error) *error = r.error;
    return r.ok;
}

QSet<qint64> stockedItemCodes(const QSqlDatabase& db, const QVariant& period, QSqlError* error)
{
    QSet<qint64> out;
    db::Result r = db::exec(db, QStringLiteral("SELECT ItemCode FROM MItemStock WHERE ExhibitionCode = ?"), {period});
    if (!r) {
        if (error) *error = r.error;
        return out;
    }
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

bool QuantityWriter::prepared(QSqlError* error) const
{
    if (!m_ok && error) *error = m_error;
    return m_ok;
}

bool QuantityWriter::setQuantity(qint64 itemCode, double qty, QSqlError* error)
{
    m_update.bindValue(0, qty);
    m_update.bindValue(1, m_period);
    m_update.bindValue(2, itemCode);
    if (m_update.exec()) return true;
    if (error) *error = m_update.lastError();
    return false;
}

bool QuantityWriter::addRow(qint64 itemCode, double qty, QSqlError* error)
{
    m_insert.bindValue(0, itemCode);
    m_insert.bindValue(1, m_period);
    m_insert.bindValue(2, qty);
    if (m_insert.exec()) return true;
    if (error) *error = m_insert.lastError();
    return false;
}

}  // namespace stock
