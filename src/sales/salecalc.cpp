/*
 * Computes a line's amounts from rate, quantity, discount and tax rates, then the bill's totals
 * from the lines' sum. The tax rates must be in the line first, through setTaxRates or, after a
 * typed split rate, retotalTaxPercent, because calculateLineAmounts only reads them. getGridTotal
 * then adds up the finished line totals for calculateTotal.
 */
#include "sales/salecalc.h"

#include "core/money.h"
#include "core/text.h"
#include "stock/prices.h"

#include <cmath>

namespace sales {

namespace {

double r2(double v) { return roundHalfAway(v, 2); }

}  // namespace

bool soldByArea(const SaleLine& line) { return Val(line.takenWidth) > 0 && Val(line.takenHeight) > 0; }

void calculateLineAmounts(SaleLine& line, bool compositeScheme)
{
    line.amount = r2(line.rate * line.qty);
    // By area the amount is written as the plain product, not cut to two decimals.
    if (soldByArea(line)) line.amount = roundHalfAway(line.amount * Val(line.takenWidth) * Val(line.takenHeight), 10);
    // Free quantity counts here but not in the amount, which uses the charged quantity alone.
    line.totalQty = roundHalfAway(line.qty + line.freeQty, 10);
    line.discountPercent = r2(line.discountPercent);
    // A percent above 0 overwrites a typed discount amount. For 3 at 99.99 the amount is 299.97,
    // 10 % gives 29.997, stored as 30.00, and the net is 269.97.
    line.discountAmount = line.discountPercent > 0 ? r2(line.discountPercent * line.amount / 100) : r2(line.discountAmount);
    line.netAmount = r2(line.amount - line.discountAmount);
    const double net = line.netAmount;
    const stock::GstAmounts tax =
        compositeScheme ? stock::GstAmounts{}
                        : stock::gstAmounts(net, line.taxPercent, line.cgstPercent, line.sgstPercent, line.igstPercent,
                                            line.cessPercent);
    line.taxAmount = tax.tax;
    line.cgstAmount = tax.cgst;
    line.sgstAmount = tax.sgst;
    line.igstAmount = tax.igst;
    line.cessAmount = tax.cess;
    line.netTotal = r2(line.taxAmount + net);
}

void setTaxRates(SaleLine& line, double cgst, double sgst, double igst, double cess, bool outsideState)
{
    // The rates that do not apply are set to 0, so a line that changes between the two kinds of
    // sale keeps no old split.
    line.taxPercent = stock::gstTaxPercent(outsideState ? igst : cgst + sgst, cess);
    line.cgstPercent = outsideState ? 0 : gstPercent(cgst);
    line.sgstPercent = outsideState ? 0 : gstPercent(sgst);
    line.igstPercent = outsideState ? gstPercent(igst) : 0;
    line.cessPercent = gstPercent(cess);
}

void retotalTaxPercent(SaleLine& line)
{
    line.taxPercent = stock::gstTaxPercent(line.cgstPercent + line.sgstPercent + line.igstPercent, line.cessPercent);
}

double getGridTotal(const QVector<SaleLine>& lines)
{
    double total = 0;
    for (const SaleLine& line : lines)
        if (line.itemKey > 0) total += line.netTotal;
    return total;
}

SaleTotals calculateTotal(double gridTotal, const QString& concessionPercent, const QString& concessionAmount,
                          const QString& roundOff, RoundOff rule)
{
    return calculateTotal(gridTotal, Val(concessionPercent), Val(concessionAmount), Val(roundOff), rule);
}

SaleTotals calculateTotal(double gridTotal, double concessionPercent, double concessionAmount, double roundOff,
                          RoundOff rule)
{
    SaleTotals t;
    const double total = r2(gridTotal);
    t.totalAmount = total;
    double concession = concessionAmount;
    if (concessionPercent > 0) concession = concessionPercent * total / 100;
    concession = r2(concession);
    t.concessionAmount = concession;
    double net = r2(total - concession);
    if (rule == RoundOff::Off) {
        t.roundOff = r2(roundOff);
        t.netAmount = net;
        return t;
    }
    // Truncation drops the paise toward zero, as cutting the text at its point does.
    const double whole = rule == RoundOff::Truncating && total > 200 ? std::trunc(net) : roundHalfAway(net, 0);
    // For a total and net of 249.60, Truncating gives 249 and a round-off of -0.60, Nearest gives
    // 250 and 0.40.
    const double difference = r2(whole - net);
    t.roundOff = difference;
    t.netAmount = r2(net + difference);
    return t;
}

}  // namespace sales
