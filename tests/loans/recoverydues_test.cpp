#include "loans/recoverydues.h"
#include "support/params.h"
#include "yearlyloans.h"

using namespace loans;

namespace {

class RecoveryDuesTest : public YearlyLoanTest {
protected:
    RecoveryAmounts amountsAt(qint64 loanCode, const QDate& date)
    {
        return okValue(recoveryAmountsAt(db, QStringLiteral("1"), QString::number(loanCode), date));
    }
    static void expectAmounts(const RecoveryAmounts& a, double principal, double interest)
    {
        EXPECT_DOUBLE_EQ(a.principal, principal);
        EXPECT_DOUBLE_EQ(a.interest, interest);
        EXPECT_DOUBLE_EQ(a.penalty, 0);
        EXPECT_DOUBLE_EQ(a.rc, 0);
    }
};

// Loan 201: 50,000 lent on 01/06/2026; on 19/12/2026 it owes 201 days of interest,
// 2,010, and 5,000 is paid: 2,010 of interest and 2,990 of principal, leaving 47,010.
TEST_F(RecoveryDuesTest, LoanLentAfterTheDuesDateOwesNothingThenWhateverItsReceiptsSay)
{
    yearlyLoan(201, QDate(2026, 6, 1), 50000);
    repay(201, QDate(2026, 12, 19), "5000");
    ASSERT_DOUBLE_EQ(value("SELECT InterestPaid + CurrentInterestPaid FROM LoanRepayment").toDouble(), 2010);

    // No row at all: neither the receipt's balance nor interest back from it.
    EXPECT_TRUE(duesAt(db, QStringLiteral("1"), QStringLiteral("201"), QDate(2026, 4, 30)).rows.isEmpty());
    const RecoveryAmounts april2026 = amountsAt(201, QDate(2026, 4, 30));
    expectAmounts(april2026, 0, 0);
    EXPECT_TRUE(april2026.nothingDue());
    EXPECT_EQ(nothingDueText(QDate(2026, 4, 30)), "Nothing is due from this loan on 30/04/2026.");
}

// The same loan's notice of 2027, at 30/04/2027: the first of five yearly instalments,
// 50,000 / 5 = 10,000, falls due that day; interest runs on the 47,010 left from the
// receipt of 19/12/2026 for 132 days (12 in December, 31 + 28 + 31 + 30 after):
// 47,010 x 7.3 % x 132 / 365 = 1,241.06, so 1,241.
TEST_F(RecoveryDuesTest, NoticeOfTheNextYearDemandsTheInstalmentAndInterestSinceTheReceipt)
{
    yearlyLoan(201, QDate(2026, 6, 1), 50000);
    repay(201, QDate(2026, 12, 19), "5000");
    const RecoveryAmounts a = amountsAt(201, QDate(2027, 4, 30));
    expectAmounts(a, 10000, 1241);
    EXPECT_FALSE(a.nothingDue());
}

// Loan 202: 50,000 lent on 01/06/2025, first instalment due 30/04/2026. At that day it
// owes the instalment, 10,000, and 333 days of interest at 10 a day, 3,330, whether or not
// a receipt was saved later in the year.
TEST_F(RecoveryDuesTest, ReceiptAfterTheDuesDateIsNotCountedAtIt)
{
    yearlyLoan(202, QDate(2025, 6, 1), 50000);
    expectAmounts(amountsAt(202, QDate(2026, 4, 30)), 10000, 3330);
    repay(202, QDate(2026, 12, 19), "8000");
    expectAmounts(amountsAt(202, QDate(2026, 4, 30)), 10000, 3330);
}

struct AtDateCase {
    const char* name;
    QDate lent;     // 50,000 on this day
    QDate repaid;   // 20,000 on this day
    QDate duesDate;
    double principal, interest;
};

void PrintTo(const AtDateCase& c, std::ostream* os) { *os << c.name; }

class DuesAtDateTest : public RecoveryDuesTest, public ::testing::WithParamInterface<AtDateCase> {};

// A receipt counts at the dues date when it is dated on or before it; the figures are the
// engine's own, none below 0, and the document's.
TEST_P(DuesAtDateTest, CountReceiptsUpToTheDateOnly)
{
    const AtDateCase& c = GetParam();
    yearlyLoan(203, c.lent, 50000);
    repay(203, c.repaid, "20000");
    const LoanDues d = duesAt(db, QStringLiteral("1"), QStringLiteral("203"), c.duesDate);
    ASSERT_TRUE(d.ok);
    EXPECT_DOUBLE_EQ(d.demandInterest.value + d.currentInterest.value, c.interest);
    EXPECT_DOUBLE_EQ(d.demandPrincipal.value + d.currentDemandPrincipal.value, c.principal);
    expectAmounts(amountsAt(203, c.duesDate), c.principal, c.interest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuesAtDateTest,
    ::testing::Values(
        AtDateCase{"LentAndRepaidAfterTheDate", {2026, 6, 1}, {2026, 12, 19}, {2026, 4, 30}, 0, 0},
        // 01/07/2026: 30 days of interest, 300, and 19,700 of principal paid, 30,300
        // left; to 30/04/2027, 303 days: 30,300 x 7.3 % x 303 / 365 = 1,836.18. The first
        // instalment stays 10,000.
        AtDateCase{"RepaidEarlyBeforeTheFirstInstalment", {2026, 6, 1}, {2026, 7, 1}, {2027, 4, 30}, 10000, 1836},
        // 30/04/2026 itself: the receipt paid the 3,330 of interest and the instalment.
        AtDateCase{"RepaidOnTheDate", {2025, 6, 1}, {2026, 4, 30}, {2026, 4, 30}, 0, 0},
        AtDateCase{"RepaidTheDayAfter", {2025, 6, 1}, {2026, 5, 1}, {2026, 4, 30}, 10000, 3330}),
    caseName<AtDateCase>);

}  // namespace
