#pragma once
// What a bill window's Print does for a text bill: runs the engine and shows its
// outcome: the failure's error box, "Nothing to print", or, for report 111, the
// receipt file printed at once through a new, hidden text viewer.
#include "core/globals.h"
#include "printing/printreport.h"

#include <QPrinter>
#include <functional>

class QWidget;

namespace printing::ui {

PrintOutcome PrintReport(int report, const DocumentRef& document, const QSqlDatabase& db = g_cnnMain);

// The same for a bill that a procedure composes (printing::printBill): the bills of
// other areas' tables, shown as PrintReport shows its outcome.
PrintOutcome PrintBill(int report, const BillProcedure& bill, const QString& companyCode = g_strCompanyCode);

// How the receipt viewer's printer is set up before it prints (tests print to PDF);
// none: the system's default printer.
using PrinterSetup = std::function<void(QPrinter&)>;
void setReceiptPrinterSetup(PrinterSetup setup);

}  // namespace printing::ui
