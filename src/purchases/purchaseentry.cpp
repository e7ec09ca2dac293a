/*
 * Carries a cell edit or a list pick through to the other cells of the line. afterEdit fills or
 * guards the line first and then has the purchasecalc functions work out the amounts;
 * applyItemPick fills cells from the item and leaves the amounts to its caller. Both take the tax
 * rates from fillRates. A failed look-up does not stop a fill: the remaining cells are still
 * written, and the first failure is returned, so a line can be partly filled when a failure comes
 * back.
 */
#include "purchases/purchaseentry.h"

#include "core/money.h"
#include "core/text.h"
#include "masters/documentitem.h"
#include "purchases/purchasecalc.h"
#include "purchases/storedvalues.h"

namespace purchases {

namespace {

using N = CellNumber;

// A look-up's value; its failure, the first of a fill, is kept for the window.
template <typename T>
T take(const Fetched<T>& f, Failure* failure)
{
    // An earlier failure is never replaced by a later one, and the value is handed on either way
    // so that the fill can continue.
    if (!f.ok() && failure && !failure->failed()) *failure = f.failure;
    return f.value();
}

// "CP" from the item's cost: "0.00" formatted, also for an item without one.
CellNumber costOf(const EntryContext& ctx, qint64 key, Failure* failure)
{
    return N::fixed(Val(take(stock::getNLC(ctx.db, QString::number(key)), failure)));
}

CellNumber sellingPriceOf(const EntryContext& ctx, qint64 key, Failure* failure)
{
    // The GST bill keeps the tax in the price; the plain bill takes it out when prices
    // include it.
    const bool keepTax = ctx.kind == PurchaseKind::GST;
    return N::fixed(Val(take(stock::getSellingPrice(ctx.db, ctx.period, ctx.prices, QString::number(key),
                                                    ctx.billDate, keepTax),
                             failure)));
}

void fillBrand(PurchaseLine& line, const items::DocumentItem& item)
{
    line.brandCode = storedCell(item.brandCode);
    line.brand = item.brandName;
}

void fillCategory(PurchaseLine& line, const items::DocumentItem& item)
{
    line.categoryCode = storedCell(item.categoryCode);
    line.category = item.categoryName;
}

}  // namespace

Failure fillRates(PurchaseLine& line, qint64 itemKey, const EntryContext& ctx)
{
    Failure failure;
    if (ctx.kind == PurchaseKind::Plain) {
        line.taxPercent = N::fixed(Val(take(stock::getVAT(ctx.db, ctx.prices, QString::number(itemKey), true), &failure)));
        return failure;
    }
    const stock::GstRates r = take(stock::getGSTRates(ctx.db, QString::number(itemKey)), &failure);
    // The unmasked rates go in because gstTaxPercent chooses the side itself. The cells below show
    // 0 for the side that does not apply: rates of 9, 9 and 18 without cess become 9, 9, 0 within
    // the state and 0, 0, 18 from another state, with a total of 18 both times.
    line.taxPercent = N::fixed(gstTaxPercent(r.cgst, r.sgst, r.igst, r.cess, ctx.fromOtherState));
    line.cgstPercent = N::percent(ctx.fromOtherState ? 0 : r.cgst);
    line.sgstPercent = N::percent(ctx.fromOtherState ? 0 : r.sgst);
    line.igstPercent = N::percent(ctx.fromOtherState ? r.igst : 0);
    line.cessPercent = N::percent(r.cess);
    return failure;
}

Fetched<bool> fillItemByCode(PurchaseLine& line, const EntryContext& ctx)
{
    Failure failure;
    const items::DocumentItem item = takeValue(items::readDocumentItemByItemCode(ctx.db, line.itemCodeText), &failure);
    if (!item.exists) {
        line.itemCodeText.clear();
        // The failure travels with the false answer, so the caller can tell a failed read from a
        // code that no item has.
        return fetchFailed(failure, false);
    }
    line.itemCode = N::plain(double(item.code));
    line.description = item.name;
    line.unit = item.unitName;
    line.cp = costOf(ctx, item.code, &failure);
    line.mrp = storedCell(item.mrp);  // as stored: 250 stays 250
    keepFirstFailure(fillRates(line, item.code, ctx), &failure);
    fillBrand(line, item);
    fillCategory(line, item);
    line.modelNo = item.modelNo;
    // A quantity entered before the code is discarded; applyItemPick, in contrast, leaves the
    // quantity alone.
    line.qty = N::fixed(0);
    line.sp = sellingPriceOf(ctx, item.code, &failure);
    return fetchFailed(failure, true);
}

EditOutcome afterEdit(PurchaseLine& line, PurchaseCol edited, const EntryContext& ctx)
{
    EditOutcome out;
    if (edited == PurchaseCol::Code) out.itemFilled = takeValue(fillItemByCode(line, ctx), &out.failure);
    // The guard comes before formatting and computeAmount so that both use the quantity it puts
    // back. With 8 sold and a CP of 10, typing 5 ends as a quantity of 8.00 and an amount of
    // 80.00.
    if (edited == PurchaseCol::Qty) out.message = guardSoldQuantity(line);
    formatEditedNumber(line, edited);
    switch (edited) {
    case PurchaseCol::Qty:
    case PurchaseCol::CP:
    case PurchaseCol::MRP:
    case PurchaseCol::FreeQty: computeAmount(line); break;
    default: break;
    }
    const bool splitRate = edited == PurchaseCol::CGSTPercent || edited == PurchaseCol::SGSTPercent ||
                           edited == PurchaseCol::IGSTPercent || edited == PurchaseCol::CessPercent;
    // Has to come before recomputeLine, which takes the tax from the total rate in the line.
    if (splitRate && ctx.kind == PurchaseKind::GST) retotalTaxPercent(line, ctx.fromOtherState);
    // Runs after every edit, so a changed discount or rate needs no case of its own above.
    recomputeLine(line, ctx.kind, ctx.fromOtherState);
    return out;
}

Failure applyItemPick(PurchaseLine& line, PickBy by, const QString& key, const QString& shown, const EntryContext& ctx)
{
    Failure failure;
    const bool chosen = !key.trimmed().isEmpty();
    // Written even when nothing was chosen: an empty key empties the item code, and the empty
    // shown value empties the description or model number.
    line.itemCode = N::fromText(key);
    if (by == PickBy::Name) line.description = shown;
    else line.modelNo = shown;

    items::DocumentItem item;
    if (chosen) item = takeValue(items::readDocumentItem(ctx.db, qint64(Val(key))), &failure);
    // Without a choice the item is still blank here, so a pick by name also clears the "Code"
    // cell, which is why this stands before the return.
    if (by == PickBy::Name) line.itemCodeText = item.itemCode;
    if (!chosen) return failure;
    // A brand or category already on the line is kept; the item's own is filled in just where the
    // key cell is blank.
    if (line.brandCode.text().trimmed().isEmpty()) fillBrand(line, item);
    if (line.categoryCode.text().trimmed().isEmpty()) fillCategory(line, item);
    // The picked cell already holds the list's value, so the item supplies the other one of the
    // two.
    if (by == PickBy::Name) {
        line.modelNo = item.modelNo;
    } else {
        line.description = item.name;
    }
    line.unit = item.unitName;
    line.cp = costOf(ctx, item.code, &failure);
    line.mrp = storedCell(item.mrp);
    if (by == PickBy::Name) line.sp = sellingPriceOf(ctx, item.code, &failure);
    keepFirstFailure(fillRates(line, qint64(Val(key)), ctx), &failure);
    return failure;
}

ItemListCondition itemListCondition(const PurchaseLine& line)
{
    // A blank key becomes a null QVariant, meaning that no brand or category is given; passing its
    // value would turn it into a condition on key 0.
    const auto given = [](const CellNumber& key) {
        return key.text().trimmed().isEmpty() ? QVariant() : QVariant(key.value);
    };
    return items::itemListCondition(given(line.brandCode), given(line.categoryCode));
}

}  // namespace purchases
