#pragma once
// The selling price of one item for the working period: what the selling-price window
// shows of an item, the checks before a price is saved, and the save.
#include "core/saveresult.h"
#include "stock/prices.h"

#include <QSqlDatabase>
#include <QString>

namespace stock {

struct ItemPrice {
    bool found = false;
    QString code;      // MItemMaster.Code
    QString itemCode;  // the typed or scanned code
    QString name;
    QString mrp, nlc, vat;  // as stored; an empty number shows 0
    QString sellingPrice;   // the period's stored price, else the looked-up price "0.00"
    Failure failure;        // the first read that failed ("itemPrice", "getSellingPrice")
};

// The item with this Code; found false when there is none.
ItemPrice itemPriceByCode(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
                          const QString& code);

// The item whose item code (code or bar code) equals the text.
ItemPrice itemPriceByItemCode(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
                              const QString& itemCode);

// The one field a refusal points at: the selling price.
enum ItemPriceField { SellingPriceField = 0 };

// Why a selling price may not be saved (empty when it may): a price of 0 or no number,
// a negative price, a price below the item's cost price (equal is accepted).
Reasons sellingPriceReasons(const QString& sellingPrice, const QString& nlc);

// Writes the price into the item's stock row of the period (creating it with quantity
// 0); the quantity of an existing row stays. A failure is shown as its description alone.
Failure saveItemSellingPrice(const QSqlDatabase& db, const QString& period, const QString& code,
                             const QString& sellingPrice);

}  // namespace stock
