/*
 * Checks the printed loan account report in its two forms, report type 1001 for the repayment
 * schedule and 1002 for the loan statement. A test stores its rows and calls the matching writer,
 * then print() loads the shared template, prepares it for the type and renders it. print() calls
 * no writer itself, so the writer has to run first. The returned pages show the printed values,
 * while the report kept in the fixture shows positions, widths and suppressed objects.
 */
#include "loans/loanaccountprint.h"
#include "loans/loanreports.h"
#include "reports/engine/pagemodel.h"
#include "support/fixture.h"

using namespace loans;

namespace {

class LoanAccountPrintTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}});
        insertRow("MRepaymentMethod", {{"Code", 2}, {"Name", "Monthly"}});
        // Some texts have stray spaces at the ends so that trimming shows: " L-17 " has to print
        // as one leading space and the number. No sanction date is stored, which leaves that text
        // empty in the report.
        insertRow("MLoanAccount", {{"Code", 1}, {"Name", " L-17 "}, {"Phone", "2401"}, {"Mobile", "98290"},
                                   {"RateOfInterest", 12}, {"PeriodOfRepayment", 3}, {"MethodOfRepayment", "2"},
                                   {"LoanCategoryCode", 1}, {"DueDate", "2025-03-31"}});
        insertRow("MLoanAccountMultipleName", {{"SlNo", "1"}, {"LoanCode", 1}, {"HindiName", " राम "},
                                               {"HindiFHName", "श्याम "}, {"HindiAdd1", "गांधी नगर"}});
        insertRow("LoanAmountGiven", {{"Code", 1}, {"Name", 1}, {"LoanCode", 1}, {"Amount", 50000},
                                      {"Date", "2024-04-10"}, {"IsInUse", true}, {"ExhibitionCode", 1}});
    }
    reports::PageModel print(int reportType)
    {
        // Starts from a fresh report, so positions and suppressions set by an earlier print()
        // don't carry over.
        report = reports::Report();
        const Failure loaded = report.load("crptLoanAccount");
        EXPECT_FALSE(loaded.failed()) << loaded.description.toStdString();
        // The codes "1", "7" and "1" repeat the arguments that the tests give the writers, so that
        // the report finds the rows they stored.
        LoanAccountPrint p{reportType, "1", "FIRM", reportType == 1001 ? "Loan Repayment Schedule" : "Loan Statement",
                           "7", "1"};
        const Failure prepared = prepareLoanAccountReport(db, p, &report);
        EXPECT_FALSE(prepared.failed()) << prepared.description.toStdString();
        reports::PageModel pages;
        const Failure rendered = report.render(&pages);
        EXPECT_FALSE(rendered.failed()) << rendered.description.toStdString();
        return pages;
    }
    static QStringList texts(const reports::PageModel& pages, const QString& object)
    {
        QStringList out;
        for (const auto* item : pages.itemsOf(object)) out << item->text;
        return out;
    }
    // A member and not a local, so a test can inspect the layout after print() has returned.
    reports::Report report;
};

TEST_F(LoanAccountPrintTest, ScheduleIsPortraitWithItsColumnsAndTheLoanHeaderUnshifted)
{
    // Sorted as text, 10 would come before 9; the expected order 1, 9, 10 is the numeric one.
    for (int i : {1, 9, 10})
        sql("INSERT INTO LoanRepaymentSchedule (LoanCode, InstalmentNo, DateTo, DemandPrincipal, DemandInterest, "
            "ExhibitionCode) VALUES (1, ?, '2024-05-31', 100, 5, 1)",
            {i});
    // The writer's result tests true on failure, hence ASSERT_FALSE for success.
    ASSERT_FALSE(writeRepaymentSchedule(db, "1", "7", "1"));
    const int addressLeft = 7400;
    const reports::PageModel pages = print(1001);
    EXPECT_EQ(report.layout().page.orientation, reports::Orientation::Portrait);
    EXPECT_EQ(texts(pages, "fldCol1"), QStringList({"1", "9", "10"}));
    EXPECT_EQ(report.text("hdrCol1"), "Inst. No");
    EXPECT_EQ(report.left("fldCol1"), 600);
    EXPECT_EQ(report.width("fldCol1"), 1000);
    // Column 1 ends at 600 + 1000 = 1600, and column 2 starts 100 further on.
    EXPECT_EQ(report.left("hdrCol2"), 1700);
    EXPECT_EQ(report.width("fldCol2"), 2000);
    EXPECT_EQ(report.text("hdrCol13"), "Total");
    EXPECT_EQ(report.left("fldSumCol13"), 6200);
    EXPECT_EQ(report.width("fldCol13"), 1200);
    EXPECT_TRUE(report.isSuppressed("fldCol3"));
    EXPECT_TRUE(report.isSuppressed("secStatementOnly1"));
    // Three instalments of 100 principal and 5 interest give 3 * 105 = 315.
    EXPECT_EQ(texts(pages, "fldSumCol13"), QStringList({"315.00"}));
    // The amount comes from the LoanAmountGiven row, the rate from the account.
    EXPECT_EQ(report.text("txtAmountAndRate"), " 50000 @ 12");
    // HindiName and HindiFHName are trimmed before they are joined; the space in front is added by
    // the report, as in the texts below.
    EXPECT_EQ(report.text("txtHindiNames"), " राम  @  श्याम");
    EXPECT_EQ(report.text("txtLoanNo"), " L-17");
    EXPECT_EQ(report.text("txtPhones"), " 2401  98290");
    EXPECT_EQ(report.text("txtCategoryName"), " CROP");
    EXPECT_EQ(report.text("txtRepaymentMethod"), " Monthly");
    EXPECT_EQ(report.text("txtDueDate"), " 31/03/2025");
    EXPECT_EQ(report.text("txtSanctionDate"), "");  // Null
    EXPECT_EQ(report.left("txtHindiAddress1"), addressLeft);
    EXPECT_EQ(report.text("txtHeading"), "FIRM");
}

TEST_F(LoanAccountPrintTest, StatementIsLandscapeWidenedWithTheHeaderShifted)
{
    // Name 4 is the receipt number, which has to turn up in column 26.
    sql("INSERT INTO LoanRepayment (Code, Name, LoanCode, ExhibitionCode, IsInUse, Date, Amount) "
        "VALUES (1, 4, 1, 1, 1, '2024-06-01', 500)");
    ASSERT_FALSE(writeLoanStatement(db, "1", "7", "1"));
    const reports::PageModel pages = print(1002);
    EXPECT_EQ(report.layout().page.orientation, reports::Orientation::Landscape);
    EXPECT_EQ(report.width("txtHeading"), kStatementWidth);
    EXPECT_EQ(report.width("txtSubHeading"), kStatementWidth);
    // Compares the right edge and not the width, so a rule that starts further in has to be
    // correspondingly shorter.
    for (const char* rule : {"linRule1", "linRule2", "linRule3"})
        EXPECT_EQ(report.left(rule) + report.width(rule), kStatementWidth) << rule;
    EXPECT_EQ(report.left("fldRightAligned") + report.width("fldRightAligned"), kStatementWidth);
    EXPECT_EQ(report.text("hdrCol26"), "Rpt. No.");
    EXPECT_EQ(report.left("fldCol26"), 14650);
    EXPECT_EQ(report.width("fldCol26"), 1000);
    EXPECT_EQ(texts(pages, "fldCol26"), QStringList({"4"}));
    EXPECT_TRUE(report.isSuppressed("fldCol11"));
    EXPECT_FALSE(report.isSuppressed("fldStatementOnly"));
    // The address is expected to move right by the shift, while the loan number is checked against
    // a plain 1500.
    EXPECT_EQ(report.left("txtHindiAddress1"), 7400 + kStatementHeaderShift);
    EXPECT_EQ(report.left("txtLoanNo"), 1500);
}

}  // namespace
