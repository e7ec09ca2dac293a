/*
 * Holds the table that describes the grid's columns and reads and writes the cells of a line
 * through it. A column number picks a table entry, and the entry's member pointer picks the text
 * or number in the PurchaseLine, so callers need no switch over columns. Number cells carry both a
 * value for calculation and the form in which text() shows it. The table is constant and serves
 * both kinds of bill; the kind and the grid settings are applied when a caption or width is asked
 * for.
 */
#include "purchases/purchasecolumns.h"

#include "core/money.h"
#include "core/text.h"

namespace purchases {

// The text is made from the display form on each call, while calculations read the value directly.
// A cell typed as "12 pcs" therefore still shows "12 pcs" but counts as 12.
QString CellNumber::text() const
{
    switch (shown) {
    case Shown::Empty: return {};
    case Shown::Plain: return numberText(value);
    case Shown::Fixed: return money(value);
    case Shown::Typed: return typed;
    case Shown::Percent: return gstPercentText(value);
    }
    return {};
}

// Rounds the value itself and not just its text: 12.346 is held as 12.35, so later steps calculate
// with the number the user sees.
CellNumber CellNumber::fixed(double v)
{
    return {roundHalfAway(v, 2), Shown::Fixed, {}};
}

CellNumber CellNumber::percent(double v) { return {gstPercent(v), Shown::Percent, {}}; }

// Only a text of length zero gives an empty cell. Blanks are kept as typed text, so a caller that
// wants to treat them as empty has to trim text() first.
CellNumber CellNumber::fromText(const QString& text)
{
    if (text.isEmpty()) return {};
    return {Val(text), Shown::Typed, text};
}

namespace {

using L = PurchaseLine;
using C = PurchaseCol;
using K = ColumnKeys;
using S = ColumnShown;

constexpr PurchaseColumn textCol(C c, const char* caption, int width, S shown, bool editable, K keys,
                                 QString L::*member)
{
    // Setting the text member and no number member is what makes cellText and setCellText treat
    // the column as text.
    return {.col = c, .caption = caption, .widthTwips = width, .shown = shown, .edit = editableIf(editable),
            .keys = keys, .text = member};
}
// "S.N." and the hidden serial are right-aligned; every other column keeps the default.
constexpr PurchaseColumn numCol(C c, const char* caption, int width, bool editable, K keys, CellNumber L::*member,
                                bool gstOnly = false, const char* vatCaption = nullptr)
{
    // A column without a vatCaption has the same caption in both kinds of bill.
    return {.col = c, .caption = caption, .widthTwips = width, .edit = editableIf(editable), .keys = keys,
            .rightAligned = c == C::SlNo, .vatCaption = vatCaption, .gstOnly = gstOnly, .number = member};
}

// An entry's position is its column number, since purchaseColumn indexes the table by PurchaseCol;
// a new or moved entry must match the enum. The gstOnly columns stand last, so leaving them off
// does not renumber the others. Entries of width 0 still have a member and can be read and written
// like the rest. "S.N." has neither a text nor a number member.
const std::array<PurchaseColumn, kGstColumns> kColumns = {{
    {.col = C::SN, .caption = "S.N.", .widthTwips = 400, .rightAligned = true},
    textCol(C::Code, "Code", 1500, S::Always, true, K::AsTyped, &L::itemCodeText),
    textCol(C::Brand, "Brand", 1000, S::Brand, true, K::PickList, &L::brand),
    textCol(C::Category, "Category", 1000, S::Category, true, K::PickList, &L::category),
    textCol(C::Description, "Item Description", 3500, S::Always, true, K::PickList, &L::description),
    numCol(C::Qty, "Qty", 800, true, K::Number, &L::qty),
    textCol(C::Unit, "Unit", 500, S::Always, false, K::AsTyped, &L::unit),
    textCol(C::ModelNo, "Model No", 1000, S::ModelNo, true, K::PickList, &L::modelNo),
    textCol(C::SerialNo, "Srl No.", 1200, S::SerialNo, true, K::AsTyped, &L::serialNo),
    numCol(C::MRP, "MRP", 800, true, K::Number, &L::mrp),
    numCol(C::CP, "CP", 800, true, K::Number, &L::cp),
    numCol(C::SP, "S. P.", 800, true, K::AsTyped, &L::sp),
    numCol(C::Amount, "Amount", 800, false, K::AsTyped, &L::amount),
    numCol(C::FreeQty, "Free Qty", 0, true, K::AsTyped, &L::freeQty),
    numCol(C::TotalQty, "T. Qty", 0, true, K::AsTyped, &L::totalQty),
    numCol(C::DiscPercent, "Disc. %", 600, true, K::AsTyped, &L::discPercent),
    numCol(C::DiscAmount, "Disc. Amt", 800, true, K::AsTyped, &L::discAmount),
    numCol(C::NetAmount, "Net Amt.", 800, true, K::AsTyped, &L::netAmount),
    numCol(C::BrandCode, "", 0, true, K::AsTyped, &L::brandCode),
    numCol(C::CategoryCode, "", 0, true, K::AsTyped, &L::categoryCode),
    numCol(C::ItemCode, "", 0, true, K::AsTyped, &L::itemCode),
    numCol(C::TaxPercent, "TAX %", 800, false, K::AsTyped, &L::taxPercent, false, "VAT%"),
    numCol(C::TaxAmount, "TAX Amt", 800, false, K::AsTyped, &L::taxAmount, false, "VAT Amt"),
    numCol(C::NetTotal, "Net Tot. Amt", 800, true, K::AsTyped, &L::netTotal),
    numCol(C::SoldQty, "", 0, true, K::AsTyped, &L::soldQty),
    numCol(C::BalanceQty, "", 0, true, K::AsTyped, &L::balanceQty),
    numCol(C::SlNo, "S.N.", 0, true, K::AsTyped, &L::slNo),
    numCol(C::CGSTPercent, "CGST %", 450, true, K::AsTyped, &L::cgstPercent, true),
    numCol(C::CGSTAmount, "CGST Amt", 800, true, K::AsTyped, &L::cgstAmount, true),
    numCol(C::SGSTPercent, "SGST %", 450, true, K::AsTyped, &L::sgstPercent, true),
    numCol(C::SGSTAmount, "SGST Amt", 800, true, K::AsTyped, &L::sgstAmount, true),
    numCol(C::IGSTPercent, "IGST %", 450, true, K::AsTyped, &L::igstPercent, true),
    numCol(C::IGSTAmount, "IGST Amt", 800, true, K::AsTyped, &L::igstAmount, true),
    numCol(C::CessPercent, "Cess %", 450, true, K::AsTyped, &L::cessPercent, true),
    numCol(C::CessAmount, "Cess Amt", 800, true, K::AsTyped, &L::cessAmount, true),
}};

}  // namespace

const std::array<PurchaseColumn, kGstColumns>& purchaseColumns() { return kColumns; }

// The index is not range checked, so the column must be one the table holds.
const PurchaseColumn& purchaseColumn(PurchaseCol c) { return kColumns[static_cast<size_t>(col(c))]; }

// The caption depends on the kind of bill, so just that setting is filled in and the others keep
// their defaults. The tax rate column reads "VAT%" on a plain bill and "TAX %" on a GST bill.
QString columnCaption(PurchaseCol c, PurchaseKind kind)
{
    GridSettings settings;
    settings.vatBill = kind == PurchaseKind::Plain;
    return purchaseColumn(c).captionFor(settings);
}

int columnWidthTwips(PurchaseCol c, const GridSettings& settings) { return purchaseColumn(c).width(settings); }

bool columnRightAligned(PurchaseCol c) { return purchaseColumn(c).rightAligned; }

QString cellText(const PurchaseLine& line, PurchaseCol c)
{
    const PurchaseColumn& column = purchaseColumn(c);
    if (column.text) return line.*column.text;
    if (column.number) return (line.*column.number).text();
    return {};
}

// Neither rounds nor recalculates: a typed "5" stays "5" and the amounts stay old until afterEdit
// has run on the line.
void setCellText(PurchaseLine& line, PurchaseCol c, const QString& text)
{
    const PurchaseColumn& column = purchaseColumn(c);
    if (column.text) line.*column.text = text;
    else if (column.number) line.*column.number = CellNumber::fromText(text);
}

// A number cell becomes empty and shows no text, rather than showing a 0.
void clearCell(PurchaseLine& line, PurchaseCol c) { setCellText(line, c, QString()); }

}  // namespace purchases
