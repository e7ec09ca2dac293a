/*
 * Keeps the quantity in hand of each item and period in step with the document lines. Saves post
 * signed quantities through StockPoster, which skips services, and reverseStock posts the lines of
 * a stored document with the opposite sign. recalculateStock instead rebuilds a period's
 * quantities from the sums of the line tables, in one transaction that is run again while the
 * database is busy. The overloads without a database use the program's main connection and working
 * period.
 */
#include "stock/stockposting.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/text.h"
#include "stock/documentreads.h"
#include "stock/itemmasterreads.h"
#include "stock/itemstockstore.h"
#include "stock/stockdetail.h"

#include <array>
#include <cmath>

namespace stock {

using detail::key;

namespace {
const QString kUpdateStock = QStringLiteral("updateStock");
}

StockPoster::StockPoster(const QSqlDatabase& db) : m_db(db) {}

// Answers from flags kept for the poster's lifetime, so one poster should serve a whole document;
// a change to an item's kind made meanwhile is not seen.
Fetched<bool> StockPoster::isService(qint64 itemCode)
{
    // Past a few hundred items one pass over the narrow index costs less than a look-up
    // per item (a purchase bill may hold thousands of lines).
    constexpr int kItemsReadOneByOne = 256;
    if (const auto known = m_isService.constFind(itemCode); known != m_isService.constEnd()) return *known;
    if (m_allRead) return false;  // no such item
    // Once 256 flags are held, the next unknown code loads the flags of the whole item table and
    // replaces the cache.
    if (m_isService.size() >= kItemsReadOneByOne) {
        Fetched<QHash<qint64, bool>> all = readServiceFlags(m_db);
        if (!all.ok()) return fetchFailed(all.failure, false);
        m_isService = std::move(all.value());
        m_allRead = true;
        // A code absent from the full list gives false, so it is treated as goods.
        return m_isService.value(itemCode);
    }
    const Fetched<bool> service = readIsService(m_db, itemCode);
    // A failed read is not remembered, so the next call for the item asks the database again.
    if (service.ok()) m_isService.insert(itemCode, service.value());
    return service;
}

Failure StockPoster::post(qint64 period, qint64 itemCode, double qty, bool decrease)
{
    const Fetched<bool> service = isService(itemCode);
    if (!service.ok()) return inProcedure(service.failure, kUpdateStock);
    if (service.value()) return {};
    return inProcedure(postQuantity(m_db, period, itemCode, decrease ? -qty : qty), kUpdateStock);
}

Failure updateStock(const QSqlDatabase& db, qint64 period, qint64 itemCode, double qty, bool decrease)
{
    // The temporary poster reads the item's flag anew on each call; for many lines a shared
    // StockPoster saves those reads.
    return StockPoster(db).post(period, itemCode, qty, decrease);
}

Failure reverseStock(const QSqlDatabase& db, StockPoster& poster, LineTable table, const QVariant& code,
                     qint64 period, const QString& readProcedure)
{
    const Fetched<QVector<VersionLine>> lines = versionLines(db, table, code);
    if (!lines.ok()) return inProcedure(lines.failure, readProcedure);
    // A table that adds to stock is taken back by decreasing: a purchase line of 10 posts -10, a
    // sale line of 4 posts +4.
    const bool decrease = addsToStock(table);
    for (const VersionLine& l : lines.value()) {
        // Nothing to take back; passed over, it adds no empty stock row where the save
        // posted none (a purchase return posts no line without a quantity).
        if (l.totalQty == 0) continue;
        // The line's own period wins; the caller's period is used just for lines stored without
        // one.
        const Failure f = poster.post(l.period.isNull() ? period : l.period.toLongLong(), l.itemCode, l.totalQty,
                                      decrease);
        if (f.failed()) return f;
    }
    return {};
}

Failure updateStock(const QSqlDatabase& db, const QString& period, const QString& itemCode, double qty,
                    bool decrease)
{
    double code = 0;
    // Stricter than key, which would turn "abc" into 0: "abc" and "12.5" are refused here, as are
    // codes too large to be held exactly.
    if (!detail::codeNumber(itemCode, &code) || code != std::trunc(code) || std::fabs(code) >= 9e15) {
        // A code that is no whole number names no item; posting it would stock item 0.
        return numberedFailure(db::kErrTypeMismatch, QStringLiteral("Data type mismatch in criteria expression."),
                               kUpdateStock);
    }
    return updateStock(db, qint64(Val(period)), qint64(code), qty, decrease);
}

namespace {

Failure recalculateStockOnce(const QSqlDatabase& db, const QString& period, const Progress& progress)
{
    static const QString kProc = QStringLiteral("recalculateStock");
    const QVariant periodKey = key(period);
    const auto fail = [&](const QSqlError& e) { return sqlFailure(e, kProc); };

    // Opened before the first sum is read, so that the sums and the quantities written from them
    // belong to the same transaction.
    db::Transaction tx(db);
    if (!tx.isActive()) return fail(tx.lastError());

    // One grouped sum per line table instead of four queries per item.
    constexpr size_t kTableCount = std::size(kLineTables);
    std::array<QHash<qint64, double>, kTableCount> sums;
    QSqlError e;
    qint64 done = 0;
    // One step per line table and one for the item lists; the items themselves are added once
    // their number is known, so the total grows during the run.
    qint64 total = qint64(kTableCount) + 1;
    for (size_t i = 0; i < kTableCount; ++i) {
        Fetched<QHash<qint64, double>> read = periodQuantities(db, kLineTables[i], periodKey);
        if (!read.ok()) return inProcedure(read.failure, kProc);
        sums[i] = std::move(read.value());
        if (progress) progress(++done, total);
    }
    const Fetched<QVector<ItemKind>> kinds = readItemKinds(db);
    if (!kinds.ok()) return inProcedure(kinds.failure, kProc);
    const QVector<ItemKind>& items = kinds.value();
    const Fetched<QSet<qint64>> stockedRows = stockedItemCodes(db, periodKey);
    if (!stockedRows.ok()) return inProcedure(stockedRows.failure, kProc);
    const QSet<qint64>& stocked = stockedRows.value();
    total += items.size();
    if (progress) progress(++done, total);

    QuantityWriter writer(db, periodKey);
    if (Failure f = writer.prepared(); f.failed()) return inProcedure(f, kProc);
    for (const ItemKind& item : items) {
        if (!item.isService) {
            const qint64 c = item.code;
            double qty = 0;
            // An item missing from a table's sums counts 0 there. Purchases of 10 and sales of 4
            // leave 6.
            for (size_t i = 0; i < kTableCount; ++i)
                qty += addsToStock(kLineTables[i]) ? sums[i].value(c) : -sums[i].value(c);
            // An existing row is rewritten even when the result is 0 or negative, or its old
            // quantity would survive; a new row is added only for a quantity above 0.
            if (stocked.contains(c)) {
                if (Failure f = writer.setQuantity(c, qty); f.failed()) return inProcedure(f, kProc);
            } else if (qty > 0) {
                if (Failure f = writer.addRow(c, qty); f.failed()) return inProcedure(f, kProc);
            }
        }
        ++done;
        // Reported every 1000 steps and at the very end, to keep the callback cheap on long item
        // lists.
        if (progress && (done % 1000 == 0 || done == total)) progress(done, total);
    }
    if (!tx.commit()) return fail(tx.lastError());
    return {};
}

}  // namespace

Failure recalculateStock(const QSqlDatabase& db, const QString& period, const Progress& progress)
{
    // A rerun starts over from the first table, so `progress` may see its count fall back.
    return rerunWhileBusy([&] { return recalculateStockOnce(db, period, progress); });
}

Fetched<QString> getQtyInHand(const QSqlDatabase& db, const QString& period, const QString& itemCode)
{
    // A blank code would become key 0, so it is answered without a read.
    if (itemCode.trimmed().isEmpty()) return QStringLiteral("0");
    const Fetched<StockRow> row = readStockRow(db, key(period), key(itemCode));
    if (!row.ok()) return Fetched<QString>(inProcedure(row.failure, QStringLiteral("getQtyInHand")), QStringLiteral("0"));
    return row.value().exists ? numberText(row.value().qtyInHand) : QStringLiteral("0");
}

Failure updateStock(const QString& itemCode, double qty, bool decrease)
{
    return updateStock(g_cnnMain, g_strExhibitionCode, itemCode, qty, decrease);
}

Failure recalculateStock(const Progress& progress)
{
    return recalculateStock(g_cnnMain, g_strExhibitionCode, progress);
}

Fetched<QString> getQtyInHand(const QString& itemCode) { return getQtyInHand(g_cnnMain, g_strExhibitionCode, itemCode); }

}  // namespace stock

