/*
 * Drives the cash book window and the loan progress report window against a test database and
 * checks their grids, messages and printed listing. The fixture sets the working period, codes and
 * clock that the windows read; the tests then store receipts, payments or a loan, open a window
 * and click Show or Print. Show fills the window's grid, while Print also writes crptFields rows
 * and opens a separate listing window. Grid rows 0 to 4 hold headings, so the first data row is 5.
 */
#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "loans/ui/cashbankbookwindow.h"
#include "loans/ui/progressreportwindow.h"
#include "reports/ui/groupsubgrouplistingwindow.h"
#include "reports/ui/reportviewer.h"
#include "support/fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

class CashBookWindowTest : public DbTest {
protected:
    // Account 50 is the one that receipt() and payment() book against and that the tests put into
    // the code field. User code 3 is the one whose crptFields rows the tests look for.
    void SetUp() override
    {
        DbTest::SetUp();
        Clock::useManual(QDateTime(QDate(2011, 5, 15), QTime(10, 0)));
        g_strExhibitionCode = QStringLiteral("1");
        g_strCompanyName = QStringLiteral("KISAN SEVA SAHKARI SAMITI");
        g_strUserCode = QStringLiteral("3");
        g_strCompanyCode = QStringLiteral("2");
        g_dtDateFrom = QDate(2011, 4, 1);
        g_dtDateTo = QDate(2012, 3, 31);
        insertRow("MParty", {{"Code", 50}, {"Name", "Cash"}, {"AccountTypeCode", 1}});
    }
    // The clock and the globals outlive a test, so both are reset here; otherwise later tests in
    // the same process would start with this period and these codes.
    void TearDown() override
    {
        Clock::useSystem();
        g_strExhibitionCode.clear();
        g_strCompanyName.clear();
        g_strUserCode.clear();
        g_strCompanyCode.clear();
        g_dtDateFrom = g_dtDateTo = QDate();
        DbTest::TearDown();
    }
    // The number serves as both Code and Name and comes back in the printed listing: receipt(2,
    // ...) shows as "Rec. 2 SURESH".
    void receipt(qint64 name, double amount, const char* date)
    {
        insertRow("Receipts", {{"Code", name}, {"Name", name}, {"Amount", amount}, {"Date", date},
                               {"AccountCode", 50}, {"SalePartyName", "SURESH"}, {"IsInUse", true}});
    }
    void payment(qint64 name, double amount, const char* date)
    {
        insertRow("Payments", {{"Code", name}, {"Name", name}, {"Amount", amount}, {"Date", date},
                               {"AccountCode", 50}, {"SalePartyName", "SURESH"}, {"IsInUse", true}});
    }
};

TEST_F(CashBookWindowTest, OpensOnTheWorkingPeriodAndAsksForAnAccount)
{
    frmLoanCashBankBook w;
    w.show();
    EXPECT_EQ(w.dtpDateFrom->date(), QDate(2011, 4, 1));
    EXPECT_EQ(w.dtpDateTo->date(), QDate(2012, 3, 31));
    const FlexGrid* g = w.msgItem;
    EXPECT_EQ(g->rows(), 5);
    EXPECT_EQ(g->cols(), 8);
    EXPECT_EQ(g->textMatrix(1, 7), "Cash / Bank Account : ");
    EXPECT_EQ(g->textMatrix(4, 5), "Balance");
    EXPECT_EQ(g->colWidth(6), 0);
    // A receipt within the period is stored first, so the grid staying at five rows comes from the
    // missing account and not from an empty book.
    receipt(1, 10, "2011-05-01");
    w.cmdShow->click();
    w.cmdPrint->click();
    EXPECT_EQ(messages.texts(), (QStringList{"Select Cash / Bank Account", "Select Cash / Bank Account"}));
    EXPECT_EQ(g->rows(), 5);
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptFields").toInt(), 0);
}

TEST_F(CashBookWindowTest, ShowListsTheBookWithItsBalanceAndABoldTotal)
{
    // Dated before the period starts on 1 April, so it enters the opening balance and not the list
    // of movements.
    receipt(1, 100, "2011-03-01");
    receipt(2, 50, "2011-05-01");
    payment(3, 400, "2011-05-01");
    // Carries the report type and user code that a print from this window uses, so report rows
    // written by Show would sit beside it or replace it, and the check below would notice.
    insertRow("crptFields", {{"ReportType", 4}, {"UserCode", 3}, {"Col2", "an earlier print's"}});
    frmLoanCashBankBook w;
    w.show();
    w.txtLoanPurpose->setText("Cash");
    w.txtLoanPurposeCode->setText("50");
    w.cmdShow->click();
    // googletest evaluates the streamed text only when the check fails, so last() is reached only
    // with at least one message present.
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    // Showing writes no report rows; those of an earlier print stay as they were.
    EXPECT_EQ(value("SELECT group_concat(Col2) FROM crptFields").toString(), "an earlier print's");
    const FlexGrid* g = w.msgItem;
    // Five heading rows, the opening balance, two movements and the Total make nine.
    ASSERT_EQ(g->rows(), 9);
    EXPECT_EQ(g->textMatrix(1, 1), "Cash / Bank Account : Cash");
    EXPECT_EQ(g->textMatrix(5, 2), "Opening Bal.");
    EXPECT_EQ(g->textMatrix(5, 1), "01/04/11");
    EXPECT_EQ(g->textMatrix(6, 1), "01/05/11");
    // Row 7 has the same date as row 6, and the repeated date is left blank.
    EXPECT_EQ(g->textMatrix(7, 1), "");
    // 100 opening + 50 received - 400 paid = -250.
    EXPECT_EQ(g->textMatrix(7, 5), "-250.00");
    EXPECT_EQ(g->textMatrix(8, 2), "Total");
    EXPECT_EQ(g->textMatrix(8, 5), "-250.00");
    EXPECT_TRUE(g->cellFont(8, 5).bold());
    EXPECT_FALSE(g->cellFont(7, 5).bold());

    // Without the opening row and without movements there is nothing, not even a Total.
    w.chkShowOpeningBalance->setChecked(false);
    // Both movements are dated 1 May, so a start of 1 June leaves them out of the period.
    w.dtpDateFrom->setDate(QDate(2011, 6, 1));
    w.cmdShow->click();
    EXPECT_EQ(g->rows(), 5);
}

// Keeps the order in which the page model returns the items, so comparing with a list checks both
// content and sequence.
QStringList textsOf(const reports::PageModel& pages, const char* object)
{
    QStringList out;
    for (const reports::PageItem* it : pages.itemsOf(QLatin1String(object))) out << it->text;
    return out;
}

TEST_F(CashBookWindowTest, PrintRebuildsAndListsTheBookInDateOrderWithOneSetOfTotals)
{
    // Receipt 2 is stored first but dated after payment 3, so the listing's order shows sorting by
    // date, not by insertion or number.
    receipt(2, 50, "2011-05-01");
    payment(3, 20, "2011-04-20");
    receipt(4, 5, "2011-03-20");
    insertRow("crptFields", {{"ReportType", 4}, {"UserCode", 9}, {"Group", "20110101"}, {"Col2", "another user's"}});
    frmLoanCashBankBook w;
    w.show();
    w.dtpDateTo->setDate(QDate(2011, 6, 30));
    w.txtLoanPurpose->setText("Cash");
    w.txtLoanPurposeCode->setText("50");
    w.cmdPrint->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    // The grid goes on showing the book with its dates.
    EXPECT_EQ(w.msgItem->textMatrix(6, 1), "20/04/11");
    // The three rows are the opening balance, the payment and the receipt. Group and SubGroup are
    // blank in all of them, which goes with the single set of totals checked below.
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptFields WHERE ReportType = 4 AND UserCode = 3 AND \"Group\" = '' AND "
                    "SubGroup = '' AND Col30 <> ''")
                  .toInt(),
              3);
    EXPECT_EQ(value("SELECT \"Group\" FROM crptFields WHERE UserCode = 9").toString(), "20110101");

    reports::ui::frmRptGroupSubGroupListing* listing = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<reports::ui::frmRptGroupSubGroupListing*>(top)) listing = l;
    ASSERT_NE(listing, nullptr);
    // Takes ownership, so the listing is deleted when the test ends, also after a failed check.
    std::unique_ptr<QWidget> owned(listing);
    EXPECT_EQ(listing->intReportType, 4);
    EXPECT_EQ(listing->windowTitle(), "Cash Book (01/04/2011 - 30/06/2011)");
    const reports::PageModel& pages = listing->viewer()->pages();
    EXPECT_EQ(textsOf(pages, "ColumnField2"), (QStringList{"Opening Bal.", "Pay. 3 SURESH", "Rec. 2 SURESH"}));
    // Payments come to 20; receipts come to 50 plus the opening 5, which makes 55.
    EXPECT_EQ(textsOf(pages, "AmountTotalField2"), QStringList{"20.00"});
    EXPECT_EQ(textsOf(pages, "SecondAmountTotalField2"), QStringList{"55.00"});
}

TEST_F(CashBookWindowTest, ProgressReportShowsALinePerLoanAndTheTotal)
{
    insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}});
    insertRow("MLoanAccount", {{"Code", 1}, {"Name", "L-1"}, {"LoanCategoryCode", 1}});
    // Dated on the manual clock's day, 15 May 2011, because this window opens on that single day
    // and not on the global working period.
    insertRow("LoanAmountGiven", {{"Code", 1}, {"Name", 1}, {"LoanCode", 1}, {"Amount", 700}, {"Date", "2011-05-15"},
                                  {"IsInUse", true}});
    frmLoanMonthlyProgressReport w;
    w.show();
    EXPECT_EQ(w.dtpDateFrom->date(), QDate(2011, 5, 15));
    EXPECT_EQ(w.dtpDateTo->date(), QDate(2011, 5, 15));
    EXPECT_EQ(w.msgItem->textMatrix(2, 17), "From 15/05/2011 To 15/05/2011");
    w.cmdShow->click();
    const FlexGrid* g = w.msgItem;
    ASSERT_EQ(g->rows(), 7);
    EXPECT_EQ(g->textMatrix(5, 1), "L-1");
    EXPECT_EQ(g->textMatrix(5, 5), "700");
    EXPECT_EQ(g->textMatrix(6, 1), "Total :");
    EXPECT_EQ(g->textMatrix(6, 7), "700");
    // A second Show has to replace the rows of the first; appending them would give more than
    // seven.
    w.cmdShow->click();
    EXPECT_EQ(g->rows(), 7);
}

}  // namespace
