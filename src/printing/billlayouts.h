#pragma once
// The bill layouts filled for one stored sale bill: the two-copy bill with a tax summary
// and the amount in words (crptBillMainPreprintedWithDisc), the single-copy tax invoice
// with a GST summary (crptBillMainPreprintedSingleGstBottom), the short bill
// (crptBillVelmo) and the single-copy bill (crptBillMainPreprintedSingle).
// The rows are the user's report-105 rows read once, so a report keeps them when a
// later print rewrites them. Nothing here shows a message: the result says what to show.
#include "printing/billreads.h"
#include "printing/printfailure.h"
#include "printing/textbills.h"
#include "reports/engine/report.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace printing {

// The firm and the settings the layouts print (the program-wide ones by default): the
// text bills' own, and what only the layouts print. `tin` is the single-copy bill's GST
// number; `cstNo` the two-copy bill's GSTIN.
struct BillLayoutSettings : TextBillSettings {
    QString userCode;
    QString address3, pin, description, description2;
    QString webAddress;  // the short bill's contact line
    QString cstNo;
    bool useGST = true;
    bool flexPrinters = false;
    static BillLayoutSettings fromGlobals();
};

// The tax of the bill rows per rate (Col21), in numeric order of the rate.
struct TaxGroup {
    QString rate;
    double amountWithoutTax = 0;  // Col11 less Col9
    double tax = 0;               // Col9
};
QVector<TaxGroup> taxGroups(const reports::ReportTable& rows);
// "5% on 1000 = 50  12% on 500 = 60  "; noTax stays true when no group has tax.
QString taxSummary(const QVector<TaxGroup>& groups, bool* noTax);

// The two-copy bill's words: rupees, " And Paise ", paise, " Only".
QString billAmountInWords(double netAmount);

// Fill the layouts from the bill, its rows and the firm; the layouts' own texts stay
// wherever nothing is set.
void fillSaleBill(reports::Report& report, const TextBill& bill, const reports::ReportTable& rows,
                  const BillLayoutSettings& s);
void fillSaleBillSingleGstBottom(reports::Report& report, const TextBill& bill, const reports::ReportTable& rows,
                                 const BillLayoutSettings& s);
void fillSaleBillVelmo(reports::Report& report, const TextBill& bill, const reports::ReportTable& rows,
                       const BillLayoutSettings& s);
void fillSaleBillSingle(reports::Report& report, const TextBill& bill, const reports::ReportTable& rows,
                        const BillLayoutSettings& s);

enum class BillLayout { WithDiscount, SingleGstBottom, Velmo, Single };
// The design of a layout ("crptBillVelmo").
QString billLayoutDesign(BillLayout layout);

struct BillReport {
    enum class Status { Ready, NothingToPrint, Failed } status = Status::Failed;
    reports::Report report;
    Failure failure;
    QVector<Failure> notices;  // shown while the report still opens (a look-up that failed)
};

// The filled report of the bill whose Code is `code` (in use, in any working period),
// over the user's report-105 rows as they stand now.
BillReport makeBillReport(const QSqlDatabase& db, BillLayout layout, const QString& code,
                          const BillLayoutSettings& s = BillLayoutSettings::fromGlobals());

}  // namespace printing
