/*
 * Checks the loan calculations and lookups against rows placed straight into the loan tables. A
 * test first inserts its rows through the LoanFiguresTest helpers, then passes db, the period and
 * the loan code as text to the function it checks. Results arrive as Fetched, holding either a
 * value or a failure. Several tests also plant rows of another loan, another period or a version
 * no longer in use, with amounts that would visibly change the answer if a filter were lost.
 * Interest and stored dates are driven by case tables, and the stored-date and month-end checks
 * need no database.
 */
#include "core/money.h"
#include "loans/loaninterest.h"
#include "support/fixture.h"
#include "support/params.h"

using namespace loans;

namespace {

// Must agree with the default period of 1 in the insert helpers and in RateChange. Rows inserted
// with period 2 are there to be left out.
const QString kPeriod = QStringLiteral("1");

// Tables share no generated keys here: the tests choose every code passed in. Loans are inserted
// separately from their rows, so a test can have movements or receipts for a loan that has no
// account row.
class LoanFiguresTest : public DbTest {
protected:
    // The default rate of 12 is what the expected interest figures rest on, so changing it breaks
    // the cases that start without a rate change.
    void loan(qint64 code, double rate = 12, bool cleared = false)
    {
        insertRow(
            "MLoanAccount",
            {{"Code", code}, {"Name", QString::number(code)}, {"RateOfInterest", rate}, {"IsLoanCleared", cleared}});
    }
    void rateChange(qint64 code, qint64 loanCode, double rate, const char* dateFrom, qint64 period = 1,
                    bool inUse = true)
    {
        insertRow("LoanInterestRate", {{"Code", code},
                                       {"Name", code},
                                       {"LoanCode", loanCode},
                                       {"RateOfInterest", rate},
                                       {"DateFrom", QString::fromLatin1(dateFrom)},
                                       {"ExhibitionCode", period},
                                       {"IsInUse", inUse}});
    }
    // The table name is a parameter because LoanShareCapital and LoanAmountGiven take the same
    // columns. The date is the same for all rows, so these tests say nothing about filtering or
    // ordering by date.
    void movement(const char* table, qint64 code, qint64 loanCode, double amount, qint64 period = 1, bool inUse = true)
    {
        insertRow(QString::fromLatin1(table), {{"Code", code},
                                               {"Name", code},
                                               {"LoanCode", loanCode},
                                               {"Amount", amount},
                                               {"Date", "2024-01-10"},
                                               {"ExhibitionCode", period},
                                               {"IsInUse", inUse}});
    }
    void scheduleRow(qint64 loanCode, int instalmentNo, const char* from, const char* to, qint64 period = 1)
    {
        insertRow("LoanRepaymentSchedule", {{"LoanCode", loanCode},
                                            {"InstalmentNo", instalmentNo},
                                            {"DateFrom", QString::fromLatin1(from)},
                                            {"DateTo", QString::fromLatin1(to)},
                                            {"ExhibitionCode", period}});
    }
    void duesRow(qint64 loanCode, int instalmentNo, int interestType, qint64 period = 1)
    {
        insertRow("LoanInterestAmount", {{"LoanCode", loanCode},
                                         {"InstalmentNo", instalmentNo},
                                         {"InterestType", interestType},
                                         {"ExhibitionCode", period}});
    }
    // Code identifies the stored row, while name carries the receipt number. Two versions of one
    // receipt therefore have different codes, the same name, and differ in inUse.
    void receipt(qint64 code, qint64 name, qint64 loanCode, double principalPaid, qint64 period = 1, bool inUse = true)
    {
        insertRow("LoanRepayment", {{"Code", code},
                                    {"Name", name},
                                    {"LoanCode", loanCode},
                                    {"PrincipalPaid", principalPaid},
                                    {"ExhibitionCode", period},
                                    {"IsInUse", inUse}});
    }
};

// Rate changes of loan 1 (12 % a year), with noise that a wrong filter would count.
struct RateChange {
    // The cases fill these fields by position, so their order matters: {"2024-01-16", 18, 1,
    // false} is 18 % in period 1, out of use.
    const char* dateFrom;
    double rate;
    qint64 period = 1;
    bool inUse = true;
    qint64 loanCode = 1;
};

struct InterestCase {
    const char* name;
    std::vector<RateChange> changes;
    // The interest runs over the difference in days between the two dates, and to may lie before
    // from, which makes the result negative.
    QDate from, to;
    // Compared with the text that fixed() gives, two decimals included, so whole rupees are
    // written as "99.00".
    const char* expected;
    // Last and defaulted, so that a case can leave it out. When false, loan 1 gets no account row
    // and no rate can be read for it.
    bool loanExists = true;
};

class CalcInterestTest : public LoanFiguresTest, public ::testing::WithParamInterface<InterestCase> {};

TEST_P(CalcInterestTest, GivesWholeRupeesPerRateSegment)
{
    const InterestCase& c = GetParam();
    if (c.loanExists) loan(1);
    // Loan 2 has its own rate and change, so a query that forgot the loan code would pick up 20 or
    // 30 %.
    loan(2, 20);
    rateChange(100, 2, 30, "2024-01-10");  // another loan's change
    // Codes count up from 1 in the order of the case, well clear of the 100 used for loan 2.
    qint64 code = 0;
    for (const RateChange& r : c.changes) rateChange(++code, r.loanCode, r.rate, r.dateFrom, r.period, r.inUse);
    const Fetched<double> interest = calcInterest(db, kPeriod, "1", 10000, c.from, c.to);
    // Stops the test here on a failure, before value() is read from a result that has none.
    ASSERT_TRUE(interest.ok()) << interest.failure.description.toStdString();
    EXPECT_EQ(fixed(interest.value()), c.expected);
}

// Thirty days apart in a leap year, which tells a divisor of 365 from 366: 10000 at 12 % for 30
// days is 98.63 over 365, giving 99, but 98.36 over 366, giving 98.
const QDate kJan1(2024, 1, 1), kJan31(2024, 1, 31);

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcInterestTest,
    ::testing::Values(
        InterestCase{"NoChangeCountsThirtyDays", {}, kJan1, kJan31, "99.00"},
        InterestCase{"ChangeInsideSplitsTheSpan", {{"2024-01-16", 15}}, kJan1, kJan31, "111.00"},
        InterestCase{"ChangeOnDateFromAppliesToTheWholeSpan", {{"2024-01-01", 15}}, kJan1, kJan31, "123.00"},
        InterestCase{"ChangeOnDateToIsIgnored", {{"2024-01-31", 15}}, kJan1, kJan31, "99.00"},
        InterestCase{
            "LatestEarlierChangeSetsTheStartRate", {{"2023-12-01", 15}, {"2023-06-01", 18}}, kJan1, kJan31, "123.00"},
        InterestCase{"EqualDatesGiveNothing", {{"2024-01-16", 15}}, QDate(2024, 1, 10), QDate(2024, 1, 10), "0.00"},
        InterestCase{
            "DateToBeforeDateFromGoesNegativeAtTheRateOnDateFrom", {{"2024-01-16", 15}}, kJan31, kJan1, "-123.00"},
        InterestCase{"ChangesOfAnotherPeriodOrOutOfUseAreIgnored",
                     {{"2024-01-16", 15, 2}, {"2024-01-16", 18, 1, false}},
                     kJan1,
                     kJan31,
                     "99.00"},
        InterestCase{"HalfARupeeRoundsAwayFromZero", {{"2024-01-01", 1.825}}, kJan1, QDate(2024, 1, 2), "1.00"},
        InterestCase{
            "NegativeHalfARupeeRoundsAwayFromZero", {{"2024-01-01", 1.825}}, QDate(2024, 1, 2), kJan1, "-1.00"},
        InterestCase{"MissingLoanReadsRateZero", {}, kJan1, kJan31, "0.00", false}),
    caseName<InterestCase>);

struct StoredDateCase {
    const char* name;
    QVariant stored;
    QDate read;
};

class StoredLoanDateTest : public ::testing::TestWithParam<StoredDateCase> {};

// The dues count a date stored as a box types it as well as an ISO one; no date is the
// empty date.
TEST_P(StoredLoanDateTest, ReadsIsoAndTypedFormsAndNoDateAsTheEmptyDate)
{
    EXPECT_EQ(storedLoanDate(GetParam().stored), GetParam().read);
}

// Typed dates are read day first, so 5/3/2024 is 5 March. A well-formed date that the calendar
// lacks, such as 30 February, ends up as the empty date just like plain junk.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredLoanDateTest,
    ::testing::Values(StoredDateCase{"Iso", QStringLiteral("2024-03-05"), QDate(2024, 3, 5)},
                      StoredDateCase{"IsoWithTime", QStringLiteral("2024-03-05 00:00:00"), QDate(2024, 3, 5)},
                      StoredDateCase{"IsoAfterBlanks", QStringLiteral("  2024-03-05"), QDate(2024, 3, 5)},
                      StoredDateCase{"Typed", QStringLiteral("05/03/2024"), QDate(2024, 3, 5)},
                      StoredDateCase{"TypedShort", QStringLiteral("5/3/2024"), QDate(2024, 3, 5)},
                      StoredDateCase{"Null", QVariant(QMetaType(QMetaType::QString)), kEmptyDate},
                      StoredDateCase{"NoDate", QStringLiteral("2024-02-30"), kEmptyDate},
                      StoredDateCase{"Junk", QStringLiteral("soon"), kEmptyDate}),
    caseName<StoredDateCase>);

TEST(LoanMonthEnd, IsTheLastDayOfTheMonth)
{
    EXPECT_EQ(getMonthEnd(QDate(2024, 2, 15)), QDate(2024, 2, 29));
    EXPECT_EQ(getMonthEnd(QDate(2023, 2, 10)), QDate(2023, 2, 28));
    EXPECT_EQ(getMonthEnd(QDate(2023, 12, 3)), QDate(2023, 12, 31));
    // The empty date is a real day in December 1899, not an invalid QDate, so it goes through the
    // month arithmetic like any other.
    EXPECT_EQ(getMonthEnd(kEmptyDate), QDate(1899, 12, 31));
}

// Loan 1 keeps its 500 in the table, yet the answer is 0 because of the cleared flag. Loan 2 sums
// 300 and 200.
TEST_F(LoanFiguresTest, ShareCapitalIsZeroOnceTheLoanIsCleared)
{
    loan(1, 12, true);
    loan(2);
    movement("LoanShareCapital", 1, 1, 500);
    movement("LoanShareCapital", 2, 2, 300);
    movement("LoanShareCapital", 3, 2, 200);
    movement("LoanShareCapital", 4, 2, 900, 2);         // another period
    movement("LoanShareCapital", 5, 2, 900, 1, false);  // a replaced version
    EXPECT_EQ(okValue(getShareCapital(db, kPeriod, "1")), 0);
    EXPECT_EQ(fixed(okValue(getShareCapital(db, kPeriod, "2"))), "500.00");
    EXPECT_EQ(okValue(getShareCapital(db, kPeriod, "3")), 0);  // no such loan
}

TEST_F(LoanFiguresTest, AmountGivenSumsTheInUseDisbursementsOfThePeriod)
{
    movement("LoanAmountGiven", 1, 1, 6000);
    movement("LoanAmountGiven", 2, 1, 4000.5);
    movement("LoanAmountGiven", 3, 1, 900, 2);
    movement("LoanAmountGiven", 4, 1, 900, 1, false);
    movement("LoanAmountGiven", 5, 2, 900);
    // 6000 + 4000.50. Each of the three 900 rows breaks one condition: period, in use, or loan.
    EXPECT_EQ(fixed(okValue(getLoanAmountGiven(db, kPeriod, "1"))), "10000.50");
    EXPECT_EQ(okValue(getLoanAmountGiven(db, kPeriod, "3")), 0);
}

TEST_F(LoanFiguresTest, PrincipalPaidTillAReceiptIncludesItAndSkipsReplacedVersions)
{
    // Receipt numbers run on over every loan and period, as the saves give them.
    receipt(1, 1, 1, 100);
    receipt(2, 2, 1, 999, 1, false);  // the replaced version of receipt 2
    // Row code 3 holds receipt 2, so asking up to receipt 2 must compare the name: 100 + 200 =
    // 300. Comparing the code would miss the 200.
    receipt(3, 2, 1, 200);
    receipt(4, 4, 1, 400);
    receipt(5, 3, 2, 800);     // another loan
    receipt(6, 5, 1, 800, 2);  // another period
    EXPECT_EQ(fixed(okValue(getPrincipalPaidTillReceipt(db, kPeriod, "1", 2))), "300.00");
    // Receipt 3 belongs to loan 2, so the limit need not be a receipt of the loan asked about, and
    // the sum stays at 300.
    EXPECT_EQ(fixed(okValue(getPrincipalPaidTillReceipt(db, kPeriod, "1", 3))), "300.00");
    EXPECT_EQ(fixed(okValue(getPrincipalPaidTillReceipt(db, kPeriod, "1", 4))), "700.00");
    EXPECT_EQ(fixed(okValue(getPrincipalPaidTillReceipt(db, kPeriod, "1", 5))), "700.00");
    EXPECT_EQ(okValue(getPrincipalPaidTillReceipt(db, kPeriod, "1", 0)), 0);
}

TEST_F(LoanFiguresTest, ScheduleQuestionsReportAMissingRow)
{
    const Fetched<std::optional<qint32>> none = getLastInstalmentNo(db, kPeriod, "1");
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none.value().has_value());
    // A missing row is an empty optional inside a successful result, so callers can tell it from a
    // failed query and choose their own fallback.
    EXPECT_EQ(none.value().value_or(0), 0);
    const Fetched<std::optional<QDate>> noDate = getInstalmentDueDate(db, kPeriod, "1", 1);
    ASSERT_TRUE(noDate.ok());
    EXPECT_FALSE(noDate.value().has_value());
    EXPECT_EQ(messages.count(), 0);  // the caller shows kInvalidDataText
}

TEST_F(LoanFiguresTest, ScheduleQuestionsReadTheLoansRowsOfThePeriod)
{
    // As a build writes them: period 1's demand row and period 2's instalment row start
    // on the same day, and the one written later is the last.
    scheduleRow(1, 1, "2024-01-10", "2024-01-31");
    scheduleRow(1, 1, "2024-01-31", "2024-01-31");
    scheduleRow(1, 2, "2024-01-31", "2024-02-29");
    scheduleRow(1, 9, "2025-01-31", "2025-02-28", 2);  // another period
    scheduleRow(2, 7, "2025-01-31", "2025-02-28");     // another loan
    EXPECT_EQ(okValue(getLastInstalmentNo(db, kPeriod, "1")), std::optional<qint32>(2));
    // Both rows of instalment 1 end on 31 January, so the due date, taken from DateTo, is the same
    // whichever is read.
    EXPECT_EQ(okValue(getInstalmentDueDate(db, kPeriod, "1", 1)), std::optional<QDate>(QDate(2024, 1, 31)));
    EXPECT_EQ(okValue(getInstalmentDueDate(db, kPeriod, "1", 2)), std::optional<QDate>(QDate(2024, 2, 29)));
}

TEST_F(LoanFiguresTest, PaidInstalmentsAndRecoveryChargesReadTheDuesRows)
{
    // With no dues rows the answer is a plain 0, unlike getLastInstalmentNo, which gives an empty
    // optional.
    EXPECT_EQ(okValue(getLastPaidInstalmentNo(db, kPeriod, "1")), 0);
    duesRow(1, 2, 1);
    duesRow(1, 3, 3);
    duesRow(1, 40000, 1, 2);  // another period
    duesRow(2, 50000, 3);     // another loan
    duesRow(1, 5, 3, 2);
    EXPECT_EQ(okValue(getLastPaidInstalmentNo(db, kPeriod, "1")), 3);
    // Interest type 3 is what counts here: instalment 3 has it, instalment 2 has type 1, and
    // instalment 5 has type 3 but in period 2.
    EXPECT_TRUE(okValue(hasRecoveryChargeOnPrincipal(db, kPeriod, "1", 3)));
    EXPECT_FALSE(okValue(hasRecoveryChargeOnPrincipal(db, kPeriod, "1", 2)));
    EXPECT_FALSE(okValue(hasRecoveryChargeOnPrincipal(db, kPeriod, "1", 5)));
}

TEST_F(LoanFiguresTest, ABrokenTableComesBackAsTheFunctionsFailure)
{
    // Only the rate table goes; the loan row can still be inserted, so the failure arises inside
    // calcInterest and carries its name.
    sql("DROP TABLE LoanInterestRate");
    loan(1);
    const Fetched<double> interest = calcInterest(db, kPeriod, "1", 10000, kJan1, kJan31);
    EXPECT_FALSE(interest.ok());
    EXPECT_EQ(interest.failure.procedure, "calcInterest");
}

}  // namespace
