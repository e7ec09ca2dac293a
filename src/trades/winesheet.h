#pragma once
// A wine register entry's category sheet as its grids show it: the item lines of one
// category with their three pack sizes, the Total row under them, and the expense heads
// with their Total. Every cell is text, read as the number it starts with.
#include "core/failure.h"
#include "stock/changeableratestore.h"

#include <QString>
#include <QVector>
#include <array>
#include <functional>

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

// One row of the item grid, every column's text; the Total row has no item code.
using WineLine = std::array<QString, kWineColumns>;

bool isItemLine(const WineLine& line);

// One expense head of the sheet: the head's code and name and the amount typed.
struct WineExpense {
    QString slNo;
    QString name;
    QString code;
    QString amount;
};

struct WineSheet {
    QVector<WineLine> lines;        // the item rows, then (once computed) the Total row
    QVector<WineExpense> expenses;  // the heads, without their Total
    QString expensesTotal;          // the Total row's amount ("" until computed)
};

// The text a rate cell takes while it reads 0: the changeable rate of the item for the
// sheet's outlet and date in that pack size's rate column.
using WineRateSource = std::function<Fetched<QString>(const QString& itemCode, stock::RateColumn column)>;

// Recomputes totals, balances, amounts and Net Amt. of every item row, fetches the rates
// that read 0, and rebuilds the one Total row and the expenses Total. A failed rate
// look-up stops the computation and is returned.
Failure computeWineGrid(WineSheet& sheet, const WineRateSource& rates);

// Whether a key typed in the item grid reaches the cell: only on the rows below the
// captions and in the Opening, Arrival, Dep. and Sale columns.
bool wineItemKeyAllowed(int row, int column);

}  // namespace trades
