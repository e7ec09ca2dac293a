#include "stock/currentlookups.h"

#include "core/globals.h"
#include "stock/partylookups.h"

namespace stock {

PriceSettings currentPriceSettings()
{
    PriceSettings s;
    s.useGST = g_blnUseGST;
    s.spIncludesVAT = g_blnSPIncludesVAT;
    s.useSPFromPurchase = g_blnUseSPFromPurchase;
    s.compositeScheme = g_blnIsUnderCompositeScheme;
    return s;
}

QString getSellingPrice(const QString& itemCode, const QDate& date, bool keepTax)
{
    return getSellingPrice(g_cnnMain, g_strExhibitionCode, currentPriceSettings(), itemCode, date, keepTax);
}

QString getChangeableRate(const QString& itemCode, const QDate& date, RateColumn column, const QString& partyCode)
{
    return getChangeableRate(g_cnnMain, itemCode, date, column, partyCode);
}

QString getBatchSellingPrice(const QString& purchaseNo, const QString& lineNo, const QString& itemCode)
{
    return getBatchSellingPrice(g_cnnMain, g_strExhibitionCode, currentPriceSettings(), purchaseNo, lineNo, itemCode);
}

QString getMRP(const QString& itemCode)
{
    return getMRP(g_cnnMain, g_strExhibitionCode, currentPriceSettings(), itemCode);
}

QString getSaleLineMRP(const QString& saleNo, const QString& lineNo, const QString& itemCode)
{
    return getSaleLineMRP(g_cnnMain, saleNo, lineNo, itemCode);
}

QString getNLC(const QString& itemCode) { return getNLC(g_cnnMain, itemCode); }

QString getVAT(const QString& itemCode, bool evenIfComposite)
{
    return getVAT(g_cnnMain, currentPriceSettings(), itemCode, evenIfComposite);
}

GstRates getGSTRates(const QString& itemCode) { return getGSTRates(g_cnnMain, itemCode); }

QString getLastPurchaseCost(const QString& itemCode)
{
    return getLastPurchaseCost(g_cnnMain, g_strExhibitionCode, itemCode);
}

double getPartyBalance(const QString& partyCode) { return getPartyBalance(g_cnnMain, partyCode); }

QString getExhibitionPlace(const QDate& date) { return getExhibitionPlace(g_cnnMain, date); }

}  // namespace stock
