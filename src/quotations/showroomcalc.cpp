/*
 * Does the arithmetic of the showroom quotation, for a single line and for the totals, and fills
 * or clears the grid cells that belong together. The calculation works on optional numbers, and
 * thin wrappers turn the texts of cells and boxes into numbers and back. Each step is rounded to
 * two decimals before the next one uses it, so the figures shown add up. Line totals feed
 * getGridTotal, whose sum is the starting point of the totals.
 */
#include "quotations/showroomcalc.h"

#include "core/money.h"
#include "core/text.h"

#include <utility>

namespace quotations {

namespace {

using C = ShowroomCol;

double paise(double v) { return roundHalfAway(v, 2); }

// A number that is none counts as 0.
double n(const std::optional<double>& v) { return v.value_or(0); }

// Where each amount box lives in the stored amounts.
constexpr std::pair<QString ShowroomAmountTexts::*, std::optional<double> ShowroomAmounts::*> kAmountBoxes[] = {
    {&ShowroomAmountTexts::total, &ShowroomAmounts::total},
    {&ShowroomAmountTexts::concessionPercent, &ShowroomAmounts::concessionPercent},
    {&ShowroomAmountTexts::concessionAmount, &ShowroomAmounts::concessionAmount},
    {&ShowroomAmountTexts::vatPercent, &ShowroomAmounts::vatPercent},
    {&ShowroomAmountTexts::vatAmount, &ShowroomAmounts::vatAmount},
    {&ShowroomAmountTexts::roundOff, &ShowroomAmounts::roundOff},
    {&ShowroomAmountTexts::netAmount, &ShowroomAmounts::netAmount},
};

}  // namespace

void workOutLine(ShowroomLine& line)
{
    // Free pieces count in the total quantity but not in the amount. Rate 99.99 for 3 pieces gives
    // 299.97; 10 percent off is 30.00, leaving 269.97; VAT at 5 percent is 13.50, and the line
    // comes to 283.47.
    const double amount = paise(n(line.rate) * n(line.qty));
    line.amount = amount;
    line.totalQty = n(line.qty) + n(line.freeQty);
    // The percent counts as its cell shows it, to two decimals.
    const double percent = paise(n(line.discountPercent));
    line.discountPercent = percent;
    // A discount typed as an amount stands while the percent is 0.
    const double discount = percent > 0 ? paise(percent * amount / 100) : paise(n(line.discountAmount));
    // A percent above 0 replaces whatever amount was typed.
    line.discountAmount = discount;
    const double net = paise(amount - discount);
    line.netAmount = net;
    // For a line the VAT comes from the percent alone; with no percent an earlier VAT amount is
    // reset to 0.
    const double vat = n(line.vatPercent) > 0 ? paise(n(line.vatPercent) * net / 100) : 0.0;
    line.vatAmount = vat;
    line.netTotal = paise(net + vat);
}

void calculateRow(ShowroomRow& row)
{
    // Goes from texts to numbers and back. Quantity, rate and VAT percent are only read; their
    // cells keep the text they had.
    ShowroomLine line = savedShowroomLine(row);
    workOutLine(line);
    row[C::Amount] = money(n(line.amount));
    row[C::TotalQty] = numberText(n(line.totalQty));
    row[C::DiscountPercent] = money(n(line.discountPercent));
    row[C::DiscountAmount] = money(n(line.discountAmount));
    row[C::NetAmount] = money(n(line.netAmount));
    row[C::VATAmount] = money(n(line.vatAmount));
    row[C::NetTotal] = money(n(line.netTotal));
}

void formatEditedCell(ShowroomRow& row, ShowroomCol col)
{
    if (col == C::Qty || col == C::Rate) row[col] = money(Val(row[col]));
    // Done whichever cell was edited, so an empty discount percent gets a number too.
    row[C::DiscountPercent] = money(Val(row[C::DiscountPercent]));
}

double getGridTotal(const QVector<ShowroomRow>& rows)
{
    double total = 0;
    // Sums the cells as they are shown, so a row must have been calculated before it counts with
    // its current figures.
    for (const ShowroomRow& r : rows) total += Val(r[C::NetTotal]);
    return total;
}

void workOutTotals(double gridTotal, ShowroomAmounts& a, bool roundOff)
{
    // Each amount counts as its box shows it, to the paisa.
    const double total = paise(gridTotal);
    a.total = total;
    // A concession typed as an amount stands while the percent is 0; so does the VAT.
    const double concession =
        paise(n(a.concessionPercent) > 0 ? total * n(a.concessionPercent) / 100 : n(a.concessionAmount));
    a.concessionAmount = concession;
    // VAT is taken on what is left after the concession: 1000 less 100 at 5 percent gives 45, not
    // 50.
    const double vat = paise(n(a.vatPercent) > 0 ? (total - concession) * n(a.vatPercent) / 100 : n(a.vatAmount));
    a.vatAmount = vat;
    double round = paise(n(a.roundOff));
    if (roundOff) {
        // Up to the next whole rupee: the difference, 0.00 to 0.99, is the round-off.
        const double net = paise(total - concession + vat);
        // The difference to the nearest rupee is negative when the net was rounded down, and
        // adding 1 then leads to the rupee above. A net of 1000.30 gives -0.30 and so 0.70;
        // 1000.60 gives 0.40 directly; a whole net gives 0.
        round = paise(roundHalfAway(net, 0) - net);
        if (round < 0) round = paise(round + 1);
    }
    // When rounding is not asked for, this is the round-off already in the amounts, and it still
    // counts in the net amount.
    a.roundOff = round;
    a.netAmount = paise(round + total - concession + vat);
}

ShowroomAmountTexts calcTotals(double gridTotal, const ShowroomAmountTexts& boxes, bool roundOff)
{
    ShowroomAmounts a = savedShowroomAmounts(boxes);
    workOutTotals(gridTotal, a, roundOff);
    ShowroomAmountTexts shown;
    for (const auto& [text, amount] : kAmountBoxes) shown.*text = money(n(a.*amount));
    // The percents go back exactly as typed; the other boxes show the calculated amounts.
    shown.concessionPercent = boxes.concessionPercent;
    shown.vatPercent = boxes.vatPercent;
    return shown;
}

ShowroomAmountTexts shownShowroomAmounts(const ShowroomAmounts& a)
{
    ShowroomAmountTexts texts;
    // An amount that has no value is passed on as such, whereas calcTotals shows it as 0.
    for (const auto& [text, amount] : kAmountBoxes) texts.*text = storedShowroomNumber(a.*amount);
    return texts;
}

ShowroomAmounts savedShowroomAmounts(const ShowroomAmountTexts& boxes)
{
    ShowroomAmounts a;
    // Every amount gets a value here, so after this step an empty box can no longer be told from
    // one without an amount.
    for (const auto& [text, amount] : kAmountBoxes) a.*amount = Val(boxes.*text);
    return a;
}

void fillFromItem(ShowroomRow& row, const ShowroomItem& item, ItemFill how)
{
    // Fills in the item's own data only; amount, discount and totals keep their old texts until
    // calculateRow is run on the row.
    row[C::ItemKey] = item.key;
    const bool typed = how == ItemFill::TypedCode;
    if (how == ItemFill::ModelList) row[C::ModelNo] = item.modelNo;
    row[C::Description] = typed || how == ItemFill::ModelList
                               ? item.name
                               : item.name + QStringLiteral(" - ") + item.specification;
    row[C::ItemCode] = item.itemCode;
    // A typed code brings its own brand and category along. With the other ways of filling, a
    // brand or category already in the row stays, and only a blank one is taken from the item.
    if (typed || row[C::BrandCode].trimmed().isEmpty()) {
        row[C::BrandCode] = item.brandCode;
        row[C::Brand] = item.brandName;
    }
    if (typed || row[C::CategoryCode].trimmed().isEmpty()) {
        row[C::CategoryCode] = item.categoryCode;
        row[C::Category] = item.categoryName;
    }
    row[C::ModelNo] = item.modelNo;
    row[C::Unit] = item.unit;
    row[C::Rate] = money(Val(item.price));
    row[C::VATPercent] = money(Val(item.vat));
    // Picking from the model list keeps the quantity already in the row; the other ways start
    // again at one piece.
    if (how != ItemFill::ModelList) row[C::Qty] = QStringLiteral("1.00");
}

void deleteCell(ShowroomRow& row, ShowroomCol col)
{
    row[col].clear();
    // These cells show the name of something whose code or key sits in another cell. Both must go
    // together, or the row would still be saved or filled by a code nobody sees.
    switch (col) {
    case C::Area: row[C::AreaCode].clear(); break;
    case C::Brand: row[C::BrandCode].clear(); break;
    case C::Category: row[C::CategoryCode].clear(); break;
    case C::Description: row[C::ItemKey].clear(); break;
    default: break;
    }
}

void takeDescription(ShowroomRow& row, const QString& text)
{
    // Adds to the description on each call, while TakenDescription keeps just the latest text:
    // "Tap" with "chrome" becomes "Tap : chrome".
    row[C::Description] += QStringLiteral(" : ") + text;
    row[C::TakenDescription] = text;
}

QVector<qint64> carriedAreas(const QVector<ShowroomLine>& storedLines)
{
    QVector<qint64> areas;
    qint64 carried = 0;
    for (const ShowroomLine& l : storedLines) {
        // A line without an area code takes that of the nearest line above that has one: "4", "",
        // "7", "" give 4, 4, 7, 7. Lines before the first code get 0, and the result has one entry
        // for each stored line.
        if (Val(l.areaCode.trimmed()) > 0) carried = qint64(Val(l.areaCode));
        areas << carried;
    }
    return areas;
}

}  // namespace quotations
