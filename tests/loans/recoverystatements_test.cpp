/*
 * Checks the figures behind the Demand Collection Balance (DCB) and Monthly Recovery (MRS)
 * statements. Small case tables cover the rules that need no database: the correction of dues, the
 * default periods and the boundary day. The remaining tests insert loans and receipts, fill a
 * statement and read its columns by number, comparing the balances with getLoanDuesAtDate() for
 * the same day. Both statements are held to one identity, that demand equals balance plus
 * collection, for every loan and for the Total row.
 */
#include "core/text.h"
#include "loans/recoverystatements.h"
#include "support/fixture.h"
#include "support/params.h"

using namespace loans;

namespace {

// Matches the ExhibitionCode that loan() and, by default, receipt() store. A receipt with another
// code belongs to another period and must not be collected.
const QString kPeriod = QStringLiteral("1");

// Text that is not an ISO date gives an invalid QDate, so a mistyped case does not fail here but
// in the comparison that uses it.
QDate day(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// ---- The correction for a negative current interest ----------------------------------------

struct CorrectionCase {
    const char* name;
    DuesFigures in, out;  // overdue P, overdue I, current P, current I, penal, recovery
};

class CorrectionTest : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(CorrectionTest, MovesOverduePrincipalToCurrentOnlyBelowZero)
{
    // A copy, because the correction changes its argument in place.
    DuesFigures d = GetParam().in;
    correctNegativeCurrentInterest(d);
    const DuesFigures& e = GetParam().out;
    EXPECT_EQ(d.overduePrincipal, e.overduePrincipal);
    EXPECT_EQ(d.overdueInterest, e.overdueInterest);
    EXPECT_EQ(d.currentPrincipal, e.currentPrincipal);
    EXPECT_EQ(d.currentInterest, e.currentInterest);
    EXPECT_EQ(d.penalInterest, e.penalInterest);
    EXPECT_EQ(d.recoveryCharges, e.recoveryCharges);
}

// In the negative case the overdue 400 takes the place of the current 300, not added to it, and
// the other five figures become 0. At exactly 0 nothing is touched, so the correction starts
// strictly below zero.
INSTANTIATE_TEST_SUITE_P(
    Dues, CorrectionTest,
    ::testing::Values(CorrectionCase{"Negative", {400, 20, 300, -5, 3, 3}, {0, 0, 400, 0, 0, 0}},
                      CorrectionCase{"ZeroLeftAlone", {400, 20, 300, 0, 3, 3}, {400, 20, 300, 0, 3, 3}},
                      CorrectionCase{"PositiveLeftAlone", {400, 20, 300, 7.5, 3, 3}, {400, 20, 300, 7.5, 3, 3}},
                      CorrectionCase{"NothingDue", {}, {}}),
    caseName<CorrectionCase>);

// ---- Default periods ---------------------------------------------------------------------------

struct PeriodCase {
    const char* name;
    StatementKind kind;
    const char* today;
    // First day of the working period; the test derives the last day from it.
    const char* periodFrom;
    const char* from;
    const char* to;
};

class DefaultPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(DefaultPeriodTest, FollowsTodayAndTheWorkingPeriod)
{
    const PeriodCase& c = GetParam();
    const QDate start = day(c.periodFrom);
    // The working period is a full year: 01/04/2011 gives an end of 31/03/2012.
    const StatementPeriod p = defaultStatementPeriod(c.kind, day(c.today), start, start.addYears(1).addDays(-1));
    EXPECT_EQ(p.from, day(c.from));
    EXPECT_EQ(p.to, day(c.to));
}

// Monthly recovery starts three months into the working period and ends with the month before
// today, so early in the period From is later than To: 01/07/2011 against 30/04/2011. Demand,
// collection and balance covers twelve months from 1 May to 30 April, the cash and bank book the
// working period itself, and progress today alone.
INSTANTIATE_TEST_SUITE_P(
    Windows, DefaultPeriodTest,
    ::testing::Values(
        PeriodCase{"RecoveryFromAfterTo", StatementKind::MonthlyRecovery, "2011-05-15", "2011-04-01", "2011-07-01",
                   "2011-04-30"},
        PeriodCase{"RecoveryInJanuary", StatementKind::MonthlyRecovery, "2012-01-20", "2011-04-01", "2011-07-01",
                   "2011-12-31"},
        PeriodCase{"DemandCollectionBalance", StatementKind::DemandCollectionBalance, "2011-05-15", "2011-04-01",
                   "2010-05-01", "2011-04-30"},
        PeriodCase{"DemandCollectionBalanceJanuaryStart", StatementKind::DemandCollectionBalance, "2012-05-15",
                   "2012-01-01", "2011-05-01", "2012-04-30"},
        PeriodCase{"CashBankBook", StatementKind::CashBankBook, "2011-05-15", "2011-04-01", "2011-04-01",
                   "2012-03-31"},
        PeriodCase{"Progress", StatementKind::MonthlyProgress, "2011-05-15", "2011-04-01", "2011-05-15",
                   "2011-05-15"}),
    caseName<PeriodCase>);

// ---- Statements over a data file ----------------------------------------------------------------

class StatementTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Loans name their method and category by these codes. The second category lets a test
        // filter a loan out.
        insertRow("MRepaymentMethod", {{"Code", 2}, {"Name", "Monthly"}});
        insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}, {"CalDemandPrincipalAfterMonth", 0}});
        insertRow("MLoanCategory", {{"Code", 2}, {"Name", "TRACTOR"}, {"CalDemandPrincipalAfterMonth", 0}});
    }
    // A monthly loan of 12000 at 12 % over a year, bonded on `bond`, lent on 10/01/2024.
    void loan(qint64 code, int category = 1, const char* bond = "2024-01-05", bool cleared = false)
    {
        insertRow("MLoanAccount", {{"Code", code},
                                   {"Name", QStringLiteral("L-%1").arg(code)},
                                   {"ContactPerson", QStringLiteral("BORROWER %1").arg(code)},
                                   {"FHName", "FATHER"},
                                   {"Add1", "GANDHI NAGAR"},
                                   {"City", "JAIPUR"},
                                   {"AmountSanctioned", 12000},
                                   {"DateOfBound", bond},
                                   {"DateOfDisbursement", "2024-01-10"},
                                   {"RateOfInterest", 12},
                                   {"PeriodOfRepayment", 1},
                                   {"MethodOfRepayment", "2"},
                                   {"DueDate", "2024-01-31"},
                                   {"LoanCategoryCode", category},
                                   {"IsLoanCleared", cleared}});
        // Disbursements and receipts take their keys from one counter, so a key is never used
        // twice within a test.
        insertRow("LoanAmountGiven", {{"Code", ++m_code}, {"Name", m_code}, {"LoanCode", code}, {"Amount", 12000},
                                      {"Date", "2024-01-10"}, {"IsInUse", true}, {"ExhibitionCode", 1}});
    }
    // A receipt paying overdue principal 100, current principal 50, overdue interest 20,
    // current interest 10, recovery charges 1 and penalty 2.
    void receipt(qint64 loanCode, const char* date, double amount = 183, qint64 period = 1, bool inUse = true)
    {
        // The counter is left at this receipt's key, which is how extra() finds the last receipt.
        // The default amount is the sum of the parts: 100 + 50 + 20 + 10 + 1 + 2 = 183.
        ++m_code;
        insertRow("LoanRepayment", {{"Code", m_code}, {"Name", m_code}, {"LoanCode", loanCode}, {"Amount", amount},
                                    {"Date", date}, {"IsInUse", inUse}, {"ExhibitionCode", period},
                                    {"DemandPrincipalPaid", 100}, {"CurrentDemandPrincipalPaid", 50},
                                    {"InterestPaid", 20}, {"CurrentInterestPaid", 10}, {"RecoveryChargesPaid", 1},
                                    {"PenaltyPaid", 2}});
    }
    // Extra interest recorded with the last receipt.
    void extra(qint64 loanCode, double interest, const char* status = "Current", int type = 5)
    {
        // Call this straight after the receipt it belongs to, as a loan() or receipt() in between
        // would move the counter on. The dates in 2030 lie outside every window tested, so the
        // interest can be found only through its receipt and not by its own dates.
        insertRow("LoanInterestAmount", {{"LoanCode", loanCode}, {"ExhibitionCode", 1}, {"LoanRepaymentName", m_code},
                                         {"DueStatus", status}, {"InterestType", type}, {"Interest", interest},
                                         {"DateFrom", "2030-01-01"}, {"DateTo", "2030-01-01"}});
    }
    StatementInput input(const char* from, const char* to, const QString& category = QString(),
                         const QString& categoryName = QString())
    {
        return {kPeriod, day(from), day(to), category, categoryName, QStringLiteral("SOCIETY")};
    }
    int count(const char* table) { return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(); }
    // value() gives an empty string for a column past the end, where operator[] would be out of
    // bounds.
    static double n(const QStringList& row, int c) { return Val(row.value(c)); }
    // Demand = balance + collection in every row and the Total row.
    static void expectIdentities(const LoanList& list)
    {
        // Works on a copy, so that the Total row can be checked by the same loop as the loans.
        QVector<QStringList> rows = list.rows;
        rows << list.totals;
        for (const QStringList& r : rows) {
            // Each triple names the columns of one kind of due: demand 4 is balance 19 plus
            // collection 12, and so on. Column 7 is left out as it is a sum of columns checked
            // here.
            for (const auto& [demand, balance, collection] :
                 {std::tuple{4, 19, 12}, {5, 20, 13}, {6, 21, 14}, {8, 23, 16}, {9, 24, 17}})
                EXPECT_DOUBLE_EQ(n(r, demand), n(r, balance) + n(r, collection)) << "column " << demand;
        }
    }
    qint64 m_code = 100;
};

// ---- Demand, collection and balance ------------------------------------------------------------

TEST_F(StatementTest, DCBCollectsTheYearAndMovesLateExtraInterest)
{
    // The receipts go one by one through the rules for what counts as collection. Two are
    // collected in full, those of 10/08/2023 and 15/05/2024. The one of 20/05/2023 adds no more
    // than its extra interest, and the others add nothing.
    loan(1);
    receipt(1, "2023-08-10");          // collection
    receipt(1, "2024-05-15 10:00:00");  // collection, May of the To year: its extra comes off
    extra(1, 7);
    extra(1, 900, "Over");  // not extra interest of the receipt
    receipt(1, "2023-05-20", 50);  // May of the From year: its extra is added
    extra(1, 4);
    receipt(1, "2023-06-01", 1);  // Amount not above 1: ignored
    extra(1, 100);
    receipt(1, "2024-01-01", 183, 2);         // another period
    receipt(1, "2024-02-01", 183, 1, false);  // replaced
    receipt(1, "2024-07-01");                 // after the window

    const LoanList list = fillDCBStatement(db, input("2023-05-01", "2024-04-30"));
    ASSERT_FALSE(list.failure) << list.failure.description.toStdString();
    ASSERT_EQ(list.rows.size(), 1);
    const QStringList& r = list.rows[0];
    ASSERT_EQ(r.size(), kDCBColumns);
    EXPECT_EQ(r.mid(0, 4), QStringList({"1", "L-1", "BORROWER 1 / FATHER", "GANDHI NAGAR   JAIPUR "}));
    // The date of the latest receipt collected, without its time of day.
    EXPECT_EQ(r[11], "15/05/2024");
    // Two receipts give 2 x (1 + 2) = 6 of charges and penalty, 2 x 20 = 40 of overdue interest
    // and 2 x 100 = 200 of overdue principal, 246 together. Current principal is 2 x 50 = 100, and
    // with the 17 of current interest that makes 117.
    EXPECT_EQ(r.mid(12, 7), QStringList({"6", "40", "200", "246", "17", "100", "117"}));  // 10 + 10 + 4 - 7

    // The balance columns must be the dues at To, so the same figures are fetched directly for
    // comparison.
    const StatementDues dues = getLoanDuesAtDate(db, kPeriod, "1", day("2024-04-30"));
    ASSERT_FALSE(dues.failure);
    const DuesFigures& d = dues.figures;
    // Penalty and recovery charges share one column.
    EXPECT_EQ(r[19], numberText(d.penalInterest + d.recoveryCharges));
    EXPECT_EQ(r[20], numberText(d.overdueInterest));
    EXPECT_EQ(r[21], numberText(d.overduePrincipal));
    EXPECT_EQ(r[23], numberText(d.currentInterest));
    EXPECT_EQ(r[24], numberText(d.currentPrincipal));
    // Keeps the comparisons above from passing on zeros alone: the loan must really owe principal.
    EXPECT_GT(n(r, 21) + n(r, 24), 0);
    expectIdentities(list);
    EXPECT_EQ(n(r, 7), n(r, 4) + n(r, 5) + n(r, 6));
    // The grand total of the balance adds the five single balances; subtotals are left out, or
    // amounts would count twice.
    EXPECT_EQ(n(r, 29), n(r, 19) + n(r, 20) + n(r, 23) + n(r, 21) + n(r, 24));
}

TEST_F(StatementTest, DCBWithFromAndToInOneYearKeepsOnlyTheLateExtraInterest)
{
    loan(1);
    receipt(1, "2024-03-10");
    receipt(1, "2024-05-15");
    extra(1, 7);
    // With one year at both ends no receipt is collected, not even the one of 10/03/2024 that lies
    // between the two dates. The 7 of extra interest from May is added and not taken off again, so
    // it stands alone in current interest and its subtotal.
    const LoanList list = fillDCBStatement(db, input("2024-01-01", "2024-12-31"));
    ASSERT_EQ(list.rows.size(), 1);
    const QStringList& r = list.rows[0];
    EXPECT_EQ(r[11], "");
    EXPECT_EQ(r.mid(12, 7), QStringList({"0", "0", "0", "0", "7", "0", "7"}));
    expectIdentities(list);
}

TEST_F(StatementTest, DCBFiguresFollowOnlyTheYears)
{
    loan(1);
    // Bonded three days before loan 1, so it must come first although its code is higher.
    loan(2, 2, "2024-01-02");
    receipt(1, "2023-08-10");
    receipt(2, "2024-06-30");
    const LoanList a = fillDCBStatement(db, input("2023-05-01", "2024-04-30"));
    // Same years as the call before but other days and months. Rows and totals must not change,
    // while the titles print the dates as entered and therefore differ.
    const LoanList b = fillDCBStatement(db, input("2023-12-15", "2024-01-20"));
    ASSERT_EQ(a.rows.size(), 2);
    EXPECT_EQ(a.rows[0][1], "L-2");  // by bond date
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.totals, b.totals);
    EXPECT_NE(layoutDCBGrid(input("2023-05-01", "2024-04-30")).titles,
              layoutDCBGrid(input("2023-12-15", "2024-01-20")).titles);
    expectIdentities(a);
    // The Total row holds each column's sum, in bold.
    for (int c : {4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29})
        EXPECT_DOUBLE_EQ(n(a.totals, c), n(a.rows[0], c) + n(a.rows[1], c)) << "column " << c;
    EXPECT_EQ(a.totals[1], "Total");
    EXPECT_EQ(a.totals[11], "");
    // 27 is column 1, which holds the label, plus the 26 columns from 4 to 29.
    EXPECT_EQ(a.totalColumns.size(), 27);
    EXPECT_EQ(a.totalColumns.front(), 1);
}

TEST_F(StatementTest, DCBOfNoLoansIsTheTotalRowOfZeros)
{
    loan(1, 1, "2024-01-05", true);  // cleared
    // Open, but in category 2, so the filter on category 1 drops it while loan 1 is dropped for
    // being cleared.
    loan(2, 2);
    const LoanList list = fillDCBStatement(db, input("2023-05-01", "2024-04-30", "1", "CROP"));
    ASSERT_FALSE(list.failure);
    EXPECT_TRUE(list.rows.isEmpty());
    ASSERT_EQ(list.totals.size(), kDCBColumns);
    // Sums of no loans read "0", unlike the date in column 11, which has no sum.
    for (int c = 4; c < kDCBColumns; ++c)
        if (c != 11) EXPECT_EQ(list.totals[c], "0") << c;
}

TEST_F(StatementTest, LayoutTitlesNameTheCategoryOrAll)
{
    // A category name of spaces counts as no category, so the title says All.
    const StatementLayout all = layoutDCBGrid(input("2023-05-01", "2024-04-30", "", "  "));
    EXPECT_EQ(all.titles, QStringList({"SOCIETY", "Demand Collection Balance : All", "From 01/05/2023 To 30/04/2024"}));
    EXPECT_EQ(all.headings.size(), kDCBColumns);
    EXPECT_EQ(all.widths.size(), kDCBColumns);
    EXPECT_EQ(all.headings.last(), "B. GT");
    const StatementLayout crop = layoutMRSGrid(input("2024-04-01", "2024-06-30", "1", "CROP"));
    EXPECT_EQ(crop.titles[1], "Monthly Recovery Statement : CROP");
    EXPECT_EQ(crop.headings.size(), kMRSColumns);
    EXPECT_EQ(crop.headings.last(), "C. Total Rec.");
    EXPECT_EQ(crop.widths.mid(0, 4), QVector<int>({600, 1000, 2000, 2000}));
}

TEST_F(StatementTest, ARunRewritesSchedulesAndWritesNoMovement)
{
    loan(1);
    receipt(1, "2023-08-10");
    // Counted before the run, to be compared after both statements have been filled.
    const int receipts = count("LoanRepayment"), interest = count("LoanInterestAmount"),
              principal = count("LoanPrincipalAmount");
    EXPECT_EQ(count("LoanRepaymentSchedule"), 0);
    fillDCBStatement(db, input("2023-05-01", "2024-04-30"));
    fillMRSStatement(db, input("2024-04-01", "2024-06-30"));
    // Filling a statement is not a pure read: it stores the loans' repayment schedules. The three
    // movement tables must come out with the number of rows they had.
    EXPECT_GT(count("LoanRepaymentSchedule"), 0);
    EXPECT_EQ(count("LoanRepayment"), receipts);
    EXPECT_EQ(count("LoanInterestAmount"), interest);
    EXPECT_EQ(count("LoanPrincipalAmount"), principal);
}

TEST_F(StatementTest, DuesOfALoanWithNothingDueAreZeros)
{
    loan(1, 1, "2024-01-05");
    // No loan has the code 99. That is answered with zeros and not with a failure.
    const StatementDues d = getLoanDuesAtDate(db, kPeriod, "99", day("2024-04-30"));
    EXPECT_FALSE(d.failure);
    EXPECT_EQ(d.figures.overduePrincipal + d.figures.currentPrincipal + d.figures.currentInterest +
                  d.figures.overdueInterest + d.figures.penalInterest + d.figures.recoveryCharges,
              0);
}

// ---- Monthly recovery ----------------------------------------------------------------------------

struct BoundaryCase {
    const char* name;
    const char* to;
    const char* boundary;
};

class BoundaryDayTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(BoundaryDayTest, IsToMovedBackOneCalendarMonth)
{
    EXPECT_EQ(recoveryBoundaryDay(day(GetParam().to)), day(GetParam().boundary));
}

// The day is kept where the earlier month has it and cut to that month's last day otherwise. So
// 31/05 gives 30/04, but 30/06 gives 30/05 and not the end of May.
INSTANTIATE_TEST_SUITE_P(Recovery, BoundaryDayTest,
                         ::testing::Values(BoundaryCase{"EndOfMay", "2024-05-31", "2024-04-30"},
                                           BoundaryCase{"EndOfJuly", "2024-07-31", "2024-06-30"},
                                           BoundaryCase{"EndOfJune", "2024-06-30", "2024-05-30"},
                                           BoundaryCase{"EndOfJanuary", "2024-01-31", "2023-12-31"}),
                         caseName<BoundaryCase>);

struct MonthCase {
    const char* name;
    const char* from;
    // To is fixed at 30/06/2024 in the test, so the boundary day is 30/05/2024 for every case.
    const char* receipt;
    bool collected;  // columns 12 to 18 and the Date
    bool previous;   // columns 32 and 33
    bool current;    // columns 34 and 35
};

// StatementTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class RecoveryMonthTest : public StatementTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(RecoveryMonthTest, SplitsTheCollectionAtTheBoundaryDay)
{
    const MonthCase& c = GetParam();
    loan(1);
    receipt(1, c.receipt);
    const LoanList list = fillMRSStatement(db, input(c.from, "2024-06-30"));
    ASSERT_FALSE(list.failure) << list.failure.description.toStdString();
    ASSERT_EQ(list.rows.size(), 1);
    const QStringList& r = list.rows[0];
    ASSERT_EQ(r.size(), kMRSColumns);
    // The parts of the one receipt: 1 + 2 = 3 of charges and penalty, 20 and 100 overdue, 123
    // together, then 10 and 50 current, 60 together.
    EXPECT_EQ(r.mid(12, 7), c.collected ? QStringList({"3", "20", "100", "123", "10", "50", "60"})
                                        : QStringList({"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(r[11], c.collected ? dateText(day(c.receipt)) : QString());
    // Overdue principal with interest, 100 + 20 = 120, and current principal with interest, 50 +
    // 10 = 60. Charges and penalty are not part of this split.
    EXPECT_EQ(r.mid(32, 2), c.previous ? QStringList({"120", "60"}) : QStringList({"0", "0"}));
    EXPECT_EQ(r.mid(34, 2), c.current ? QStringList({"120", "60"}) : QStringList({"0", "0"}));
    // Columns 36 and 37 join the previous and current months again, overdue and current apart.
    EXPECT_EQ(n(r, 36), n(r, 32) + n(r, 34));
    EXPECT_EQ(n(r, 37), n(r, 33) + n(r, 35));
    // Demand of interest and principal without charges, overdue here and current in the next
    // column.
    EXPECT_EQ(n(r, 30), n(r, 6) + n(r, 5));
    EXPECT_EQ(n(r, 31), n(r, 9) + n(r, 8));
    expectIdentities(list);
    // With a single loan the Total row must repeat its figures.
    for (int col = 30; col < kMRSColumns; ++col) EXPECT_EQ(list.totals[col], r[col]) << col;
}

// The boundary day itself still belongs to the previous part, and a receipt on To counts whatever
// its time of day. From limits the collection and the previous part but not the current month:
// with From at 10/06, a receipt of 05/06 is not collected yet appears as current.
INSTANTIATE_TEST_SUITE_P(
    Recovery, RecoveryMonthTest,
    ::testing::Values(MonthCase{"OnTheBoundaryIsPrevious", "2024-04-01", "2024-05-30", true, true, false},
                      MonthCase{"DayAfterBoundaryIsCurrent", "2024-04-01", "2024-05-31", true, false, true},
                      MonthCase{"OnToIsCurrent", "2024-04-01", "2024-06-30 09:00:00", true, false, true},
                      MonthCase{"AfterToCountsNowhere", "2024-04-01", "2024-07-01", false, false, false},
                      MonthCase{"BeforeFromCountsNowhere", "2024-04-01", "2024-03-31", false, false, false},
                      MonthCase{"FromAfterBoundaryStillTakesTheCurrentMonth", "2024-06-10", "2024-06-05", false,
                                false, true}),
    caseName<MonthCase>);

TEST_F(StatementTest, RecoveryOfALoanWithoutReceiptsDemandsItsBalance)
{
    loan(1);
    // Stored under period 2, so a run for period 1 sees a loan without receipts, collects nothing
    // and demands the whole balance.
    receipt(1, "2024-03-10", 183, 2);  // another period
    const LoanList list = fillMRSStatement(db, input("2024-04-01", "2024-06-30"));
    ASSERT_EQ(list.rows.size(), 1);
    const QStringList& r = list.rows[0];
    for (const auto& [demand, balance] : {std::pair{4, 19}, {5, 20}, {6, 21}, {8, 23}, {9, 24}})
        EXPECT_EQ(r[demand], r[balance]) << demand;
    // Without this the equalities above would also hold for a loan that owes nothing.
    EXPECT_GT(n(r, 21) + n(r, 24), 0);
    EXPECT_EQ(r[11], "");
    const StatementDues dues = getLoanDuesAtDate(db, kPeriod, "1", day("2024-06-30"));
    EXPECT_EQ(r[24], numberText(dues.figures.currentPrincipal));
}

}  // namespace
