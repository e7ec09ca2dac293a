/*
 * Checks, with tables of cases, the two rules that fill in a loan's terms: the first due date,
 * from the repayment method and the disbursement date, and the yearly instalment, from the amount
 * and the period. Both take the method, amount and period as text, so blank and non-numeric input
 * is covered too.
 */
#include "loans/loanterms.h"
#include "support/params.h"

#include <gtest/gtest.h>

using namespace loans;

namespace {

struct DueDateCase {
    const char* name;
    const char* method;
    QDate disbursed;
    QDate due;  // invalid: no due date
};

class FirstDueDateTest : public ::testing::TestWithParam<DueDateCase> {};

TEST_P(FirstDueDateTest, FollowsTheMethodAndTheDisbursementDate)
{
    const DueDateCase& c = GetParam();
    const std::optional<QDate> due = firstDueDate(QString::fromLatin1(c.method), c.disbursed);
    // A missing due date becomes an invalid QDate, which equals the invalid date of the case that
    // expects none.
    EXPECT_EQ(due.value_or(QDate()), c.due);
}

// Yearly loans fall due on 30 April, of the same year when lent before 1 April and of the next
// year from that day on. Monthly loans fall due at the end of the month when lent up to the 24th,
// and at the end of the next month from the 25th: 25/01/2024 gives 29/02/2024.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstDueDateTest,
    ::testing::Values(
        DueDateCase{"YearlyBeforeAprilFallsThatApril", "1", QDate(2024, 2, 10), QDate(2024, 4, 30)},
        DueDateCase{"YearlyOnTheFirstOfAprilFallsNextApril", "1", QDate(2024, 4, 1), QDate(2025, 4, 30)},
        DueDateCase{"YearlyInDecemberFallsNextApril", "1", QDate(2024, 12, 31), QDate(2025, 4, 30)},
        DueDateCase{"YearlyOnTheLastOfMarchFallsThatApril", "1", QDate(2024, 3, 31), QDate(2024, 4, 30)},
        DueDateCase{"MethodZeroOneIsYearly", "01", QDate(2024, 2, 10), QDate(2024, 4, 30)},
        DueDateCase{"MonthlyOnThe24thFallsAtMonthEnd", "2", QDate(2024, 1, 24), QDate(2024, 1, 31)},
        DueDateCase{"MonthlyOnThe25thFallsAtNextMonthEndInALeapYear", "2", QDate(2024, 1, 25), QDate(2024, 2, 29)},
        DueDateCase{"MonthlyLateInDecemberFallsInJanuary", "2", QDate(2024, 12, 25), QDate(2025, 1, 31)},
        DueDateCase{"MonthlyInFebruaryOfAnOrdinaryYear", "2", QDate(2023, 2, 10), QDate(2023, 2, 28)},
        DueDateCase{"AnyOtherMethodIsMonthly", "3", QDate(2024, 1, 24), QDate(2024, 1, 31)},
        DueDateCase{"NoMethodGivesNoDueDate", "  ", QDate(2024, 1, 24), QDate()}),
    caseName<DueDateCase>);

struct InstalmentCase {
    const char* name;
    const char* amount;
    const char* period;
    // The period as handed back: a blank one comes back as 1, other text unchanged.
    const char* periodAfter;
    const char* instalment;  // nullptr: left as it is
};

class InstalmentTest : public ::testing::TestWithParam<InstalmentCase> {};

TEST_P(InstalmentTest, IsTheAmountOverTheYearsInWholeRupees)
{
    const InstalmentCase& c = GetParam();
    const Instalment i = instalmentOf(QString::fromLatin1(c.amount), QString::fromLatin1(c.period));
    EXPECT_EQ(i.period, QString::fromLatin1(c.periodAfter));
    // The "(none)" fallback equals no expected figure, so an instalment that is unexpectedly
    // absent fails the case.
    if (c.instalment)
        EXPECT_EQ(i.instalment.value_or("(none)"), QString::fromLatin1(c.instalment));
    else
        EXPECT_FALSE(i.instalment.has_value());
}

// 100000 / 3 = 33333.33 gives 33333, while 50 / 4 = 12.5 gives 13. A period of zero, or one
// without digits, yields no instalment, so there is no division by zero and the caller keeps the
// figure it has.
INSTANTIATE_TEST_SUITE_P(Cases, InstalmentTest,
                         ::testing::Values(InstalmentCase{"RoundsDown", "100000", "3", "3", "33333"},
                                           InstalmentCase{"HalfRoundsUp", "50", "4", "4", "13"},
                                           InstalmentCase{"BlankPeriodIsOneYear", "100000", " ", "1", "100000"},
                                           InstalmentCase{"BlankAmountIsNothing", "", "2", "2", "0"},
                                           InstalmentCase{"PeriodZeroLeavesTheInstalment", "1000", "0", "0", nullptr},
                                           InstalmentCase{"PeriodWithoutDigitsLeavesTheInstalment", "1000", "abc",
                                                          "abc", nullptr}),
                         caseName<InstalmentCase>);

}  // namespace
