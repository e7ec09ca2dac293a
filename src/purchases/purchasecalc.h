#pragma once
// The amounts of a purchase line and the bill's totals. Pure: no SQL, no window. Each
// step writes its value rounded to two decimals and the next step reads that value, so
// the screen and the stored bill agree to the paisa.
#include "purchases/purchase.h"

#include <QVector>

namespace purchases {

// The total tax rate of a GST line: the tax split with cess charged on the tax.
double gstTaxPercent(double cgst, double sgst, double igst, double cess, bool fromOtherState);

// Rewrites an edited "Qty", "CP", "MRP" or "Amount" with two decimals.
void formatEditedNumber(PurchaseLine& line, PurchaseCol edited);

// "Amount" = CP x Qty (free goods are not charged) and "T. Qty" = Qty + Free Qty.
void computeAmount(PurchaseLine& line);

// When "Qty" falls below the quantity already sold, puts the sold quantity back and
// returns the message "Sold Qty is " with it ("Sold Qty is 0" for a new line), after
// "Qty cannot be negative" and a carriage return when the typed quantity is below 0;
// otherwise an empty text.
QString guardSoldQuantity(PurchaseLine& line);

// A rate typed into the tax split sets "TAX %" again from the split, so that the tax
// amount and the split amounts agree.
void retotalTaxPercent(PurchaseLine& line, bool fromOtherState);

// Discount, net amount, tax and the line total of one line.
void recomputeLine(PurchaseLine& line, PurchaseKind kind, bool fromOtherState);

// Every bill line again from its cells: amount, "T. Qty", then recomputeLine. Rows
// without an item are left as they are.
void recomputeBillLines(QVector<PurchaseLine>& lines, PurchaseKind kind, bool fromOtherState);

// The sum of "Net Tot. Amt" of the bill lines. A row without an item is not saved, so
// it adds nothing even when its cells still hold amounts.
double gridTotal(const QVector<PurchaseLine>& lines);

// The header's amount boxes, each rounded to the paisa; the window writes them "0.00".
struct BillTotals {
    double totalAmount = 0;       // "Total Amount:"
    double concessionAmount = 0;  // "Concession Amount:"
    double otherExpenses = 0;     // "Other Expenses:"
    double netAmount = 0;         // "Net Amount:"
};

// The bill's totals from the lines' total and the three boxes: a concession percent
// above 0 sets the concession amount, else the given amount stands.
BillTotals calculateTotal(double linesTotal, double concessionPercent, double concessionAmount, double otherExpenses);
// The same from the boxes' texts as typed.
BillTotals calculateTotal(double linesTotal, const QString& concessionPercent, const QString& concessionAmount,
                          const QString& otherExpenses);

}  // namespace purchases
