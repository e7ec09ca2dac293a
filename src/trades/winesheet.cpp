#include "trades/winesheet.h"

#include "core/money.h"
#include "core/text.h"

namespace trades {

namespace {

const stock::RateColumn kRateColumns[3] = {stock::RateColumn::Rate1, stock::RateColumn::Rate2,
                                           stock::RateColumn::Rate3};

double cell(const WineLine& line, int column) { return Val(line[column]); }

}  // namespace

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

bool isItemLine(const WineLine& line) { return Val(line[WineItemCode]) > 0; }

Failure computeWineGrid(WineSheet& sheet, const WineRateSource& rates)
{
    if (!sheet.lines.isEmpty() && !isItemLine(sheet.lines.last())) sheet.lines.removeLast();
    WineLine total;
    total[WineName] = QStringLiteral("Total");
    double sums[kWineColumns] = {};
    for (WineLine& line : sheet.lines) {
        for (int n = 0; n < 3; ++n) {
            const double stock = cell(line, WineOpening1 + n) + cell(line, WineArrival1 + n) -
                                 cell(line, WineDeparture1 + n);
            line[WineTotal1 + n] = numberText(stock);
            line[WineBalance1 + n] = numberText(stock - cell(line, WineSale1 + n));
            if (cell(line, WineRate1 + n) == 0) {
                const Fetched<QString> rate = rates(line[WineItemCode], kRateColumns[n]);
                if (!rate.ok()) return rate.failure;
                line[WineRate1 + n] = rate.value();
            }
            line[WineAmount1 + n] = money(cell(line, WineSale1 + n) * cell(line, WineRate1 + n));
        }
        line[WineNetAmount] =
            money(cell(line, WineAmount1) + cell(line, WineAmount1 + 1) + cell(line, WineAmount1 + 2));
        for (int c = WineOpening1; c <= WineNetAmount; ++c) sums[c] += cell(line, c);
    }
    for (int c = WineOpening1; c < WineRate1; ++c) total[c] = numberText(sums[c]);
    for (int c = WineAmount1; c <= WineNetAmount; ++c) total[c] = money(sums[c]);
    sheet.lines.append(total);
    double expenses = 0;
    for (const WineExpense& e : sheet.expenses) expenses += Val(e.amount);
    sheet.expensesTotal = money(expenses);
    return {};
}

bool wineItemKeyAllowed(int row, int column)
{
    if (row < kWineCaptionRows) return false;
    return (column >= WineOpening1 && column < WineTotal1) || (column >= WineSale1 && column < WineRate1);
}

}  // namespace trades
