#include "loans/ui/loanaccountprintwindow.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/childwindow.h"
#include "core/ui/saveoutcome.h"
#include "loans/loanaccountprint.h"
#include "loans/loanreports.h"
#include "loans/recoveryprint.h"
#include "reports/ui/reportviewer.h"

#include <QVBoxLayout>

using namespace loans;

namespace {
const QString kProcedure = QStringLiteral("setForm");

frmRptLoanAccount* openLoanAccountPrint(double loanCode, qint16 reportType, const QString& subHeading, QWidget* near)
{
    auto* w = new frmRptLoanAccount;
    w->dblLoanCode = loanCode;
    w->intReportType = reportType;
    w->strHeading = g_strCompanyName;
    w->strSubHeading = subHeading;
    if (!w->setForm()) {
        delete w;
        return nullptr;
    }
    showChildWindow(w, near);
    w->showMaximized();
    return w;
}

}  // namespace

frmRptLoanAccount::frmRptLoanAccount(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRptLoanAccount"));
    CRViewer91 = new reports::ReportViewer(this);
    CRViewer91->setObjectName(QStringLiteral("CRViewer91"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(CRViewer91);
}

bool frmRptLoanAccount::setForm()
{
    if (m_blnFormSet) return true;
    QString error;
    if (!Report.load(QStringLiteral("crptLoanAccount"), &error)) {
        showError(0, error, kProcedure);
        return false;
    }
    useHindiFont(&Report, g_strHindiFontName);
    LoanAccountPrint p;
    p.reportType = intReportType;
    p.loanCode = numberText(dblLoanCode);
    p.heading = strHeading;
    p.subHeading = strSubHeading;
    p.userCode = g_strUserCode;
    p.exhibitionCode = g_strExhibitionCode;
    if (!prepareLoanAccountReport(g_cnnMain, p, &Report, &error)) {
        showError(db::kErrGeneral, error, kProcedure);
        return false;
    }
    if (!CRViewer91->showReport(Report, &error)) {
        showError(0, error, kProcedure);
        return false;
    }
    setWindowTitle(strSubHeading);
    m_blnFormSet = true;
    return true;
}

frmRptLoanAccount* printRepaymentSchedule(double loanCode, qint16 reportType, QWidget* near)
{
    const Failure f = writeRepaymentSchedule(g_cnnMain, g_strExhibitionCode, g_strUserCode, numberText(loanCode), reportType);
    if (f) {
        showFailure(f);
        return nullptr;
    }
    return openLoanAccountPrint(loanCode, reportType, QStringLiteral("Loan Repayment Schedule"), near);
}

frmRptLoanAccount* printLoanStatement(double loanCode, qint16 reportType, QWidget* near)
{
    const Failure f = writeLoanStatement(g_cnnMain, g_strExhibitionCode, g_strUserCode, numberText(loanCode), reportType);
    if (f) {
        showFailure(f);
        return nullptr;
    }
    return openLoanAccountPrint(loanCode, reportType, QStringLiteral("Loan Statement"), near);
}
