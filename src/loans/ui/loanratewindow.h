#pragma once
// Changes of a loan's interest rate (frmLoanChangeInterestRate): the loan, the new rate
// and the day from which it applies. The interest of a loan splits at each change saved
// in the working period.
#include "loans/ui/loandocframe.h"

class frmLoanChangeInterestRate : public LoanDocFrame {
    Q_OBJECT
public:
    explicit frmLoanChangeInterestRate(QWidget* parent = nullptr);

    void pickLoan(int& keyAscii);

protected:
    loans::LoanDocTable table() const override { return loans::LoanDocTable::InterestRate; }
    void showDocument(const QString& code) override;
    void clearForAdd() override;
    SaveResult saveDocument(const QString& code) override;

};
