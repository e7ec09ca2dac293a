/*
 * Answers price, tax, cost and balance look-ups for callers that hold no connection, by forwarding
 * to the overloads of the same name that take g_cnnMain as first argument. Where a look-up is
 * given the period or the price settings, they come from g_strExhibitionCode and a fresh
 * currentPriceSettings(). Nothing is cached here, and each result, failure included, goes back
 * unchanged.
 */
#include "stock/currentlookups.h"

#include "core/globals.h"
#include "stock/partylookups.h"

namespace stock {

// Copies the four globals at the moment of the call, so a change to one of them reaches the next
// look-up, not one already under way.
PriceSettings currentPriceSettings()
{
    PriceSettings s;
    s.useGST = g_blnUseGST;
    s.spIncludesVAT = g_blnSPIncludesVAT;
    s.useSPFromPurchase = g_blnUseSPFromPurchase;
    s.compositeScheme = g_blnIsUnderCompositeScheme;
    return s;
}

Fetched<QString> getSellingPrice(const QString& itemCode, const QDate& date, bool keepTax)
{
    return getSellingPrice(g_cnnMain, g_strExhibitionCode, currentPriceSettings(), itemCode, date, keepTax);
}

Fetched<QString> getChangeableRate(const QString& itemCode, const QDate& date, RateColumn column, const QString& partyCode)
{
    // Neither period nor settings go along: the rate is asked for by item, date, column and party
    // alone.
    return getChangeableRate(g_cnnMain, itemCode, date, column, partyCode);
}

Fetched<QString> getBatchSellingPrice(const QString& purchaseNo, const QString& lineNo, const QString& itemCode)
{
    return getBatchSellingPrice(g_cnnMain, g_strExhibitionCode, currentPriceSettings(), purchaseNo, lineNo, itemCode);
}

Fetched<QString> getMRP(const QString& itemCode)
{
    return getMRP(g_cnnMain, g_strExhibitionCode, currentPriceSettings(), itemCode);
}

Fetched<QString> getSaleLineMRP(const QString& saleNo, const QString& lineNo, const QString& itemCode)
{
    return getSaleLineMRP(g_cnnMain, saleNo, lineNo, itemCode);
}

Fetched<QString> getNLC(const QString& itemCode) { return getNLC(g_cnnMain, itemCode); }

Fetched<QString> getVAT(const QString& itemCode, bool evenIfComposite)
{
    return getVAT(g_cnnMain, currentPriceSettings(), itemCode, evenIfComposite);
}

Fetched<GstRates> getGSTRates(const QString& itemCode) { return getGSTRates(g_cnnMain, itemCode); }

Fetched<QString> getLastPurchaseCost(const QString& itemCode)
{
    return getLastPurchaseCost(g_cnnMain, g_strExhibitionCode, itemCode);
}

Fetched<double> getPartyBalance(const QString& partyCode) { return getPartyBalance(g_cnnMain, partyCode); }

Fetched<QString> getExhibitionPlace(const QDate& date) { return getExhibitionPlace(g_cnnMain, date); }

}  // namespace stock
