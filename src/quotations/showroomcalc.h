#pragma once
// The showroom quotation's arithmetic and line filling, on texts as the grid and the
// boxes hold them. A cell or box reads as the number its leading characters spell (Val),
// 0 when none; amounts are written "0.00", rounded half away from zero (core/money).
// Each step reads what the step before it wrote, so later figures start from two
// decimals, as the quotation's users check them by hand.
#include "quotations/showroomlines.h"

#include <QString>
#include <QVector>

namespace quotations {

// Works one line out again: Amount, T. Qty, Disc. %, Disc. Amt (from the percent when
// above 0, else as typed), Net Amt., VAT Amt (0.00 without a VAT%) and Net Tot. Amt.
void calculateRow(ShowroomLine& line);

// What an ended edit of `col` does to its line before it is worked out: Qty and Rate
// written back formatted, and Disc. % formatted.
void formatEditedCell(ShowroomLine& line, ShowroomCol col);

// The sum of every line's Net Tot. Amt.
double getGridTotal(const QVector<ShowroomLine>& lines);

// The amount boxes as the window holds them.
struct ShowroomAmounts {
    QString total;
    QString concessionPercent;
    QString concessionAmount;
    QString vatPercent;
    QString vatAmount;
    QString roundOff;
    QString netAmount;
    bool operator==(const ShowroomAmounts&) const = default;
};

// The boxes worked out again from the lines' total. A percent above 0 replaces its
// amount; with `roundOff` (g_blnRoundOff) the net is raised to the next whole rupee and
// the difference stands in Round Off, else Round Off is what the user typed. The header
// VAT is charged on the total of the line totals, which already hold the lines' VAT.
ShowroomAmounts calcTotals(double gridTotal, const ShowroomAmounts& boxes, bool roundOff);

// What an item brings to a line (from the item master and its look-ups).
struct ShowroomItem {
    QString key;  // MItemMaster.Code
    QString name, specification, itemCode, modelNo;
    QString brandCode, brandName, categoryCode, categoryName;
    QString unit;
    bool takeDescription = false;
    QString price;  // the selling price, as its look-up gave it
    QString vat;    // the VAT percent, as its look-up gave it
};

// How the item reached the line: typed in Item Code, or chosen in one of three lists.
enum class ItemFill { TypedCode, CodeList, DescriptionList, ModelList };

// Fills the line from the item. A typed code gives the name alone and always the item's
// brand and category; the lists keep a brand or category already on the line, and give
// name " - " specification (the model list: the name alone, no quantity).
void fillFromItem(ShowroomLine& line, const ShowroomItem& item, ItemFill how);

// What the Delete key empties on a line in a column: the name with its hidden code for
// Area, Brand, Category and Item Description, else the cell alone.
void deleteCell(ShowroomLine& line, ShowroomCol col);

// The extra description taken for a line: after the description, " : " and it.
void takeDescription(ShowroomLine& line, const QString& text);

// The area carried down to each stored line: a line without one (blank or not above 0)
// takes the nearest area above it, 0 before the first.
QVector<qint64> carriedAreas(const QVector<ShowroomLine>& storedLines);

}  // namespace quotations
