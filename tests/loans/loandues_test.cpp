#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "loans/loandues.h"
#include "loans/loaninterest.h"
#include "loans/ui/interestgrid.h"
#include "support/fixture.h"
#include "support/params.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace loans;

namespace {

const QString kPeriod = QStringLiteral("1");

QDate day(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

class LoanDuesTest : public DbTest {
protected:
    void loan(qint64 code, const char* method, double rate, bool cleared = false)
    {
        insertRow("MLoanAccount", {{"Code", code},
                                   {"Name", QString::number(code)},
                                   {"MethodOfRepayment", method},
                                   {"RateOfInterest", rate},
                                   {"IsLoanCleared", cleared}});
    }
    void scheduleRow(qint32 instalment, const char* from, const char* to, double demandPrincipal,
                     double principal = 0, bool usePrincipal = false, double addIn = 0, qint64 loanCode = 1)
    {
        insertRow("LoanRepaymentSchedule", {{"LoanCode", loanCode},
                                            {"InstalmentNo", instalment},
                                            {"DateFrom", from},
                                            {"DateTo", to},
                                            {"DemandPrincipal", demandPrincipal},
                                            {"Principal", principal},
                                            {"UsePrincipalOfThisRow", usePrincipal},
                                            {"PrincipalToAddInPrincipalDue", addIn},
                                            {"ExhibitionCode", 1}});
    }
    void principalRow(double amount, const char* from, qint64 receipt = 0, qint64 loanCode = 1)
    {
        insertRow("LoanPrincipalAmount", {{"LoanCode", loanCode},
                                          {"PrincipalAmount", amount},
                                          {"DateFrom", from},
                                          {"LoanRepaymentName", receipt},
                                          {"ExhibitionCode", 1}});
    }
    // A receipt of loan 1: the columns given, the other heads nothing due.
    void receipt(qint64 name, const char* date, QVariantMap heads, qint64 loanCode = 1)
    {
        heads.insert("Code", name);
        heads.insert("Name", name);
        heads.insert("LoanCode", loanCode);
        heads.insert("Date", date);
        heads.insert("IsInUse", true);
        heads.insert("ExhibitionCode", 1);
        insertRow("LoanRepayment", heads);
    }
    void storedRow(qint64 receipt, qint32 instalment, qint32 type, const char* from, const char* to,
                   double principal = 0, double demandPrincipalToAdd = 0)
    {
        insertRow("LoanInterestAmount", {{"LoanCode", 1},
                                         {"LoanRepaymentName", receipt},
                                         {"InstalmentNo", instalment},
                                         {"InterestType", type},
                                         {"PrincipalAmount", principal},
                                         {"DateFrom", from},
                                         {"DateTo", to},
                                         {"DemandPrincipalToAdd", demandPrincipalToAdd},
                                         {"ExhibitionCode", 1}});
    }
    QVector<QStringList> dues(const QDate& date)
    {
        const DuesOutcome out = calculateLoanDues(db, kPeriod, QStringLiteral("1"), date);
        EXPECT_FALSE(out.failure) << out.failure.description.toStdString();
        QVector<QStringList> rows;
        for (const DuesRow& r : out.rows) rows.append(duesRowTexts(r, qint32(rows.size() + 1)));
        return rows;
    }
    static QVector<QStringList> starting(const QVector<QStringList>& rows, const QString& particular)
    {
        QVector<QStringList> out;
        for (const QStringList& r : rows)
            if (r[IgParticular].startsWith(particular)) out.append(r);
        return out;
    }
    static QStringList column(const QVector<QStringList>& rows, int c)
    {
        QStringList out;
        for (const QStringList& r : rows) out << r[c];
        return out;
    }
};

// ---- Overdue charges -----------------------------------------------------------------

struct ScheduleLine {
    const char* from;
    const char* to;
    double demandPrincipal;
};

struct ChargeCase {
    const char* name;
    const char* method;
    double principal;
    const char* principalFrom;
    std::vector<ScheduleLine> rows;
    const char* duesDate;
    QStringList penalties;
    QStringList recoveries;
};

class ChargeTest : public LoanDuesTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(ChargeTest, ChargesTheOverdueDemandPrincipal)
{
    const ChargeCase& c = GetParam();
    loan(1, c.method, 0);  // no interest, so no charge on demand interest
    principalRow(c.principal, c.principalFrom);
    for (const ScheduleLine& s : c.rows) scheduleRow(1, s.from, s.to, s.demandPrincipal);
    const QVector<QStringList> rows = dues(day(c.duesDate));
    const QVector<QStringList> penalties = starting(rows, "Penalty on DP @ 3");
    EXPECT_EQ(column(penalties, IgInterest), c.penalties);
    EXPECT_EQ(column(penalties, IgIntType), QStringList(c.penalties.size(), "2"));
    const QVector<QStringList> recoveries = starting(rows, "RC on DP @ 3");
    EXPECT_EQ(column(recoveries, IgInterest), c.recoveries);
    EXPECT_EQ(column(recoveries, IgIntType), QStringList(c.recoveries.size(), "3"));
    EXPECT_TRUE(starting(rows, "RC on DI @ ").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChargeTest,
    ::testing::Values(
        ChargeCase{"MonthlyHalfRupeeRoundsUp", "2", 12000, "2024-01-10", {{"2024-01-10", "2024-01-31", 1000}},
                   "2024-02-05", {"3.00"}, {"3.00"}},
        ChargeCase{"YearlyChargesThreePercent", "1", 100000, "2023-06-15", {{"2023-06-15", "2024-04-30", 10000}},
                   "2024-07-15", {"300.00"}, {"300.00"}},
        ChargeCase{"SecondRowOfAnInstalmentChargesOnlyTheIncrease", "2", 12000, "2024-01-01",
                   {{"2024-01-01", "2024-01-20", 1000}, {"2024-01-20", "2024-01-31", 500}}, "2024-02-05",
                   {"3.00", "1.00"}, {"3.00", "1.00"}}),
    caseName<ChargeCase>);

// ---- A monthly instalment due 31/01/2024 -----------------------------------------------

struct MonthlyCase {
    const char* name;
    const char* duesDate;
    bool firstTaken;
    const char* status;
    const char* periodEnd;
    bool charged;
    const char* extra;  // "" for none
    bool secondTaken;
};

class MonthlyInstalmentTest : public LoanDuesTest, public ::testing::WithParamInterface<MonthlyCase> {};

TEST_P(MonthlyInstalmentTest, ComesIntoDemandTenDaysAheadAndIsChargedOnceOverdue)
{
    const MonthlyCase& c = GetParam();
    loan(1, "2", 12);
    principalRow(120000, "2024-01-10");
    scheduleRow(1, "2024-01-10", "2024-01-31", 10000);
    scheduleRow(2, "2024-01-31", "2024-02-29", 10000);
    scheduleRow(3, "2024-02-29", "2024-03-31", 10000);
    const QVector<QStringList> rows = dues(day(c.duesDate));

    QVector<QStringList> first, second;
    for (const QStringList& r : starting(rows, "Demand Interest")) {
        if (r[IgInstNo] == "1") first.append(r);
        if (r[IgInstNo] == "2") second.append(r);
    }
    ASSERT_EQ(first.size(), c.firstTaken ? 1 : 0);
    EXPECT_EQ(second.size(), c.secondTaken ? 1 : 0);
    if (c.firstTaken) {
        EXPECT_EQ(first[0][IgDueStatus], c.status);
        EXPECT_EQ(first[0][IgDateFrom], "10/01/2024");
        EXPECT_EQ(first[0][IgDateTo], c.periodEnd);
        EXPECT_EQ(first[0][IgDemPrin], "10000");
    }
    const int charges = c.charged ? 1 : 0;
    EXPECT_EQ(starting(rows, "Penalty on DP @ 3").size(), charges);
    EXPECT_EQ(starting(rows, "RC on DP @ 3").size(), charges);
    EXPECT_EQ(starting(rows, "RC on DI @ 3").size(), charges);
    const QVector<QStringList> extra = starting(rows, "Extra Interest on Principal for ");
    if (QString::fromLatin1(c.extra).isEmpty()) {
        EXPECT_TRUE(extra.isEmpty());
    } else {
        ASSERT_EQ(extra.size(), 1);
        EXPECT_EQ(extra[0][IgParticular], c.extra);
        EXPECT_EQ(extra[0][IgDateFrom], "31/01/2024");
        EXPECT_EQ(extra[0][IgDateTo], "05/02/2024");
        EXPECT_EQ(extra[0][IgDays], "5");
        EXPECT_EQ(extra[0][IgInterest], "197.00");  // 120000 at 12 % for 5 days
        EXPECT_EQ(extra[0][IgIntType], "5");
        EXPECT_EQ(extra[0][IgDueStatus], "Current");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonthlyInstalmentTest,
    ::testing::Values(MonthlyCase{"NotYetInDemand", "2024-01-21", false, "", "", false, "", false},
                      MonthlyCase{"InDemandRunsToTheDuesDate", "2024-01-22", true, "Current", "22/01/2024", false, "",
                                  false},
                      MonthlyCase{"OnTheDueDateStillCurrent", "2024-01-31", true, "Current", "31/01/2024", false,
                                  "", false},
                      MonthlyCase{"OverdueWithExtraInterest", "2024-02-05", true, "Over", "31/01/2024", true,
                                  "Extra Interest on Principal for 5", false},
                      MonthlyCase{"NextInstalmentTakesOver", "2024-02-20", true, "Over", "31/01/2024", true, "",
                                  true}),
    caseName<MonthlyCase>);

TEST_F(LoanDuesTest, OverdueMonthlyInstalmentChargesItsInterestToo)
{
    loan(1, "2", 12);
    principalRow(120000, "2024-01-10");
    scheduleRow(1, "2024-01-10", "2024-01-31", 10000);
    const QVector<QStringList> rows = dues(day("2024-02-05"));
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(column(rows, IgParticular),
              QStringList({"Demand Interest", "Extra Interest on Principal for 5", "Penalty on DP @ 3", "RC on DP @ 3",
                           "RC on DI @ 3"}));
    EXPECT_EQ(rows[0][IgInterest], "828.00");  // 120000 at 12 % for 21 days
    EXPECT_EQ(rows[0][IgDays], "21");
    EXPECT_EQ(rows[2][IgInterest], "25.00");
    EXPECT_EQ(rows[4][IgPrincipal], "828.00");  // the demand interest; extra interest is no part of it
    EXPECT_EQ(rows[4][IgInterest], "2.00");
    EXPECT_EQ(rows[4][IgDateTo], "31/01/2024");
}

// ---- A yearly instalment due 30/04/2024 ------------------------------------------------

struct YearlyCase {
    const char* name;
    const char* duesDate;
    bool taken;
    const char* status;
    const char* extraDays;  // "" for none
};

class YearlyInstalmentTest : public LoanDuesTest, public ::testing::WithParamInterface<YearlyCase> {};

TEST_P(YearlyInstalmentTest, ComesIntoDemandNinetyDaysAheadWithSixtyOneDaysOfGrace)
{
    const YearlyCase& c = GetParam();
    loan(1, "1", 10);
    principalRow(100000, "2023-06-15");
    scheduleRow(1, "2023-06-15", "2024-04-30", 20000);
    const QVector<QStringList> rows = dues(day(c.duesDate));
    QVector<QStringList> taken;
    for (const QStringList& r : starting(rows, "Demand Interest"))
        if (r[IgInstNo] == "1") taken.append(r);
    ASSERT_EQ(taken.size(), c.taken ? 1 : 0);
    if (!c.taken) return;
    EXPECT_EQ(taken[0][IgDueStatus], c.status);
    const QVector<QStringList> extra = starting(rows, "Extra Interest on Principal for ");
    if (QString::fromLatin1(c.extraDays).isEmpty()) {
        EXPECT_TRUE(extra.isEmpty());
        return;
    }
    ASSERT_EQ(extra.size(), 1);
    EXPECT_EQ(extra[0][IgParticular], QStringLiteral("Extra Interest on Principal for ") + c.extraDays);
    EXPECT_EQ(extra[0][IgDays], c.extraDays);
    EXPECT_EQ(extra[0][IgDateFrom], "30/04/2024");
}

INSTANTIATE_TEST_SUITE_P(Cases, YearlyInstalmentTest,
                         ::testing::Values(YearlyCase{"DayBeforeDemand", "2024-01-31", false, "", ""},
                                           YearlyCase{"InDemand", "2024-02-01", true, "Current", ""},
                                           YearlyCase{"InGrace", "2024-05-15", true, "Current", "15"},
                                           YearlyCase{"Overdue", "2024-07-15", true, "Over", "76"}),
                         caseName<YearlyCase>);

// ---- Balances of the last receipt ----------------------------------------------------

struct PreviousCase {
    const char* name;
    bool cleared;
    QVariantMap heads;
    QStringList particulars;
    QStringList types;
};

class PreviousRowsTest : public LoanDuesTest, public ::testing::WithParamInterface<PreviousCase> {};

TEST_P(PreviousRowsTest, CarryWhatTheLastReceiptLeftUnpaid)
{
    const PreviousCase& c = GetParam();
    loan(1, "2", 12, c.cleared);
    receipt(5, "2024-03-01", c.heads);
    principalRow(50000, "2024-03-01", 5);
    // Another loan's receipt of an earlier number is no part of it.
    receipt(4, "2024-02-01", {{"PenaltyDueTillDate", 99}}, 2);
    const DuesOutcome out = calculateLoanDues(db, kPeriod, "1", day("2024-03-01"));
    ASSERT_FALSE(out.failure);
    EXPECT_EQ(out.cleared, c.cleared);
    QVector<QStringList> rows;
    for (const DuesRow& r : out.rows) rows.append(duesRowTexts(r, qint32(rows.size() + 1)));
    EXPECT_EQ(column(rows, IgParticular), c.particulars);
    EXPECT_EQ(column(rows, IgIntType), c.types);
    for (const QStringList& r : rows) EXPECT_EQ(r[IgDueStatus], "Over");
}

const QVariantMap kAllUnpaid = {{"PenaltyDueTillDate", 10},
                                {"PenaltyPaid", 4},
                                {"RecoveryChargesDueTillDate", 8},
                                {"InterestDueTillDate", 500},
                                {"InterestPaid", 100},
                                {"CurrentInterestDueTillDate", 60},
                                {"DemandPrincipalDueTillDate", 3000},
                                {"DemandPrincipalPaid", 1000},
                                {"CurrentDemandPrincipalDueTillDate", 700},
                                {"PrincipalDueTillDate", 52000},
                                {"PrincipalPaid", 2000}};

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviousRowsTest,
    ::testing::Values(
        PreviousCase{"AllSevenHeads", false, kAllUnpaid,
                     {"Penal Interest - Previous", "RC - Previous", "Interest - Previous",
                      "Current Interest - Previous", "Demand Pricipal - Previous",
                      "Current Demand Pricipal - Previous", "Principal - Previous"},
                     {"2", "4", "1", "1", "5", "5", "1"}},
        PreviousCase{"OnlyPrincipal", false,
                     {{"InterestDueTillDate", 500}, {"InterestPaid", 500}, {"PrincipalDueTillDate", 52000},
                      {"PrincipalPaid", 2000}},
                     {"Principal - Previous"},
                     {"1"}},
        PreviousCase{"ClearedLoan", true, kAllUnpaid, {}, {}}),
    caseName<PreviousCase>);

TEST_F(LoanDuesTest, PreviousRowsCarryTheirAmountsInTheirColumns)
{
    loan(1, "2", 12);
    receipt(5, "2024-03-01", kAllUnpaid);
    principalRow(50000, "2024-03-01", 5);
    storedRow(5, 2, 1, "2024-02-01", "2024-02-20", 52000);
    const QVector<QStringList> rows = dues(day("2024-03-01"));
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(column(rows, IgInterest),
              QStringList({"6.00", "8.00", "400.00", "60.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(rows[4][IgPrincipal], "2000.00");
    EXPECT_EQ(rows[4][IgDemPrin], "2000");
    EXPECT_EQ(rows[4][IgInstNo], "2");  // the last paid instalment
    EXPECT_EQ(rows[5][IgDemPrin], "700");
    EXPECT_EQ(rows[0][IgDateFrom], "01/03/2024");
    // Principal: paid to the end of the interest row on the principal then due.
    EXPECT_EQ(rows[6][IgPrincipalToAdd], "50000");
    EXPECT_EQ(rows[6][IgDateFrom], "20/02/2024");
    EXPECT_EQ(rows[6][IgInstNo], "0");
}

// ---- The last paid instalment and earlier receipts ------------------------------------

TEST_F(LoanDuesTest, LastPaidInstalmentIsChargedOnceFromTheReceiptNotByTheWalk)
{
    loan(1, "2", 12);
    scheduleRow(1, "2024-01-10", "2024-01-31", 10000);
    scheduleRow(2, "2024-01-31", "2024-02-29", 10000);
    receipt(1, "2024-01-15",
            {{"DemandPrincipalDueTillDate", 10000}, {"PrincipalDueTillDate", 120000}, {"InterestDueTillDate", 0}});
    principalRow(120000, "2024-01-15", 1);
    // Instalment 1 comes into demand on 21/01, after the receipt.
    storedRow(1, 1, 1, "2024-01-10", "2024-01-15", 120000, 10000);

    QVector<QStringList> rows = dues(day("2024-02-05"));
    const QVector<QStringList> penalties = starting(rows, "Penalty on DP @ 3");
    ASSERT_EQ(penalties.size(), 1);
    EXPECT_EQ(penalties[0][IgInterest], "25.00");
    EXPECT_EQ(penalties[0][IgInstNo], "1");
    EXPECT_EQ(penalties[0][IgDueStatus], "Current");
    EXPECT_EQ(penalties[0][IgDateTo], "15/01/2024");
    const QVector<QStringList> recoveries = starting(rows, "RC on DP @ 3");
    ASSERT_EQ(recoveries.size(), 1);
    EXPECT_EQ(recoveries[0][IgDueStatus], "Over");
    // The walk passes instalment 1 by; the fall-back runs interest on from the receipt.
    EXPECT_EQ(column(starting(rows, "Demand Interest"), IgDateFrom), QStringList({"15/01/2024"}));

    // Once a receipt stored the charge, the instalment is not charged again.
    storedRow(2, 1, 3, "2024-01-10", "2024-01-31", 10000);
    rows = dues(day("2024-02-05"));
    EXPECT_TRUE(starting(rows, "Penalty on DP @ ").isEmpty());
    EXPECT_TRUE(starting(rows, "RC on DP @ ").isEmpty());
}

TEST_F(LoanDuesTest, RowOfItsOwnPrincipalAddsThatPrincipalBeforeTheFirstReceipt)
{
    loan(1, "2", 12);
    // As a build writes a first instalment: the amount lent earning interest to the due
    // date, then the instalment itself.
    scheduleRow(1, "2024-01-10", "2024-01-31", 0, 120000, true, 120000);
    scheduleRow(1, "2024-01-31", "2024-01-31", 10000);
    const QVector<QStringList> rows = dues(day("2024-02-05"));
    const QVector<QStringList> demand = starting(rows, "Demand Interest");
    ASSERT_EQ(demand.size(), 2);
    EXPECT_EQ(demand[0][IgPrincipal], "120000.00");
    EXPECT_EQ(demand[0][IgInterest], "828.00");
    EXPECT_EQ(demand[0][IgPrincipalToAdd], "120000");
    EXPECT_EQ(demand[1][IgDemPrin], "10000");
    EXPECT_EQ(column(starting(rows, "Penalty on DP @ 3"), IgInterest), QStringList({"25.00"}));
    // Charged on the interest of its own row; the instalment row has no period.
    EXPECT_EQ(column(starting(rows, "RC on DI @ 3"), IgPrincipal), QStringList({"828.00"}));
    LoanDues dues;
    sumDues(dues, rows);
    EXPECT_EQ(dues.totalPrincipal.text(), "120000");
    EXPECT_EQ(dues.demandPrincipal.text(), "10000");
}

TEST_F(LoanDuesTest, EarlierReceiptsCreditInterestUpToTheFirstPrincipalInstalment)
{
    loan(1, "2", 12);
    scheduleRow(1, "2024-01-05", "2024-01-20", 0);
    scheduleRow(2, "2024-01-20", "2024-02-20", 10000);
    scheduleRow(3, "2024-02-20", "2024-03-20", 10000);
    receipt(1, "2024-01-05", {{"PrincipalDueTillDate", 120000}, {"PrincipalPaid", 2000}});
    principalRow(118000, "2024-01-05", 1);
    const QVector<QStringList> rows = dues(day("2024-03-15"));
    QStringList credits;
    for (const QStringList& r : starting(rows, "Demand Interest"))
        if (r[IgPrincipal].startsWith('-')) credits << r[IgInstNo] + ":" + r[IgPrincipal] + ":" + r[IgInterest];
    // 2000 at 12 %: 15 days, then 31 days; the third instalment is past the first
    // principal instalment.
    EXPECT_EQ(credits, QStringList({"1:-2000.00:-10.00", "2:-2000.00:-20.00"}));
}

TEST_F(LoanDuesTest, DuesDateBeforeTheLastReceiptStandOnWhatWasPaidUpToIt)
{
    // The receipt of 01/03/2024 (its balance, its dues rows) is not counted at 20/02/2024:
    // interest runs on the balance of 01/01/2024 for 50 days, not back from March.
    loan(1, "2", 12);
    principalRow(36500, "2024-01-01");
    principalRow(30000, "2024-03-01", 1);
    receipt(1, "2024-03-01", {{"PrincipalDueTillDate", 36500}, {"PrincipalPaid", 6500}});
    storedRow(1, 2, kTypeInterest, "2024-02-01", "2024-03-01", 36500);
    const QVector<QStringList> rows = dues(day("2024-02-20"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][IgParticular], "Demand Interest");
    EXPECT_EQ(rows[0][IgPrincipal], "36500.00");
    EXPECT_EQ(rows[0][IgDays], "50");
    EXPECT_EQ(rows[0][IgInterest], "600.00");
    EXPECT_EQ(rows[0][IgDueStatus], "Current");
    EXPECT_EQ(rows[0][IgInstNo], "0");
}

TEST_F(LoanDuesTest, MoneyLentAfterTheDuesDateOwesNothingThen)
{
    // The period of 25/02/2024 comes into demand on 19/02, before the dues date, but the
    // money is lent only after it.
    loan(1, "2", 12);
    scheduleRow(1, "2024-02-25", "2024-02-29", 1000, 12000, true, 12000);
    EXPECT_TRUE(dues(day("2024-02-22")).isEmpty());
    EXPECT_EQ(dues(day("2024-02-27")).size(), 1);
}

TEST_F(LoanDuesTest, InstalmentWithoutAScheduleRowIsReportedAndNotCharged)
{
    loan(1, "2", 12);
    scheduleRow(1, "2024-01-10", "2024-01-31", 10000);
    receipt(1, "2024-01-25", {{"DemandPrincipalDueTillDate", 10000}, {"PrincipalDueTillDate", 120000}});
    principalRow(120000, "2024-01-25", 1);
    storedRow(1, 7, 1, "2024-01-10", "2024-01-25", 120000, 10000);
    const DuesOutcome out = calculateLoanDues(db, kPeriod, "1", day("2024-03-05"));
    ASSERT_FALSE(out.failure);
    EXPECT_TRUE(out.invalidData);
    for (const DuesRow& r : out.rows)
        if (r.type >= kTypePenalInterest && r.type <= kTypeRecoveryOnInterest)
            EXPECT_NE(r.instalmentNo, 7) << r.particular.toStdString();
}

// ---- Sums of the service ---------------------------------------------------------------

struct Cell {
    qint32 type;
    const char* status;
    const char* interest;
    double principalToAdd;
    double demandPrincipal;
};

struct SumCase {
    const char* name;
    std::vector<Cell> rows;
    // principal, penal, recovery, demand interest, current interest, demand principal,
    // current demand principal, total
    QStringList figures;
};

class DuesSumTest : public ::testing::TestWithParam<SumCase> {};

TEST_P(DuesSumTest, FillsTheSevenFiguresAndTheTotal)
{
    QVector<QStringList> rows;
    for (const Cell& c : GetParam().rows) {
        DuesRow r;
        r.type = c.type;
        r.status = c.status;
        r.interest = Val(c.interest);
        r.principalToAdd = c.principalToAdd;
        r.demandPrincipal = c.demandPrincipal;
        rows.append(duesRowTexts(r, qint32(rows.size() + 1)));
    }
    LoanDues dues;
    sumDues(dues, rows);
    EXPECT_EQ(QStringList({dues.totalPrincipal.text(), dues.penalInterest.text(), dues.recoveryCharges.text(),
                           dues.demandInterest.text(), dues.currentInterest.text(), dues.demandPrincipal.text(),
                           dues.currentDemandPrincipal.text(), dues.total}),
              GetParam().figures);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuesSumTest,
    ::testing::Values(
        SumCase{"AllOverGoToTheOverdueBox",
                {{1, "Over", "50", 1000, 100}, {1, "Over", "0", 0, 200}, {2, "Over", "3", 0, 0}},
                {"1000", "3", "", "50", "", "300", "", "353"}},
        SumCase{"NoRowsLeaveOnlyTheCurrentPrincipal", {}, {"", "", "", "", "", "", "0", "0"}},
        SumCase{"CurrentCappedAtWhatTheOverdueLeaves",
                {{1, "Over", "0", 600, 300}, {1, "Current", "20", 0, 500}},
                {"600", "", "", "0", "20", "300", "300", "620"}},
        SumCase{"OverdueCappedAtThePrincipal", {{1, "Over", "0", 600, 700}}, {"600", "", "", "0", "", "600", "", "600"}},
        SumCase{"OverdueWithoutPrincipalReadsZero", {{4, "Over", "2", 0, 500}}, {"", "", "2", "", "", "0", "", "2"}},
        SumCase{"RecoveryChargesOfBothKinds",
                {{3, "Over", "25", 0, 0}, {4, "Current", "2", 0, 0}, {1, "Current", "0", 100, 0}},
                {"100", "", "27", "", "0", "0", "0", "27"}},
        SumCase{"ExtraInterestMarkedOverIsCurrentInterest",
                {{1, "Over", "10", 900, 0}, {5, "Over", "40", 0, 0}},
                {"900", "", "", "10", "40", "0", "", "50"}},
        SumCase{"TotalRoundsHalfUpWithoutThePrincipal",
                {{2, "Over", "23.5", 0, 0}, {1, "Current", "100", 5000, 0}},
                {"5000", "23.5", "", "", "100", "0", "0", "124"}}),
    caseName<SumCase>);

// ---- The service ---------------------------------------------------------------------

class DuesServiceTest : public LoanDuesTest {
protected:
    // 120000 lent on 10/01/2024 at 12 %, a year of monthly instalments from 31/01/2024.
    void monthlyLoan()
    {
        insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}, {"CalDemandPrincipalAfterMonth", 0}});
        insertRow("MLoanAccount", {{"Code", 1},
                                   {"Name", "L-1"},
                                   {"ContactPerson", "RAM LAL"},
                                   {"FHName", "SHYAM LAL"},
                                   {"Add1", "GANDHI NAGAR"},
                                   {"Add2", "  "},
                                   {"City", "JAIPUR "},
                                   {"MethodOfRepayment", "2"},
                                   {"RateOfInterest", 12},
                                   {"PeriodOfRepayment", 1},
                                   {"DueDate", "2024-01-31"},
                                   {"LoanCategoryCode", 1}});
        insertRow("LoanAmountGiven", {{"Code", 1}, {"Name", 1}, {"LoanCode", 1}, {"Amount", 120000},
                                      {"Date", "2024-01-10"}, {"IsInUse", true}, {"ExhibitionCode", 1}});
        insertRow("LoanShareCapital", {{"Code", 1}, {"Name", 1}, {"LoanCode", 1}, {"Amount", 1250.5},
                                       {"Date", "2024-01-10"}, {"IsInUse", true}, {"ExhibitionCode", 1}});
        principalRow(120000, "2024-01-10");
    }
    QString dump(const QString& table, const QString& where = QString())
    {
        QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 %2 ORDER BY rowid").arg(table, where));
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < q.record().count(); ++c) cells << q.value(c).toString();
            out << cells.join('|');
        }
        return out.join('\n');
    }
};

TEST_F(DuesServiceTest, GivesTheAccountTheRowsAndTheirSums)
{
    monthlyLoan();
    const LoanDues dues = duesAt(db, kPeriod, "1", day("2024-02-05"));
    ASSERT_TRUE(dues.ok) << dues.refusal.toStdString() << dues.failure.description.toStdString();
    EXPECT_EQ(dues.name, "L-1");
    EXPECT_EQ(dues.address, "RAM LAL\r\nSHYAM LAL\r\nGANDHI NAGAR\r\nJAIPUR ");
    EXPECT_EQ(dues.shareCapitalText, "SC 1250.5");
    ASSERT_FALSE(dues.rows.isEmpty());
    EXPECT_EQ(dues.rows[0][IgSN], "1");
    LoanDues again;
    sumDues(again, dues.rows);
    EXPECT_EQ(dues.total, again.total);
    EXPECT_EQ(dues.demandPrincipal.text(), "10000");
    EXPECT_EQ(dues.penalInterest.text(), "25");
    EXPECT_FALSE(dues.invalidData);
}

TEST_F(DuesServiceTest, RewritesOnlyThisLoansScheduleOfThePeriod)
{
    monthlyLoan();
    receipt(1, "2024-01-25", {{"PrincipalDueTillDate", 120000}});
    storedRow(1, 0, 1, "2024-01-10", "2024-01-25", 120000);
    scheduleRow(1, "2024-01-10", "2024-01-31", 500, 0, false, 0, 2);  // another loan's
    insertRow("LoanRepaymentSchedule", {{"LoanCode", 1}, {"InstalmentNo", 1}, {"DateFrom", "2023-01-01"},
                                        {"DateTo", "2023-02-01"}, {"ExhibitionCode", 2}});  // another period's
    scheduleRow(9, "2020-01-01", "2020-02-01", 999);  // a stale row of this loan
    const QStringList untouched = {"LoanRepayment", "LoanPrincipalAmount", "LoanInterestAmount"};
    QStringList before;
    for (const QString& t : untouched) before << dump(t);
    const QString others = dump("LoanRepaymentSchedule", "WHERE NOT (LoanCode = 1 AND ExhibitionCode = 1)");

    ASSERT_TRUE(duesAt(db, kPeriod, "1", day("2024-02-05")).ok);

    QStringList after;
    for (const QString& t : untouched) after << dump(t);
    EXPECT_EQ(after, before);
    EXPECT_EQ(dump("LoanRepaymentSchedule", "WHERE NOT (LoanCode = 1 AND ExhibitionCode = 1)"), others);
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanRepaymentSchedule WHERE LoanCode = 1 AND DateFrom = '2020-01-01'").toInt(), 0);
    EXPECT_GT(value("SELECT COUNT(*) FROM LoanRepaymentSchedule WHERE LoanCode = 1 AND ExhibitionCode = 1").toInt(),
              10);
}

TEST_F(DuesServiceTest, RefusedScheduleGivesTheRefusalAndNoFigures)
{
    loan(1, "3", 12);
    const LoanDues dues = duesAt(db, kPeriod, "1", day("2024-02-05"));
    EXPECT_FALSE(dues.ok);
    EXPECT_FALSE(dues.refusal.isEmpty());
    EXPECT_TRUE(dues.rows.isEmpty());
    EXPECT_TRUE(dues.total.isEmpty());
    EXPECT_FALSE(duesAt(db, kPeriod, "  ", day("2024-02-05")).ok);
}

TEST_F(DuesServiceTest, GridShowsTheDuesUnderTheHeadings)
{
    monthlyLoan();
    FlexGrid grid;
    grid.setCols(3);
    grid.addRow({"old", "row", "here"});
    const LoanDues dues = duesAt(db, kPeriod, "1", day("2024-02-05"));
    ASSERT_TRUE(dues.ok);
    showInterestRows(&grid, dues.rows);
    EXPECT_EQ(grid.cols(), 12);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.rows(), dues.rows.size() + 1);
    EXPECT_EQ(grid.textMatrix(0, IgSN), "S.N.");
    EXPECT_EQ(grid.textMatrix(0, IgPrincipalToAdd), "PrincipalToAdd");
    EXPECT_EQ(grid.textMatrix(0, IgInstNo), "Inst. No.");
    EXPECT_EQ(grid.colWidth(IgParticular), boxes::twips(2800));
    EXPECT_EQ(grid.textMatrix(1, IgParticular), dues.rows[0][IgParticular]);
    EXPECT_EQ(grid.item(1, IgSN)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    setInterestGridLayout(&grid);
    EXPECT_EQ(grid.rows(), 1);
}

}  // namespace
