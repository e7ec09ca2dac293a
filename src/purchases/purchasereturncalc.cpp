/*
 * Turns an edited return line into finished figures, in place: the returned quantity is capped
 * first, the amount and total quantity follow, then discount, net, tax and line total.
 * afterReturnEdit runs this chain for one cell edit, recomputeReturnLines runs it without the cap
 * over a whole return, and applyReturnTotals folds the results into the header. The header totals
 * are therefore right only once the lines have been recomputed.
 */
#include "purchases/purchasereturncalc.h"

#include "core/money.h"
#include "stock/prices.h"

namespace purchases {

namespace {

CellNumber amountOf(double v) { return CellNumber::fixed(v); }

}  // namespace

double returnTotalQty(double retQty, double freeQty) { return retQty == 0 ? 0 : retQty + freeQty; }

double takenByOtherRows(const QVector<ReturnLine>& lines, int row)
{
    double taken = 0;
    const ReturnLine& line = lines.at(row);
    // Negative quantities count as 0, so a row below zero cannot widen the room left for this one.
    for (int i = 0; i < lines.size(); ++i)
        if (i != row && lines.at(i).sameBatch(line)) taken += std::max(0.0, lines.at(i).retQty.value);
    return taken;
}

void boundReturnQty(QVector<ReturnLine>& lines, int row)
{
    ReturnLine& l = lines[row];
    l.retQty = amountOf(std::max(0.0, l.retQty.value));
    if (l.retQty.value == 0) return;
    if (l.qtyInHand.isEmpty()) {
        l.retQty = {};
        return;
    }
    // With 10 in hand and 7 returned by another row of the batch, 3 are left, so a typed 5 becomes
    // 3.00.
    const double room = std::max(0.0, l.qtyInHand.value - takenByOtherRows(lines, row));
    if (l.retQty.value > room) l.retQty = amountOf(room);
}

void computeReturnAmount(ReturnLine& l)
{
    l.amount = amountOf(l.rate.value * l.retQty.value);
    l.totalQty = CellNumber::plain(returnTotalQty(l.retQty.value, l.freeQty.value));
}

void recomputeReturnLine(ReturnLine& l)
{
    l.discPercent = amountOf(l.discPercent.value);
    // A percent above 0 replaces the stored discount amount; at 0 the amount already in the cell
    // stands. 10 % of 250.00 gives 25.00.
    l.discAmount = amountOf(l.discPercent.value > 0 ? l.discPercent.value * l.amount.value / 100 : l.discAmount.value);
    l.netAmount = amountOf(l.amount.value - l.discAmount.value);
    const double net = l.netAmount.value;
    // Cess is charged on the whole tax, so an inter-state line keeps its cess.
    const stock::GstAmounts tax = stock::gstAmounts(net, l.taxPercent.value, l.cgstPercent.value, l.sgstPercent.value,
                                                    l.igstPercent.value, l.cessPercent.value);
    l.taxAmount = amountOf(tax.tax);
    l.cgstAmount = amountOf(tax.cgst);
    l.sgstAmount = amountOf(tax.sgst);
    l.igstAmount = amountOf(tax.igst);
    l.cessAmount = amountOf(tax.cess);
    l.netTotal = amountOf(l.taxAmount.value + l.netAmount.value);
}

void afterReturnEdit(QVector<ReturnLine>& lines, int row, ReturnCol edited)
{
    if (row < 0 || row >= lines.size()) return;
    if (edited == ReturnCol::RetQty) boundReturnQty(lines, row);
    ReturnLine& l = lines[row];
    // Edits of other columns leave the stored amount alone, but discount, net and tax are worked
    // out again after each edit.
    if (edited == ReturnCol::RetQty || edited == ReturnCol::FreeQty || edited == ReturnCol::Rate)
        computeReturnAmount(l);
    recomputeReturnLine(l);
}

void recomputeReturnLines(QVector<ReturnLine>& lines)
{
    for (ReturnLine& l : lines) {
        if (!l.isReturnLine()) continue;
        computeReturnAmount(l);
        recomputeReturnLine(l);
    }
}

double returnGridTotal(const QVector<ReturnLine>& lines)
{
    double total = 0;
    for (const ReturnLine& l : lines)
        if (l.isReturnLine()) total += l.netTotal.value;
    return total;
}

void applyReturnTotals(ReturnHeader& h, const QVector<ReturnLine>& lines)
{
    const BillTotals t = calculateTotal(returnGridTotal(lines), h.concessionPercent, h.concessionAmount, h.otherExpenses);
    h.totalAmount = t.totalAmount;
    h.concessionAmount = t.concessionAmount;
    h.otherExpenses = t.otherExpenses;
    h.netAmount = t.netAmount;
}

}  // namespace purchases
