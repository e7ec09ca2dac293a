#pragma once
// Line entry on the GST sale bill, on the line and batch models and without a window:
// what follows a committed cell edit (the item by its code, the batch split or the
// joining of service lines, the line's amounts), what a pick from a list writes into a
// line, and the Delete key. The window shows the labels and failures it hands back,
// opens the lists and dialogs, and moves the cursor where it says.
#include "core/failure.h"
#include "masters/documentitem.h"
#include "sales/salebatches.h"
#include "sales/salecalc.h"
#include "sales/salelines.h"
#include "stock/prices.h"

#include <QDate>
#include <QSqlDatabase>
#include <optional>

namespace sales {

// What line entry reads besides the lines.
struct SaleEntryContext {
    QSqlDatabase db;
    QString period;  // the working period: stock, batches and prices of the period
    stock::PriceSettings prices;
    QDate billDate;                  // dtpDate(12)
    bool outsideState = false;       // chkIsSaleOutsideState
    bool toMembers = false;          // chkToMembers
    QString memberDiscount;          // txtMemberDiscount
    bool showPurchasePrice = false;  // g_blnShowPurchasePriceOnSale
    bool petrolPump = false;         // column 2 is the nozzle
    // A stored bill under modification (Edit): its Code and number, whose own batch
    // allocations the lines may take again. 0 in Add.
    qint64 editedCode = 0;
    qint64 editedName = 0;
};

// The four item labels beside the grid.
struct ItemLabels {
    QString itemName;       // lblItemName
    QString itemBarCode;    // lblItemBarCode
    QString balanceQty;     // lblBalanceQty
    QString purchasePrice;  // lblPurchasePrice
    bool operator==(const ItemLabels&) const = default;
};

// Recomputes the amounts of grid row `row` and returns the labels it shows: those of
// its item, empty ones for a row without an item, none (the labels stay) for a service.
// A look-up that failed comes back with the labels worked out without it.
Fetched<std::optional<ItemLabels>> calculateRow(SaleLineModel& lines, int row, const SaleEntryContext& ctx);

// The round-off a bill takes: none without g_blnRoundOff, else the firm's rule.
RoundOff roundOffRule(bool roundOff, const QString& companyCode);

// Gives the lines of item `key` to its batches (see salebatches.h), reading the
// stored version's allocations (in Edit) and the open batches of the period. Nothing
// happens for a blank key or a service item. The first look-up that failed comes back.
Failure allocateBatches(SaleLineModel& lines, SaleBatchModel& batches, qint64 key, const SaleEntryContext& ctx);

// Joins neighbouring lines of the same item, rate and description; how many went.
int mergeSaleLines(SaleLineModel& lines, const SaleEntryContext& ctx);

struct SaleEditOutcome {
    int row = 0;         // the row worked on, moved up when lines above it were joined
    int nextRow = 0;     // where the cursor goes next; 0: it stays
    std::optional<ItemLabels> labels;  // none: the labels keep what they show
    Failure failure;     // a look-up failed; entry went on with empty values
};

// The three stages after the edit of (row, col) was written into the line: the item by
// its typed code (five more rows when on the last row; the cursor goes down), the
// batches of the line's item, then the edited cell's format and the line's amounts.
// The bill's totals are the caller's next step.
SaleEditOutcome msgItem_AfterEdit(SaleLineModel& lines, SaleBatchModel& batches, int row, SaleCol col,
                                  const SaleEntryContext& ctx);

// What a chosen item asks of the window after the pick wrote the line.
struct PickedItem {
    bool chosen = false;
    bool isService = false;
    bool takeDescription = false;
    bool takeWidthHeight = false;
};

// Writes an item chosen from the item list (`key` and `shown` empty: none chosen, and
// nothing changes): item, code, brand and category where the line has none, model,
// unit, rate, discount and tax rates. A look-up that failed comes back with the pick.
Fetched<PickedItem> applyItemPick(SaleLine& line, const QString& key, const QString& shown, const SaleEntryContext& ctx);

// Writes the outcome of the model-number list: item key and model always (blank, with
// the item code, when none was chosen); a chosen item fills the line as the item list
// does, without quantity.
Failure applyModelPick(SaleLine& line, const QString& key, const QString& shown, const SaleEntryContext& ctx);

// "Qty" 1.00 for a service, or for a stocked item with at least 1 in stock; otherwise
// the line keeps its quantity.
Failure defaultQty(SaleLine& line, bool isService, const SaleEntryContext& ctx);

// The names an entered item brings to a line: its brand (unless `keepBrand`) and
// category, with `keysOnlyWhenBlank` only where the line has none, its model number and
// its unit.
void fillItemNames(SaleLine& line, const items::DocumentItem& item, bool keysOnlyWhenBlank, bool keepBrand);

// A taken description or size, added to the description as entry writes it:
// "name : text" and "name( w * h )".
void takeDescription(SaleLine& line, const QString& text);
void takeWidthHeight(SaleLine& line, const QString& width, const QString& height);

// The item and model-number lists' condition: the line's brand and category. The
// nozzle of a petrol pump does not narrow the items.
items::ItemListCondition saleItemListCondition(const SaleLine& line, bool petrolPump);

// The nozzle list's condition: the nozzles of the line's item, when it has one.
items::ItemListCondition nozzleListCondition(const SaleLine& line);

// The Delete key on a cell: the cell and, for the brand, category and description, its
// key. Nothing is worked out again.
void deleteCell(SaleLine& line, SaleCol col);

}  // namespace sales
