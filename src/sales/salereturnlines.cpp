/*
 * Describes the return grid's columns in one table and runs line entry on top of it. The cell
 * functions look up a column's entry and reach the line's field through the member pointer stored
 * there, so reading, writing and clearing a cell share one description. Entry by typed code fills,
 * caps, recalculates and stores the line in one go, while a pick from a list or a deleted cell
 * changes only the line handed in and leaves its amounts as they were. Failed look-ups are handed
 * back and do not stop the entry.
 */
#include "sales/salereturnlines.h"

#include "core/globals.h"
#include "core/money.h"
#include "core/text.h"

#include <array>

namespace sales {

namespace {

using C = SaleReturnCol;
using L = SaleReturnLine;
using S = ColumnShown;
using E = ColumnEdit;
using SaleReturnColumn = ColumnSpec<SaleReturnCol, SaleReturnLine>;

// These helpers each set one member pointer, and the cell functions tell text, number and key
// columns apart by which pointer is set.
constexpr SaleReturnColumn text(C c, const char* caption, QString L::*m, int width, S shown = S::Always,
                                E edit = E::Always)
{
    return {.col = c, .caption = caption, .widthTwips = width, .shown = shown, .edit = edit, .text = m};
}
constexpr SaleReturnColumn number(C c, const char* caption, double L::*m, int width, E edit = E::Always,
                                  const char* vatCaption = nullptr)
{
    return {.col = c, .caption = caption, .widthTwips = width, .edit = edit, .vatCaption = vatCaption, .number = m};
}
constexpr SaleReturnColumn key(C c, qint64 L::*m) { return {.col = c, .key = m}; }

// "Sale Qty" is an optional number and carries no member here: the cell functions treat it.
const std::array<SaleReturnColumn, kSaleReturnColumnCount> kColumns = {{
    {.col = C::SN, .caption = "S.N.", .widthTwips = 400, .rightAligned = true},
    text(C::ItemCode, "Item Code", &L::itemCode, 1500),
    text(C::Brand, "Brand", &L::brand, 1000, S::Brand),
    text(C::Category, "Category", &L::category, 1000, S::Category),
    text(C::Description, "Item Description", &L::description, 3500),
    {.col = C::SaleQty, .caption = "Sale Qty", .widthTwips = 800, .edit = E::Always},
    number(C::ReturnQty, "Sale Ret. Qty", &L::qty, 800),
    text(C::Unit, "Unit", &L::unit, 500, S::Always, E::Never),
    text(C::ModelNo, "Model No", &L::modelNo, 1000, S::ModelNo),
    text(C::SerialNo, "Srl No.", &L::serialNo, 1200, S::SerialNo),
    number(C::Rate, "Rate", &L::rate, 800, E::Never),
    number(C::Amount, "Amount", &L::amount, 800, E::Never),
    number(C::FreeQty, "Free Qty", &L::freeQty, 0),
    number(C::TotalQty, "T. Qty", &L::totalQty, 0),
    number(C::DiscountPercent, "Disc. %", &L::discountPercent, 600),
    number(C::DiscountAmount, "Disc. Amt", &L::discountAmount, 800),
    number(C::NetAmount, "Net Amt.", &L::netAmount, 800),
    key(C::BrandKey, &L::brandKey),
    key(C::CategoryKey, &L::categoryKey),
    key(C::ItemKey, &L::itemKey),
    number(C::TaxPercent, "TAX%", &L::taxPercent, 800, E::Never, "VAT%"),
    number(C::TaxAmount, "TAX Amt", &L::taxAmount, 800, E::Never, "VAT Amt"),
    number(C::NetTotal, "Net Tot. Amt", &L::netTotal, 800),
    number(C::CGSTPercent, "CGST %", &L::cgstPercent, 450),
    number(C::CGSTAmount, "CGST Amt", &L::cgstAmount, 800),
    number(C::SGSTPercent, "SGST %", &L::sgstPercent, 450),
    number(C::SGSTAmount, "SGST Amt", &L::sgstAmount, 800),
    number(C::IGSTPercent, "IGST %", &L::igstPercent, 450),
    number(C::IGSTAmount, "IGST Amt", &L::igstAmount, 800),
    number(C::CessPercent, "Cess %", &L::cessPercent, 450),
    number(C::CessAmount, "Cess Amt", &L::cessAmount, 800),
}};

// The enum value is the array index, unchecked, so kColumns must keep the enum's order: C::Rate is
// 10 and has to be the eleventh entry.
const SaleReturnColumn& column(SaleReturnCol col) { return kColumns[size_t(col)]; }

// Key 0 means no record and shows as an empty cell.
QString keyText(qint64 key) { return key == 0 ? QString() : QString::number(key); }

// TAX% is not among these; it is written like the amounts.
bool isReturnTaxSplit(SaleReturnCol col)
{
    return col == C::CGSTPercent || col == C::SGSTPercent || col == C::IGSTPercent || col == C::CessPercent;
}

// Unit, rate at the return's date and tax percent of an item entered into a line.
void priceItem(SaleReturnLine& line, const items::DocumentItem& item, const SaleReturnEntryContext& ctx,
               Failure* failure)
{
    // Both look-ups run even when the first fails, and the earliest failure is the one kept: one
    // already in `failure` is not overwritten, and a null pointer drops them. Rate and tax percent
    // are replaced in any case, rounded to two decimals.
    const QString key = QString::number(item.code);
    line.unit = item.unitName;
    const Fetched<QString> price = stock::getSellingPrice(ctx.db, ctx.period, ctx.prices, key, ctx.returnDate, false);
    const Fetched<QString> vat = stock::getVAT(ctx.db, ctx.prices, key, false);
    for (const Failure& f : {price.failure, vat.failure})
        if (f.failed() && failure && !failure->failed()) *failure = f;
    line.rate = roundHalfAway(Val(price.value()), 2);
    line.taxPercent = roundHalfAway(Val(vat.value()), 2);
}

}  // namespace

QString saleReturnCaption(SaleReturnCol col) { return column(col).captionFor(); }

QString saleReturnCaption(SaleReturnCol col, bool gst)
{
    GridSettings settings;
    // The plain bill's captions are chosen through vatBill, which is the reverse of `gst`; "TAX%"
    // then reads "VAT%".
    settings.vatBill = !gst;
    return column(col).captionFor(settings);
}

int saleReturnColumnCount(bool gst) { return gst ? kSaleReturnColumnCount : kPlainSaleReturnColumnCount; }

int saleReturnWidth(SaleReturnCol col, const SaleReturnGridSettings& s) { return column(col).width(s); }

bool saleReturnRightAligned(SaleReturnCol col) { return column(col).rightAligned; }

bool saleReturnEditable(SaleReturnCol col, const SaleReturnLine& line)
{
    // The column table allows typing here, but a quantity that came from the sold bill is the cap
    // for the return and stays fixed.
    if (col == C::SaleQty) return !line.fromBill;
    return column(col).editable();
}

QString saleReturnCellText(const SaleReturnLine& line, SaleReturnCol col, int gridRow)
{
    if (col == C::SN) return QString::number(gridRow);
    // A row equal to a default line shows nothing but its number, so unused rows are not filled
    // with zeros. A set flag such as fromBill is enough to make a row count as used.
    if (line.isBlank()) return QString();
    const SaleReturnColumn& c = column(col);
    if (col == C::TotalQty) return numberText(line.totalQty);
    if (col == C::SaleQty) return line.saleQty ? numberText(*line.saleQty) : QString();
    // The order of these tests matters: a stored line shows its numbers plainly, tax percents
    // included, before the percent and money formats get their turn. T. Qty and Sale Qty are
    // settled above and look the same in both states.
    if (c.number && line.asStored) return numberText(line.*(c.number));
    if (c.number && isReturnTaxSplit(col)) return gstPercentText(line.*(c.number));
    if (c.number) return money(line.*(c.number));
    if (c.text) return line.*(c.text);
    if (c.key) return keyText(line.*(c.key));
    return QString();
}

void setSaleReturnCellText(SaleReturnLine& line, SaleReturnCol col, const QString& text)
{
    const SaleReturnColumn& c = column(col);
    // An emptied cell becomes "no value" and not 0. Both cap the return at nothing, but only the
    // missing value shows as an empty cell.
    if (col == C::SaleQty) line.saleQty = text.trimmed().isEmpty() ? std::nullopt : std::optional(Val(text));
    else if (c.number) line.*(c.number) = Val(text);
    else if (c.text) line.*(c.text) = text;
    else if (c.key) line.*(c.key) = qint64(Val(text));
}

// ---- line entry -------------------------------------------------------------------

SaleReturnEditOutcome afterReturnEdit(SaleReturnLineModel& lines, int row, SaleReturnCol col,
                                      const SaleReturnEntryContext& ctx)
{
    SaleReturnEditOutcome out;
    // Work goes on in a copy, so the model sees one change when setLine puts the finished line
    // back.
    SaleReturnLine line = lines.line(row);
    if (col == C::ItemCode) {
        const items::DocumentItem item = takeValue(items::readDocumentItemByItemCode(ctx.db, line.itemCode), &out.failure);
        // A typed code replaces the brand and category outright, unlike a pick from a list, which
        // keeps those the line already has.
        if (item.exists) {
            line.itemKey = item.code;
            line.description = item.name;
            priceItem(line, item, ctx, &out.failure);
            line.brandKey = item.brandCode.toLongLong();
            line.brand = item.brandName;
            line.categoryKey = item.categoryCode.toLongLong();
            line.category = item.categoryName;
            line.modelNo = item.modelNo;
            // The cap below still applies: with a Sale Qty of 3 the quantity stays 1, but on a
            // typed row without a Sale Qty it drops to 0.
            line.qty = 1;
            out.nextRow = row + 1;
        } else {
            line.itemCode.clear();
        }
    }
    // Capping has to come before the calculation. With 4 sold and 6 typed, the quantity becomes 4
    // and the amounts are those of 4.
    capReturnQty(line);
    calculateLine(line);
    // The amounts are fresh now, so the line leaves the plain stored display for the usual money
    // format.
    line.asStored = false;
    lines.setLine(row, line);
    // An item entered on the last row, say 5 of 5, sends the cursor to row 6, so rows are added
    // for it to land on.
    if (out.nextRow > lines.lineCount()) lines.addItemRows();
    return out;
}

Failure applyReturnItemPick(SaleReturnLine& line, const QString& key, const QString& shown, bool fromModelList,
                            const SaleReturnEntryContext& ctx)
{
    // A blank key means nothing was chosen, and the line stays untouched.
    if (key.trimmed().isEmpty()) return {};
    Failure failure;
    const items::DocumentItem item = takeValue(items::readDocumentItem(ctx.db, qint64(Val(key))), &failure);
    // Taken from the pick itself, so the line keeps its item key even when reading the item fails.
    line.itemKey = qint64(Val(key));
    line.itemCode = item.itemCode;
    // A brand already on the line is kept, as is a category below.
    if (line.brandKey == 0) {
        line.brandKey = item.brandCode.toLongLong();
        line.brand = item.brandName;
    }
    if (line.categoryKey == 0) {
        line.categoryKey = item.categoryCode.toLongLong();
        line.category = item.categoryName;
    }
    // `shown` is the text of the list's chosen row: the model number from the model list, the
    // item's name from the item list. The other of the two comes from the item that was read.
    line.modelNo = fromModelList ? shown : item.modelNo;
    line.description = fromModelList ? item.name : shown;
    // Sets only unit, rate and tax percent. The quantity is left alone, and the amounts are stale
    // until calculateLine runs.
    priceItem(line, item, ctx, &failure);
    return failure;
}

items::ItemListCondition returnItemListCondition(const SaleReturnLine& line)
{
    // Key 0 is passed as an invalid QVariant, to stand for "not set" and not for a record numbered
    // 0.
    return items::itemListCondition(line.brandKey != 0 ? QVariant(line.brandKey) : QVariant(),
                                    line.categoryKey != 0 ? QVariant(line.categoryKey) : QVariant());
}

void deleteReturnCell(SaleReturnLine& line, SaleReturnCol col)
{
    switch (col) {
    case C::SN: return;
    // The hidden key goes with the visible text; otherwise the line would still point at the brand
    // after its name was gone.
    case C::Brand: line.brandKey = 0; break;
    case C::Category: line.categoryKey = 0; break;
    // Without an item key the row no longer counts in getGridTotal, though its amounts remain in
    // the cells. Deleting the item code does not do this, as the key stays.
    case C::Description: line.itemKey = 0; break;
    case C::SaleQty:
        if (line.fromBill) return;  // what the bill allows is not the user's to change
        break;
    default: break;
    }
    // Empty text clears by the column's kind: text becomes blank, a number is read back from the
    // empty text, and Sale Qty loses its value.
    setSaleReturnCellText(line, col, QString());
}

}  // namespace sales
