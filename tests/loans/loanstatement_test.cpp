/*
 * Checks the rows that loanStatementRows() builds for the on-screen statement of a loan. The
 * helpers store interest lines and receipts, and the rows come back with the lines of a receipt
 * first, in SlNo order, followed by the receipt itself. Two running sums make the order matter:
 * interest arrears start again after each receipt, while demand principal is carried on to the
 * next. The cells are texts, so an empty cell and "0.00" mean different things in the comparisons.
 */
#include "loans/loanstatement.h"
#include "support/fixture.h"

using namespace loans;

namespace {

class LoanStatementTest : public DbTest {
protected:
    void receipt(qint64 code, qint64 name, qint64 loan = 1, qint64 period = 1, bool inUse = true,
                 double currentDemandPrincipal = 0)
    {
        // The fixed figures give the receipt row its balances: 600 - 100 = 500 of other principal
        // paid, 5000 - 600 = 4400 of principal left, and 5 of interest left from 30 + 20 due and
        // 25 + 20 paid.
        sql("INSERT INTO LoanRepayment (Code, Name, LoanCode, ExhibitionCode, IsInUse, Date, Amount, PrincipalPaid, "
            "DemandPrincipalPaid, PrincipalDueTillDate, InterestDueTillDate, CurrentInterestDueTillDate, InterestPaid, "
            "CurrentInterestPaid, CurrentDemandPrincipalDueTillDate) "
            "VALUES (?, ?, ?, ?, ?, '2024-05-02', 1000, 600, 100, 5000, 30, 20, 25, 20, ?)",
            {code, name, loan, period, inUse, currentDemandPrincipal});
    }
    // receiptName has to equal the Name of a receipt of the same loan and period for the line to
    // belong to it.
    void line(qint64 receiptName, int slNo, int type, const char* status, double interest,
              double principal = 1000, double demandPrincipalToAdd = 0, qint64 loan = 1, qint64 period = 1)
    {
        sql("INSERT INTO LoanInterestAmount (LoanRepaymentName, LoanCode, ExhibitionCode, SlNo, InterestType, DueStatus, "
            "Interest, PrincipalAmount, DemandPrincipalToAdd, DateFrom, DateTo, Particular) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '2024-04-01', '2024-04-30', 'Demand Interest')",
            {receiptName, loan, period, slNo, type, QString::fromLatin1(status), interest, principal,
             demandPrincipalToAdd});
    }
    static QStringList columns(const QVector<QStringList>& rows, int c)
    {
        QStringList out;
        for (const QStringList& r : rows) out << r.value(c);
        return out;
    }
};

TEST_F(LoanStatementTest, InterestArrearsRunWithinAReceiptAndStartAgainAtTheNext)
{
    line(1, 3, 1, "current", 20);  // letter case does not matter
    // Inserted after SlNo 3 but expected as the first row.
    line(1, 1, 1, "Over", 10);
    line(1, 2, 5, "Over", 15);
    receipt(1, 1);
    line(2, 1, 1, "Over", 7);
    receipt(2, 2);
    // Noise a wrong filter would show.
    receipt(3, 3, 2);
    line(3, 1, 1, "Over", 99, 1000, 0, 2);
    receipt(4, 4, 1, 2);
    receipt(5, 5, 1, 1, false);

    const QVector<QStringList> rows = okValue(loanStatementRows(db, "1", "1"));
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(columns(rows, 0), QStringList({"1", "2", "3", "4", "5", "6"}));
    // Column 3 holds the arrears before the line: 0, then 10 after the first. The current line
    // leaves it empty. The 30.00 in the receipt row is the stored overdue interest, not the sum 10
    // + 15, and receipt 2 starts again at 0.00.
    EXPECT_EQ(columns(rows, 3), QStringList({"0.00", "10.00", "", "30.00", "0.00", "30.00"}));
    EXPECT_EQ(columns(rows, 4), QStringList({"10.00", "15.00", "20.00", "20.00", "7.00", "20.00"}));
    EXPECT_EQ(rows[0][2], "01/04/2024-30/04/2024-Demand Interest");
    EXPECT_EQ(rows[0][9], " ");
    EXPECT_EQ(rows[0][18], " ");
    // The receipt row: what was paid and what stays.
    EXPECT_EQ(rows[3].mid(9), QStringList({"02/05/2024", "1000.00", "0.00", "0.00", "25.00", "100.00", "500.00",
                                           "4400.00", "5.00", "4400.00"}));
    EXPECT_EQ(rows[3][2], "");
}

TEST_F(LoanStatementTest, DemandPrincipalCarriesAcrossReceipts)
{
    line(1, 1, 1, "Over", 10);
    // The 500 of current demand principal on this receipt opens the carry for the next one. Column
    // 5 then shows 500 before the 200 is added and 700 before the 300.
    receipt(1, 1, 1, 1, true, 500);
    line(2, 1, 1, "Over", 10, 1000, 200);
    line(2, 2, 1, "Over", 10, 1000, 300);
    line(2, 3, 1, "Over", 0, 1000, 300);  // no interest: a row, but no demand principal
    receipt(2, 2);
    const QVector<QStringList> rows = okValue(loanStatementRows(db, "1", "1"));
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(columns(rows, 5), QStringList({"", "0.00", "500.00", "700.00", "", "0.00"}));
    EXPECT_EQ(columns(rows, 6), QStringList({"", "500.00", "200.00", "300.00", "", "0.00"}));
    // Without interest the line still prints its zero in the interest column; only the two demand
    // principal cells stay empty.
    EXPECT_EQ(rows[4][4], "0.00");
}

TEST_F(LoanStatementTest, PenaltyAndChargeLinesFillTheirOwnColumnsAndEmptyLinesAreLeftOut)
{
    line(1, 1, 2, "Over", 4);
    line(1, 2, 3, "Over", 6);
    // Type 4 shares column 8 with type 3.
    line(1, 3, 4, "Over", 8);
    // Both interest and principal are 0 here. A line with no interest but a principal of 1000
    // keeps its row, as the test above shows.
    line(1, 4, 1, "Over", 0, 0);  // nothing due: no row
    receipt(1, 1);
    const QVector<QStringList> rows = okValue(loanStatementRows(db, "1", "1"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(columns(rows, 7), QStringList({"4.00", "", "", "0.00"}));
    EXPECT_EQ(columns(rows, 8), QStringList({"", "6.00", "8.00", "0.00"}));
    EXPECT_EQ(rows[0][3] + rows[0][4], "");
}

TEST_F(LoanStatementTest, NullsReadAsZeroAndEmptyAndNumberingGoesOnFromTheGrid)
{
    sql("INSERT INTO LoanRepayment (Code, Name, LoanCode, ExhibitionCode, IsInUse, Amount, Date) "
        "VALUES (1, 1, 1, 1, 1, NULL, NULL)");
    sql("INSERT INTO LoanInterestAmount (LoanRepaymentName, LoanCode, ExhibitionCode, SlNo, InterestType, Interest) "
        "VALUES (1, 1, 1, 1, 1, 5)");
    // The last argument is the number of rows already in the grid, so counting goes on at 41.
    const QVector<QStringList> rows = okValue(loanStatementRows(db, "1", "1", 40));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0], "41");
    EXPECT_EQ(rows[0][1], "");
    // Only the two separators are left when both dates and the particular are null.
    EXPECT_EQ(rows[0][2], "--");
    // With a null DueStatus the line is treated as overdue, since a current line would leave this
    // cell empty.
    EXPECT_EQ(rows[0][3], "0.00");
    EXPECT_EQ(rows[1][0], "42");
    EXPECT_EQ(rows[1][1], "");
    EXPECT_EQ(rows[1][10], "0.00");
}

TEST_F(LoanStatementTest, ABlankCodeGivesNoRows)
{
    receipt(1, 1);
    // The code consists of blanks rather than being empty, and it gives an empty result without a
    // failure, although a receipt is stored.
    EXPECT_TRUE(okValue(loanStatementRows(db, "  ", "1")).isEmpty());
    EXPECT_EQ(statementHeadings().size(), kStatementColumns);
    // The blank at the end belongs to the heading.
    EXPECT_EQ(statementHeadings()[13], "Int. ");
}

}  // namespace
