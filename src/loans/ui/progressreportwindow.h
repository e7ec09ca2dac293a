#pragma once
// The monthly progress report (frmLoanMonthlyProgressReport) on the loan report frame:
// Show lays the grid out, rebuilds the user's report rows and fills one line per loan
// with the "Total :" line. It has no Print.
#include "loans/ui/loanreportframe.h"

class frmLoanMonthlyProgressReport : public LoanReportFrame {
    Q_OBJECT
public:
    explicit frmLoanMonthlyProgressReport(QWidget* parent = nullptr);

    // Load: today to today, then the empty layout.
    void formLoad() override;
    void setGrid();
    // The user's rows of report 1007 from the disbursements; false on a failure, which
    // has been shown.
    bool crptLoanMonthlyProgressReport();
    void fillGrid();
    void cmdShow_Click() override;
};
