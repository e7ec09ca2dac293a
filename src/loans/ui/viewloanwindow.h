#pragma once
// The loan lists (frmViewLoan): one window in nine modes (bonds issued, amounts given,
// share capital, instalments collected, insurance and expenses, dues, notices, orders,
// warrants). Show lays the grid out for the mode (title block, captions, widths) and
// appends the mode's rows and totals; Print prints the grid as it stands.
#include "loans/loanlists.h"
#include "loans/ui/loanreportframe.h"

class frmViewLoan : public LoanReportFrame {
    Q_OBJECT
public:
    explicit frmViewLoan(QWidget* parent = nullptr);

    // Exactly one is set by the opener, before the window loads.
    bool m_blnBondList = false;
    bool m_blnOrderList = false;
    bool m_blnWarrantList = false;
    bool m_blnLoanAmountGiven = false;
    bool m_blnShareCapitalTaken = false;
    bool m_blnRepaymentCollected = false;
    bool m_blnInsurance = false;
    bool m_blnDueList = false;
    bool m_blnNoticeList = false;

    // Load: the mode's layout, then both dates today.
    void formLoad() override;
    // The grid laid out for the mode: five fixed rows (three merged titles, a spacer,
    // the captions) and no data rows.
    void setLoanListLayout();
    void cmdShow_Click() override;

private:
    void showList(const loans::LoanList& list);
};
