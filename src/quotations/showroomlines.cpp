/*
 * Describes the item grid's columns and turns a stored line into a row of cell texts and back. Two
 * tables pair a column with the line member that holds it, one for texts and one for numbers, and
 * both conversions loop over the same tables, so a pair added there works in both directions. The
 * column table answers for caption, width and editing, with the grid settings deciding where a
 * column depends on them. A line and a row share one test for whether they hold an item.
 */
#include "quotations/showroomlines.h"

#include "core/text.h"

#include <QVariant>
#include <utility>

namespace quotations {

namespace {

using C = ShowroomCol;
using S = ColumnShown;
using E = ColumnEdit;
using K = ColumnKeys;

// Description's width under "Simple" billing; its table width otherwise.
constexpr int kSimpleDescriptionWidth = 7450;

// The entries stand in the order of ShowroomCol, because showroomColumn takes the enum's number as
// the index and does not search by `.col`. An entry moved or left out would give the columns after
// it another column's caption, width and editing rule.
const std::array<ShowroomColumn, kShowroomColumns> kColumns = {{
    {.col = C::SN, .caption = "S.N.", .widthTwips = 400, .rightAligned = true},
    {.col = C::Area, .caption = "Area", .widthTwips = 1500, .edit = E::Always, .keys = K::PickList},
    {.col = C::ItemCode, .caption = "Item Code", .widthTwips = 1500, .edit = E::Always, .keys = K::PickList},
    {.col = C::Brand, .caption = "Brand", .widthTwips = 1000, .shown = S::Brand, .edit = E::Always, .keys = K::PickList},
    {.col = C::Category, .caption = "Category", .widthTwips = 1000, .shown = S::Category, .edit = E::Always,
     .keys = K::PickList},
    {.col = C::Description, .caption = "Item Description", .widthTwips = 3500, .edit = E::Always, .keys = K::PickList},
    {.col = C::Qty, .caption = "Qty", .widthTwips = 800, .edit = E::Always, .keys = K::Number},
    {.col = C::Unit, .caption = "Unit", .widthTwips = 500},
    {.col = C::ModelNo, .caption = "Model No", .widthTwips = 1000, .shown = S::ModelNo, .edit = E::Always,
     .keys = K::PickList},
    {.col = C::SerialNo, .caption = "Srl No.", .widthTwips = 1200, .shown = S::SerialNo, .edit = E::Always},
    {.col = C::Rate, .caption = "Rate", .widthTwips = 800, .edit = E::WhenPriceEditable, .keys = K::Number},
    {.col = C::Amount, .caption = "Amount", .widthTwips = 800},
    {.col = C::FreeQty, .caption = "Free Qty", .widthTwips = 0, .edit = E::Always},
    {.col = C::TotalQty, .caption = "T. Qty", .widthTwips = 0, .edit = E::Always},
    {.col = C::DiscountPercent, .caption = "Disc. %", .widthTwips = 600, .shown = S::NotSimple, .edit = E::Always},
    {.col = C::DiscountAmount, .caption = "Disc. Amt", .widthTwips = 800, .shown = S::NotSimple, .edit = E::Always},
    {.col = C::NetAmount, .caption = "Net Amt.", .widthTwips = 800, .shown = S::NotSimple, .edit = E::Always},
    {.col = C::BrandCode, .caption = ""},
    {.col = C::CategoryCode, .caption = ""},
    {.col = C::ItemKey, .caption = ""},
    {.col = C::VATPercent, .caption = "VAT%", .widthTwips = 800, .shown = S::NotSimple},
    {.col = C::VATAmount, .caption = "VAT Amt", .widthTwips = 800, .shown = S::NotSimple},
    {.col = C::NetTotal, .caption = "Net Tot. Amt", .widthTwips = 800, .shown = S::NotSimple, .edit = E::Always},
    {.col = C::TakenDescription, .caption = ""},
    {.col = C::AreaCode, .caption = ""},
}};

// Where each cell of a row lives in a stored line.
constexpr std::pair<C, QString ShowroomLine::*> kTextCells[] = {
    {C::Area, &ShowroomLine::area},
    {C::ItemCode, &ShowroomLine::itemCode},
    {C::Brand, &ShowroomLine::brand},
    {C::Category, &ShowroomLine::category},
    {C::Description, &ShowroomLine::description},
    {C::Unit, &ShowroomLine::unit},
    {C::ModelNo, &ShowroomLine::modelNo},
    {C::SerialNo, &ShowroomLine::serialNo},
    {C::TakenDescription, &ShowroomLine::takenDescription},
    {C::BrandCode, &ShowroomLine::brandCode},
    {C::CategoryCode, &ShowroomLine::categoryCode},
    {C::ItemKey, &ShowroomLine::itemKey},
    {C::AreaCode, &ShowroomLine::areaCode},
};
// With kTextCells this covers every column but S.N., each in one table only: 13 texts and 11
// numbers. A column in neither would be dropped without a message by both conversions.
constexpr std::pair<C, std::optional<double> ShowroomLine::*> kNumberCells[] = {
    {C::Qty, &ShowroomLine::qty},
    {C::Rate, &ShowroomLine::rate},
    {C::Amount, &ShowroomLine::amount},
    {C::FreeQty, &ShowroomLine::freeQty},
    {C::TotalQty, &ShowroomLine::totalQty},
    {C::DiscountPercent, &ShowroomLine::discountPercent},
    {C::DiscountAmount, &ShowroomLine::discountAmount},
    {C::NetAmount, &ShowroomLine::netAmount},
    {C::VATPercent, &ShowroomLine::vatPercent},
    {C::VATAmount, &ShowroomLine::vatAmount},
    {C::NetTotal, &ShowroomLine::netTotal},
};

// Goes by the leading number: "12" is an item, while an empty key, "0" or plain letters are none.
bool hasItem(const QString& itemKey) { return Val(itemKey) > 0; }

}  // namespace

// None gives an empty text and a stored 0 gives "0", so the two stay apart on the screen.
QString storedShowroomNumber(const std::optional<double>& v) { return v ? QVariant(*v).toString() : QString(); }

bool ShowroomLine::stored() const { return hasItem(itemKey); }

bool ShowroomRow::stored() const { return hasItem((*this)[C::ItemKey]); }

// S.N. is not filled here, as the grid writes the row's number itself.
ShowroomRow shownShowroomRow(const ShowroomLine& line)
{
    ShowroomRow row;
    for (const auto& [col, text] : kTextCells) row[col] = line.*text;
    for (const auto& [col, number] : kNumberCells) row[col] = storedShowroomNumber(line.*number);
    return row;
}

// Going back is not an exact reverse: a number that was none shows as an empty cell and comes back
// as 0, so every number of the result holds a value.
ShowroomLine savedShowroomLine(const ShowroomRow& row)
{
    ShowroomLine line;
    for (const auto& [col, text] : kTextCells) line.*text = row[col];
    // Val reads the leading number, so "3 Nos" becomes 3 and "12.50" becomes 12.5, with no
    // rounding here.
    for (const auto& [col, number] : kNumberCells) line.*number = Val(row[col]);
    return line;
}

// There is no range check; `col` must be one of the enum's 25 values.
const ShowroomColumn& showroomColumn(ShowroomCol col) { return kColumns[size_t(col)]; }

int showroomColumnWidth(ShowroomCol col, const GridSettings& settings)
{
    // Tested before the table, so Description is 7450 wide under simple billing instead of 3500,
    // next to the columns that billing hides.
    if (col == C::Description && settings.simpleBilling) return kSimpleDescriptionWidth;
    return showroomColumn(col).width(settings);
}

bool showroomColumnEditable(ShowroomCol col, const GridSettings& settings)
{
    return showroomColumn(col).editable(settings);
}

}  // namespace quotations
