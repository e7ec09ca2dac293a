/*
 * Describes the three recovery documents and works out the amounts they demand. recoveryAmountsAt
 * checks that the loan exists, takes its dues from duesAt, joins them under four heads and passes
 * them through demandedAmounts.
 */
#include "loans/recoverydues.h"

#include "core/db.h"
#include "core/text.h"
#include "loans/loandues.h"

namespace loans {

namespace {

constexpr RecoveryKindInfo kKinds[] = {
    {kLoanNotice, LoanDocTable::Notice, "Notice ", "LoanNotice", "Loan Notice", "mnuLoanPrepareNotice"},
    {kLoanOrder, LoanDocTable::Order, "Order ", "LoanOrder", "Loan Order", "mnuLoanPrepareOrder"},
    {kLoanWarrant, LoanDocTable::Warrant, "Warrant ", "LoanWarrant", "Loan Warrant", "mnuLoanPrepareWarrant"},
};

}  // namespace

std::optional<RecoveryKindInfo> recoveryKindInfo(int kind)
{
    for (const RecoveryKindInfo& k : kKinds)
        if (k.kind == kind) return k;
    return std::nullopt;
}

QDate recoveryDuesDate(const QDate& today) { return QDate(today.year(), 4, 30); }

RecoveryAmounts demandedAmounts(const RecoveryAmounts& amounts)
{
    // Applied head by head, so a credit does not lower another head: principal 500 with interest
    // -20 demands 500, not 480.
    const auto demanded = [](double amount) { return amount > 0 ? amount : 0.0; };
    return {demanded(amounts.principal), demanded(amounts.interest), demanded(amounts.penalty), demanded(amounts.rc)};
}

QString nothingDueText(const QDate& duesDate)
{
    return QStringLiteral("Nothing is due from this loan on %1.").arg(dateText(duesDate));
}

Fetched<RecoveryAmounts> recoveryAmountsAt(const QSqlDatabase& db, const QString& exhibitionCode,
                                           const QString& loanCode, const QDate& date)
{
    if (loanCode.trimmed().isEmpty()) return RecoveryAmounts{};
    // Looked up first, so that a code of no account never reaches duesAt, which would rebuild a
    // schedule.
    db::Result found = db::exec(db, QStringLiteral("SELECT 1 FROM MLoanAccount WHERE Code = ?"), {Val(loanCode)});
    if (!found) return fetchFailed<RecoveryAmounts>(sqlFailure(found.error, QStringLiteral("fillLoanDues")));
    if (!found.query.next()) return RecoveryAmounts{};
    found.query.finish();
    const LoanDues dues = duesAt(db, exhibitionCode, loanCode, date);
    // A failure is handed back before `ok` is looked at; a refusal without one gives 0s.
    if (dues.failure) return fetchFailed<RecoveryAmounts>(dues.failure);
    RecoveryAmounts a;
    if (!dues.ok) return a;
    // Overdue and current parts are added before the cut at 0, so a negative part lowers the
    // other: -50 and 200 give 150.
    a.principal = dues.demandPrincipal.value + dues.currentDemandPrincipal.value;
    a.interest = dues.demandInterest.value + dues.currentInterest.value;
    a.penalty = dues.penalInterest.value;
    a.rc = dues.recoveryCharges.value;
    return demandedAmounts(a);
}

}  // namespace loans
