#pragma once
// A loan repayment receipt: the amount received against the dues of one loan at the
// receipt date, split over the heads of dues (penal interest, recovery charges, overdue
// and current interest, then principal), with the dues rows it was taken against. The
// split and the clearing test are plain arithmetic here; repaymentstore.cpp writes them.
#include "loans/loandocument.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace loans {

// The seven heads of dues, in the order the amount pays them (the whole principal
// stands before its two parts).
enum DueHead : int {
    DuePenalInterest,
    DueRecoveryCharges,
    DueDemandInterest,
    DueCurrentInterest,
    DueTotalPrincipal,
    DueDemandPrincipal,
    DueCurrentDemandPrincipal,
    kDueHeads
};

// The dues of a receipt as the seven boxes hold them: texts read by their leading
// number, an empty box counting 0.
using DueTexts = std::array<QString, kDueHeads>;

// What the amount paid under each head. Nothing is rounded.
struct RepaymentAllocation {
    std::array<double, kDueHeads> paid{};
    // The principal the receipt leaves outstanding, rounded to paise.
    double principalBalance = 0;
};

// Splits `amount` over the dues: the four interest heads in turn, each taking what it
// is due or what is left; what is then left pays principal up to the whole principal,
// and within it the overdue principal first, then the current one. An amount not above
// 0 pays nothing; an amount beyond every due and the principal stays unapplied.
RepaymentAllocation allocateRepayment(double amount, const DueTexts& dues);

// A receipt as the window edits it: a voucher's fields (the amount received, the cash
// or bank account) and the dues it was taken against.
struct LoanReceipt : LoanVoucher {
    DueTexts dues;
};

// The fields Add starts from: the amount "0.00", both dates `today`, the rest empty.
LoanReceipt newLoanReceipt(const QDate& today);

// True when a receipt leaving `principalBalance` clears its loan: nothing of the
// principal is left (to the paisa) and the dues rows ended on the schedule's last
// instalment, or carried no instalment (0). `rowsLastInstalment` is the instalment of
// the last dues row, none when there was no row (read as 0).
bool receiptClearsLoan(double principalBalance, std::optional<qint32> rowsLastInstalment, qint32 scheduleLast);

}  // namespace loans
