#pragma once
// A wine register entry's category sheet as its grids show it: the item lines of one
// category with their three pack sizes, the Total row under them, and the expense heads
// with their Total. The window holds every cell as text, read as the number it starts
// with; the store holds the figures as numbers.
#include "core/failure.h"
#include "stock/changeableratestore.h"

#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace trades {

// The item grid's columns; 27 is the hidden item code.
enum WineCol {
    WineSN = 0,
    WineName = 1,
    WineOpening1 = 2,
    WineArrival1 = 5,
    WineDeparture1 = 8,
    WineTotal1 = 11,
    WineBalance1 = 14,
    WineSale1 = 17,
    WineRate1 = 20,
    WineAmount1 = 23,
    WineNetAmount = 26,
    WineItemCode = 27,
};
constexpr int kWineColumns = 28;
constexpr int kWineCaptionRows = 2;  // the grid's group captions and pack-size captions

// The grid's two caption rows and widths (twips; 0 hides), in column order.
QStringList wineGroupCaptions();
QStringList winePackCaptions();
QVector<int> wineWidths();

// One row of the item grid as it is shown and typed into, every column's text; the
// Total row has no item code.
using WineRow = std::array<QString, kWineColumns>;

bool isItemLine(const WineRow& row);

// A figure of each pack size (Bottle, 1/2, 1/4); none where nothing is stored.
using WinePacks = std::array<std::optional<double>, 3>;

// One item line as stored: its serial, the item, and its figures as numbers.
struct WineLine {
    int slNo = 0;
    QString name;
    QString itemCode;
    WinePacks opening, arrival, departure, total, balance, sale, rate, amount;
    std::optional<double> netAmount;
};

// One expense head of the sheet: the head's serial, name and code, and the amount stored
// (none for a head the sheet has not stored).
struct WineExpense {
    int slNo = 0;
    QString name;
    QString code;
    std::optional<double> amount;
};

// A category's sheet as stored: its item lines and every head.
struct WineSheet {
    QVector<WineLine> lines;
    QVector<WineExpense> expenses;
};

// A head as its grid shows it: the amount's text as shown or typed.
struct WineExpenseRow {
    QString slNo;
    QString name;
    QString code;
    QString amount;
};

// The sheet as the window holds it: the item grid's rows, then (once computed) the Total
// row, the heads' rows without their Total, and that Total's amount ("" until computed).
// A typed cell keeps its text until the save.
struct ShownWineSheet {
    QVector<WineRow> rows;
    QVector<WineExpenseRow> expenses;
    QString expensesTotal;
};

// A stored line and head as the grids show them: every figure as stored ("12.5"), none
// as "", a head's amount to the paisa ("15.00").
WineRow storedWineRow(const WineLine& line);
WineExpenseRow storedExpenseRow(const WineExpense& head);
ShownWineSheet shownWineSheet(const WineSheet& sheet);

// What a save stores from the grids' texts: each figure the number its text starts with
// (an empty cell as 0), a head's amount rounded to paise; the item rows alone.
WineLine savedWineLine(const WineRow& row);
WineExpense savedWineExpense(const WineExpenseRow& row);
WineSheet savedWineSheet(const ShownWineSheet& sheet);

// The text a rate cell takes while it reads 0: the changeable rate of the item for the
// sheet's outlet and date in that pack size's rate column.
using WineRateSource = std::function<Fetched<QString>(const QString& itemCode, stock::RateColumn column)>;

// Recomputes totals, balances, amounts and Net Amt. of every item row, fetches the rates
// that read 0, and rebuilds the one Total row and the expenses Total. A failed rate
// look-up stops the computation and is returned.
Failure computeWineGrid(ShownWineSheet& sheet, const WineRateSource& rates);

// Whether a key typed in the item grid reaches the cell: only on the rows below the
// captions and in the Opening, Arrival, Dep. and Sale columns.
bool wineItemKeyAllowed(int row, int column);

}  // namespace trades
