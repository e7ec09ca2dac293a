#pragma once
// Loan vouchers (frmLoanReceiptPayment): disbursements, share capital and insurance or
// expenses of a loan, one window over the table its opener names. A voucher holds the
// loan, the amount, the date, the cash or bank account and the cheque; a cleared loan
// takes no voucher and its vouchers are not modified.
#include "loans/ui/loandocframe.h"

class frmLoanReceiptPayment : public LoanDocFrame {
    Q_OBJECT
public:
    explicit frmLoanReceiptPayment(QWidget* parent = nullptr);

    bool m_blnIsShareCapital = false;  // set by the loan account's button; read by nothing here
    QLineEdit* txtCashBank;

    // The loan pick list and the cash or bank pick list, for the key typed into them.
    void pickLoan(int& keyAscii);
    void pickCashBank(int& keyAscii);

protected:
    loans::LoanDocTable table() const override;
    void showDocument(const QString& code) override;
    void clearForAdd() override;
    SaveResult saveDocument(const QString& code) override;
    // A voucher is never deleted (a loan account's delete takes its vouchers with it).
    bool offersDelete() const override { return false; }
};
