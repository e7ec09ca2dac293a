/*
 * Carries out what follows when the user edits a cell or picks an item: it fills the line from the
 * item's stored data, shares the item's lines out over its batches and recomputes the edited row.
 * msgItem_AfterEdit runs these steps in order, each reading the lines back from the model because
 * the step before may have cut or joined them. The pick functions change just the line they are
 * given, so the caller has to store it and recalculate. Database failures are gathered along the
 * way, the first one being kept, and returned beside the result.
 */
#include "sales/saleentry.h"

#include "core/companyoptions.h"
#include "core/money.h"
#include "core/text.h"
#include "sales/salestore.h"
#include "stock/documentreads.h"
#include "stock/itemmasterreads.h"
#include "stock/stockposting.h"

namespace sales {

namespace {

double r2(double v) { return roundHalfAway(v, 2); }

void keep(const QSqlError& error, const char* procedure, Failure* failure)
{
    if (error.isValid() && failure && !failure->failed()) *failure = sqlFailure(error, QString::fromLatin1(procedure));
}

// A failed read is noted in `failure` under the procedure's name, and the caller goes on with the
// row the fetch returned.
stock::ItemRow readItem(const SaleEntryContext& ctx, qint64 key, Failure* failure)
{
    const Fetched<stock::ItemRow> item = stock::readItem(ctx.db, key);
    keepFirstFailure(inProcedure(item.failure, QStringLiteral("searchInConnection")), failure);
    return item.value();
}

// Unit, rate at the bill date, discount and the tax rates of an item entered into a
// line; the brand and category only where the line has none (a petrol pump's column 2
// holds the nozzle and keeps it).
void fillFromItem(SaleLine& line, const items::DocumentItem& item, bool keysOnlyWhenBlank,
                  const SaleEntryContext& ctx, Failure* failure)
{
    const QString key = QString::number(item.code);
    fillItemNames(line, item, keysOnlyWhenBlank, ctx.petrolPump);
    line.rate = r2(Val(takeValue(stock::getSellingPrice(ctx.db, ctx.period, ctx.prices, key, ctx.billDate, false), failure)));
    // Any discount the line had is replaced: by the member discount on a bill to members, by 0 on
    // others.
    line.discountPercent = ctx.toMembers ? Val(ctx.memberDiscount) : 0;
    const stock::GstRates r = takeValue(stock::getGSTRates(ctx.db, key), failure);
    setTaxRates(line, r.cgst, r.sgst, r.igst, r.cess, ctx.outsideState);
}

}  // namespace

// With `keysOnlyWhenBlank` a brand or category already chosen in the line stays, as picks from the
// list need; a typed item code passes false and takes both from the item. `keepBrand` protects the
// brand cell in either case. Model and unit always follow the item.
void fillItemNames(SaleLine& line, const items::DocumentItem& item, bool keysOnlyWhenBlank, bool keepBrand)
{
    if (!keepBrand && (!keysOnlyWhenBlank || line.brandKey == 0)) {
        line.brandKey = item.brandCode.toLongLong();
        line.brand = item.brandName;
    }
    if (!keysOnlyWhenBlank || line.categoryKey == 0) {
        line.categoryKey = item.categoryCode.toLongLong();
        line.category = item.categoryName;
    }
    line.modelNo = item.modelNo;
    line.unit = item.unitName;
}

namespace {

// Stage 1: the item whose own code the cell holds. False (the code emptied, nothing
// else changed) when there is none.
bool fillItemByCode(SaleLine& line, const SaleEntryContext& ctx, Failure* failure)
{
    const Fetched<stock::ItemRow> read = stock::readItemByItemCode(ctx.db, line.itemCode);
    keepFirstFailure(inProcedure(read.failure, QStringLiteral("msgItem_AfterEdit")), failure);
    const stock::ItemRow& found = read.value();
    if (!found.exists) {
        line.itemCode.clear();
        return false;
    }
    const items::DocumentItem item = takeValue(items::readDocumentItem(ctx.db, found.code), failure);
    // The key has to be set before defaultQty below, which looks up the stock by the line's
    // itemKey.
    line.itemKey = found.code;
    line.description = found.name;
    fillFromItem(line, item, false, ctx, failure);
    keepFirstFailure(defaultQty(line, found.isService, ctx), failure);
    return true;
}

}  // namespace

// The firm's option matters only when rounding is on; otherwise it is not even read.
RoundOff roundOffRule(bool roundOff, const QString& companyCode)
{
    if (!roundOff) return RoundOff::Off;
    return companyOption(CompanyOption::TruncatingRoundOff, companyCode) ? RoundOff::Truncating : RoundOff::Nearest;
}

// Recomputes one row and collects its item labels. There are three outcomes: a row without an item
// gives empty labels, a service gives no labels at all, and a stock item gives filled ones. The
// amounts are stored in the model before any look-up, so they stand even if a read fails.
Fetched<std::optional<ItemLabels>> calculateRow(SaleLineModel& lines, int row, const SaleEntryContext& ctx)
{
    SaleLine line = lines.line(row);
    calculateLineAmounts(line, ctx.prices.compositeScheme);
    lines.setLine(row, line);
    if (line.itemKey == 0) return std::optional(ItemLabels{});
    const QString key = QString::number(line.itemKey);
    Failure failure;
    if (readItem(ctx, line.itemKey, &failure).isService)
        return fetchFailed<std::optional<ItemLabels>>(failure, std::nullopt);
    ItemLabels labels;
    labels.balanceQty = takeValue(stock::getQtyInHand(ctx.db, ctx.period, key), &failure);
    labels.itemBarCode = line.itemCode;
    labels.itemName = line.description;
    if (ctx.showPurchasePrice) labels.purchasePrice = takeValue(stock::getLastPurchaseCost(ctx.db, ctx.period, key), &failure);
    return fetchFailed<std::optional<ItemLabels>>(failure, labels);
}

// Collects the batches the item may draw on, then lets the overload on plain vectors do the
// cutting and joining. An item key of 0 and a service return early, leaving both grids untouched.
// The number of lines can change, so row numbers held by a caller may point elsewhere afterwards.
Failure allocateBatches(SaleLineModel& lines, SaleBatchModel& batches, qint64 key, const SaleEntryContext& ctx)
{
    if (key == 0) return {};
    Failure failure;
    const stock::ItemRow item = readItem(ctx, key, &failure);
    if (item.isService) return failure;
    const auto batch = [&](qint64 name, qint64 slNo, double qty) {
        const QString sp = takeValue(stock::getBatchSellingPrice(ctx.db, ctx.period, ctx.prices, QString::number(name),
                                                            QString::number(slNo), QString::number(key)),
                                &failure);
        return SaleBatch{name, slNo, key, qty, sp};
    };
    // Each batch stands once, with all this bill may take from it: what the stored
    // version took (a bill under modification takes that back first) and what is still
    // unsold in it.
    QVector<SaleBatch> sources;
    // Adds to a batch already listed instead of listing it twice: if the stored version took 3 and
    // 5 are still open, one row offers 8. The price is looked up only for a batch not yet listed.
    const auto add = [&](qint64 name, qint64 slNo, double qty) {
        for (SaleBatch& s : sources)
            if (s.purchaseName == name && s.purchaseSlNo == slNo) {
                s.qty += qty;
                return;
            }
        sources.push_back(batch(name, slNo, qty));
    };
    // The stored bill's own takes are missing from the open balance, so without them an edited
    // bill could not keep the quantity it already has.
    if (ctx.editedCode != 0) {
        const StoredAllocations stored = storedAllocations(ctx.db, ctx.editedCode, ctx.editedName, key);
        keepFirstFailure(stored.failure, &failure);
        for (const StoredAllocation& a : stored.rows) add(a.purchaseName, a.purchaseSlNo, a.qty);
    }
    const Fetched<QVector<stock::OpenBatch>> open = stock::openBatches(ctx.db, ctx.period, key);
    for (const stock::OpenBatch& b : open.value()) add(b.name.toLongLong(), b.slNo.toLongLong(), b.balanceQty);
    keepFirstFailure(inProcedure(open.failure, QStringLiteral("allocateBatches")), &failure);

    // Both grids are changed as copies and written back together, so the lines and the batch rows
    // shown come from the same pass.
    QVector<SaleLine> allLines = lines.lines();
    QVector<SaleBatch> allBatches = batches.batches();
    allocateBatches(allLines, allBatches, key, item.spChangeable, sources, ctx.prices.compositeScheme);
    lines.setLines(allLines);
    batches.setBatches(allBatches);
    return failure;
}

int mergeSaleLines(SaleLineModel& lines, const SaleEntryContext& ctx)
{
    QVector<SaleLine> all = lines.lines();
    const int joined = mergeSaleLines(all, ctx.prices.compositeScheme);
    // The model is left alone when nothing was joined.
    if (joined > 0) lines.setLines(all);
    return joined;
}

// The order matters: the item is filled in first, then quantities are shared out over batches or
// service lines joined, and the amounts come last, from the final quantity and rate. `row` is the
// grid's row, counted from 1; one outside the lines returns at once with nothing changed.
SaleEditOutcome msgItem_AfterEdit(SaleLineModel& lines, SaleBatchModel& batches, int row, SaleCol col,
                                  const SaleEntryContext& ctx)
{
    SaleEditOutcome out;
    out.row = row;
    if (row < 1 || row > lines.lineCount()) return out;

    if (col == SaleCol::ItemCode) {
        SaleLine line = lines.line(row);
        const bool found = fillItemByCode(line, ctx, &out.failure);
        lines.setLine(row, line);
        if (found) {
            if (row == lines.lineCount()) lines.addItemRows();
            out.nextRow = row + 1;
        }
    }

    const qint64 key = lines.line(row).itemKey;
    // Only these columns change the item or its quantity. Leaving out Rate keeps a typed rate from
    // being replaced by the batch's price right after it was entered.
    if ((col == SaleCol::ItemCode || col == SaleCol::Description || col == SaleCol::Qty) && key != 0) {
        // A service has no batches to draw on, so its lines are joined without being allocated.
        if (readItem(ctx, key, &out.failure).isService) {
            const int joined = mergeSaleLines(lines, ctx);
            if (joined >= 1) {
                out.row = row - joined;
                out.nextRow = row - joined + 1;
            }
        } else {
            keepFirstFailure(allocateBatches(lines, batches, key, ctx), &out.failure);
        }
    }

    // The line is read again because allocation or joining may have replaced it since the edit.
    SaleLine line = lines.line(out.row);
    if (col == SaleCol::Qty) line.qty = r2(line.qty);
    if (col == SaleCol::Rate) line.rate = r2(line.rate);
    if (col == SaleCol::Amount) line.amount = r2(line.amount);
    line.discountPercent = r2(line.discountPercent);
    // Must come before calculateRow, which takes the tax from TAX %. With no cess, CGST typed as 9
    // beside an SGST of 9 makes it 18.
    if (isTaxSplit(col)) retotalTaxPercent(line);
    lines.setLine(out.row, line);
    const Fetched<std::optional<ItemLabels>> labels = calculateRow(lines, out.row, ctx);
    keepFirstFailure(labels.failure, &out.failure);
    out.labels = labels.value();
    return out;
}

Failure defaultQty(SaleLine& line, bool isService, const SaleEntryContext& ctx)
{
    if (isService) {
        line.qty = 1;
        return {};
    }
    const Fetched<QString> inHand = stock::getQtyInHand(ctx.db, ctx.period, QString::number(line.itemKey));
    if (Val(inHand.value()) >= 1) line.qty = 1;
    return inHand.failure;
}

// An empty key means nothing was picked, and the line is returned untouched. Otherwise the line is
// filled but its quantity is not set; the flags tell the caller whether the item takes a
// description or a size.
Fetched<PickedItem> applyItemPick(SaleLine& line, const QString& key, const QString& shown, const SaleEntryContext& ctx)
{
    PickedItem picked;
    if (key.trimmed().isEmpty()) return picked;
    const auto code = qint64(Val(key));
    Failure failure;
    const items::DocumentItem item = takeValue(items::readDocumentItem(ctx.db, code), &failure);
    const stock::ItemRow flags = readItem(ctx, code, &failure);
    line.itemKey = code;
    line.description = shown;
    line.itemCode = item.itemCode;
    fillFromItem(line, item, true, ctx, &failure);
    picked.chosen = true;
    picked.isService = flags.isService;
    picked.takeDescription = flags.takeDescription;
    picked.takeWidthHeight = flags.takeWidthHeight;
    return fetchFailed(failure, picked);
}

Failure applyModelPick(SaleLine& line, const QString& key, const QString& shown, const SaleEntryContext& ctx)
{
    line.itemKey = qint64(Val(key));
    line.modelNo = shown;
    if (key.trimmed().isEmpty()) {
        line.itemCode.clear();
        return {};
    }
    Failure failure;
    const items::DocumentItem item = takeValue(items::readDocumentItem(ctx.db, line.itemKey), &failure);
    line.itemCode = item.itemCode;
    line.description = item.name;
    fillFromItem(line, item, true, ctx, &failure);
    // Set again because fillFromItem has just written the item's own model number over the picked
    // text.
    line.modelNo = shown;
    return failure;
}

// Appends to the description that stands, so the item's name must be in place first, and a second
// call would add a second text.
void takeDescription(SaleLine& line, const QString& text)
{
    line.description += QStringLiteral(" : ") + text;
    line.takenDescription = text;
}

void takeWidthHeight(SaleLine& line, const QString& width, const QString& height)
{
    line.description += QStringLiteral("( ") + width + QStringLiteral(" * ") + height + QStringLiteral(" )");
    // Once both sizes are above 0 the line counts as sold by area, and the next
    // calculateLineAmounts multiplies them into the amount.
    line.takenWidth = width;
    line.takenHeight = height;
}

items::ItemListCondition saleItemListCondition(const SaleLine& line, bool petrolPump)
{
    // At a petrol pump the brand column holds the nozzle, so its key must not narrow the items by
    // brand.
    const QVariant brand = !petrolPump && line.brandKey != 0 ? QVariant(line.brandKey) : QVariant();
    const QVariant category = line.categoryKey != 0 ? QVariant(line.categoryKey) : QVariant();
    return items::itemListCondition(brand, category);
}

items::ItemListCondition nozzleListCondition(const SaleLine& line)
{
    // A line without an item puts no condition on the nozzle list.
    if (line.itemKey == 0) return {};
    return {QStringLiteral("ItemCode = ?"), {line.itemKey}};
}

// Brand, category and description are cleared together with their keys; emptying the text alone
// would leave the line tied to the old choice. Other columns just get an empty text.
void deleteCell(SaleLine& line, SaleCol col)
{
    switch (col) {
    case SaleCol::Brand:
        line.brand.clear();
        line.brandKey = 0;
        return;
    case SaleCol::Category:
        line.category.clear();
        line.categoryKey = 0;
        return;
    case SaleCol::Description:
        line.description.clear();
        line.itemKey = 0;
        return;
    default: setSaleCellText(line, col, QString()); return;
    }
}

}  // namespace sales
