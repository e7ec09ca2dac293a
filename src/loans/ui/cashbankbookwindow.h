#pragma once
// The cash and bank book (frmLoanCashBankBook) on the loan report frame: one cash or bank
// account's movements over the period after its opening balance, with a running balance
// and a Total row. Print rebuilds the book and hands its rows to the listing.
#include "loans/cashbankbook.h"
#include "loans/ui/loanreportframe.h"
#include "masters/partystore.h"

class QCheckBox;

class frmLoanCashBankBook : public LoanReportFrame {
    Q_OBJECT
public:
    explicit frmLoanCashBankBook(QWidget* parent = nullptr);

    // Rights of "mnuViewCashBankBook" when opened from the View menu.
    bool m_blnView = false;
    bool m_blnAdd = false;
    bool m_blnModify = false;
    bool m_blnDelete = false;

    // Load: the working period, then the empty layout.
    void formLoad() override;
    // The empty book: titles from the account and the period as they stand.
    void setGrid();
    // The book's rows from the account's movements, in the order written; false on a
    // failure, which has been shown.
    bool crptLoanCashBankBook(double cashBankCode, QVector<loans::CashBookRow>* rows);
    // The book rows by date with the running balance, then the Total row.
    void fillGrid(const QVector<loans::CashBookRow>& rows);
    // False when there was no account to show (the user was told) or the book failed;
    // the rows shown, as written, in `rows` when given.
    bool showBook(QVector<loans::CashBookRow>* rows = nullptr);
    void cmdShow_Click() override { showBook(); }
    void cmdPrint_Click() override;

    QCheckBox* chkShowOpeningBalance;

protected:
    QString pickTable() const override { return QStringLiteral("MParty"); }
    QString pickCondition() const override { return u'(' + masters::kCashOrBankCondition + u')'; }
};
