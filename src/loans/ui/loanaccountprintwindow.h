#pragma once
// frmRptLoanAccount: a loan's repayment schedule (1001) or statement (1002) from the
// user's report rows, in a report viewer; and the two writers that rebuild those rows
// and open it.
#include "loans/ui/loanviewerwindow.h"

class frmRptLoanAccount : public LoanViewerWindow {
    Q_OBJECT
public:
    explicit frmRptLoanAccount(QWidget* parent = nullptr);

    QString strHeading;
    QString strSubHeading;
    qint16 intReportType = 1001;
    double dblLoanCode = 0;

protected:
    QString layoutName() const override { return QStringLiteral("crptLoanAccount"); }
    Failure fill() override;
    QString shownCaption() const override { return strSubHeading; }
};

// Rewrite the user's rows of the report for the loan, then open a new print window on
// them; on a failure the error is shown and no window opens.
frmRptLoanAccount* printRepaymentSchedule(double loanCode, qint16 reportType, QWidget* near);
frmRptLoanAccount* printLoanStatement(double loanCode, qint16 reportType, QWidget* near);
