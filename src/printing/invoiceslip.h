#pragma once
// The sales invoice (crptSalesInvoice: the firm's headings and tax numbers, the bill's
// amounts and buyer over the user's bill rows) and the sales slip (crptSalesSlip: two
// copies of the date, the time, the bar code of slip and bill number, and the brand and
// model of the first line). Nothing here shows a message: the result says what to show.
#include "printing/billlayouts.h"
#include "printing/billreads.h"

namespace printing {

// The firm as the invoice prints it (the program-wide values by default).
struct InvoiceSettings {
    QString userCode;
    QString companyName, address1;
    QString cstNo, tin;
    static InvoiceSettings fromGlobals();
};

// The invoice's texts; without a bill only the headings and the tax numbers are set.
void fillSalesInvoice(reports::Report& report, const TextBill* bill, const InvoiceSettings& s);

// The slip's texts of both copies; without a bill only the brand and model, without a
// line only the date, time and bar code. `barCode` is the slip number in bar-code text.
void fillSalesSlip(reports::Report& report, const TextBill* bill, const QString& barCode, const SlipLine* line);

// The filled invoice of the sale whose Code is `code` (in use, in any working period):
// writes the user's bill rows for that sale first, so the invoice never shows another
// sale's lines. Ready also without a sale (the headings alone); Failed with the failure.
BillReport makeSalesInvoiceReport(const QSqlDatabase& db, qint64 code,
                                  const InvoiceSettings& s = InvoiceSettings::fromGlobals());

// The filled slip of the sale; a failed bar-code read is in `notices` and leaves the bill
// number alone in the bar code.
BillReport makeSalesSlipReport(const QSqlDatabase& db, qint64 code);

}  // namespace printing
