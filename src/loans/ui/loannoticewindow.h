#pragma once
// Recovery notices, orders and warrants (frmLoanNotice): one window for the three kinds,
// chosen by m_intLoanNoticeOrderWarrant before it shows. Choosing a loan works its dues
// out at 30 April of the current year into the four read-only amounts.
#include "loans/recoveryprint.h"
#include "loans/ui/loandocframe.h"

#include <functional>

class frmLoanNotice : public LoanDocFrame {
    Q_OBJECT
public:
    explicit frmLoanNotice(QWidget* parent = nullptr);

    qint16 m_intLoanNoticeOrderWarrant = loans::kLoanNotice;
    QPushButton* cmdPrint;

    void getDetail(const QString& strRegistrationCode) override;
    void pickLoan(int& keyAscii);
    // What Print hands over: nothing while no saved document is shown, or for no kind.
    std::optional<loans::RecoveryPrint> printFigures() const;

    // Where Print sends its figures instead of a print window (tests record them).
    static std::function<void(const loans::RecoveryPrint&, QWidget*)>& printOpener();

protected:
    loans::LoanDocTable table() const override;
    void showDocument(const QString& code) override;
    void clearForAdd() override;
    SaveResult saveDocument(const QString& code) override;

private:
    void fillLoanDues(const QString& loanCode, const QDate& duesDate);
    void cmdPrint_Click();
};
