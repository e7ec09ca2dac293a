#pragma once
// Sale schemes with one rate per item, and the working period's selling prices set
// brand by brand: what the sale-scheme and sale-rate windows read and write. Each
// save of rates is one transaction: all of a brand's rows or none.
#include "core/failure.h"
#include "stock/prices.h"

#include <QDate>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

namespace stock {

struct NamedCode {
    QString code, name;
};

// Every brand by name.
Fetched<QVector<NamedCode>> brandList(const QSqlDatabase& db);

struct SaleScheme {
    QString code;  // "" before its first Save
    QString name;
    QDate dateFrom, dateTo;
};

// Every scheme, highest Code first.
Fetched<QVector<SaleScheme>> saleSchemes(const QSqlDatabase& db);
// One scheme; nullopt when there is none with the code.
Fetched<std::optional<SaleScheme>> readSaleScheme(const QSqlDatabase& db, const QString& code);

struct SchemeSaved {
    QString code;  // the scheme's Code: a new one is taken inside the saving transaction
    Failure failure;
};

// Adds the scheme under the next Code, or (`adding` false) rewrites the scheme of its
// Code; a scheme that is no longer there is a failure.
SchemeSaved saveSaleScheme(const QSqlDatabase& db, const SaleScheme& scheme, bool adding);

// An item of a brand as the rate grids show it. Prices are texts as shown: `rate` and
// `mrp` the selling price and MRP look-ups, "0.00"-formatted; `nlc` and `vat` as stored;
// `newRate` the scheme's rate or the period's stock price, "" when none is stored.
struct RateItem {
    QString code, name, barCode;
    QString rate, mrp, nlc, vat;
    QString newRate;
};

// The brand's items by ItemCode, each with its rate in the scheme.
Fetched<QVector<RateItem>> schemeItems(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
                                       const QString& brandCode, const QString& schemeCode);

// One rate per item of the scheme: added where missing, rewritten where stored; an
// empty text stores no rate.
Failure saveSchemeRates(const QSqlDatabase& db, const QString& schemeCode,
                        const QVector<QPair<QString, QString>>& itemRates);

// The brand's items by Name, each with its stock price of the period (`mrp` as stored).
Fetched<QVector<RateItem>> brandSellingPrices(const QSqlDatabase& db, const QString& period,
                                              const QString& brandCode);

// The period's selling price of each item, its stock row added (quantity 0) where the
// period has none; other periods' rows stay. An empty text stores no price.
Failure saveSellingPrices(const QSqlDatabase& db, const QString& period,
                          const QVector<QPair<QString, QString>>& itemPrices);

// Update SP: the percentage to apply, the typed one or else 100 minus the discount,
// rounded to a whole number.
QString updatePercent(const QString& percentText, const QString& discountText);
// The new rate of a row: percent x base / 100, "0.00".
QString updatedRate(const QString& percentText, double base);

}  // namespace stock
