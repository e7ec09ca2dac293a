#pragma once
// How a GST sale bill's Print prints, by the printing-type setting (compared exactly)
// and the firm: the receipt printer's text bill, the forty-column text bill, or one of
// the bill layouts in a viewer window.
#include "printing/billlayouts.h"

#include <QString>

namespace sales {

struct SalePrintChoice {
    enum class Way { ReceiptText, BillText, Layout } way = Way::Layout;
    bool guarded = false;  // at most one print per window in the guard period
    printing::BillLayout layout = printing::BillLayout::WithDiscount;  // Way::Layout
    int report() const;    // the text engine's report number of a text way
};

SalePrintChoice salePrintChoice(const QString& printingType, const QString& companyCode);

// The plain bill's Print: the receipt printer comes first for every firm; then the
// guarded text bill of the firms that take it; then "Single", "velmo" or the bill layout.
SalePrintChoice plainSalePrintChoice(const QString& printingType, const QString& companyCode);

}  // namespace sales
