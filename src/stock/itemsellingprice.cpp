#include "stock/itemsellingprice.h"

#include "core/money.h"
#include "core/text.h"
#include "stock/itemmasterreads.h"
#include "stock/itemstockstore.h"
#include "stock/stockdetail.h"

namespace stock {

using detail::key;
using detail::storedText;

namespace {

ItemPrice fill(const QSqlDatabase& db, const QString& period, const PriceSettings& settings, const ItemRow& item,
               const QSqlError& readError)
{
    static const QString kProc = QStringLiteral("itemPrice");
    ItemPrice out;
    if (readError.isValid()) {
        out.failure = sqlFailure(readError, kProc);
        return out;
    }
    if (!item.exists) return out;
    out.found = true;
    out.code = QString::number(item.code);
    out.itemCode = item.itemCode;
    out.name = item.name;
    out.mrp = storedText(item.mrp, QStringLiteral("0"));
    out.nlc = storedText(item.nlc, QStringLiteral("0"));
    out.vat = storedText(item.vat, QStringLiteral("0"));
    const Fetched<QString> price = getSellingPrice(db, period, settings, out.code, QDate(), false);
    out.failure = price.failure;
    out.sellingPrice = money(Val(price.value));
    // The period's own price, once one is set, is what the window edits. A row that
    // only postings created holds none and keeps the looked-up price.
    QSqlError e;
    const StockRow stock = readStockRow(db, key(period), item.code, &e);
    if (e.isValid()) {
        if (!out.failure.failed()) out.failure = sqlFailure(e, kProc);
    } else if (stock.exists && !detail::isBlank(stock.sellingPrice))
        out.sellingPrice = storedText(stock.sellingPrice, QString());
    return out;
}

}  // namespace

ItemPrice itemPriceByCode(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
                          const QString& code)
{
    QSqlError e;
    const ItemRow item = readItem(db, key(code), &e);
    return fill(db, period, settings, item, e);
}

ItemPrice itemPriceByItemCode(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
                              const QString& itemCode)
{
    QSqlError e;
    const ItemRow item = readItemByItemCode(db, itemCode, &e);
    return fill(db, period, settings, item, e);
}

Reasons sellingPriceReasons(const QString& sellingPrice, const QString& nlc)
{
    const double sp = Val(sellingPrice);
    if (sp == 0) return {{SellingPriceField, QStringLiteral("Selling Price cannot be blank")}};
    if (sp < 0) return {{SellingPriceField, QStringLiteral("Selling Price cannot be negative")}};
    if (Val(nlc) > sp) return {{SellingPriceField, QStringLiteral("Selling Price cannot be less than NLC ")}};
    return {};
}

bool saveItemSellingPrice(const QSqlDatabase& db, const QString& period, const QString& code,
                          const QString& sellingPrice, QSqlError* error)
{
    return writeSellingPrice(db, key(period), key(code), Val(sellingPrice), error);
}

}  // namespace stock
