#pragma once
// The three text bills, each a bill procedure of the text print engine: it finds the
// bill, marks the job as having data and prints every line through PrintLine. A read
// failure comes back under the procedure's name; the engine then prints nothing.
#include "printing/billreads.h"
#include "printing/printfailure.h"
#include "printing/printjob.h"

#include <QSqlDatabase>
#include <QString>

namespace printing {

// What the bills print of the firm and of the settings (program-wide values).
struct TextBillSettings {
    QString companyCode;
    QString companyName, address1, address2, tin, phone1, phone2;
    bool compositeScheme = false;   // g_blnIsUnderCompositeScheme
    bool useMembersInSale = false;  // g_blnUseMembersInSale: members' details stay off the bill
    QString clientIdCaption;        // g_strClientIDCaption
    QString jurisdictionTown;       // g_strJurisdictionTown
};

TextBillSettings currentTextBillSettings();

// The procedure names their failures carry.
inline const QString kReportSaleBill = QStringLiteral("ReportSaleBill");
inline const QString kReportSaleBillUSB = QStringLiteral("ReportSaleBill_USB");

// Forty columns (report 107).
Failure ReportSaleBill(const QSqlDatabase& db, const QString& code, const TextBillSettings& s, PrintJob& job);
// Thirty-four columns with a VAT summary (report 111 without GST).
Failure ReportSaleBill_USB(const QSqlDatabase& db, const QString& code, const TextBillSettings& s, PrintJob& job);
// Thirty-four columns with group lines and a GST summary table (report 111 with GST).
Failure ReportSaleBillGST_USB(const QSqlDatabase& db, const QString& code, const TextBillSettings& s, PrintJob& job);

// The bills' lines from a loaded bill (the procedures above, after their read).
void printSaleBill(const TextBill& bill, const TextBillSettings& s, PrintJob& job);
void printReceiptBill(const TextBill& bill, const TextBillSettings& s, PrintJob& job);
void printReceiptBillGST(const TextBill& bill, const TextBillSettings& s, PrintJob& job);

}  // namespace printing
