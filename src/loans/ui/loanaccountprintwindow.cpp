/*
 * Rebuilds one loan's report rows in the database, then opens a viewer window on them. The two
 * print functions differ only in the writer and the sub-heading they pass to writeAndOpen. The
 * window's public fields must be set before showFilled, because fill reads them when it prepares
 * the report.
 */
#include "loans/ui/loanaccountprintwindow.h"

#include "core/globals.h"
#include "core/text.h"
#include "core/ui/saveoutcome.h"
#include "loans/loanaccountprint.h"
#include "loans/loanreports.h"

using namespace loans;

namespace {

using Writer = Failure (*)(const QSqlDatabase&, const QString&, const QString&, const QString&, int);

frmRptLoanAccount* writeAndOpen(Writer write, double loanCode, qint16 reportType, const QString& subHeading,
                                QWidget* near)
{
    // The loan code becomes text through numberText here and again in fill, so the rows written
    // and the report prepared name the same loan.
    const Failure f = write(g_cnnMain, g_strExhibitionCode, g_strUserCode, numberText(loanCode), reportType);
    if (f) {
        showFailure(f);
        return nullptr;
    }
    auto* w = new frmRptLoanAccount;
    w->dblLoanCode = loanCode;
    w->intReportType = reportType;
    w->strHeading = g_strCompanyName;
    w->strSubHeading = subHeading;
    return showFilled(w, near);
}

}  // namespace

frmRptLoanAccount::frmRptLoanAccount(QWidget* parent)
    : LoanViewerWindow("frmRptLoanAccount", QStringLiteral("Loan Account"), parent)
{
    // Runs after the base constructor, so a title set there is blanked.
    setWindowTitle(QString());
}

Failure frmRptLoanAccount::fill()
{
    LoanAccountPrint p;
    p.reportType = intReportType;
    p.loanCode = numberText(dblLoanCode);
    p.heading = strHeading;
    p.subHeading = strSubHeading;
    p.userCode = g_strUserCode;
    p.exhibitionCode = g_strExhibitionCode;
    // A failed preparation passes on only its description, through fillFailure; a default Failure
    // tells the caller the report is ready.
    const Failure prepared = prepareLoanAccountReport(g_cnnMain, p, &Report);
    return prepared.failed() ? fillFailure(prepared.description) : Failure{};
}

frmRptLoanAccount* printRepaymentSchedule(double loanCode, qint16 reportType, QWidget* near)
{
    return writeAndOpen(writeRepaymentSchedule, loanCode, reportType, QStringLiteral("Loan Repayment Schedule"), near);
}

frmRptLoanAccount* printLoanStatement(double loanCode, qint16 reportType, QWidget* near)
{
    return writeAndOpen(writeLoanStatement, loanCode, reportType, QStringLiteral("Loan Statement"), near);
}
