#pragma once
// The loan lists (frmViewLoan): one window in nine modes (bonds issued, amounts given,
// share capital, instalments collected, insurance and expenses, dues, notices, orders,
// warrants). Show lays the grid out for the mode (title block, captions, widths) and
// appends the mode's rows and totals; Print prints the grid as it stands.
#include "core/ui/gridprinter.h"
#include "loans/loanlists.h"

#include <QWidget>

class DateBox;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class frmViewLoan : public QWidget {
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

    // Load: the mode's layout, then both dates today. Runs once, when first shown.
    void formLoad();
    // The grid laid out for the mode: five fixed rows (three merged titles, a spacer,
    // the captions) and no data rows.
    void setLoanListLayout();
    void cmdShow_Click();
    void cmdPrint_Click();
    // How Print prints: landscape, 500-twip margins, no document name.
    static gridprint::Options printOptions();

    // The category filter's pick list on a key typed into the name box; leaving the
    // name box empty clears the code.
    void txtLoanPurpose_KeyPress(int& keyAscii);
    void txtLoanPurpose_Validate();

    DateBox* dtpDateFrom;
    DateBox* dtpDateTo;
    QPushButton* cmdShow;
    QPushButton* cmdClose;
    QPushButton* cmdPrint;
    QLabel* lblLoanPurpose;
    QLineEdit* txtLoanPurpose;
    QLineEdit* txtLoanPurposeCode;
    FlexGrid* msgItem;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showList(const loans::LoanList& list);
    bool m_loaded = false;
};
