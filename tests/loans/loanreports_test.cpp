/*
 * Checks the two writers that prepare the repayment schedule and the loan statement as rows of
 * crptFields. The helpers fill the source tables, a writer is called with the period, the user and
 * the loan, and read() fetches the finished rows for one report and one user. Report type and user
 * together form the partition that a writer replaces. Much of the test data is noise from other
 * loans, periods and users, which must stay out of the result.
 */
#include "loans/loanreports.h"
#include "support/fixture.h"

using namespace loans;

namespace {

class LoanReportsTest : public DbTest {
protected:
    // The last argument becomes ExhibitionCode, the working period, and DateFrom is the same on
    // every row. Rows with the same instalment number are added up by the report.
    void schedule(qint64 loan, int instalment, const QString& dateTo, double principal, double interest,
                  qint64 period = 1)
    {
        sql("INSERT INTO LoanRepaymentSchedule (LoanCode, InstalmentNo, DateFrom, DateTo, DemandPrincipal, "
            "DemandInterest, ExhibitionCode) VALUES (?, ?, '2024-04-01', ?, ?, ?, ?)",
            {loan, instalment, dateTo, principal, interest, period});
    }
    void receipt(qint64 code, qint64 name, const QString& date, double principalPaid = 600, qint64 loan = 1,
                 qint64 period = 1, bool inUse = true)
    {
        // Only the principal paid varies; the other amounts are fixed, and the expected payment
        // line is worked out from them. Several have fractions so that rounding each amount and
        // rounding the sum give different results.
        sql("INSERT INTO LoanRepayment (Code, Name, LoanCode, ExhibitionCode, IsInUse, Date, Amount, PrincipalPaid, "
            "DemandPrincipalPaid, CurrentDemandPrincipalPaid, PrincipalDueTillDate, DemandPrincipalDueTillDate, "
            "CurrentDemandPrincipalDueTillDate, InterestDueTillDate, CurrentInterestDueTillDate, InterestPaid, "
            "CurrentInterestPaid, PenaltyPaid, RecoveryChargesPaid) "
            "VALUES (?, ?, ?, ?, ?, ?, 1000.5, ?, 100, 50.4, 5000, 300, 100, 30, 20, 25, 20, 3.5, 2.4)",
            {code, name, loan, period, inUse, date, principalPaid});
    }
    // receiptName is the receipt's Name, not its Code: receipt 11 has its dues under 1.
    void due(qint64 receiptName, int slNo, const QString& dateTo, int type, double interest, double toAdd = 0,
             qint64 loan = 1, qint64 period = 1)
    {
        sql("INSERT INTO LoanInterestAmount (LoanRepaymentName, LoanCode, ExhibitionCode, SlNo, InterestType, "
            "Interest, DemandPrincipalToAdd, DateFrom, DateTo) VALUES (?, ?, ?, ?, ?, ?, ?, '2024-04-01', ?)",
            {receiptName, loan, period, slNo, type, interest, toAdd, dateTo});
    }
    reports::ReportTable read(int report, const QString& user = QStringLiteral("7"))
    {
        const Fetched<reports::ReportTable> t = reports::readCrptFields(db, report, user);
        EXPECT_TRUE(t.ok()) << t.failure.description.toStdString();
        return t.value();
    }
    static QStringList column(const reports::ReportTable& t, const char* name)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r) out << t.value(r, QLatin1String(name)).toString();
        return out;
    }
};

TEST_F(LoanReportsTest, ScheduleSumsEachInstalmentOfThisPeriodInInstalmentOrder)
{
    // Instalment 10 goes in before 9, and as text "10" would also sort first, so only a numeric
    // order gives 9, 10.
    schedule(1, 10, "2025-01-31", 100, 5);
    schedule(1, 9, "2024-12-31", 100, 6);
    schedule(1, 9, "2024-12-31", 50, 1.25);   // a second row of the same instalment adds in
    schedule(1, 9, "2024-12-31", 999, 999, 2);  // another working period's stale schedule
    schedule(2, 9, "2024-12-31", 777, 777);     // another loan
    // A Failure tests as true when something went wrong, so ASSERT_FALSE here means that the
    // report was written.
    ASSERT_FALSE(writeRepaymentSchedule(db, "1", "7", "1"));
    const reports::ReportTable t = read(kReportRepaymentSchedule);
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(column(t, "Col1"), QStringList({"9", "10"}));
    EXPECT_EQ(column(t, "Col2"), QStringList({"31/12/2024", "31/01/2025"}));
    EXPECT_DOUBLE_EQ(t.value(0, "Col11").toDouble(), 150);
    EXPECT_DOUBLE_EQ(t.value(0, "Col12").toDouble(), 7.25);
    EXPECT_DOUBLE_EQ(t.value(0, "Col13").toDouble(), 157.25);
    EXPECT_DOUBLE_EQ(t.value(1, "Col13").toDouble(), 105);
    EXPECT_EQ(t.value(0, "Group").toString(), "");
}

TEST_F(LoanReportsTest, PrintingAgainReplacesOnlyThisUsersPartition)
{
    schedule(1, 1, "2024-04-30", 100, 5);
    // Only the 'old' row matches both the report and the user being printed. Each of the other two
    // differs in one of them and has to survive.
    sql("INSERT INTO crptFields (ReportType, UserCode, Col1) VALUES (1001, 7, 'old'), (1001, 8, 'other user'), "
        "(1002, 7, 'other report')");
    ASSERT_FALSE(writeRepaymentSchedule(db, "1", "7", "1"));
    EXPECT_EQ(column(read(1001), "Col1"), QStringList({"1"}));
    EXPECT_EQ(column(read(1001, "8"), "Col1"), QStringList({"other user"}));
    EXPECT_EQ(column(read(1002), "Col1"), QStringList({"other report"}));
    // A loan without a schedule leaves an empty report.
    ASSERT_FALSE(writeRepaymentSchedule(db, "1", "7", "5"));
    EXPECT_EQ(read(1001).rowCount(), 0);
}

TEST_F(LoanReportsTest, StatementLinesEachDueDateThenThePaymentInReceiptNumberOrder)
{
    // Receipt 2 is dated before receipt 1: the numbers set the order.
    receipt(11, 1, "2024-06-15");
    // The three rows due on 30/04 make one line. Interest of types 1 and 5 is added before
    // rounding: 10.4 + 0.2 = 10.6 gives 11, whereas rounding each first would give 10. The
    // principal of 100.5 becomes 101, and type 3 has a column of its own, where 1.5 becomes 2.
    due(1, 1, "2024-04-30", 1, 10.4);
    due(1, 2, "2024-04-30", 5, 0.2, 100.5);
    due(1, 3, "2024-04-30", 3, 1.5);
    due(1, 4, "2024-05-31", 2, 4);        // penalty only
    due(1, 5, "2024-06-30", 1, 0);        // nothing above 0: no line
    due(1, 6, "2024-07-31", 9, 50, 20);   // another type adds only its principal
    receipt(12, 2, "2024-05-01", 0);
    // Noise: another loan, another period, a retired receipt.
    receipt(13, 3, "2024-05-01", 600, 2);
    due(3, 1, "2024-04-30", 1, 99, 0, 2);
    receipt(14, 4, "2024-05-01", 600, 1, 2);
    receipt(15, 5, "2024-05-01", 600, 1, 1, false);

    ASSERT_FALSE(writeLoanStatement(db, "1", "7", "1"));
    const reports::ReportTable t = read(kReportLoanStatement);
    // Three due dates and the payment of receipt 1, then the payment of receipt 2, which has no
    // dues of its own.
    ASSERT_EQ(t.rowCount(), 5);
    EXPECT_EQ(column(t, "Code"), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(t, "Col1"), QStringList({"30/04/24", "31/05/24", "31/07/24", "", ""}));
    EXPECT_EQ(column(t, "Col2"), QStringList({"11", "", "", "", ""}));
    EXPECT_EQ(column(t, "Col3"), QStringList({"101", "", "20", "", ""}));
    EXPECT_EQ(column(t, "Col4"), QStringList({"", "4", "", "", ""}));
    EXPECT_EQ(column(t, "Col5"), QStringList({"2", "", "", "", ""}));
    EXPECT_EQ(column(t, "Col6"), QStringList({"", "", "", "15/06/24", "01/05/24"}));
    EXPECT_EQ(column(t, "Col26"), QStringList({"", "", "", "1", "2"}));
    // The payment line: paid, then what stays.
    EXPECT_EQ(t.value(3, "Col7").toString(), "1001");
    // Penalty 3.5 and charges 2.4 are rounded to whole amounts, as is the 1000.5 paid.
    EXPECT_EQ(t.value(3, "Col8").toString(), "4");
    EXPECT_EQ(t.value(3, "Col9").toString(), "2");
    // Overdue and current interest paid together: 25 + 20.
    EXPECT_EQ(t.value(3, "Col10").toString(), "45");
    EXPECT_EQ(t.value(3, "Col21").toString(), "150");   // 100 + 50.4
    EXPECT_EQ(t.value(3, "Col22").toString(), "450");   // 600 - 150.4
    EXPECT_EQ(t.value(3, "Col23").toString(), "250");   // 400 - 150.4
    // Interest that stays: 30 + 20 due less the 45 paid.
    EXPECT_EQ(t.value(3, "Col24").toString(), "5");
    EXPECT_EQ(t.value(3, "Col25").toString(), "4400");
    // 0 - 150.4 would be negative; the column stops at 0.
    EXPECT_EQ(t.value(4, "Col22").toString(), "0");      // nothing of the principal paid
    EXPECT_EQ(t.value(4, "Col25").toString(), "5000");
    EXPECT_DOUBLE_EQ(t.value(0, "Col11").toDouble(), 0);
    EXPECT_EQ(t.value(0, "Col30").toString(), "");
}

TEST_F(LoanReportsTest, AFailingReadKeepsThePartitionAsItWas)
{
    sql("INSERT INTO crptFields (ReportType, UserCode, Col1) VALUES (1002, 7, 'kept')");
    // The receipts can still be read but their dues cannot, so the statement fails partway. The
    // row that was there before must not be lost by then.
    sql("DROP TABLE LoanInterestAmount");
    receipt(11, 1, "2024-06-15");
    const Failure f = writeLoanStatement(db, "1", "7", "1");
    EXPECT_TRUE(f.failed());
    EXPECT_EQ(f.procedure, "printLoanStatement");
    EXPECT_EQ(column(read(1002), "Col1"), QStringList({"kept"}));
}

}  // namespace
