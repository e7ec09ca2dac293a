#pragma once
// The showroom quotation's arithmetic and line filling. The figures are worked out on
// numbers, each kept to the paisa (rounded half away from zero, core/money) as its cell
// or box shows it, so each step starts from the two decimals the step before it shows, as
// the quotation's users check them by hand. The window's texts turn into those numbers by
// their leading characters (Val: "3 Nos" reads 3, letters 0) and back as "0.00".
#include "quotations/showroomlines.h"

#include <QString>
#include <QVector>
#include <optional>

namespace quotations {

// Works one line out again: Amount, T. Qty, Disc. % (kept to two decimals), Disc. Amt
// (from the percent when above 0, else as typed), Net Amt., VAT Amt (0 without a VAT%)
// and Net Tot. Amt.; a number that is none counts as 0.
void workOutLine(ShowroomLine& line);

// The same on a grid row: the worked-out cells are written "0.00" (T. Qty as its number,
// "3"); the typed cells keep their texts.
void calculateRow(ShowroomRow& row);

// What an ended edit of `col` does to its row before it is worked out: Qty and Rate
// written back formatted, and Disc. % formatted.
void formatEditedCell(ShowroomRow& row, ShowroomCol col);

// The sum of every row's Net Tot. Amt.
double getGridTotal(const QVector<ShowroomRow>& rows);

// The header amounts as stored: a NULL is none, apart from a stored 0.
struct ShowroomAmounts {
    std::optional<double> total;
    std::optional<double> concessionPercent;
    std::optional<double> concessionAmount;
    std::optional<double> vatPercent;
    std::optional<double> vatAmount;
    std::optional<double> roundOff;  // OtherExpenses
    std::optional<double> netAmount;
};

// The amount boxes as the window holds them.
struct ShowroomAmountTexts {
    QString total;
    QString concessionPercent;
    QString concessionAmount;
    QString vatPercent;
    QString vatAmount;
    QString roundOff;
    QString netAmount;
    bool operator==(const ShowroomAmountTexts&) const = default;
};

// The amounts worked out again from the lines' total. A percent above 0 replaces its
// amount; with `roundOff` (g_blnRoundOff) the net is raised to the next whole rupee and
// the difference stands in Round Off, else Round Off is what the user typed. The header
// VAT is charged on the total of the line totals, which already hold the lines' VAT.
// The percents are never changed.
void workOutTotals(double gridTotal, ShowroomAmounts& amounts, bool roundOff);

// The same on the boxes: every amount written "0.00", the percents keep their texts.
ShowroomAmountTexts calcTotals(double gridTotal, const ShowroomAmountTexts& boxes, bool roundOff);

// The stored amounts as the boxes show them: each as it was stored ("999", "0.3"), none
// as "".
ShowroomAmountTexts shownShowroomAmounts(const ShowroomAmounts& amounts);
// The amounts a save stores from the boxes: each the number its text starts with (Val),
// as it stands, an empty box 0.
ShowroomAmounts savedShowroomAmounts(const ShowroomAmountTexts& boxes);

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

// Fills the row from the item. A typed code gives the name alone and always the item's
// brand and category; the lists keep a brand or category already on the row, and give
// name " - " specification (the model list: the name alone, no quantity).
void fillFromItem(ShowroomRow& row, const ShowroomItem& item, ItemFill how);

// What the Delete key empties on a row in a column: the name with its hidden code for
// Area, Brand, Category and Item Description, else the cell alone.
void deleteCell(ShowroomRow& row, ShowroomCol col);

// The extra description taken for a row: after the description, " : " and it.
void takeDescription(ShowroomRow& row, const QString& text);

// The area carried down to each stored line: a line without one (blank or not above 0)
// takes the nearest area above it, 0 before the first.
QVector<qint64> carriedAreas(const QVector<ShowroomLine>& storedLines);

}  // namespace quotations
