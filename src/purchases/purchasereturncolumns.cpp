/*
 * Holds one table of column descriptions and derives both grid layouts and the cell access from
 * it. The GST layout is the table as it stands, while the plain layout picks entries by column and
 * adjusts copies of them. Reading or writing a cell looks up the column's entry and follows its
 * member pointer into the line, so a cell's text and its place in ReturnLine are tied together
 * only here.
 */
#include "purchases/purchasereturncolumns.h"

namespace purchases {

namespace {

using L = ReturnLine;
using C = ReturnCol;
using K = ColumnKeys;
using S = ColumnShown;

// Sets the text member and leaves the number member unset; returnCellText and setReturnCellText
// tell the two kinds of column apart by which pointer is set.
constexpr ReturnColumn textCol(C c, const char* caption, int width, S shown, bool editable, QString L::*member,
                               K keys = K::AsTyped)
{
    return {.col = c, .caption = caption, .widthTwips = width, .shown = shown, .edit = editableIf(editable),
            .keys = keys, .text = member};
}
// Takes no visibility setting, so a number column keeps the default `shown` of ColumnSpec.
constexpr ReturnColumn numCol(C c, const char* caption, int width, bool editable, CellNumber L::*member,
                              K keys = K::AsTyped)
{
    return {.col = c, .caption = caption, .widthTwips = width, .edit = editableIf(editable), .keys = keys,
            .number = member};
}

// returnColumn indexes this table with the numeric value of ReturnCol, so the entries must stand
// in the order of that enum. Moving one here without moving the enumerator would make cells read
// and write another member. An entry of width 0 still counts as a column and still carries its
// line member.
const std::array<ReturnColumn, kReturnColumns> kColumns = {{
    {.col = C::SN, .caption = "S.N.", .widthTwips = 400},
    textCol(C::Brand, "Brand", 1000, S::Brand, true, &L::brand),
    textCol(C::Category, "Category", 1000, S::Category, true, &L::category),
    textCol(C::ItemCodeText, "Item Code", 1500, S::Always, true, &L::itemCodeText),
    textCol(C::Description, "Item Description", 3500, S::Always, true, &L::description, K::PickList),
    numCol(C::PurchaseQty, "P. Qty", 800, false, &L::purchaseQty),
    numCol(C::QtyInHand, "Qty In Hand", 800, false, &L::qtyInHand),
    numCol(C::RetQty, "Ret. Qty", 800, true, &L::retQty, K::Number),
    textCol(C::Unit, "Unit", 500, S::Always, false, &L::unit),
    textCol(C::ModelNo, "Model No", 1000, S::ModelNo, true, &L::modelNo),
    textCol(C::SerialNo, "Srl No.", 1200, S::SerialNo, true, &L::serialNo),
    numCol(C::Rate, "Rate", 800, true, &L::rate),
    numCol(C::SP, "S. P.", 800, true, &L::sp),
    numCol(C::Amount, "Amount", 800, false, &L::amount),
    numCol(C::FreeQty, "Free Qty", 0, true, &L::freeQty),
    numCol(C::TotalQty, "T. Qty", 0, true, &L::totalQty),
    numCol(C::DiscPercent, "Disc. %", 600, true, &L::discPercent),
    numCol(C::DiscAmount, "Disc. Amt", 800, true, &L::discAmount),
    numCol(C::NetAmount, "Net Amt.", 800, true, &L::netAmount),
    numCol(C::BrandCode, "", 0, true, &L::brandCode),
    numCol(C::CategoryCode, "", 0, true, &L::categoryCode),
    numCol(C::ItemCode, "", 0, true, &L::itemCode),
    numCol(C::TaxPercent, "Tax%", 800, false, &L::taxPercent),
    numCol(C::TaxAmount, "Tax Amt", 800, false, &L::taxAmount),
    numCol(C::NetTotal, "Net Tot. Amt", 800, true, &L::netTotal),
    numCol(C::SoldQty, "", 0, true, &L::soldQty),
    numCol(C::BalanceQty, "", 0, true, &L::balanceQty),
    numCol(C::SlNo, "SN", 0, true, &L::slNo),
    numCol(C::CGSTPercent, "CGST %", 450, true, &L::cgstPercent),
    numCol(C::CGSTAmount, "CGST Amt", 800, true, &L::cgstAmount),
    numCol(C::SGSTPercent, "SGST %", 450, true, &L::sgstPercent),
    numCol(C::SGSTAmount, "SGST Amt", 800, true, &L::sgstAmount),
    numCol(C::IGSTPercent, "IGST %", 450, true, &L::igstPercent),
    numCol(C::IGSTAmount, "IGST Amt", 800, true, &L::igstAmount),
    numCol(C::CessPercent, "Cess %", 450, true, &L::cessPercent),
    numCol(C::CessAmount, "Cess Amt", 800, true, &L::cessAmount),
    numCol(C::PurchaseMainName, "P. Main Name", 800, false, &L::purchaseMainName),
    numCol(C::PurchaseMainCode, "P. Main Code", 800, false, &L::purchaseMainCode),
}};

// Works on a copy, so a new caption or key rule does not reach the GST layout. A null caption
// keeps the table's own.
ReturnColumn plainColumn(C c, const char* caption = nullptr)
{
    ReturnColumn column = kColumns[static_cast<size_t>(col(c))];
    if (caption) column.caption = caption;
    if (column.keys == K::PickList) column.keys = K::AsTyped;
    return column;
}

}  // namespace

const std::array<ReturnColumn, kReturnColumns>& returnColumns() { return kColumns; }

const QVector<ReturnColumn>& gstReturnColumns()
{
    static const QVector<ReturnColumn> columns(kColumns.begin(), kColumns.end());
    return columns;
}

const QVector<ReturnColumn>& plainReturnColumns()
{
    // The position in this list is the grid column, and it differs from the enum value once "Item
    // Code" is left out: Description is at 3 here but at 4 in the table. Code that holds a grid
    // column must translate it through `col`.
    static const QVector<ReturnColumn> columns{
        plainColumn(C::SN),           plainColumn(C::Brand),        plainColumn(C::Category),
        plainColumn(C::Description),  plainColumn(C::PurchaseQty),  plainColumn(C::QtyInHand),
        plainColumn(C::RetQty),       plainColumn(C::Unit),         plainColumn(C::ModelNo),
        plainColumn(C::SerialNo),     plainColumn(C::Rate),         plainColumn(C::SP),
        plainColumn(C::Amount),       plainColumn(C::FreeQty),      plainColumn(C::TotalQty),
        plainColumn(C::DiscPercent),  plainColumn(C::DiscAmount),   plainColumn(C::NetAmount),
        plainColumn(C::BrandCode),    plainColumn(C::CategoryCode), plainColumn(C::ItemCode),
        plainColumn(C::TaxPercent, "VAT%"), plainColumn(C::TaxAmount, "VAT Amt"), plainColumn(C::NetTotal),
        plainColumn(C::SoldQty),      plainColumn(C::BalanceQty),   plainColumn(C::SlNo),
    };
    return columns;
}

const ReturnColumn& returnColumn(ReturnCol c) { return kColumns[static_cast<size_t>(col(c))]; }

int returnColumnWidthTwips(ReturnCol c, const GridSettings& settings) { return returnColumn(c).width(settings); }

QString returnCellText(const ReturnLine& line, ReturnCol c)
{
    const ReturnColumn& column = returnColumn(c);
    // Text columns are tried first, then numbers; S.N. has neither member and gives an empty text,
    // since its number comes from the row.
    if (column.text) return line.*column.text;
    if (column.number) return (line.*column.number).text();
    return {};
}

void setReturnCellText(ReturnLine& line, ReturnCol c, const QString& text)
{
    const ReturnColumn& column = returnColumn(c);
    // Writing to S.N. changes nothing, because neither branch applies.
    if (column.text) line.*column.text = text;
    else if (column.number) line.*column.number = CellNumber::fromText(text);
}

}  // namespace purchases
