/*
 * Checks the monthly progress report in its two steps: a build that writes a user's disbursements
 * to crptMPR, and a read that turns them into a grid with one line per loan and a total line. Most
 * tests go through run(), which does both for the same user. The last two tests cover the
 * preparation of loan categories, since a loan's category decides whether it is listed when the
 * report is narrowed.
 */
#include "core/text.h"
#include "loans/loanaccountstore.h"
#include "loans/progressreport.h"
#include "support/fixture.h"

using namespace loans;

namespace {

// Categories CROP (1) and DAIRY (2); the working period from 01/04/2011, the report from
// 01/05/2011 to 31/05/2011 for user 3.
class ProgressTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}});
        insertRow("MLoanCategory", {{"Code", 2}, {"Name", "DAIRY"}});
    }
    // The defaults describe a loan that falls in none of the special groups, so a test names only
    // what it is about.
    void account(qint64 code, const QString& name, int category = 1, const QVariant& caste = 0,
                 const char* sex = "Male", bool minority = false)
    {
        insertRow("MLoanAccount", {{"Code", code}, {"Name", name}, {"LoanCategoryCode", category},
                                   {"CasteCode", caste}, {"Sex", sex}, {"Minority", minority}});
    }
    void given(qint64 loan, double amount, const char* date, bool inUse = true)
    {
        // The counter gives every disbursement its own key, so one loan can have several. With
        // inUse false the row stands for a replaced version, which the report must ignore.
        insertRow("LoanAmountGiven", {{"Code", ++m_code}, {"Name", m_code}, {"LoanCode", loan}, {"Amount", amount},
                                      {"Date", date}, {"IsInUse", inUse}, {"ExhibitionCode", 1}});
    }
    LoanList run(const QString& category = QString(), const QString& user = QStringLiteral("3"))
    {
        const Fetched<int> built = crptLoanMonthlyProgressReport(
            db, {user, QDate(2011, 4, 1), QDate(2011, 5, 1), QDate(2011, 5, 31), category});
        // The check is non-fatal because gtest's ASSERT macros cannot be used in a function that
        // returns a value; after a failed build the grid is still read.
        EXPECT_TRUE(built.ok()) << built.failure.description.toStdString();
        return progressGrid(db, user);
    }
    qint64 m_code = 0;
};

TEST_F(ProgressTest, OneLinePerLoanWithPreviousCurrentAndWhole)
{
    account(1, "L-1");
    given(1, 1000, "2011-04-05");
    given(1, 2000, "2011-04-30");  // the day before From: previous
    given(1, 500, "2011-05-01");   // From: current
    given(1, 99, "2011-05-01", false);  // a replaced version
    given(1, 77, "2011-03-31");         // before the working period
    given(1, 88, "2011-06-01");         // after To
    const LoanList list = run();
    ASSERT_EQ(list.rows.size(), 1);
    // After the serial and loan number come count and amount for previous, current and whole. The
    // counts are of loans, not disbursements: 1000 + 2000 is one loan with 3000, and with the 500
    // still one loan with 3500.
    EXPECT_EQ(list.rows[0].mid(0, 8), (QStringList{"1", "L-1", "1", "3000", "1", "500", "1", "3500"}));
    EXPECT_EQ(list.totals.mid(1, 7), (QStringList{"Total :", "1", "3000", "1", "500", "1", "3500"}));
    // One stored row for each disbursement that counts (1000, 2000 and 500); the replaced one and
    // the two outside the dates are not stored.
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptMPR WHERE ReportType = 1007 AND UserCode = 3").toInt(), 3);
    // Group is an SQL keyword, so the column name has to be quoted.
    EXPECT_EQ(value("SELECT \"Group\" FROM crptMPR LIMIT 1").toString(), "CROP");
}

TEST_F(ProgressTest, GroupsCountIndependentlyAndExactly)
{
    // One loan can count in several groups: this one is in SC, Female and Minority at once.
    account(1, "L-1", 1, 1, "Female", true);
    account(2, "L-2", 1, 4, "female");
    account(3, "L-3", 2, 3);
    given(1, 100, "2011-05-02");
    given(2, 200, "2011-05-02");
    given(3, 300, "2011-05-02");
    const LoanList list = run();
    ASSERT_EQ(list.rows.size(), 3);
    //                  C. SC, T. SC, C. ST, T. ST, C. Female, T. Female, C. OBC, T. OBC, C. Min., T. Min.
    EXPECT_EQ(list.rows[0].mid(8), (QStringList{"1", "100", "0", "0", "1", "100", "0", "0", "1", "100"}));
    // Caste 4 belongs to none of the caste groups shown, and "female" in lower case does not match
    // "Female", so this line is zeros throughout though its 200 is in the totals.
    EXPECT_EQ(list.rows[1].mid(8), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(list.rows[2].mid(8), (QStringList{"0", "0", "0", "0", "0", "0", "1", "300", "0", "0"}));
    EXPECT_EQ(list.totals[6], "3");
    EXPECT_EQ(list.totals[7], "600");
}

TEST_F(ProgressTest, LoanNumbersSortAsTextAndACategoryNarrows)
{
    account(9, "9");
    account(10, "10", 2);
    given(9, 1, "2011-05-02");
    given(10, 2, "2011-05-02");
    LoanList list = run();
    ASSERT_EQ(list.rows.size(), 2);
    // Compared as text, "10" comes before "9" because "1" sorts before "9".
    EXPECT_EQ(list.rows[0][1], "10");
    EXPECT_EQ(list.rows[1][1], "9");
    list = run(QStringLiteral("1"));
    ASSERT_EQ(list.rows.size(), 1);
    EXPECT_EQ(list.rows[0][1], "9");
}

TEST_F(ProgressTest, ABuildReplacesOnlyItsUsersPartition)
{
    account(1, "L-1");
    given(1, 100, "2011-05-02");
    // User 7 builds once and user 3 twice. One row for each afterwards means that a rebuild
    // replaces the user's own rows and leaves the other user's alone.
    run(QString(), QStringLiteral("7"));
    run();
    const LoanList list = run();
    EXPECT_EQ(list.rows.size(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptMPR WHERE UserCode = 3").toInt(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptMPR WHERE UserCode = 7").toInt(), 1);
}

TEST_F(ProgressTest, NoDisbursementGivesTheTotalLineAlone)
{
    const LoanList list = run();
    EXPECT_TRUE(list.rows.isEmpty());
    // Fatal, because the loop below indexes up to this size.
    ASSERT_EQ(list.totals.size(), kProgressColumns);
    EXPECT_EQ(list.totals[1], "Total :");
    // Without loans the totals are blank, not "0".
    for (int c = 2; c < kProgressColumns; ++c) EXPECT_TRUE(list.totals[c].isEmpty()) << c;
    EXPECT_EQ(progressTitles("SOCIETY", " ", QDate(2011, 5, 1), QDate(2011, 5, 31))[1],
              "Monthly Progress Report for Loan : ");
}

// A file without categories gets the prepared ones; its loans then reach the report.
class PreparedCategoryTest : public DbTest {};

TEST_F(PreparedCategoryTest, AMonthsDisbursementInAPreparedCategoryIsListed)
{
    ASSERT_FALSE(prepareLoanCategories(db).failed());
    const QString dairy = value("SELECT Code FROM MLoanCategory WHERE Name = 'Dairy and Animal Husbandry'").toString();
    ASSERT_FALSE(dairy.isEmpty());
    insertRow("MLoanAccount", {{"Code", 1}, {"Name", "L-1"}, {"LoanCategoryCode", dairy}});
    insertRow("LoanAmountGiven",
              {{"Code", 1}, {"Name", 1}, {"LoanCode", 1}, {"Amount", 25000}, {"Date", "2011-05-10"}, {"IsInUse", true},
               {"ExhibitionCode", 1}});
    // Once for all categories and once narrowed to the prepared one, so that the stored code is
    // seen to work as a filter.
    for (const QString& category : {QString(), dairy}) {
        const ProgressInput month{"3", QDate(2011, 4, 1), QDate(2011, 5, 1), QDate(2011, 5, 31), category};
        ASSERT_TRUE(crptLoanMonthlyProgressReport(db, month).ok());
        const LoanList list = progressGrid(db, "3");
        ASSERT_EQ(list.rows.size(), 1) << category.toStdString();
        EXPECT_EQ(list.rows[0].mid(1, 5), (QStringList{"L-1", "0", "0", "1", "25000"}));
    }
}

TEST_F(PreparedCategoryTest, AFileWithItsOwnCategoriesKeepsThem)
{
    insertRow("MLoanCategory", {{"Code", 7}, {"Name", "CROP"}});
    ASSERT_FALSE(prepareLoanCategories(db).failed());
    // The one string checks both things: a second category would lengthen it, and a changed code
    // or name would alter it.
    EXPECT_EQ(value("SELECT group_concat(Code || Name) FROM MLoanCategory").toString(), "7CROP");
}

}  // namespace
