/*
 * Runs a text print in three nested steps. PrintReport picks the bill procedure and its settings,
 * printBill gives a fresh job its page length and device and looks up the port, and sendReportTo
 * composes, ends and writes the bill. The bill procedure answers through the failure it returns
 * and through the job, where it leaves its lines and the flag that a bill was found.
 */
#include "printing/printreport.h"

#include "core/companyoptions.h"
#include "core/globals.h"
#include "core/paths.h"
#include "printing/textbills.h"

#include <QDir>

namespace printing {

namespace {

const QString kSendReportTo = QStringLiteral("sendReportTo");

constexpr int kPageLength = 35;

PrintOutcome failed(const Failure& f) { return {PrintStatus::Failed, f, QString()}; }

}  // namespace

PrintOutcome sendReportTo(PrintJob& job, int device, const QString& folder, const QString& fileName, int report,
                          const BillProcedure& bill, const TextPort& port, const QString& companyCode)
{
    // Must be set before the bill is composed, because PrintLine and EjectPage look at it to
    // decide whether pages are ended. The width and rule from MakePageHeader are needed by then
    // too.
    job.printToPort = device == kDevicePrinter;
    job.reportHasData = false;
    job.clearLines();
    job.MakePageHeader(report);
    const QString file = device == kDeviceScreen ? QDir(folder).filePath(fileName) : QString();

    const Failure billFailure = bill(job);
    if (billFailure || !job.reportHasData) {
        // Lines composed before a failure are dropped here, so none of them is written. The bill's
        // own failure is reported ahead of a failure to empty the file.
        job.clearLines();
        // The receipt file holds the last bill printed, or nothing.
        const Failure emptied = device == kDeviceScreen ? writeFile(file, QByteArray(), kSendReportTo) : Failure{};
        if (billFailure) return failed(billFailure);
        if (emptied) return failed(emptied);
        return {PrintStatus::NothingToPrint, {}, QString()};
    }
    if (companyOption(CompanyOption::TextBillEndsWithEmptyLines, companyCode))
        for (int i = 0; i < 8; ++i) job.writeLine(QString());
    else
        job.EjectPage();

    const QByteArray bytes = printerBytes(job.lines());
    if (device == kDevicePrinter) {
        if (const Failure f = sendToPort(port, bytes, kSendReportTo)) return failed(f);
        return {PrintStatus::Printed, {}, QString()};
    }
    if (const Failure f = writeFile(file, bytes, kSendReportTo)) return failed(f);
    return {PrintStatus::Printed, {}, file};
}

PrintOutcome printBill(int report, const BillProcedure& bill, const QString& companyCode)
{
    PrintJob job;
    job.lineCount = 0;
    if (report == kReportTextBill) {
        job.pageLength = kPageLength;
        job.printDevice = kDevicePrinter;
    } else if (report == kReportReceiptBill) {
        // Reaching this length does not break up the receipt, as EjectPage returns at once when
        // the job does not print to the port.
        job.pageLength = kPageLength;
        job.printDevice = kDeviceScreen;
    } else {
        return {};
    }

    TextPort port;
    // The port is looked up first, so a machine without one fails before the bill is read.
    if (report == kReportTextBill) {
        const Fetched<TextPort> machinePort = textPrinterPort();
        if (!machinePort.ok()) return failed({kErrPortAccess, machinePort.failure.description, kSendReportTo});
        port = machinePort.value();
    }
    return sendReportTo(job, job.printDevice, programFolder(), kReceiptFileName, report, bill, port, companyCode);
}

PrintOutcome PrintReport(int report, const DocumentRef& document, const QSqlDatabase& db)
{
    if (report != kReportTextBill && report != kReportReceiptBill) return {};
    const TextBillSettings settings = currentTextBillSettings();
    // Only a sale bill's Code names a SalesMain row; a return or agent bill prints nothing.
    const QString code = document.kind == DocumentKind::SaleBill ? document.code : QString();
    // The procedures capture local variables by reference, which holds because printBill calls
    // them before this function returns.
    BillProcedure bill;
    if (report == kReportTextBill)
        bill = [&](PrintJob& j) { return ReportSaleBill(db, code, settings, j); };
    else if (g_blnUseGST)
        bill = [&](PrintJob& j) { return ReportSaleBillGST_USB(db, code, settings, j); };
    else
        bill = [&](PrintJob& j) { return ReportSaleBill_USB(db, code, settings, j); };
    return printBill(report, bill, settings.companyCode);
}

}  // namespace printing
