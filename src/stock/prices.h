#pragma once
// Price, tax and cost look-ups of an item, as every bill asks them. They read only.
// Prices come back as text: the stored value unformatted ("118", "12.5"), or "0.00"
// formatted when tax was divided out; callers take the numeric value and format it.
// A database failure comes back as the look-up's failure (core/failure.h) under its
// name ("getSellingPrice", ...), beside the look-up's default, for the window to show.
#include "core/failure.h"
#include "stock/changeableratestore.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace stock {

// The settings the look-ups follow (program-wide values read from MSettings).
struct PriceSettings {
    bool useGST = false;             // g_blnUseGST: GST rates instead of the single VAT rate
    bool spIncludesVAT = false;      // g_blnSPIncludesVAT: stored prices include tax
    bool useSPFromPurchase = false;  // g_blnUseSPFromPurchase: price of the oldest open batch
    bool compositeScheme = false;    // g_blnIsUnderCompositeScheme: no tax divided out
};

// The item's selling price on `date` (an invalid date: no date) in the working
// period: dated rates for an item whose SP changes, else the oldest open batch's price
// (when the settings say so), else the period's stock price, else the item's SP. With
// prices including tax, tax is divided out unless `keepTax` or the composite scheme.
// "0" for an item with changeable rates but none stored; "" for a code that names no
// item (when no tax was divided out).
Fetched<QString> getSellingPrice(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
                        const QString& itemCode, const QDate& date, bool keepTax);

// One rate column of the item's dated rates for a party on `date`, unformatted; "0"
// when the item or the party code is blank or the party has no rate for the item.
Fetched<QString> getChangeableRate(const QSqlDatabase& db, const QString& itemCode, const QDate& date,
                          RateColumn column, const QString& partyCode);

// The selling price of one batch (purchase number, line, item) of the period, tax
// divided out when prices include it (and not under the composite scheme); "0" when
// the batch is not found.
Fetched<QString> getBatchSellingPrice(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
                             const QString& purchaseNo, const QString& lineNo, const QString& itemCode);

// The item's maximum retail price: the oldest open batch's (when the settings say so)
// or the period's stock MRP when not 0, else the item's; tax divided out as above.
Fetched<QString> getMRP(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
               const QString& itemCode);

// The MRP of the batch a sale line's first allocation (in purchase number and line
// order) was taken from; "0" without an allocation or batch.
Fetched<QString> getSaleLineMRP(const QSqlDatabase& db, const QString& saleNo, const QString& lineNo,
                       const QString& itemCode);

// The item's cost price (NLC); "" for a code that names no item.
Fetched<QString> getNLC(const QSqlDatabase& db, const QString& itemCode);

// The item's VAT rate; "0" under the composite scheme unless `evenIfComposite`.
Fetched<QString> getVAT(const QSqlDatabase& db, const PriceSettings& settings, const QString& itemCode,
               bool evenIfComposite);

struct GstRates {
    double cgst = 0, sgst = 0, igst = 0, cess = 0;
};

// The whole tax rate of a line, rounded to two decimals: the GST percent `gst` with the
// cess charged on the tax (GST 18 and cess 12 give 20.16).
double gstTaxPercent(double gst, double cess);

// The tax of one line on its taxable value.
struct GstAmounts {
    double tax = 0, cgst = 0, sgst = 0, igst = 0, cess = 0;
};

// Each GST part at its own percentage, rounded to the paisa, the cess on the three
// rounded parts, and the tax their sum, so that a bill's, a summary's and a register's
// parts always add up to the tax charged. A line with no GST part (a VAT rate alone) is
// taxed at `taxPercent`; a line whose `taxPercent` is not above 0 carries no tax.
GstAmounts gstAmounts(double net, double taxPercent, double cgst, double sgst, double igst, double cess);

// The item's four GST rates in percent; all 0 for a code that names no item.
Fetched<GstRates> getGSTRates(const QSqlDatabase& db, const QString& itemCode);

// The cost per unit of the item's latest purchase line of the period, as
// "net + tax = total" ("100.00 + 18.00 = 118.00"); "0" when the item has none or the
// line's quantity (without free quantity) is 0.
Fetched<QString> getLastPurchaseCost(const QSqlDatabase& db, const QString& period, const QString& itemCode);

}  // namespace stock
