/*
 * Builds repayment schedules from rows inserted into a test database and checks what comes back,
 * what LoanRepaymentSchedule then holds and what a grid shows. Each test adds loans, disbursements
 * and insurance through the fixture's helpers before it builds, because the schedule is calculated
 * from those rows. Tests that expect success mostly go through build(), which reports a refusal or
 * a database failure; tests of refusals, failures and the grid call buildRepaymentSchedule
 * directly and inspect the outcome. The expected figures are whole rupees, with interest counted
 * by days over a 365-day year, even across a leap day.
 */
#include "core/ui/flexgrid.h"
#include "core/text.h"
#include "loans/loaninterest.h"
#include "loans/repaymentschedule.h"
#include "loans/ui/schedulegrid.h"
#include "support/fixture.h"
#include "support/params.h"

using namespace loans;

namespace {

// Has to name the same period as the default of 1 in lent() and storedRows(). With another value
// the build would pass over the money that the helpers insert.
const QString kPeriod = QStringLiteral("1");

// Holds the loan set-up shared by the plain and the parameterised tests. A fresh object serves
// each test, so the categories are seeded anew and m_code starts again at 0.
class RepaymentScheduleTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}, {"CalDemandPrincipalAfterMonth", 0}});
        // These 12 months put off the first principal demand, which gives yearlyLoan() an
        // interest-only phase that runs past its first due date.
        insertRow("MLoanCategory", {{"Code", 2}, {"Name", "TRACTOR"}, {"CalDemandPrincipalAfterMonth", 12}});
        // Category 4 waits 0 months, just like category 1, so the different way it treats a later
        // disbursement cannot come from this column.
        insertRow("MLoanCategory", {{"Code", 4}, {"Name", "HOUSE"}, {"CalDemandPrincipalAfterMonth", 0}});
    }
    // The term is a double because a refusal case needs a fraction of a year (1.4). The loan's
    // name is simply its code as text.
    void loan(qint64 code, const char* method, double rate, double years, const QDate& dueDate, int category)
    {
        insertRow("MLoanAccount", {{"Code", code},
                                   {"Name", QString::number(code)},
                                   {"MethodOfRepayment", method},
                                   {"RateOfInterest", rate},
                                   {"PeriodOfRepayment", years},
                                   {"DueDate", isoDate(dueDate)},
                                   {"LoanCategoryCode", category}});
    }
    // Serves both money tables, which take the same columns. The defaults make a row that counts
    // for kPeriod; passing another period or inUse = false makes one that the schedule has to
    // ignore.
    void lent(const char* table, qint64 loanCode, double amount, const QDate& date, qint64 period = 1,
              bool inUse = true)
    {
        // The braces evaluate their entries from left to right, so Name reads m_code after the
        // increment and equals Code. The first row of a test gets 1 for both.
        insertRow(QString::fromLatin1(table), {{"Code", ++m_code},
                                               {"Name", m_code},
                                               {"LoanCode", loanCode},
                                               {"Amount", amount},
                                               {"Date", isoDate(date)},
                                               {"ExhibitionCode", period},
                                               {"IsInUse", inUse}});
    }
    void disbursement(qint64 loanCode, double amount, const QDate& date, qint64 period = 1, bool inUse = true)
    {
        lent("LoanAmountGiven", loanCode, amount, date, period, inUse);
    }
    void insurance(qint64 loanCode, double amount, const QDate& date) { lent("LoanInsurance", loanCode, amount, date); }

    // 12000 on 10/01/2024 at 12 %, one year, monthly, first due 31/01/2024.
    void monthlyLoan(qint64 code = 1)
    {
        loan(code, "2", 12, 1, QDate(2024, 1, 31), 1);
        disbursement(code, 12000, QDate(2024, 1, 10));
    }
    // 100000 on 15/06/2023 at 10 %, yearly, twelve months without principal, first due
    // 30/04/2024.
    void yearlyLoan(double years = 5)
    {
        loan(1, "1", 10, years, QDate(2024, 4, 30), 2);
        disbursement(1, 100000, QDate(2023, 6, 15));
    }
    // For builds that should succeed. It returns a value, which rules out the ASSERT macros, so
    // after a failed build the test runs on with whatever rows came back. Callers therefore check
    // the row count before they index. At most one of the two streamed texts is expected to say
    // something: a refusal or a database error.
    ScheduleOutcome build(const QString& loanCode = QStringLiteral("1"), const QDate& asOf = QDate())
    {
        ScheduleOutcome out = buildRepaymentSchedule(db, kPeriod, loanCode, asOf);
        EXPECT_TRUE(out.ok) << out.refusal.toStdString() << out.failure.description.toStdString();
        return out;
    }
    static QStringList column(const QVector<QStringList>& rows, int c)
    {
        QStringList out;
        // value() gives an empty string for a column beyond the row's end, so a short row shows up
        // as a mismatch instead of stopping the run.
        for (const QStringList& r : rows) out << r.value(c);
        return out;
    }
    // Counts by loan and period together, which lets a test prove that neighbouring loans and
    // periods were left alone.
    int storedRows(qint64 loanCode, qint64 period = 1)
    {
        return value("SELECT COUNT(*) FROM LoanRepaymentSchedule WHERE LoanCode = ? AND ExhibitionCode = ?",
                     {loanCode, period})
            .toInt();
    }

private:
    qint64 m_code = 0;
};

// Expects 13 rows: one interest row up to the first due date, then twelve demands of 12000 / 12 =
// 1000. The three extra disbursements of 5000 each miss one condition (period, in use, loan), so
// counting any of them would change the figures.
TEST_F(RepaymentScheduleTest, MonthlyLoanDemandsTwelveInstalmentsOfAThousand)
{
    monthlyLoan();
    disbursement(1, 5000, QDate(2024, 1, 12), 2);         // another period
    disbursement(1, 5000, QDate(2024, 1, 12), 1, false);  // a replaced version
    disbursement(2, 5000, QDate(2024, 1, 12));            // another loan
    const QVector<QStringList> rows = build().rows;
    ASSERT_EQ(rows.size(), 13);
    // 12000 at 12 % for 21 days is 82.85, shown as 83.00. This row demands interest only, so the
    // balance and principal demand stay 0.
    EXPECT_EQ(rows[0], QStringList({"1", "31/01/2024", "Interest on Rs. 12000 10/01/2024 - 31/01/2024 ( 21 days )", "0",
                                    "0", "83.00", "1", "10/01/2024", "31/01/2024", "12000", "12", "True", "12000"}));
    // The first demand falls on the day the interest row ends. Its span is 0 days, so the 21 days
    // already charged are not charged twice, and both rows carry instalment number 1.
    EXPECT_EQ(rows[1], QStringList({"2", "31/01/2024", "31/01/2024 - 31/01/2024 ( 0 days )", "11000", "1000", "0.00",
                                    "1", "31/01/2024", "31/01/2024", "12000", "12", "False", "12000"}));
    // From here a row starts where the last one ended and takes over its balance: 11000 at 12 %
    // for 29 days is 104.88, shown as 105.00.
    EXPECT_EQ(rows[2], QStringList({"3", "29/02/2024", "31/01/2024 - 29/02/2024 ( 29 days )", "10000", "1000", "105.00",
                                    "2", "31/01/2024", "29/02/2024", "11000", "12", "False", "0"}));
    EXPECT_EQ(rows[11][SchDateTo], "30/11/2024");
    EXPECT_EQ(rows[11][SchInstalmentNo], "11");
    EXPECT_EQ(rows[12], QStringList({"13", "31/12/2024", "30/11/2024 - 31/12/2024 ( 31 days )", "0", "1000", "10.00",
                                     "12", "30/11/2024", "31/12/2024", "1000", "12", "False", "0"}));
    // mid(1) drops the interest row, which demands no principal.
    EXPECT_EQ(column(rows, SchDemandPrincipal).mid(1), QStringList(12, "1000"));

    // The table holds the same rows, dates ISO, texts as numbers.
    QSqlQuery q =
        sql("SELECT InstalmentNo, DateFrom, DateTo, DemandPrincipal, DemandInterest, "
            "PrincipalBalanceAfterThisDate, Principal, RateOfInterest, UsePrincipalOfThisRow, "
            "PrincipalToAddInPrincipalDue FROM LoanRepaymentSchedule WHERE LoanCode = 1 AND ExhibitionCode = 1 "
            "ORDER BY rowid");
    QStringList stored;
    // Three rows are enough to cover the interest row, the 0-day demand and an ordinary one. If
    // fewer are stored, the list comes out short and the comparison fails.
    for (int r = 0; r < 3 && q.next(); ++r) {
        QStringList v;
        for (int c = 0; c < 10; ++c) v << q.value(c).toString();
        stored << v.join(u'|');
    }
    EXPECT_EQ(stored, QStringList({"1|2024-01-10|2024-01-31|0|83|0|12000|12|1|12000",
                                   "1|2024-01-31|2024-01-31|1000|0|11000|12000|12|0|12000",
                                   "2|2024-01-31|2024-02-29|1000|105|10000|11000|12|0|0"}));
    EXPECT_EQ(storedRows(1), 13);
}

// Five years less the twelve months without principal leave four demands of 100000 / 4 = 25000.
// Instalment number 2 appears twice, since period 2 ends with an interest row and the first
// demand.
TEST_F(RepaymentScheduleTest, YearlyLoanWaitsAYearThenDemandsFourInstalments)
{
    yearlyLoan();
    const QVector<QStringList> rows = build().rows;
    ASSERT_EQ(rows.size(), 6);
    // The first period runs 320 days: 100000 x 10 % x 320 / 365 = 8767. The 0.00 belongs to the
    // first demand, whose period the interest row before it has charged. The last has 366 days on
    // 25000, which over 365 gives 2507 and not 2500.
    EXPECT_EQ(column(rows, SchDemandInterest),
              QStringList({"8767.00", "10000.00", "0.00", "7500.00", "5000.00", "2507.00"}));
    EXPECT_EQ(column(rows, SchDemandPrincipal), QStringList({"0", "0", "25000", "25000", "25000", "25000"}));
    EXPECT_EQ(column(rows, SchInstalmentNo), QStringList({"1", "2", "2", "3", "4", "5"}));
    // Met again in period 2: the whole period, nothing more to add.
    EXPECT_EQ(rows[1][SchParticular], "Interest on Rs. 100000 30/04/2024 - 30/04/2025 ( 365 days )");
    EXPECT_EQ(rows[1][SchAddInPrincipal], "0");
    EXPECT_EQ(rows[2][SchAddInPrincipal], "0");  // a first demand after period 1
    EXPECT_EQ(rows[5][SchParticular], "30/04/2027 - 30/04/2028 ( 366 days )");
}

// Insurance gets a row of its own beside the main interest row of the period. In the next period
// it is charged again for the full 365 days, 1000 x 10 % = 100, but with 0 to add, so that it
// enters the principal once.
TEST_F(RepaymentScheduleTest, InsuranceInTheInterestOnlyPhaseEarnsInterestInEveryLaterPeriodOfIt)
{
    yearlyLoan();
    insurance(1, 1000, QDate(2024, 1, 1));
    const QVector<QStringList> rows = build().rows;
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[1][SchParticular], "Interest on Rs. 1000 01/01/2024 - 30/04/2024 ( 120 days )");
    EXPECT_EQ(rows[1][SchAddInPrincipal], "1000.00");
    EXPECT_EQ(rows[3][SchParticular], "Interest on Rs. 1000 30/04/2024 - 30/04/2025 ( 365 days )");
    EXPECT_EQ(rows[3][SchAddInPrincipal], "0");
    EXPECT_EQ(rows[3][SchDemandInterest], "100.00");
    // It joined the principal: the first demand leaves 101000 - 25000.
    EXPECT_EQ(rows[4][SchPrincipal], "101000");
    EXPECT_EQ(rows[4][SchPrincipalBalance], "76000");
}

// Twelve instalments of 6000 / 12 = 500 are under way when another 6000 is paid out in March. It
// raises the demands from March to November by 6000 / 9, rounded to 667, hence 1167.
TEST_F(RepaymentScheduleTest, CategoryFourSpreadsALaterDisbursementOverTheInstalmentsLeft)
{
    loan(1, "2", 12, 1, QDate(2024, 1, 31), 4);
    disbursement(1, 6000, QDate(2024, 1, 10));
    disbursement(1, 6000, QDate(2024, 3, 15));
    const QVector<QStringList> rows = build().rows;
    ASSERT_EQ(rows.size(), 14);
    EXPECT_EQ(rows[1][SchDemandPrincipal], "500");
    // Interest on the new money is 6000 x 12 % x 16 / 365 = 31.56, shown as 32. Unlike the other
    // interest rows, this one has no decimals and an empty rate.
    EXPECT_EQ(rows[3], QStringList({"4", "31/03/2024", "Amount Given", "0", "0", "32", "3", "15/03/2024", "31/03/2024",
                                    "6000", "", "True", "6000"}));
    EXPECT_EQ(rows[4][SchDemandPrincipal], "1167");
    EXPECT_EQ(rows[4][SchPrincipal], "5000");
    // March still works on the old principal, 5000 - 1167 = 3833. The new 6000 joins only
    // afterwards, so April opens at 9833.
    EXPECT_EQ(rows[4][SchPrincipalBalance], "3833");
    EXPECT_EQ(rows[5][SchPrincipal], "9833");
    EXPECT_EQ(rows[13][SchInstalmentNo], "12");
    // The closing demand absorbs the rounding: 12000 - 2 x 500 - 9 x 1167 = 497.
    EXPECT_EQ(rows[13][SchDemandPrincipal], "497");
}

// The new 1200 counts at once in the size of the instalment, (12000 + 1200) / 12 = 1100, but the
// first demand is still taken from 12000. Its interest starts in February, and it joins the
// principal after that period: 10900 - 1100 + 1200 = 11000.
TEST_F(RepaymentScheduleTest, DisbursementOnTheLastInterestOnlyEndJoinsTheFirstInstalmentPeriod)
{
    monthlyLoan();
    disbursement(1, 1200, QDate(2024, 1, 31));
    const ScheduleOutcome out = build();
    const QVector<QStringList>& rows = out.rows;
    ASSERT_EQ(rows.size(), 14);
    EXPECT_EQ(rows[1][SchDemandPrincipal], "1100");
    EXPECT_EQ(rows[1][SchPrincipalBalance], "10900");
    EXPECT_EQ(rows[3], QStringList({"4", "29/02/2024", "Interest on Rs. 1200 31/01/2024 - 29/02/2024 ( 29 days )", "0",
                                    "0", "11.00", "2", "31/01/2024", "29/02/2024", "1200", "12", "True", "1200.00"}));
    EXPECT_EQ(rows[4][SchPrincipal], "11000");
    // Every rupee lent is demanded once: eleven instalments and the closing 1100.
    EXPECT_EQ(rows[13][SchDemandPrincipal], "1100");
    EXPECT_EQ(value("SELECT SUM(DemandPrincipal) FROM LoanRepaymentSchedule WHERE LoanCode = 1").toDouble(), 13200);
}

// Both demands are (100000 + 10000) / 2 = 55000. With no ordinary instalment between them, the
// interest row for the late 10000 has to appear in the closing period.
TEST_F(RepaymentScheduleTest, YearlyLoanWithoutInstalmentPeriodsDemandsSuchADisbursementAtTheClose)
{
    yearlyLoan(3);  // N = 2: the first demand, then the close
    disbursement(1, 10000, QDate(2025, 4, 30));
    const QVector<QStringList> rows = build().rows;
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[2][SchDemandPrincipal], "55000");
    EXPECT_EQ(rows[3][SchParticular], "Interest on Rs. 10000 30/04/2025 - 30/04/2026 ( 365 days )");
    EXPECT_EQ(rows[4][SchDemandPrincipal], "55000");
}

// The only disbursement belongs to period 2, so nothing counts as lent. The build still succeeds
// and lays out the periods up to the normal end, with zero demands.
TEST_F(RepaymentScheduleTest, LoanWithoutDisbursementsDemandsNothing)
{
    loan(1, "2", 12, 1, QDate(2024, 1, 31), 1);
    disbursement(1, 12000, QDate(2024, 1, 10), 2);
    const QVector<QStringList> rows = build().rows;
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last()[SchDateTo], "31/12/2024");
    EXPECT_EQ(column(rows, SchDemandPrincipal), QStringList(rows.size(), "0"));
}

// The insurance row follows March's demand and covers 0 days. April then opens at 9000 + 600 =
// 9600. The instalment is not recalculated for insurance; the closing demand collects it, 1000 +
// 600 = 1600.
TEST_F(RepaymentScheduleTest, InsuranceOnAPeriodEndBelongsToThatPeriodAndJoinsThePrincipalAfterIt)
{
    monthlyLoan();
    insurance(1, 600, QDate(2024, 3, 31));
    const QVector<QStringList> rows = build().rows;
    ASSERT_EQ(rows.size(), 14);
    EXPECT_EQ(rows[4], QStringList({"5", "31/03/2024", "Interest on Rs. 600 31/03/2024 - 31/03/2024 ( 0 days )", "0",
                                    "0", "0.00", "3", "31/03/2024", "31/03/2024", "600", "12", "True", "600.00"}));
    EXPECT_EQ(rows[5][SchPrincipal], "9600");
    EXPECT_EQ(rows[13][SchDemandPrincipal], "1600");
}

// One as-of date, with the number and end of the last period it should produce.
struct AsOfCase {
    const char* name;
    QDate asOf;
    int lastPeriod;
    const char* lastEnd;
};

class ScheduleAsOfTest : public RepaymentScheduleTest, public ::testing::WithParamInterface<AsOfCase> {};

// The comparison is strict: a date equal to a period's end calls for one more period. 31/12/2024
// therefore gives period 13, while 30/12/2024 adds nothing. The empty, zero and 1900 dates leave
// the schedule at its twelve periods.
TEST_P(ScheduleAsOfTest, ExtendsUntilTheLastPeriodEndsAfterIt)
{
    monthlyLoan();
    const QVector<QStringList> rows = build("1", GetParam().asOf).rows;
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last()[SchInstalmentNo], QString::number(GetParam().lastPeriod));
    EXPECT_EQ(rows.last()[SchDateTo], GetParam().lastEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleAsOfTest,
    ::testing::Values(AsOfCase{"EmptyDateGivesThePlainSchedule", QDate(), 12, "31/12/2024"},
                      AsOfCase{"ZeroDateGivesThePlainSchedule", kEmptyDate, 12, "31/12/2024"},
                      AsOfCase{"FirstOfJanuary1900GivesThePlainSchedule", QDate(1900, 1, 1), 12, "31/12/2024"},
                      AsOfCase{"DateBeforeTheEndAddsNothing", QDate(2024, 12, 30), 12, "31/12/2024"},
                      AsOfCase{"DateOnTheLastEndAddsOnePeriod", QDate(2024, 12, 31), 13, "31/01/2025"},
                      AsOfCase{"DateInsideTheNextPeriodAddsIt", QDate(2025, 1, 15), 13, "31/01/2025"},
                      AsOfCase{"DateOnTheNextEndAddsTwo", QDate(2025, 1, 31), 14, "28/02/2025"}),
    caseName<AsOfCase>);

// The loan is repaid by 31/12/2024, so the added period has only the insurance as principal. That
// makes 15 rows: the plain 13, an insurance row with 21 days' interest (3.45, shown as 3.00) and
// the period's own row with 31 days' (5.10, shown as 5.00).
TEST_F(RepaymentScheduleTest, ExtensionPeriodDemandsTheInsuranceChargedInIt)
{
    monthlyLoan();
    insurance(1, 500, QDate(2025, 1, 10));
    lent("LoanInsurance", 1, 700, QDate(2025, 1, 12), 2);         // another period
    lent("LoanInsurance", 1, 700, QDate(2025, 1, 12), 1, false);  // a replaced version
    const QVector<QStringList> rows = build("1", QDate(2025, 1, 15)).rows;
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows[13], QStringList({"14", "31/01/2025", "Interest on Rs. 500 10/01/2025 - 31/01/2025 ( 21 days )", "0",
                                     "500", "3.00", "13", "10/01/2025", "31/01/2025", "500", "12", "True", "500.00"}));
    EXPECT_EQ(rows[14], QStringList({"15", "31/01/2025", "31/12/2024 - 31/01/2025 ( 31 days )", "0", "500", "5.00",
                                     "13", "31/12/2024", "31/01/2025", "500", "12", "False", "0"}));
}

// Loan 2 is built first and a lone row is planted for loan 1 in period 2; both must outlast two
// builds of loan 1. The second of those shows that rows are replaced and do not pile up to 26.
TEST_F(RepaymentScheduleTest, RebuildingReplacesOnlyThisLoansRowsOfThePeriod)
{
    monthlyLoan(1);
    monthlyLoan(2);
    build("2");
    sql("INSERT INTO LoanRepaymentSchedule (LoanCode, InstalmentNo, ExhibitionCode) VALUES (1, 99, 2)");
    build("1");
    build("1");
    EXPECT_EQ(storedRows(1), 13);
    EXPECT_EQ(storedRows(2), 13);
    EXPECT_EQ(storedRows(1, 2), 1);
}

// The trigger aborts the insert of instalment 5, so the rewrite breaks off partway. Removing the
// old rows and writing the new ones must succeed or be undone together. Doubling the loan
// beforehand tells the two sets apart: the old demands add up to 12000, the new ones would reach
// 24000.
TEST_F(RepaymentScheduleTest, FailedRewriteKeepsTheOldRows)
{
    monthlyLoan();
    build();
    sql("UPDATE LoanAmountGiven SET Amount = 24000");
    sql("CREATE TRIGGER fail_schedule BEFORE INSERT ON LoanRepaymentSchedule WHEN NEW.InstalmentNo = 5 "
        "BEGIN SELECT RAISE(ABORT, 'forced'); END");
    const ScheduleOutcome out = buildRepaymentSchedule(db, kPeriod, "1");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.failure.failed());
    EXPECT_EQ(out.failure.procedure, "buildRepaymentSchedule");
    EXPECT_TRUE(out.rows.isEmpty());
    EXPECT_EQ(storedRows(1), 13);
    EXPECT_EQ(value("SELECT SUM(DemandPrincipal) FROM LoanRepaymentSchedule WHERE LoanCode = 1").toDouble(), 12000);
}

struct RefusalCase {
    const char* name;
    const char* method;
    double years;
    int category;
    // A pointer, so the table of cases copies no text; the string is read when the test runs and
    // has to outlive the table.
    const QString* text;
};

class ScheduleRefusalTest : public RepaymentScheduleTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal is a decision and not a database error, so failure stays unset. The planted row must
// survive, which means the checks have to come before any stored rows are deleted.
TEST_P(ScheduleRefusalTest, KeepsTheStoredRows)
{
    const RefusalCase& c = GetParam();
    sql("INSERT INTO LoanRepaymentSchedule (LoanCode, InstalmentNo, ExhibitionCode) VALUES (1, 1, 1)");
    loan(1, c.method, 12, c.years, QDate(2024, 4, 30), c.category);
    disbursement(1, 12000, QDate(2023, 6, 15));
    const ScheduleOutcome out = buildRepaymentSchedule(db, kPeriod, "1");
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.refusal, *c.text);
    EXPECT_FALSE(out.failure.failed());
    EXPECT_EQ(storedRows(1), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleRefusalTest,
                         ::testing::Values(RefusalCase{"NoMonthLeftForPrincipal", "2", 1, 2, &kScheduleTooShortText},
                                           RefusalCase{"YearlyWithLessThanHalfAnInstalment", "1", 1.4, 2,
                                                       &kScheduleTooShortText},
                                           RefusalCase{"NeitherYearlyNorMonthly", "3", 1, 1, &kScheduleMethodText},
                                           RefusalCase{"NoMethod", "", 1, 1, &kScheduleMethodText}),
                         caseName<RefusalCase>);

// An unknown loan has no repayment method to read, so it gets the same refusal as a bad method. A
// blank code returns ok = false with neither a refusal nor a failure, so a caller cannot count on
// having a message to show.
TEST_F(RepaymentScheduleTest, MissingLoanIsRefusedAndABlankCodeDoesNothing)
{
    EXPECT_EQ(buildRepaymentSchedule(db, kPeriod, "7").refusal, kScheduleMethodText);
    const ScheduleOutcome blank = buildRepaymentSchedule(db, kPeriod, " ");
    EXPECT_FALSE(blank.ok);
    EXPECT_TRUE(blank.refusal.isEmpty());
    EXPECT_FALSE(blank.failure.failed());
}

// The grid starts with the wrong width and a leftover row, to prove that both are replaced. Row 0
// holds the headings, so grid row n shows schedule row n - 1: 13 schedule rows make 14 grid rows.
TEST_F(RepaymentScheduleTest, GridShowsTheHeadingsAndTheRows)
{
    monthlyLoan();
    FlexGrid grid;
    grid.setCols(3);
    grid.addRow({"old", "row", "here"});
    const ScheduleOutcome out = buildRepaymentSchedule(&grid, db, kPeriod, "1");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(grid.cols(), 13);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.rows(), 14);
    EXPECT_EQ(grid.textMatrix(0, SchParticular), "Particular");
    EXPECT_EQ(grid.textMatrix(0, SchUsePrincipalOfThisRow), "");
    EXPECT_EQ(grid.textMatrix(0, SchAddInPrincipal), "Add In Pri.");
    EXPECT_EQ(grid.textMatrix(2, SchDemandPrincipal), "1000");
    EXPECT_EQ(grid.textMatrix(13, SchDateFrom), "30/11/2024");
    // A refused loan leaves the grid laid out and empty.
    sql("UPDATE MLoanAccount SET MethodOfRepayment = '5'");
    EXPECT_FALSE(buildRepaymentSchedule(&grid, db, kPeriod, "1").ok);
    EXPECT_EQ(grid.rows(), 1);
}

}  // namespace
