#pragma once
// The text print engine's entry: PrintReport composes the bill of a document whole in
// memory and only then writes it, so an error never leaves half a bill on the printer.
// Report 107 goes to the text printer port (forty columns, 35-line forms), report 111
// into SaleBill.txt of the program folder (thirty-four columns, one page), which the
// window then prints through the text viewer. Other report numbers do nothing.
// Nothing here shows a message: the outcome says what the window shows.
#include "printing/printfailure.h"
#include "printing/printjob.h"
#include "printing/textport.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace printing {

// The document a bill window prints: which table its Code belongs to and the Code.
enum class DocumentKind { SaleBill, SaleReturn, AgentBill };
struct DocumentRef {
    DocumentKind kind = DocumentKind::SaleBill;
    QString code;
};

enum class PrintStatus {
    Ignored,         // a report number the engine does not print: nothing at all happened
    Printed,         // the bill went out (report 111: into `file`, to be printed now)
    NothingToPrint,  // no bill under the code: the window says "Nothing to print"
    Failed,          // `failure` says what; nothing was printed
};

struct PrintOutcome {
    PrintStatus status = PrintStatus::Ignored;
    Failure failure;
    QString file;  // report 111: the receipt file to print
};

inline const QString kNothingToPrint = QStringLiteral("Nothing to print");
inline const QString kReceiptFileName = QStringLiteral("SaleBill.txt");

// A bill procedure: prints one bill into the job (setting reportHasData when it found
// the bill) or returns its failure.
using BillProcedure = std::function<Failure(PrintJob&)>;

// Composes the bill, ends it (8 empty lines for the firms that take them, else the
// form filled) and writes it: device 2 to the port, device 1 into folder + fileName.
PrintOutcome sendReportTo(PrintJob& job, int device, const QString& folder, const QString& fileName, int report,
                          const BillProcedure& bill, const TextPort& port, const QString& companyCode);

// Prints the bill a procedure composes as report 107 (to this machine's text printer
// port) or 111 (into SaleBill.txt of the program folder), ended as the firm of
// `companyCode` ends its bills; other report numbers do nothing. The bills of other
// areas' tables (the agent bills) come this way.
PrintOutcome printBill(int report, const BillProcedure& bill, const QString& companyCode);

// Prints the document as report 107 or 111 on the data file, with the program-wide
// settings and this machine's text printer port.
PrintOutcome PrintReport(int report, const DocumentRef& document, const QSqlDatabase& db);

}  // namespace printing
