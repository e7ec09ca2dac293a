/*
 * Shows one loan receipt in a report viewer that takes up the whole window. The constructor only
 * builds the viewer; setForm loads the layout, fills it from the database and hands it over, so
 * the loan and receipt codes have to be set before that call.
 */
#include "loans/ui/loanreceiptprintwindow.h"

#include "core/ui/boxbehaviour.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/saveoutcome.h"
#include "loans/loanreceiptprint.h"
#include "reports/ui/reportviewer.h"

#include <QVBoxLayout>

using boxes::named;

namespace {

const QString kProcedure = QStringLiteral("setForm");

}  // namespace

frmRptLoanReceipt::frmRptLoanReceipt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRptLoanReceipt"));
    CRViewer91 = named(new reports::ReportViewer(this), "CRViewer91");
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(CRViewer91);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void frmRptLoanReceipt::setForm()
{
    if (m_blnFormSet) return;
    // The flag is set before the work starts, so a layout that fails to load is not tried again by
    // a later call.
    m_blnFormSet = true;
    if (const Failure f = Report.load(loans::kLoanReceiptLayout)) {
        showFailure(numberedFailure(0, f.description, kProcedure));
        return;
    }
    // The result goes straight to showFailure without a return, so the viewer is still given the
    // report after a failed fill.
    showFailure(loans::fillLoanReceipt(g_cnnMain, dblLoanCode, dblReceiptCode,
                                       {g_strBranchNameInHindi, g_strHindiFontName, g_strBranchName}, &Report));
    Report.setOrientation(reports::Orientation::Portrait);
    Report.setTitle(QStringLiteral("Loan Receipt"));
    QString error;
    if (!CRViewer91->showReport(Report, &error)) showError(0, error, kProcedure);
    setWindowTitle(QStringLiteral("Loan Receipt"));
    CRViewer91->fitToWidth();
}
