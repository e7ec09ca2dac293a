#pragma once
// The amounts of a purchase return line, the bound on its returned quantity and the
// return's totals. Pure: no SQL, no window. Each step writes its value rounded to two
// decimals and the next step reads that value.
#include "purchases/purchasecalc.h"
#include "purchases/purchasereturn.h"

#include <QVector>

namespace purchases {

// The quantity leaving stock: nothing while nothing is returned, else the returned and
// the free quantity; a row the user never gave a quantity moves no goods.
double returnTotalQty(double retQty, double freeQty);

// What the rows before and after `row` already return from its batch.
double takenByOtherRows(const QVector<ReturnLine>& lines, int row);

// "Ret. Qty" written with two decimals and held to what its batch still holds for this
// row ("Qty In Hand" less the other rows of the batch); a negative quantity is refused
// as 0. Empty when no batch was taken ("Qty In Hand" empty).
void boundReturnQty(QVector<ReturnLine>& lines, int row);

// "Amount" = Rate x Ret. Qty (free goods carry no amount), and "T. Qty".
void computeReturnAmount(ReturnLine& line);

// Discount, net amount, the tax split (cess on the CGST, SGST and IGST amounts) and the
// line total.
void recomputeReturnLine(ReturnLine& line);

// One committed cell edit of row `row`: the bound, the amount and the line again.
void afterReturnEdit(QVector<ReturnLine>& lines, int row, ReturnCol edited);

// Every line again from its cells before a save.
void recomputeReturnLines(QVector<ReturnLine>& lines);

// The sum of "Net Tot. Amt" of the rows that are lines.
double returnGridTotal(const QVector<ReturnLine>& lines);

// The header's totals from the lines (purchases::calculateTotal's rule).
void applyReturnTotals(ReturnHeader& header, const QVector<ReturnLine>& lines);

}  // namespace purchases
