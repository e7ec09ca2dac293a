/*
 * Shows one stored receipt in a viewer window for printing. printReceipt picks the single or
 * two-copy window from the receipt type setting, and SetData then loads that layout, fills it from
 * the database and passes it to the viewer. The window is shown once all of this has succeeded.
 * The two subclasses differ in the layout they give the base constructor and in their object name.
 * SetData reports a failure or an unknown code itself, so callers just get null.
 */
#include "accounts/ui/receiptprintwindow.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/childwindow.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/navigation.h"
#include "reports/ui/reportviewer.h"

#include <QVBoxLayout>

namespace {

const QString kProcedure = QStringLiteral("SetData");

// Reads the globals afresh at each print, so a changed company address or exhibition code reaches
// the next receipt.
accounts::ReceiptPrintContext printContext()
{
    accounts::ReceiptPrintContext ctx;
    ctx.exhibitionCode = g_strExhibitionCode;
    ctx.firm = {g_strCompanyName, g_strAddress1, g_strAddress2, g_strAddress3,
                g_strPhone1, g_strPhone2, g_strCompanyDescription2};
    ctx.hostel = g_blnUseAsHostelSoftware;
    return ctx;
}

}  // namespace

ReceiptPrintWindow::ReceiptPrintWindow(accounts::ReceiptLayout layout, QWidget* parent)
    : QWidget(parent), m_layout(layout)
{
    setWindowTitle(QStringLiteral("Receipt"));
    CRViewer91 = new reports::ReportViewer(this);
    CRViewer91->setObjectName(QStringLiteral("CRViewer91"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(CRViewer91);
    // The doubling follows the conversion: at 15 twips per pixel, 6585 and 5715 give 439 and 381,
    // so the window opens at 878 by 762.
    resize(twipsToPixels(6585) * 2, twipsToPixels(5715) * 2);
}

bool ReceiptPrintWindow::SetData(const QString& strReceiptCode)
{
    // The layout must be in Report before fillReceipt writes the stored values into that same
    // object.
    if (const Failure f = Report.load(accounts::receiptLayoutName(m_layout))) {
        showFailure(numberedFailure(0, f.description, kProcedure));
        return false;
    }
    const Fetched<accounts::ReceiptFilled> filled =
        accounts::fillReceipt(g_cnnMain, strReceiptCode, m_layout, printContext(), &Report);
    if (!filled.ok()) {
        showFailure(numberedFailure(db::kErrGeneral, filled.failure.description, kProcedure));
        return false;
    }
    if (filled.value() == accounts::ReceiptFilled::NotFound) {
        msgBox(QStringLiteral("Nothing to print"));
        return false;
    }
    QString error;
    // The number comes out of the filled text, so the title has to wait for the fill and still
    // precede showReport.
    Report.setTitle(QStringLiteral("Receipt ") + Report.text(QStringLiteral("ReceiptNoText")));
    if (!CRViewer91->showReport(Report, &error)) {
        showError(0, error, kProcedure);
        return false;
    }
    return true;
}

frmRptReceipt::frmRptReceipt(QWidget* parent) : ReceiptPrintWindow(accounts::ReceiptLayout::TwoCopies, parent)
{
    setObjectName(QStringLiteral("frmRptReceipt"));
}

frmRptReceiptSingle::frmRptReceiptSingle(QWidget* parent) : ReceiptPrintWindow(accounts::ReceiptLayout::Single, parent)
{
    setObjectName(QStringLiteral("frmRptReceiptSingle"));
}

ReceiptPrintWindow* printReceipt(const QString& receiptCode, QWidget* opener)
{
    if (receiptCode.trimmed().isEmpty()) return nullptr;
    ReceiptPrintWindow* w = nullptr;
    if (accounts::receiptLayoutFor(g_strReceiptType) == accounts::ReceiptLayout::Single)
        w = new frmRptReceiptSingle;
    else
        w = new frmRptReceipt;
    // The window was created without a parent, so a refused one is deleted here by hand.
    if (!w->SetData(receiptCode)) {
        delete w;
        return nullptr;
    }
    showChildWindow(w, opener);
    return w;
}
