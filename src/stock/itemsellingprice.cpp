#include "stock/itemsellingprice.h"

#include "core/money.h"
#include "core/storedvalues.h"
#include "core/text.h"
#include "stock/itemmasterreads.h"
#include "stock/itemstockstore.h"
#include "stock/stockdetail.h"

namespace stock {

using detail::key;

namespace {

ItemPrice fill(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
               const Fetched<ItemRow>& read)
{
    static const QString kProc = QStringLiteral("itemPrice");
    ItemPrice out;
    if (!read.ok()) {
        out.failure = inProcedure(read.failure, kProc);
        return out;
    }
    const ItemRow& item = read.value();
    if (!item.exists) return out;
    out.found = true;
    out.code = QString::number(item.code);
    out.itemCode = item.itemCode;
    out.name = item.name;
    out.mrp = readValueText(item.mrp, QStringLiteral("0"));
    out.nlc = readValueText(item.nlc, QStringLiteral("0"));
    out.vat = readValueText(item.vat, QStringLiteral("0"));
    const Fetched<QString> price = getSellingPrice(db, period, settings, out.code, QDate(), false);
    out.failure = price.failure;
    out.sellingPrice = money(Val(price.value()));
    // The period's own price, once one is set, is what the window edits. A row that
    // only postings created holds none and keeps the looked-up price.
    const Fetched<StockRow> stock = readStockRow(db, key(period), item.code);
    if (!stock.ok()) {
        keepFirstFailure(inProcedure(stock.failure, kProc), &out.failure);
    } else if (stock.value().exists && !detail::isBlank(stock.value().sellingPrice))
        out.sellingPrice = readValueText(stock.value().sellingPrice, QString());
    return out;
}

}  // namespace

ItemPrice itemPriceByCode(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
                          const QString& code)
{
    return fill(db, period, settings, readItem(db, key(code)));
}

ItemPrice itemPriceByItemCode(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
                              const QString& itemCode)
{
    return fill(db, period, settings, readItemByItemCode(db, itemCode));
}

Reasons sellingPriceReasons(const QString& sellingPrice, const QString& nlc)
{
    const double sp = Val(sellingPrice);
    if (sp == 0) return {{SellingPriceField, QStringLiteral("Selling Price cannot be blank")}};
    if (sp < 0) return {{SellingPriceField, QStringLiteral("Selling Price cannot be negative")}};
    if (Val(nlc) > sp) return {{SellingPriceField, QStringLiteral("Selling Price cannot be less than NLC ")}};
    return {};
}

Failure saveItemSellingPrice(const QSqlDatabase& db, const QString& period, const QString& code,
                             const QString& sellingPrice)
{
    return writeSellingPrice(db, key(period), key(code), Val(sellingPrice));
}

}  // namespace stock
