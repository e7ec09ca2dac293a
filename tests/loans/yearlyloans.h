#pragma once
// Yearly loans at 7.3 % a year, so that 50,000 earns 10 rupees a day and dues can be
// worked out by hand, with receipts saved as the repayment window saves them: against
// the dues at the receipt date.
#include "loans/loandues.h"
#include "loans/loanrepayment.h"
#include "loans/repaymentstore.h"
#include "support/fixture.h"

class YearlyLoanTest : public DbTest {
protected:
    // `amount` lent on `given`, repaid over five years, the first instalment due on 30
    // April after it.
    void yearlyLoan(qint64 code, const QDate& given, double amount)
    {
        const QDate firstDue(given.month() <= 4 ? given.year() : given.year() + 1, 4, 30);
        insertRow("MLoanAccount", {{"Code", code}, {"Name", QString::number(code)}, {"MethodOfRepayment", "1"},
                                   {"RateOfInterest", 7.3}, {"PeriodOfRepayment", 5},
                                   {"DueDate", firstDue.toString(Qt::ISODate)}, {"DateOfDisbursement",
                                   given.toString(Qt::ISODate)}});
        if (value("SELECT COUNT(*) FROM MParty WHERE Code = 50").toInt() == 0)
            insertRow("MParty", {{"Code", 50}, {"Name", "CASH"}, {"AccountTypeCode", 1}});
        insertRow("LoanAmountGiven", {{"Code", code}, {"Name", code}, {"LoanCode", code}, {"Amount", amount},
                                      {"Date", given.toString(Qt::ISODate)}, {"IsInUse", true}, {"ExhibitionCode", 1}});
    }
    void repay(qint64 loanCode, const QDate& date, const QString& amount)
    {
        const QString loan = QString::number(loanCode);
        const loans::LoanDues d = loans::duesAt(db, QStringLiteral("1"), loan, date);
        ASSERT_TRUE(d.ok) << d.refusal.toStdString() << d.failure.description.toStdString();
        loans::LoanReceipt r = loans::newLoanReceipt(date);
        r.loanCode = loan;
        r.amount = amount;
        r.toPartyCode = QStringLiteral("50");
        r.dues = {d.penalInterest.text(),    d.recoveryCharges.text(), d.demandInterest.text(),
                  d.currentInterest.text(),  d.totalPrincipal.text(),  d.demandPrincipal.text(),
                  d.currentDemandPrincipal.text()};
        const loans::ReceiptSaveResult s = loans::saveLoanReceipt(db, r, loans::receiptDuesRows(d.rows), {QStringLiteral("1"), QStringLiteral("1")});
        ASSERT_TRUE(s.ok) << cannotSaveText(s.reasons).toStdString() << s.failure.description.toStdString();
    }
};
