/*
 * Drives the two loan statement windows as a user would, by showing them and clicking Show, then
 * checks the grid and the printed PDF. The fixture pins the clock and fills the globals before a
 * window is built, because the default dates and the printed heading depend on them. The PDF
 * checks run pdftotext and pdfinfo, which must be on the path. The last test makes the database
 * refuse a write in mid-run to see what a stopped Show leaves in the grid.
 */
#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/gridprinter.h"
#include "loans/ui/loanstatementwindow.h"
#include "support/fixture.h"

#include <QProcess>
#include <memory>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class StatementWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The default dates asserted below follow from this day: in mid-May 2011 both windows end
        // their period on 30/04/2011, the last day of the month before.
        Clock::useManual(QDateTime(QDate(2011, 5, 15), QTime(10, 0)));
        g_strExhibitionCode = QStringLiteral("1");
        g_strCompanyName = QStringLiteral("KISAN SEVA SAHKARI SAMITI");
        g_dtDateFrom = QDate(2011, 4, 1);
        g_dtDateTo = QDate(2012, 3, 31);
        insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}, {"CalDemandPrincipalAfterMonth", 0}});
        insertRow("MRepaymentMethod", {{"Code", 2}, {"Name", "Monthly"}});
    }
    void TearDown() override
    {
        // The clock and the globals outlive a test, so they are put back here or the next test in
        // the process would inherit them.
        Clock::useSystem();
        g_strExhibitionCode.clear();
        g_strCompanyName.clear();
        g_dtDateFrom = g_dtDateTo = QDate();
        DbTest::TearDown();
    }
    void loan(qint64 code)
    {
        // The code doubles as the key of the loan, its disbursement and its receipt. The receipt's
        // 500 is split into 400 of principal and 100 of interest, the figures the grid is later
        // checked for.
        insertRow("MLoanAccount", {{"Code", code},
                                   {"Name", QStringLiteral("L-%1").arg(code)},
                                   {"ContactPerson", QStringLiteral("BORROWER %1").arg(code)},
                                   {"AmountSanctioned", 12000},
                                   {"DateOfBound", "2010-06-01"},
                                   {"DateOfDisbursement", "2010-06-01"},
                                   {"RateOfInterest", 12},
                                   {"PeriodOfRepayment", 1},
                                   {"MethodOfRepayment", "2"},
                                   {"DueDate", "2010-06-30"},
                                   {"LoanCategoryCode", 1},
                                   {"IsLoanCleared", false}});
        insertRow("LoanAmountGiven", {{"Code", code}, {"Name", code}, {"LoanCode", code}, {"Amount", 12000},
                                      {"Date", "2010-06-01"}, {"IsInUse", true}, {"ExhibitionCode", 1}});
        insertRow("LoanRepayment", {{"Code", code}, {"Name", code}, {"LoanCode", code}, {"Amount", 500},
                                    {"Date", "2010-09-01"}, {"IsInUse", true}, {"ExhibitionCode", 1},
                                    {"DemandPrincipalPaid", 400}, {"InterestPaid", 100}});
    }
};

// Returns standard output alone. A program that cannot be started gives an empty string, not an
// error.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(StatementWindowTest, OpensWithTheDefaultPeriodAndTheEmptyLayout)
{
    frmViewMRS mrs;
    mrs.show();
    // From lies after To: From follows the working period (01/04/2011 gives 01/07/2011), To
    // follows the clock.
    EXPECT_EQ(mrs.dtpDateFrom->date(), QDate(2011, 7, 1));
    EXPECT_EQ(mrs.dtpDateTo->date(), QDate(2011, 4, 30));
    EXPECT_EQ(mrs.msgItem->rows(), 5);
    EXPECT_EQ(mrs.msgItem->cols(), 38);
    EXPECT_EQ(mrs.msgItem->textMatrix(1, 1), "Monthly Recovery Statement : All");
    frmViewDCB dcb;
    dcb.show();
    EXPECT_EQ(dcb.dtpDateFrom->date(), QDate(2010, 5, 1));
    EXPECT_EQ(dcb.dtpDateTo->date(), QDate(2011, 4, 30));
    EXPECT_EQ(dcb.msgItem->cols(), 30);
    EXPECT_EQ(dcb.msgItem->textMatrix(2, 29), "From 01/05/2010 To 30/04/2011");
}

TEST_F(StatementWindowTest, ShowAppendsTheLoansAndABoldTotalRowThatPrintsInLandscape)
{
    loan(1);
    frmViewDCB w;
    w.show();
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.pdf");
    ASSERT_FALSE(gridprint::printGridToPdf(*w.msgItem, empty, LoanStatementWindow::printOptions()));
    const QString before = run("pdftotext", {"-layout", empty, "-"});
    // Besides the heading, this proves that text was extracted at all; on empty output the check
    // that no Total row exists would pass for nothing.
    EXPECT_TRUE(before.contains("B. GT")) << before.toStdString();
    // Matches Total only as the first word of a line, so the word inside a heading does not count
    // as the row.
    const QRegularExpression totalRow(QStringLiteral("(^|\\n)\\s*Total\\s"));
    EXPECT_FALSE(before.contains(totalRow));

    w.cmdShow->click();
    const FlexGrid* g = w.msgItem;
    // Five layout rows, one loan and the Total row make 7, so the loan sits at index 5 and the
    // total at 6.
    ASSERT_EQ(g->rows(), 7);
    EXPECT_EQ(g->textMatrix(5, 1), "L-1");
    // The receipt of 01/09/2010 lies within 01/05/2010 to 30/04/2011, so its date, interest and
    // principal appear as collection.
    EXPECT_EQ(g->textMatrix(5, 11), "01/09/2010");
    EXPECT_EQ(g->textMatrix(5, 13), "100");
    EXPECT_EQ(g->textMatrix(6, 1), "Total");
    EXPECT_EQ(g->textMatrix(6, 14), "400");
    EXPECT_TRUE(g->cellFont(6, 14).bold());
    EXPECT_FALSE(g->cellFont(5, 14).bold());
    w.cmdShow->click();
    EXPECT_EQ(g->rows(), 7);  // each Show starts again

    const QString pdf = dir.filePath("dcb.pdf");
    ASSERT_FALSE(gridprint::printGridToPdf(*w.msgItem, pdf, LoanStatementWindow::printOptions()));
    const QRegularExpressionMatch size =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(run("pdfinfo", {pdf}));
    ASSERT_TRUE(size.hasMatch());
    // pdfinfo gives width before height, so landscape means that the first number is the larger.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("KISAN SEVA SAHKARI SAMITI")) << text.toStdString();
    EXPECT_TRUE(text.contains("Demand Collection Balance : All"));
    EXPECT_TRUE(text.contains("From 01/05/2010 To 30/04/2011"));
    EXPECT_TRUE(text.contains("R. OD Int."));
    EXPECT_TRUE(text.contains(totalRow)) << text.toStdString();
}

TEST_F(StatementWindowTest, AFailureDuringShowKeepsTheRowsSoFarWithoutATotalRow)
{
    loan(1);
    loan(2);
    // The trigger does not refuse this loan, so its absence from the grid shows that the run stops
    // at the first failure instead of skipping the loan.
    loan(3);
    // The second loan's schedule cannot be stored.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON LoanRepaymentSchedule WHEN NEW.LoanCode = 2 "
        "BEGIN SELECT RAISE(ABORT, 'schedule refused'); END");
    for (const bool recovery : {false, true}) {
        SCOPED_TRACE(recovery ? "recovery" : "demand-collection-balance");
        // Exactly one message is expected per window, so those of the previous pass must go first.
        messages.clear();
        std::unique_ptr<LoanStatementWindow> w;
        if (recovery)
            w = std::make_unique<frmViewMRS>();
        else
            w = std::make_unique<frmViewDCB>();
        w->show();
        w->cmdShow->click();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().contains("schedule refused")) << messages.last().toStdString();
        EXPECT_TRUE(messages.last().startsWith("Error No.: ")) << messages.last().toStdString();
        ASSERT_EQ(w->msgItem->rows(), 6);  // the first loan's row, no Total row
        EXPECT_EQ(w->msgItem->textMatrix(5, 1), "L-1");
    }
}

}  // namespace
