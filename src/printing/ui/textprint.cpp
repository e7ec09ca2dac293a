#include "printing/ui/textprint.h"

#include "core/messages.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/showreport.h"

#include <QFile>
#include <QPushButton>
#include <memory>

namespace printing::ui {

namespace {

PrinterSetup& printerSetup()
{
    static PrinterSetup setup;
    return setup;
}

// Every receipt gets a viewer of its own, which the user never sees.
void printReceipt(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        showError(kErrPortAccess, file + QStringLiteral(": ") + in.errorString(), QStringLiteral("sendReportTo"));
        return;
    }
    auto viewer = std::make_unique<frmShowReport>();
    viewer->setReportText(QString::fromLatin1(in.readAll()));
    if (printerSetup()) printerSetup()(viewer->printer());
    viewer->print();
    viewer->cmdClose->click();
}

// The outcome as the window shows it: the failure's error box, "Nothing to print", or
// the receipt file printed.
PrintOutcome showOutcome(PrintOutcome outcome)
{
    switch (outcome.status) {
    case PrintStatus::Ignored: break;
    case PrintStatus::Failed:
        showFailure(outcome.failure);
        break;
    case PrintStatus::NothingToPrint: msgBox(kNothingToPrint); break;
    case PrintStatus::Printed:
        if (!outcome.file.isEmpty()) printReceipt(outcome.file);
        break;
    }
    return outcome;
}

}  // namespace

void setReceiptPrinterSetup(PrinterSetup setup) { printerSetup() = std::move(setup); }

PrintOutcome PrintReport(int report, const DocumentRef& document, const QSqlDatabase& db)
{
    return showOutcome(printing::PrintReport(report, document, db));
}

PrintOutcome PrintBill(int report, const BillProcedure& bill, const QString& companyCode)
{
    return showOutcome(printing::printBill(report, bill, companyCode));
}

}  // namespace printing::ui
