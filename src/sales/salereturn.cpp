/*
 * Works out a sale return from line to header: the quantity is capped, the line's amounts follow
 * from it, and the header is summed from the lines' net totals, so the steps must run in that
 * order.
 */
#include "sales/salereturn.h"

#include "core/money.h"
#include "core/text.h"
#include "sales/salecalc.h"

#include <algorithm>

namespace sales {

void calculateLine(SaleReturnLine& line)
{
    // A return takes the sold line's rates back as they were charged; the composite
    // scheme already left them at 0.
    calculateLineAmounts(line, false);
}

void capReturnQty(SaleReturnLine& line)
{
    // An empty Sale Qty allows 0. The negative test comes last, so it also catches a negative Sale
    // Qty just taken over as the cap.
    const double allowed = line.saleQty.value_or(0);
    if (line.qty > allowed) line.qty = allowed;
    if (line.qty < 0) line.qty = 0;
}

double getGridTotal(const QVector<SaleReturnLine>& lines)
{
    double total = 0;
    for (const SaleReturnLine& l : lines)
        if (l.itemKey > 0) total += l.netTotal;
    return total;
}

void calculateTotal(SaleReturn& r)
{
    // Other expenses travel in the round-off argument and come back in t.roundOff.
    const SaleTotals t = sales::calculateTotal(getGridTotal(r.lines), r.concessionPercent.value_or(0),
                                               r.concessionAmount, r.otherExpenses, RoundOff::Off);
    r.totalAmount = t.totalAmount;
    r.concessionAmount = t.concessionAmount;
    r.otherExpenses = t.roundOff;
    r.netAmount = roundHalfAway(t.roundOff + t.netAmount, 2);
}

QVector<double> handOutReturned(const QVector<double>& sold, double returned)
{
    QVector<double> left;
    double rest = returned;
    for (int i = 0; i < sold.size(); ++i) {
        const bool last = i == sold.size() - 1;
        // Sold 5 and 3 with 6 returned leaves 0 and 2; with 10 returned the last line goes to -2,
        // which keeps the sum right. The inner max keeps clamp's upper bound from falling below
        // its lower one.
        const double taken = last ? rest : std::clamp(rest, 0.0, std::max(sold[i], 0.0));
        rest -= taken;
        left.push_back(roundHalfAway(sold[i] - taken, 6));
    }
    return left;
}

}  // namespace sales
