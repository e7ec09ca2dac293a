#pragma once
// The bill on screen as a worksheet: "Purchase No. ", "Date : " and "Party " in A1 to A3,
// the captions of the shown columns in row 6 and one row per grid row below, the shown
// columns packed from column A. Quantities, prices, amounts and rates are numbers; codes,
// model and serial numbers and names stay text, so "0012" keeps its zeros.
#include "core/sheets/workbook.h"
#include "purchases/purchase.h"
#include "purchases/purchasecolumns.h"

namespace purchases {

// What the export copies from the window, taken at once so that nothing done in the
// window meanwhile changes what is written.
struct ExportSnapshot {
    QString number;     // "Inv. No."
    QDate date;         // "Date:"
    QString partyName;  // "Party Name"
    QVector<PurchaseLine> lines;
    PurchaseKind kind = PurchaseKind::GST;
    GridSettings settings;  // which optional columns are shown
};

sheets::Sheet purchaseSheet(const ExportSnapshot& bill);

}  // namespace purchases
