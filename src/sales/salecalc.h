#pragma once
// The arithmetic of the GST sale bill: one line's amounts and GST split, the bill's
// totals and round-off, and the batch allocation of an item's lines. Pure: no SQL, no
// window. Each step rounds what it writes to two decimals and the next step reads that
// rounded value, so the screen, the print and the stored bill agree to the paisa.
#include "sales/salebill.h"

#include <QString>
#include <QVector>

namespace sales {

// Amount, T. Qty, Disc. Amt, Net Amt., the tax amounts and Net Tot. Amt of one line.
// TAX Amt is the sum of the rounded CGST, SGST, IGST and cess amounts (stock::gstAmounts).
// Under the composite scheme, or with a TAX % of 0, the line carries no tax amounts.
void calculateLineAmounts(SaleLine& line, bool compositeScheme);

// Whether the line is sold by area: both a taken width and a taken height above 0.
bool soldByArea(const SaleLine& line);

// Puts an item's GST rates into the line: CGST and SGST within the state, IGST alone
// for a sale outside it, the cess in both, and TAX % as the whole rate with the cess.
// Each rate keeps three decimals (gstPercent).
void setTaxRates(SaleLine& line, double cgst, double sgst, double igst, double cess, bool outsideState);

// A rate typed into the split sets TAX % again from CGST + SGST + IGST and the cess, so
// that TAX Amt and the split amounts agree.
void retotalTaxPercent(SaleLine& line);

// The sum of the lines' Net Tot. Amt. A row without an item is not saved, so it adds
// nothing even while its cells still hold amounts.
double getGridTotal(const QVector<SaleLine>& lines);

// The header's amount boxes, each rounded to the paisa; the window writes them "0.00".
struct SaleTotals {
    double totalAmount = 0;       // txtFields(3)
    double concessionAmount = 0;  // txtFields(5)
    double roundOff = 0;          // txtFields(13)
    double netAmount = 0;         // txtFields(6)
    bool operator==(const SaleTotals&) const = default;
};

// How the net amount is rounded to whole rupees.
enum class RoundOff {
    Off,         // the typed round-off stays, reformatted, and is not added
    Nearest,     // to the nearest rupee, halves up
    Truncating,  // above a total of 200 the paise are dropped; at 200 or less as Nearest
};

// The bill's totals from the lines' total and the typed boxes: a concession percent
// above 0 sets the concession amount, else the typed amount stands.
SaleTotals calculateTotal(double gridTotal, const QString& concessionPercent, const QString& concessionAmount,
                          const QString& roundOff, RoundOff rule);
// The same from the boxes' numbers.
SaleTotals calculateTotal(double gridTotal, double concessionPercent, double concessionAmount, double roundOff,
                          RoundOff rule);

}  // namespace sales
