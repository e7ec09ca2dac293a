#pragma once
// Loan repayments (frmLoanRepayment): a receipt of one loan on the loan document frame.
// Picking the loan (or Refresh) works out its dues at the receipt date into the interest
// grid and seven due boxes; Save splits the amount over them and stores the receipt with
// the grid's rows; Delete removes the loan's latest receipt. Other windows drive a
// hidden instance to read a loan's dues: Add, the date, the loan code, Refresh, then the
// due boxes.
#include "loans/loanrepayment.h"
#include "loans/ui/loandocframe.h"

class FlexGrid;
class QLabel;

class frmLoanRepayment : public LoanDocFrame {
    Q_OBJECT
public:
    explicit frmLoanRepayment(QWidget* parent = nullptr);

    bool m_blnIsShareCapital = false;  // set by every opener; read by nothing here

    QLineEdit* txtCashBank;
    QPushButton* cmdRefresh;
    QPushButton* cmdPrint;
    QLabel* lblTotal;
    QGroupBox* fraDues;
    QLineEdit* txtTotalPrincipal;
    QLineEdit* txtPenialInterest;
    QLineEdit* txtDemandInterest;
    QLineEdit* txtDemandPrincipal;
    QLineEdit* txtRecoveryCharges;
    QLineEdit* txtCurrentInterest;
    QLineEdit* txtCurrentDemandPrincipal;
    QLabel* lblShareCapital;
    FlexGrid* msgInterest;
    QLineEdit* txtLoanCategory;
    QLineEdit* txtLoanCategoryCode;

    // Starts a new receipt for the loan with that code (as the loan account window
    // does): Add, today's date, the loan's name and address, then its dues.
    void addFor(const QString& loanCode);

    // The pick lists, for the key typed into their boxes.
    void pickLoan(int& keyAscii);
    void pickCashBank(int& keyAscii);
    void pickCategory(int& keyAscii);

protected:
    loans::LoanDocTable table() const override;
    void showDocument(const QString& code) override;
    void clearForAdd() override;
    void focusFirstField() override;
    SaveResult saveDocument(const QString& code) override;
    void removeDocument() override;

private:
    QLineEdit* dueBox(loans::DueHead head) const;
    void buildDues();
    void layOutWindow();
    // The loan's dues at the receipt date into the grid and the boxes; `picked` after
    // the loan pick list.
    void duesStep();
    // The grid laid out afresh with these rows under its headings.
    void showRows(QVector<QStringList> rows);
    void showTotal();
    void showShareCapital();
    void clearDues();
    void print();
};

// The loan account window's "&Loan Repayment": a new receipt for the loan with that
// code, its dues at today's date filled in, shown near `near`. It needs the view and the
// add right on the Loan menu's Repayment, else "To use this option contact
// Administrator". The window shown, or null.
frmLoanRepayment* openLoanRepaymentFor(const QString& loanCode, QWidget* near);
