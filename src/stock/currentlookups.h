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

QString getSellingPrice(const QString& itemCode, const QDate& date, bool keepTax);
QString getChangeableRate(const QString& itemCode, const QDate& date, RateColumn column, const QString& partyCode);
QString getBatchSellingPrice(const QString& purchaseNo, const QString& lineNo, const QString& itemCode);
QString getMRP(const QString& itemCode);
QString getSaleLineMRP(const QString& saleNo, const QString& lineNo, const QString& itemCode);
QString getNLC(const QString& itemCode);
QString getVAT(const QString& itemCode, bool evenIfComposite);
GstRates getGSTRates(const QString& itemCode);
QString getLastPurchaseCost(const QString& itemCode);
double getPartyBalance(const QString& partyCode);
QString getExhibitionPlace(const QDate& date);

}  // namespace stock
