/*
 * Works a purchase line out from its cells and adds the lines up into the bill's totals.
 * computeAmount has to run before recomputeLine, because discount, net amount, tax and line total
 * all start from the stored amount; recomputeBillLines keeps that order for a whole grid.
 * gridTotal sums the finished line totals, and calculateTotal applies the concession and other
 * expenses to such a sum. The steps share nothing but the cells of the line, so a step run alone
 * builds on whatever the earlier cells hold.
 */
#include "purchases/purchasecalc.h"

#include "core/money.h"
#include "core/text.h"
#include "stock/prices.h"

namespace purchases {

namespace {

using N = CellNumber;

// Reads a cell's value as rounded, writes it back with two decimals.
void reformat(CellNumber& cell) { cell = N::fixed(cell.value); }

}  // namespace

double gstTaxPercent(double cgst, double sgst, double igst, double cess, bool fromOtherState)
{
    return stock::gstTaxPercent(fromOtherState ? igst : cgst + sgst, cess);
}

// The discount cells are absent here because recomputeLine rewrites them itself; a typed "Free
// Qty" keeps the form it was typed in.
void formatEditedNumber(PurchaseLine& line, PurchaseCol edited)
{
    switch (edited) {
    case PurchaseCol::Qty: reformat(line.qty); break;
    case PurchaseCol::CP: reformat(line.cp); break;
    case PurchaseCol::MRP: reformat(line.mrp); break;
    case PurchaseCol::Amount: reformat(line.amount); break;
    default: break;
    }
}

void computeAmount(PurchaseLine& line)
{
    line.amount = N::fixed(line.cp.value * line.qty.value);
    line.totalQty = N::plain(line.qty.value + line.freeQty.value);
}

QString guardSoldQuantity(PurchaseLine& line)
{
    // A quantity equal to the sold one passes. With 8 sold, typing 8 returns an empty text, while
    // typing 5 puts 8 back and returns "Sold Qty is 8".
    if (!(line.qty.value < line.soldQty.value)) return {};
    // Has to be read before the quantity is overwritten below, or the sign of the typed number is
    // lost.
    const bool negative = line.qty.value < 0;
    // An empty sold quantity (every new line) reads 0, and the message says so.
    const QString sold = line.soldQty.text().trimmed().isEmpty() ? QStringLiteral("0") : line.soldQty.text();
    line.qty = N::fromText(sold);
    const QString message = QStringLiteral("Sold Qty is ") + sold;
    return negative ? QStringLiteral("Qty cannot be negative\r") + message : message;
}

void retotalTaxPercent(PurchaseLine& line, bool fromOtherState)
{
    // Changes the rate alone; the tax amounts stay as they were until recomputeLine runs.
    line.taxPercent = N::fixed(gstTaxPercent(line.cgstPercent.value, line.sgstPercent.value, line.igstPercent.value,
                                             line.cessPercent.value, fromOtherState));
}

void recomputeLine(PurchaseLine& line, PurchaseKind kind, bool fromOtherState)
{
    line.discPercent = N::fixed(line.discPercent.value);
    // A percent above 0 overrides the discount amount: 10 on an amount of 200.00 gives 20.00 and a
    // net of 180.00. At 0 or below the amount in the cell stands, so emptying the percent keeps
    // the discount last worked out.
    if (line.discPercent.value > 0) line.discAmount = N::fixed(line.discPercent.value * line.amount.value / 100);
    else line.discAmount = N::fixed(line.discAmount.value);
    line.netAmount = N::fixed(line.amount.value - line.discAmount.value);
    const double net = line.netAmount.value;

    if (kind == PurchaseKind::Plain) {
        // A rate of 5 on a net of 180.00 gives a tax of 9.00 and a total of 189.00. The split
        // cells are not touched for this kind of bill.
        line.taxAmount = N::fixed(line.taxPercent.value > 0 ? line.taxPercent.value * net / 100 : 0);
        line.netTotal = N::fixed(line.taxAmount.value + net);
        return;
    }
    // A bill from another state carries IGST alone, one within the state CGST and SGST.
    const double cgst = fromOtherState ? 0 : line.cgstPercent.value;
    const double sgst = fromOtherState ? 0 : line.sgstPercent.value;
    const double igst = fromOtherState ? line.igstPercent.value : 0;
    const stock::GstAmounts tax =
        stock::gstAmounts(net, line.taxPercent.value, cgst, sgst, igst, line.cessPercent.value);
    line.taxAmount = N::fixed(tax.tax);
    line.cgstAmount = N::fixed(tax.cgst);
    line.sgstAmount = N::fixed(tax.sgst);
    line.igstAmount = N::fixed(tax.igst);
    line.cessAmount = N::fixed(tax.cess);
    // The tax amount alone is added, as the total of the tax; adding the split amounts as well
    // would count the tax twice.
    line.netTotal = N::fixed(line.taxAmount.value + net);
}

void recomputeBillLines(QVector<PurchaseLine>& lines, PurchaseKind kind, bool fromOtherState)
{
    for (PurchaseLine& line : lines) {
        if (!line.isBillLine()) continue;
        computeAmount(line);
        recomputeLine(line, kind, fromOtherState);
    }
}

// Sums the stored line totals without working them out again, so the lines must be up to date. The
// sum is not rounded here; calculateTotal does that.
double gridTotal(const QVector<PurchaseLine>& lines)
{
    double total = 0;
    for (const PurchaseLine& line : lines)
        if (line.isBillLine()) total += line.netTotal.value;
    return total;
}

BillTotals calculateTotal(double linesTotal, double concessionPercent, double concessionAmount, double otherExpenses)
{
    BillTotals t;
    // Rounded first, so that the concession is a percentage of the total shown. Lines of 1000 with
    // 5 percent and other expenses of 20 give a concession of 50.00 and a net of 970.00.
    const double total = roundHalfAway(linesTotal, 2);
    t.totalAmount = total;
    double concession = concessionAmount;
    if (concessionPercent > 0) concession = roundHalfAway(concessionPercent * total / 100, 2);
    t.concessionAmount = roundHalfAway(concession, 2);
    t.otherExpenses = roundHalfAway(otherExpenses, 2);
    t.netAmount = roundHalfAway(t.otherExpenses + total - t.concessionAmount, 2);
    return t;
}

BillTotals calculateTotal(double linesTotal, const QString& concessionPercent, const QString& concessionAmount,
                          const QString& otherExpenses)
{
    return calculateTotal(linesTotal, Val(concessionPercent), Val(concessionAmount), Val(otherExpenses));
}

}  // namespace purchases
