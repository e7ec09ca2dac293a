#pragma once
// Fees of society members (frmLoanMemberFee): the member, the amount, the date, a
// narration and the cash or bank account with the cheque. Its rights are its own: add
// and modify always, delete never.
#include "loans/ui/loandocframe.h"

class frmLoanMemberFee : public LoanDocFrame {
    Q_OBJECT
public:
    explicit frmLoanMemberFee(QWidget* parent = nullptr);

    bool m_blnIsPayment = true;  // read by nothing here
    QLineEdit* txtAccount;

    // A blank code reads as "0": the fields are emptied.
    void getDetail(const QString& strRegistrationCode) override;
    void pickMember(int& keyAscii);
    void pickAccount(int& keyAscii);

protected:
    loans::LoanDocTable table() const override { return loans::LoanDocTable::MemberFee; }
    void showDocument(const QString& code) override;
    void clearForAdd() override;
    void focusFirstField() override;
    SaveResult saveDocument(const QString& code) override;

private:
    void showMember();
    void showAccount();
};
