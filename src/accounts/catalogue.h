#pragma once
// The item catalogue search: items of the ticked brands and categories (each category
// with all its sub-categories), with part of a model number and a price range, and two
// prices derived from the item's NLC by percentages. Read only.
#include "core/failure.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace accounts {

// The price a range applies to, in the order of the window's options.
enum class CataloguePrice { MRP, NLC, MOP, OfferPrice };

struct CatalogueFilter {
    QStringList brandCodes;     // ticked brands, in list order
    QStringList categoryCodes;  // ticked categories, in list order
    QString modelText;          // part of a model number, as typed
    bool onPrice = false;
    CataloguePrice price = CataloguePrice::MRP;
    double priceFrom = 0;
    double priceTo = 0;
    double mopPercent = 0;
    double offerPercent = 0;
};

// One listed item as the result list shows it.
struct CatalogueRow {
    int sn = 0;  // its position among the rows of its own query, from 1
    QString brand;
    QString name;
    QString modelNo;
    QString specification;
    QString mrp;
    QString mop;
    QString offerPrice;
    QString imagePath;
    QString code;
};

}  // namespace accounts

// Moved in memory as a whole when a long result list grows.
Q_DECLARE_TYPEINFO(accounts::CatalogueRow, Q_RELOCATABLE_TYPE);

namespace accounts {

struct CatalogueResult {
    QList<CatalogueRow> rows;
    // Each failure under the procedure it happened in; the search goes on past them.
    QList<Failure> failures;
};

// NLC plus its percentage, rounded to a whole number with halves away from zero.
double derivedPrice(double nlc, double percent);

// The categories a search covers: each ticked code followed by its sub-categories at any
// depth, depth first, a parent before its children. A code collected once is not walked
// again, so a category ticked together with its parent, or a cycle of links, adds
// nothing twice and the walk ends.
QStringList collectCategories(const QSqlDatabase& db, const QStringList& ticked, Failure* failure = nullptr);

// Runs the search: one query per brand and collected category (or per brand, per
// category, or one for all), their rows one after another, each item listed once.
CatalogueResult searchCatalogue(const QSqlDatabase& db, const CatalogueFilter& filter);

}  // namespace accounts
