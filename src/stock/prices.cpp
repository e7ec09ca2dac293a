/*
 * Works out the price, MRP, tax and cost figures of an item from its stored rows, writing nothing.
 * A look-up turns its text codes into numeric keys, reads the item, stock, batch or dated-rate
 * rows it needs, and lets the more specific stored value win over the item's own. Where stored
 * prices include tax, the selling price, batch price and MRP look-ups finish with divideTax, which
 * takes the rates from the item row. A reader's failure is relabelled with the look-up's name on
 * its way out. The GST helpers are plain arithmetic without the database.
 */
#include "stock/prices.h"

#include "core/money.h"
#include "core/storedvalues.h"
#include "core/text.h"
#include "stock/documentreads.h"
#include "stock/itemmasterreads.h"
#include "stock/itemstockstore.h"
#include "stock/stockdetail.h"

namespace stock {

using detail::isBlank;
using detail::key;

namespace {

// A stored item number as the look-ups give it: "" when the item does not exist,
// "0" when the column is empty.
QString itemNumber(const ItemRow& item, const QVariant& v)
{
    // Existence is tested before the value is read, so that callers can tell an unknown code from
    // an item whose column is empty.
    return item.exists ? readValueText(v, QStringLiteral("0")) : QString();
}

// The price divided by the item's tax factor, formatted "0.00". The factor always uses
// CGST and SGST (also for items a bill taxes with IGST); a missing rate counts 0.
QString divideTax(const QString& price, const ItemRow& item, bool useGST)
{
    // The cess is a percentage of the tax, so it multiplies the GST sum instead of joining it: 9 +
    // 9 with cess 12 gives 1 + 18 * 1.12 / 100 = 1.2016.
    const double factor = useGST ? 1 + (storedNumber(item.cgst) + storedNumber(item.sgst))
                                           * (1 + storedNumber(item.cess) / 100) / 100
                                 : 1 + storedNumber(item.vat) / 100;
    const double p = Val(price);
    // A factor of 0 (a VAT of -100) cannot divide, so the price then passes unchanged. With factor
    // 1.18, "118" becomes "100.00"; a blank price becomes "0.00".
    return money(factor == 0 ? p : p / factor);
}

bool dividesTax(const PriceSettings& s) { return !s.compositeScheme && s.spIncludesVAT; }

// The rate chosen among the item's dated rates, "0" when there is none.
Fetched<QString> datedRate(const QSqlDatabase& db, const QVariant& item, const std::optional<QVariant>& party,
                           const QDate& date, RateColumn column)
{
    // getSellingPrice passes no party here and getChangeableRate passes one; choosing by date is
    // the same for both.
    const Fetched<QVector<DatedRate>> rates = readDatedRates(db, item, party, column);
    if (!rates.ok()) return fetchFailed(rates.failure, QStringLiteral("0"));
    if (rates.value().isEmpty()) return QStringLiteral("0");
    return readValueText(chooseDatedRate(rates.value(), rateDateKey(date)), QString());
}

}  // namespace

Fetched<QString> getSellingPrice(const QSqlDatabase& db, const QString& period, const PriceSettings& s,
                        const QString& itemCode, const QDate& date, bool keepTax)
{
    static const QString kProc = QStringLiteral("getSellingPrice");
    const QVariant code = key(itemCode);
    const Fetched<PriceSources> read = readPriceSources(db, key(period), code, s.useSPFromPurchase);
    if (!read.ok()) return fetchFailed(inProcedure(read.failure, kProc), QString());
    const PriceSources& sources = read.value();
    const ItemRow& item = sources.item;
    QSqlError e;

    QString price;
    bool found = false;
    // Dated rates end the search even when none is stored: the price is then "0", and neither the
    // batch, the stock row nor the item's SP is tried.
    if (item.spChangeable) {
        const Fetched<QString> rate = datedRate(db, code, std::nullopt, date, RateColumn::Rate);
        // The default of this look-up is an empty text, so the "0" that datedRate returns beside a
        // failure is not passed on.
        if (!rate.ok()) return Fetched<QString>(inProcedure(rate.failure, kProc), QString());
        price = rate.value();
        found = true;
    } else if (s.useSPFromPurchase && !item.isService && storedNumber(sources.oldestBatchPrice) != 0) {
        // Reached only with a batch price other than 0; a batch priced 0 leaves `found` false and
        // the search goes on to the stock row.
        price = readValueText(sources.oldestBatchPrice, QString());
        found = true;
    }
    if (!found) {
        const StockRow& stock = sources.stock;
        // The item's SP is the starting value, which a usable period price then replaces.
        price = itemNumber(item, item.sp);
        if (item.isService) {
            // A service's period price counts even when it is 0.
            if (stock.exists && !isBlank(stock.sellingPrice)) price = readValueText(stock.sellingPrice, QString());
        } else if (stock.exists && !isBlank(stock.sellingPrice) && storedNumber(stock.sellingPrice) != 0) {
            // For goods a stock price of 0 counts as not set: with item SP 50 and stock price 0
            // the answer stays "50", while a service in the same position gives "0".
            price = readValueText(stock.sellingPrice, QString());
        }
    }
    if (e.isValid()) {
        return Fetched<QString>(sqlFailure(e, kProc), QString());
    }
    // Dividing comes last, so it applies alike to a dated rate, a batch price, a stock price and
    // the item's SP.
    if (dividesTax(s) && !keepTax) price = divideTax(price, item, s.useGST);
    return price;
}

Fetched<QString> getChangeableRate(const QSqlDatabase& db, const QString& itemCode, const QDate& date,
                          RateColumn column, const QString& partyCode)
{
    // A blank text would turn into key 0 and be looked up as a code, so it is answered before the
    // conversion. The rate is returned as stored, with no tax divided out.
    if (itemCode.trimmed().isEmpty() || partyCode.trimmed().isEmpty()) return QStringLiteral("0");
    const Fetched<QString> rate = datedRate(db, key(itemCode), key(partyCode), date, column);
    if (!rate.ok()) return Fetched<QString>(inProcedure(rate.failure, QStringLiteral("getChangeableRate")), QStringLiteral("0"));
    return rate;
}

Fetched<QString> getBatchSellingPrice(const QSqlDatabase& db, const QString& period, const PriceSettings& s,
                             const QString& purchaseNo, const QString& lineNo, const QString& itemCode)
{
    static const QString kProc = QStringLiteral("getBatchSellingPrice");
    const Fetched<std::optional<BatchRow>> read = batchByKey(db, key(period), key(purchaseNo), key(lineNo), key(itemCode));
    if (!read.ok()) return fetchFailed(inProcedure(read.failure, kProc), QStringLiteral("0"));
    const std::optional<BatchRow>& batch = read.value();
    if (!batch) return QStringLiteral("0");
    QString price = readValueText(batch->sellingPrice, QString());
    if (dividesTax(s)) {
        // The item is read just for its tax rates, so the extra query is skipped when no tax is to
        // be divided out.
        const Fetched<ItemRow> item = readItem(db, key(itemCode));
        if (!item.ok()) return Fetched<QString>(inProcedure(item.failure, kProc), QStringLiteral("0"));
        price = divideTax(price, item.value(), s.useGST);
    }
    return price;
}

Fetched<QString> getMRP(const QSqlDatabase& db, const QString& period, const PriceSettings& s, const QString& itemCode)
{
    static const QString kProc = QStringLiteral("getMRP");
    const QVariant code = key(itemCode);
    const Fetched<ItemRow> read = readItem(db, code);
    const ItemRow& item = read.value();
    // Carries a failure of the item read or the stock read to the single check before tax is
    // divided; the price computed meanwhile is dropped there.
    Failure failure = read.failure;
    QString price = itemNumber(item, item.mrp);
    if (!failure.failed() && !item.isService) {
        if (s.useSPFromPurchase) {
            const Fetched<std::optional<BatchRow>> batch = oldestOpenBatch(db, key(period), code);
            if (!batch.ok()) return fetchFailed(inProcedure(batch.failure, kProc), QString());
            // Without an open batch, or with a batch MRP of 0, the item's own MRP stands. The
            // stock row's MRP is not tried in this branch, unlike the fallback in getSellingPrice.
            if (batch.value() && storedNumber(batch.value()->mrp) != 0) price = readValueText(batch.value()->mrp, QString());
        } else {
            const Fetched<StockRow> stock = readStockRow(db, key(period), code);
            failure = stock.failure;
            if (stock.value().exists && !isBlank(stock.value().mrp) && storedNumber(stock.value().mrp) != 0)
                price = readValueText(stock.value().mrp, QString());
        }
    }
    if (failure.failed()) return Fetched<QString>(inProcedure(failure, kProc), QString());
    if (dividesTax(s)) price = divideTax(price, item, s.useGST);
    return price;
}

Fetched<QString> getSaleLineMRP(const QSqlDatabase& db, const QString& saleNo, const QString& lineNo,
                       const QString& itemCode)
{
    static const QString kProc = QStringLiteral("getSaleLineMRP");
    const Fetched<std::optional<Allocation>> alloc = firstSaleAllocation(db, key(saleNo), key(lineNo), key(itemCode));
    if (!alloc.ok()) return fetchFailed(inProcedure(alloc.failure, kProc), QStringLiteral("0"));
    if (!alloc.value()) return QStringLiteral("0");
    const Allocation& a = *alloc.value();
    // The batch is looked up in the period recorded on the allocation, not the working period, so
    // a sale from stock bought in another period still finds its batch.
    const Fetched<std::optional<BatchRow>> batch = batchByKey(db, a.period, a.purchaseName, a.purchaseSlNo, key(itemCode));
    if (!batch.ok()) return fetchFailed(inProcedure(batch.failure, kProc), QStringLiteral("0"));
    return batch.value() ? readValueText(batch.value()->mrp, QStringLiteral("0")) : QStringLiteral("0");
}

Fetched<QString> getNLC(const QSqlDatabase& db, const QString& itemCode)
{
    const Fetched<ItemRow> item = readItem(db, key(itemCode));
    if (!item.ok()) return Fetched<QString>(inProcedure(item.failure, QStringLiteral("getNLC")), QString());
    return itemNumber(item.value(), item.value().nlc);
}

Fetched<QString> getVAT(const QSqlDatabase& db, const PriceSettings& s, const QString& itemCode, bool evenIfComposite)
{
    // Answered before the read, so under the composite scheme an unknown code also gives "0".
    if (s.compositeScheme && !evenIfComposite) return QStringLiteral("0");
    const Fetched<ItemRow> item = readItem(db, key(itemCode));
    if (!item.ok()) return Fetched<QString>(inProcedure(item.failure, QStringLiteral("getVAT")), QString());
    return itemNumber(item.value(), item.value().vat);
}

double gstTaxPercent(double gst, double cess) { return roundHalfAway(gst * (100 + cess) / 100, 2); }

GstAmounts gstAmounts(double net, double taxPercent, double cgst, double sgst, double igst, double cess)
{
    GstAmounts a;
    // Written as a negated test so that a NaN percentage also ends here with all amounts 0.
    if (!(taxPercent > 0)) return a;
    const auto part = [net](double percent) { return roundHalfAway(percent * net / 100, 2); };
    // With no GST part to split, `tax` alone is filled and the four parts stay 0.
    if (cgst == 0 && sgst == 0 && igst == 0) {
        a.tax = part(taxPercent);
        return a;
    }
    // Parts are rounded before they are summed: net 10.25 at 2.5 + 2.5 gives 0.26 + 0.26 = 0.52,
    // where 5 percent of the net at once would give 0.51. Here `taxPercent` has served only as the
    // gate above.
    a.cgst = part(cgst);
    a.sgst = part(sgst);
    a.igst = part(igst);
    // The cess is charged on the tax, not on the taxable value.
    a.cess = roundHalfAway(cess * (a.cgst + a.sgst + a.igst) / 100, 2);
    // The terms already have two decimals; rounding the sum removes the residue of binary
    // addition.
    a.tax = roundHalfAway(a.cgst + a.sgst + a.igst + a.cess, 2);
    return a;
}

Fetched<GstRates> getGSTRates(const QSqlDatabase& db, const QString& itemCode)
{
    const Fetched<ItemRow> read = readItem(db, key(itemCode));
    if (!read.ok()) return Fetched<GstRates>(inProcedure(read.failure, QStringLiteral("getGSTRates")));
    const ItemRow& item = read.value();
    if (!item.exists) return GstRates{};
    return GstRates{storedNumber(item.cgst), storedNumber(item.sgst), storedNumber(item.igst), storedNumber(item.cess)};
}

Fetched<QString> getLastPurchaseCost(const QSqlDatabase& db, const QString& period, const QString& itemCode)
{
    const Fetched<std::optional<BatchRow>> read = latestPurchaseLine(db, key(period), key(itemCode));
    if (!read.ok())
        return fetchFailed(inProcedure(read.failure, QStringLiteral("getLastPurchaseCost")), QStringLiteral("0"));
    const std::optional<BatchRow>& line = read.value();
    // A line of free quantity only has no cost per unit to show.
    if (!line || line->qty == 0) return QStringLiteral("0");
    // Each figure is divided and rounded on its own from the stored totals, so the text can be a
    // paisa out: 100 + 28 = 128 over 3 units shows "33.33 + 9.33 = 42.67".
    return money(line->netTotal / line->qty) + QLatin1String(" + ") + money(line->vatAmount / line->qty)
           + QLatin1String(" = ") + money(line->netAmountAfterVAT / line->qty);
}

}  // namespace stock
