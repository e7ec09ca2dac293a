/*
 * Holds the item grid's column table and uses it to turn a line's member into cell text and typed
 * text back into the member. Each entry points at a text, a number or a key of SaleLine, and
 * reading and writing both choose their handling by which pointer is set. Captions, widths and
 * editability come from the same entries, combined with the grid settings passed in.
 */
#include "sales/salecolumns.h"

#include "core/money.h"
#include "core/text.h"
#include "sales/salecalc.h"

#include <algorithm>

namespace sales {
namespace {

using S = ColumnShown;
using E = ColumnEdit;
using L = SaleLine;

// These helpers each set one member pointer and leave the others null; saleCellText and
// setSaleCellText rely on that to tell the kinds apart.
constexpr SaleColumn text(SaleCol c, const char* caption, QString L::*m, int width, S shown, E edit)
{
    return {.col = c, .caption = caption, .widthTwips = width, .shown = shown, .edit = edit, .text = m};
}
constexpr SaleColumn number(SaleCol c, const char* caption, double L::*m, int width, S shown, E edit,
                            const char* vatCaption = nullptr)
{
    return {.col = c, .caption = caption, .widthTwips = width, .shown = shown, .edit = edit, .vatCaption = vatCaption,
            .number = m};
}
constexpr SaleColumn key(SaleCol c, qint64 L::*m) { return {.col = c, .key = m}; }
constexpr SaleColumn hiddenText(SaleCol c, QString L::*m) { return {.col = c, .text = m}; }

// The entries must stand in the order of SaleCol, because saleColumn looks them up by position and
// not by `.col`: Rate is 9 and so has to be the tenth entry. A new column needs its enumerator,
// its entry here and a higher kSaleColumnCount together.
const std::array<SaleColumn, kSaleColumnCount> kColumns = {{
    {.col = SaleCol::SN, .caption = "S.N.", .widthTwips = 400, .rightAligned = true},
    text(SaleCol::ItemCode, "Item Code", &L::itemCode, 1500, S::Always, E::Always),
    text(SaleCol::Brand, "Brand", &L::brand, 1000, S::BrandOrNozzle, E::Always),
    text(SaleCol::Category, "Category", &L::category, 1000, S::Category, E::Always),
    text(SaleCol::Description, "Item Description", &L::description, 3500, S::Description, E::Always),
    number(SaleCol::Qty, "Qty", &L::qty, 800, S::Always, E::Always),
    text(SaleCol::Unit, "Unit", &L::unit, 500, S::Always, E::Never),
    text(SaleCol::ModelNo, "Model No", &L::modelNo, 1000, S::ModelNo, E::Always),
    text(SaleCol::SerialNo, "Srl No.", &L::serialNo, 1200, S::SerialNo, E::Always),
    number(SaleCol::Rate, "Rate", &L::rate, 800, S::Always, E::WhenPriceEditable),
    number(SaleCol::Amount, "Amount", &L::amount, 800, S::Always, E::Never),
    number(SaleCol::FreeQty, "Free Qty", &L::freeQty, 0, S::Always, E::Never),
    number(SaleCol::TotalQty, "T. Qty", &L::totalQty, 0, S::Always, E::Never),
    number(SaleCol::DiscountPercent, "Disc. %", &L::discountPercent, 600, S::NotSimple, E::Always),
    number(SaleCol::DiscountAmount, "Disc. Amt", &L::discountAmount, 800, S::NotSimple, E::Always),
    number(SaleCol::NetAmount, "Net Amt.", &L::netAmount, 800, S::NotSimple, E::Always),
    key(SaleCol::BrandKey, &L::brandKey),
    key(SaleCol::CategoryKey, &L::categoryKey),
    key(SaleCol::ItemKey, &L::itemKey),
    number(SaleCol::TaxPercent, "TAX %", &L::taxPercent, 800, S::NotSimple, E::Never, "VAT%"),
    number(SaleCol::TaxAmount, "TAX Amt", &L::taxAmount, 800, S::NotSimple, E::Never, "VAT Amt"),
    number(SaleCol::NetTotal, "Net Tot. Amt", &L::netTotal, 800, S::NotSimple, E::Always),
    hiddenText(SaleCol::TakenDescription, &L::takenDescription),
    hiddenText(SaleCol::TakenWidth, &L::takenWidth),
    hiddenText(SaleCol::TakenHeight, &L::takenHeight),
    number(SaleCol::CGSTPercent, "CGST %", &L::cgstPercent, 450, S::GSTSplit, E::Always),
    number(SaleCol::CGSTAmount, "CGST Amt", &L::cgstAmount, 800, S::GSTSplit, E::Always),
    number(SaleCol::SGSTPercent, "SGST %", &L::sgstPercent, 450, S::GSTSplit, E::Always),
    number(SaleCol::SGSTAmount, "SGST Amt", &L::sgstAmount, 800, S::GSTSplit, E::Always),
    number(SaleCol::IGSTPercent, "IGST %", &L::igstPercent, 450, S::GSTSplit, E::Always),
    number(SaleCol::IGSTAmount, "IGST Amt", &L::igstAmount, 800, S::GSTSplit, E::Always),
    number(SaleCol::CessPercent, "Cess %", &L::cessPercent, 450, S::GSTSplit, E::Always),
    number(SaleCol::CessAmount, "Cess Amt", &L::cessAmount, 800, S::GSTSplit, E::Always),
}};

}  // namespace

const SaleColumn& saleColumn(SaleCol col) { return kColumns[size_t(col)]; }
// A number outside the grid is clamped to the nearest end: -1 gives S.N. and 40 gives Cess Amt.
const SaleColumn& saleColumn(int col) { return kColumns[size_t(std::clamp(col, 0, kSaleColumnCount - 1))]; }

QString saleColumnCaption(SaleCol col, const SaleGridSettings& s) { return saleColumn(col).captionFor(s); }
int saleColumnWidth(SaleCol col, const SaleGridSettings& s) { return saleColumn(col).width(s); }
bool saleColumnEditable(SaleCol col, const SaleGridSettings& s) { return saleColumn(col).editable(s); }

// Covers the rates but not their amounts. Besides choosing the three-decimal text, it tells
// msgItem_AfterEdit when TAX % has to be summed again.
bool isTaxSplit(SaleCol col)
{
    return col == SaleCol::CGSTPercent || col == SaleCol::SGSTPercent || col == SaleCol::IGSTPercent ||
           col == SaleCol::CessPercent;
}

QString saleCellText(const SaleLine& line, SaleCol col, int gridRow)
{
    const SaleColumn& c = saleColumn(col);
    if (c.text) return line.*(c.text);
    if (!c.number && !c.key) return QString::number(gridRow);
    // This test comes after the row number, which blank rows do show, and before the numbers,
    // which would otherwise fill a blank row with "0.00".
    if (line.isBlank()) return QString();
    if (c.key) return line.*(c.key) == 0 ? QString() : QString::number(line.*(c.key));
    // T. Qty is written as a plain number; so is an amount sold by area (the product of
    // rate, quantity, width and height).
    if (col == SaleCol::TotalQty) return numberText(line.totalQty);
    // An area amount can hold more than two decimals, which money() would not show: 37.50 by 1.25
    // by 1.5 is 70.3125.
    if (col == SaleCol::Amount && soldByArea(line)) return numberText(line.amount);
    if (isTaxSplit(col)) return gstPercentText(line.*(c.number));
    return money(line.*(c.number));
}

void setSaleCellText(SaleLine& line, SaleCol col, const QString& text)
{
    // Only the named member changes. Amounts that depend on it stay as they were until
    // calculateLineAmounts runs on the line.
    const SaleColumn& c = saleColumn(col);
    if (c.text) line.*(c.text) = text;
    else if (c.number) line.*(c.number) = Val(text);
    else if (c.key) line.*(c.key) = qint64(Val(text));
}

QString describeLine(const QString& itemName, const QString& takenDescription, const QString& takenWidth,
                     const QString& takenHeight)
{
    // "Glass" with "blue", "2" and "3" becomes "Glass : blue ( 2 * 3 )". The width alone decides
    // whether the size is added, so a height without a width is not shown.
    QString d = itemName;
    if (!takenDescription.trimmed().isEmpty()) d += QStringLiteral(" : ") + takenDescription;
    if (!takenWidth.trimmed().isEmpty())
        d += QStringLiteral(" ( ") + takenWidth + QStringLiteral(" * ") + takenHeight + QStringLiteral(" )");
    return d;
}

}  // namespace sales
