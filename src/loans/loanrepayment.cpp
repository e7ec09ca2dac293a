/*
 * Works out by plain subtraction, in a fixed order of heads, what a received amount pays, and
 * judges from the principal then left whether the loan is cleared.
 */
#include "loans/loanrepayment.h"

#include "core/money.h"
#include "core/text.h"

namespace loans {

RepaymentAllocation allocateRepayment(double amount, const DueTexts& dues)
{
    RepaymentAllocation a;
    double left = amount;
    const auto take = [&](DueHead head, bool reduces) {
        const double due = Val(dues[head]);
        const double paid = left - due > 0 ? due : left;
        a.paid[head] = paid;
        if (reduces) left -= paid;
    };
    if (left > 0) {
        for (DueHead head : {DuePenalInterest, DueRecoveryCharges, DueDemandInterest, DueCurrentInterest}) take(head, true);
        // The whole principal is paid as far as the amount reaches; its two parts share
        // that same money, the overdue part first.
        take(DueTotalPrincipal, false);
        // With 700 left, a whole principal of 5000, 400 overdue and 300 current, the whole takes
        // 700 without using it up, then the parts take 400 and 300; the balance is 4300.
        take(DueDemandPrincipal, true);
        take(DueCurrentDemandPrincipal, false);
    }
    a.principalBalance = Val(money(Val(dues[DueTotalPrincipal]) - a.paid[DueTotalPrincipal]));
    return a;
}

LoanReceipt newLoanReceipt(const QDate& today)
{
    LoanReceipt r;
    static_cast<LoanVoucher&>(r) = newLoanVoucher(today);
    return r;
}

bool receiptClearsLoan(double principalBalance, std::optional<qint32> rowsLastInstalment, qint32 scheduleLast)
{
    // An exact test suits a balance already rounded to paise, as allocateRepayment gives it.
    if (principalBalance != 0) return false;
    const qint32 last = rowsLastInstalment.value_or(0);
    return last == 0 || last == scheduleLast;
}

}  // namespace loans
