#pragma once
// frmLoanAccount: the loan accounts of the open company and session, a child window of
// the main window. The list (with its loan-category filter) and the move buttons on the
// left; the account with its movements on the right, and its co-borrowers in a panel
// that opens over the detail.
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"
#include "loans/loanaccount.h"

#include <QWidget>

class LoanAccountPanel;
class MasterListPanel;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLoanAccount : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmLoanAccount(QWidget* parent = nullptr);

    // The pick-list hand-over of master windows; no opener sets it for this window.
    bool m_blnAddThroughHelp = false;

    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdFirst_Click();
    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdLast_Click();
    // The list's current row changed: its account is shown.
    void msgName_RowColChange();
    void showLoanAccount(const QString& strLoanCode);
    // One key of the loan-category filter box; 0 when the box is left.
    void txtLoanCategory_KeyPress(int keyAscii);

    RecordMode* form;
    bool blnLoanCleared = false;

    QLineEdit* txtLoanCategory;
    QLineEdit* txtLoanCategoryCode;
    MasterListPanel* fraName;
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QLabel* lblStatus;
    QLabel* lblPartyCount;

    LoanAccountPanel* fraDetail;

    // The loan books started from the account; their windows come with their own issues.
    QPushButton* cmdGetShareCapital;
    QPushButton* cmdDisbursement;
    QPushButton* cmdInsurance;
    QPushButton* cmdLoanRepayment;
    QPushButton* cmdChangeInterestRate;
    QPushButton* cmdRepaymentSchedule;
    QPushButton* cmdLoanStatement;
    // Recovery document prints of the account on view; hidden.
    QPushButton* cmdNotice;
    QPushButton* cmdOrder;
    QPushButton* cmdWarrant;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildList();
    void buildButtons();
    void Form_Load();
    void openList();
    void showRecordNumber();
    void showRepaymentButton(FormMode mode);
    void buildPrintButtons();
    void enablePrintButtons();
    double shownLoanCode() const;

    QString m_returnName;
    LoadOnce m_loadOnce{[this] { Form_Load(); }};
};
