#pragma once
// Line entry on a purchase bill: what follows a committed cell edit (the item fill, the
// sold-quantity guard, the amounts) and what a pick from a list writes into a line. It
// reads the item master and the price look-ups and writes only the line; the window
// shows the message it returns and moves the cursor.
#include "core/failure.h"
#include "masters/documentitem.h"
#include "purchases/purchase.h"
#include "stock/prices.h"

#include <QSqlDatabase>

namespace purchases {

// What line entry reads besides the line.
struct EntryContext {
    QSqlDatabase db;
    QString period;  // the working period (prices of the period)
    stock::PriceSettings prices;
    PurchaseKind kind = PurchaseKind::GST;
    bool fromOtherState = false;  // "Purchase from other State", as ticked now
    QDate billDate;               // "Date:"
};

struct EditOutcome {
    bool itemFilled = false;  // a typed code found its item: the cursor goes down a row
    QString message;          // a refusal to show with an OK button ("Sold Qty is 8")
    Failure failure;          // a read failed; the fill went on with empty values
};

// The stages that follow a committed edit of `edited`, on that line; the bill's totals
// are the caller's next step.
EditOutcome afterEdit(PurchaseLine& line, PurchaseCol edited, const EntryContext& ctx);

// Fills a line from the item whose own code the "Code" cell holds. False (the "Code"
// cell emptied, nothing else changed) when no item has that code.
// The first look-up that failed comes back with the answer.
Fetched<bool> fillItemByCode(PurchaseLine& line, const EntryContext& ctx);

// The item's tax rates into the line ("TAX %" and the split, or "VAT%" in the plain bill).
Failure fillRates(PurchaseLine& line, qint64 itemKey, const EntryContext& ctx);

// How an item was picked from a list.
enum class PickBy { Name, ModelNo };

// Writes the outcome of an item pick: `key` and `shown` are the list's chosen key and
// shown value, both empty when the list closed without a choice.
Failure applyItemPick(PurchaseLine& line, PickBy by, const QString& key, const QString& shown,
                      const EntryContext& ctx);

// The condition of the item lists from the line's brand and category keys ("" for all
// items), with its values.
using items::ItemListCondition;
ItemListCondition itemListCondition(const PurchaseLine& line);

}  // namespace purchases
