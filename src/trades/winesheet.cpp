/*
 * Turns a category's wine sheet from stored figures into grid text and back, and computes the
 * figures that are not typed. shownWineSheet builds the rows without a Total; computeWineGrid adds
 * that row and rebuilds it on each call, and savedWineSheet drops it again, so it is never stored.
 * Between load and save the cells' text is the only state: each step reads numbers out of it with
 * Val and writes text back. The column order of WineCol ties captions, widths and figures
 * together.
 */
#include "trades/winesheet.h"

#include "core/linemodel.h"
#include "core/money.h"
#include "core/text.h"

#include <utility>

namespace trades {

namespace {

// Indexed by pack size in the order of the grid's columns: 0 Bottle, 1 the 1/2, 2 the 1/4.
const stock::RateColumn kRateColumns[3] = {stock::RateColumn::Rate1, stock::RateColumn::Rate2,
                                           stock::RateColumn::Rate3};

double cell(const WineRow& row, int column) { return Val(row[column]); }

// Where each group of three pack-size columns lives in a stored line.
constexpr std::pair<int, WinePacks WineLine::*> kPackGroups[] = {
    {WineOpening1, &WineLine::opening}, {WineArrival1, &WineLine::arrival}, {WineDeparture1, &WineLine::departure},
    {WineTotal1, &WineLine::total},     {WineBalance1, &WineLine::balance}, {WineSale1, &WineLine::sale},
    {WineRate1, &WineLine::rate},       {WineAmount1, &WineLine::amount},
};

QString figureText(const std::optional<double>& figure) { return figure ? numberText(*figure) : QString(); }

}  // namespace

// Yields 2 + 8 * 3 + 2 = 28 texts, as many as kWineColumns, the last blank for the hidden item
// code. typedWineSheetReasons looks names up here by column index, so the groups must keep the
// order of WineCol.
QStringList wineGroupCaptions()
{
    QStringList captions = {QStringLiteral("S.N."), QStringLiteral("Name")};
    for (const char* group : {"Opening", "Arrival", "Dep.", "Total", "Bal.", "Sale", "Rate", "Amount"})
        for (int n = 0; n < 3; ++n) captions << QLatin1String(group);
    captions << QStringLiteral("Net Amt.") << QString();
    return captions;
}

QStringList winePackCaptions()
{
    QStringList captions = {QString(), QString()};
    for (int group = 0; group < 8; ++group)
        captions << QStringLiteral("Bottle") << QStringLiteral("1/2") << QStringLiteral("1/4");
    captions << QString() << QString();
    return captions;
}

QVector<int> wineWidths()
{
    QVector<int> widths = {400, 1500};
    for (int w : {400, 400, 400, 600, 400, 400, 800, 1000})
        for (int n = 0; n < 3; ++n) widths << w;
    widths << 1500 << 0;
    return widths;
}

// The Total row fails this test because computeWineGrid leaves its item code empty, which reads as
// 0.
bool isItemLine(const WineRow& row) { return Val(row[WineItemCode]) > 0; }

WineRow storedWineRow(const WineLine& line)
{
    WineRow row;
    row[WineSN] = QString::number(line.slNo);
    row[WineName] = line.name;
    row[WineItemCode] = line.itemCode;
    for (const auto& [first, packs] : kPackGroups)
        for (int n = 0; n < 3; ++n) row[first + n] = figureText((line.*packs)[n]);
    row[WineNetAmount] = figureText(line.netAmount);
    return row;
}

WineExpenseRow storedExpenseRow(const WineExpense& head)
{
    return {QString::number(head.slNo), head.name, head.code, head.amount ? money(*head.amount) : QString()};
}

ShownWineSheet shownWineSheet(const WineSheet& sheet)
{
    return {rowsOf(sheet.lines, storedWineRow), rowsOf(sheet.expenses, storedExpenseRow), QString()};
}

WineLine savedWineLine(const WineRow& row)
{
    WineLine line;
    line.slNo = int(Val(row[WineSN]));
    line.name = row[WineName];
    line.itemCode = row[WineItemCode];
    // Every figure gets a value here, 0 for an empty cell, so a figure that was none when loaded
    // is no longer none after a save.
    for (const auto& [first, packs] : kPackGroups)
        for (int n = 0; n < 3; ++n) (line.*packs)[n] = cell(row, first + n);
    line.netAmount = cell(row, WineNetAmount);
    return line;
}

WineExpense savedWineExpense(const WineExpenseRow& row)
{
    return {int(Val(row.slNo)), row.name, row.code, roundHalfAway(Val(row.amount))};
}

WineSheet savedWineSheet(const ShownWineSheet& sheet)
{
    WineSheet saved;
    for (const WineRow& row : sheet.rows)
        if (isItemLine(row)) saved.lines.append(savedWineLine(row));
    saved.expenses = rowsOf(sheet.expenses, savedWineExpense);
    return saved;
}

Failure computeWineGrid(ShownWineSheet& sheet, const WineRateSource& rates)
{
    // The Total row of an earlier run goes first; otherwise it would be computed as an item and
    // its sums counted twice.
    if (!sheet.rows.isEmpty() && !isItemLine(sheet.rows.last())) sheet.rows.removeLast();
    WineRow total;
    total[WineName] = QStringLiteral("Total");
    double sums[kWineColumns] = {};
    for (WineRow& line : sheet.rows) {
        for (int n = 0; n < 3; ++n) {
            // With opening 10, arrival 5 and departure 2 the total is 13; a sale of 4 leaves a
            // balance of 9, and at a rate of 150 the amount is 600.00.
            const double stock = cell(line, WineOpening1 + n) + cell(line, WineArrival1 + n) -
                                 cell(line, WineDeparture1 + n);
            line[WineTotal1 + n] = numberText(stock);
            line[WineBalance1 + n] = numberText(stock - cell(line, WineSale1 + n));
            // A rate other than 0 already in the cell is kept, so a stored rate survives later
            // changes of the changeable rate.
            if (cell(line, WineRate1 + n) == 0) {
                const Fetched<QString> rate = rates(line[WineItemCode], kRateColumns[n]);
                if (!rate.ok()) return rate.failure;
                line[WineRate1 + n] = rate.value();
            }
            line[WineAmount1 + n] = money(cell(line, WineSale1 + n) * cell(line, WineRate1 + n));
        }
        // Adds the amounts as read back from their cells, after money() has formatted them, so Net
        // Amt. agrees with the amounts the row shows.
        line[WineNetAmount] =
            money(cell(line, WineAmount1) + cell(line, WineAmount1 + 1) + cell(line, WineAmount1 + 2));
        for (int c = WineOpening1; c <= WineNetAmount; ++c) sums[c] += cell(line, c);
    }
    // The sums skip the rate columns, since adding rates has no meaning; those cells of the Total
    // row stay empty.
    for (int c = WineOpening1; c < WineRate1; ++c) total[c] = numberText(sums[c]);
    for (int c = WineAmount1; c <= WineNetAmount; ++c) total[c] = money(sums[c]);
    sheet.rows.append(total);
    double expenses = 0;
    for (const WineExpenseRow& e : sheet.expenses) expenses += Val(e.amount);
    sheet.expensesTotal = money(expenses);
    return {};
}

bool wineItemKeyAllowed(int row, int column)
{
    // The columns let through are 2 to 10 and 17 to 19; the rest are computed, looked up or fixed
    // by the item.
    if (row < kWineCaptionRows) return false;
    return (column >= WineOpening1 && column < WineTotal1) || (column >= WineSale1 && column < WineRate1);
}

}  // namespace trades
