#include "stock/stockposting.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "stock/documentreads.h"
#include "stock/itemmasterreads.h"
#include "stock/itemstockstore.h"
#include "stock/stockdetail.h"

#include <array>

namespace stock {

using detail::key;
using detail::report;

bool updateStock(const QSqlDatabase& db, const QString& period, const QString& itemCode, double qty,
                 bool decrease, QSqlError* error)
{
    static const QString kProc = QStringLiteral("updateStock");
    const auto fail = [&](const QSqlError& e) {
        if (error) *error = e;
        else report(e, kProc);
        return false;
    };
    if (!detail::codeNumber(itemCode, nullptr)) {
        // A code that is no number names no item; posting it would stock item 0.
        const QString text = QStringLiteral("Data type mismatch in criteria expression.");
        if (error) *error = QSqlError(QString(), text, QSqlError::StatementError);
        else showError(db::kErrTypeMismatch, text, kProc);
        return false;
    }
    QSqlError e;
    const ItemRow item = readItem(db, key(itemCode), &e);
    if (e.isValid()) return fail(e);
    if (item.isService) return true;
    if (!postQuantity(db, key(period), key(itemCode), decrease ? -qty : qty, &e)) return fail(e);
    return true;
}

bool recalculateStock(const QSqlDatabase& db, const QString& period, const Progress& progress)
{
    static const QString kProc = QStringLiteral("recalculateStock");
    const QVariant periodKey = key(period);
    const auto fail = [&](const QSqlError& e) {
        report(e, kProc);
        return false;
    };

    db::Transaction tx(db);
    if (!tx.isActive()) return fail(tx.lastError());

    // One grouped sum per line table instead of four queries per item.
    constexpr std::array kTables{LineTable::Purchases, LineTable::Sales, LineTable::PurchaseReturns,
                                 LineTable::SaleReturns};
    std::array<QHash<qint64, double>, 4> sums;
    QSqlError e;
    qint64 done = 0;
    qint64 total = qint64(kTables.size()) + 1;
    for (size_t i = 0; i < kTables.size(); ++i) {
        sums[i] = periodQuantities(db, kTables[i], periodKey, &e);
        if (e.isValid()) return fail(e);
        if (progress) progress(++done, total);
    }
    const QVector<ItemKind> items = readItemKinds(db, &e);
    if (e.isValid()) return fail(e);
    const QSet<qint64> stocked = stockedItemCodes(db, periodKey, &e);
    if (e.isValid()) return fail(e);
    total += items.size();
    if (progress) progress(++done, total);

    QuantityWriter writer(db, periodKey);
    if (!writer.prepared(&e)) return fail(e);
    for (const ItemKind& item : items) {
        if (!item.isService) {
            const qint64 c = item.code;
            const double qty = sums[0].value(c) - sums[1].value(c) - sums[2].value(c) + sums[3].value(c);
            if (stocked.contains(c)) {
                if (!writer.setQuantity(c, qty, &e)) return fail(e);
            } else if (qty > 0) {
                if (!writer.addRow(c, qty, &e)) return fail(e);
            }
        }
        ++done;
        if (progress && (done % 1000 == 0 || done == total)) progress(done, total);
    }
    if (!tx.commit()) return fail(tx.lastError());
    return true;
}

QString getQtyInHand(const QSqlDatabase& db, const QString& period, const QString& itemCode)
{
    if (itemCode.trimmed().isEmpty()) return QStringLiteral("0");
    QSqlError e;
    const StockRow row = readStockRow(db, key(period), key(itemCode), &e);
    if (e.isValid()) {
        report(e, QStringLiteral("getQtyInHand"));
        return QStringLiteral("0");
    }
    return row.exists ? numberText(row.qtyInHand) : QStringLiteral("0");
}

bool updateStock(const QString& itemCode, double qty, bool decrease)
{
    return updateStock(g_cnnMain, g_strExhibitionCode, itemCode, qty, decrease);
}

bool recalculateStock(const Progress& progress)
{
    return recalculateStock(g_cnnMain, g_strExhibitionCode, progress);
}

QString getQtyInHand(const QString& itemCode) { return getQtyInHand(g_cnnMain, g_strExhibitionCode, itemCode); }

}  // namespace stock

