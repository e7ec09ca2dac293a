#pragma once
// The stock module's look-ups as the windows call them: on the program's connection,
// in the current working period and under the settings start-up read from MSettings.
// The forms taking a connection, a period and settings (prices.h, partylookups.h) stay
// the ones to test and to call from logic that has its own.
#include "stock/prices.h"

#include <QDate>
#include <QString>

namespace stock {

// g_blnUseGST, g_blnSPIncludesVAT, g_blnUseSPFromPurchase and g_blnIsUnderCompositeScheme.
PriceSettings currentPriceSettings();

Fetched<QString> getSellingPrice(const QString& itemCode, const QDate& date, bool keepTax);
Fetched<QString> getChangeableRate(const QString& itemCode, const QDate& date, RateColumn column, const QString& partyCode);
Fetched<QString> getBatchSellingPrice(const QString& purchaseNo, const QString& lineNo, const QString& itemCode);
Fetched<QString> getMRP(const QString& itemCode);
Fetched<QString> getSaleLineMRP(const QString& saleNo, const QString& lineNo, const QString& itemCode);
Fetched<QString> getNLC(const QString& itemCode);
Fetched<QString> getVAT(const QString& itemCode, bool evenIfComposite);
Fetched<GstRates> getGSTRates(const QString& itemCode);
Fetched<QString> getLastPurchaseCost(const QString& itemCode);
Fetched<double> getPartyBalance(const QString& partyCode);
Fetched<QString> getExhibitionPlace(const QDate& date);

}  // namespace stock
