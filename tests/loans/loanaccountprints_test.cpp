/*
 * Tests the print buttons of the loan account window from the click to the print window that
 * opens. monthlyLoan() stores a loan, open() builds the account window, and opened() finds the
 * resulting print windows among the application's top-level widgets. The schedule and the
 * statement go through crptFields under user code 7, while notice, order and warrant are checked
 * on the figures held by their print windows. A loan has to be stored before open(), because the
 * tests expect the window to show it at once.
 */
#include "core/clock.h"
#include "core/globals.h"
#include "loans/ui/loanaccountpanel.h"
#include "loans/ui/loanaccountprintwindow.h"
#include "loans/ui/loanaccountwindow.h"
#include "loans/ui/recoveryprintwindow.h"
#include "loanstest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace loans;

namespace {

class LoanAccountPrintsTest : public LoansTest {
protected:
    void SetUp() override
    {
        LoansTest::SetUp();
        g_strSessionCode = "1";
        g_strCompanyCode = "2";
        g_strExhibitionCode = "1";
        g_strUserCode = "7";
        g_strCompanyName = "FIRM";
    }
    // The account window goes first, then the print windows that the tests leave open, and only
    // then the globals. A print window left over would be found by opened() in the next test and
    // upset its count.
    void TearDown() override
    {
        window.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmRptLoanAccount*>(w) || qobject_cast<RecoveryPrintWindow*>(w)) delete w;
        // Loops over addresses, so clear() acts on the globals themselves and not on copies.
        for (QString* g : {&g_strSessionCode, &g_strCompanyCode, &g_strExhibitionCode, &g_strUserCode, &g_strCompanyName})
            g->clear();
        LoansTest::TearDown();
    }
    // A monthly loan of 120000 given in January, with a stale schedule row.
    QString monthlyLoan()
    {
        const QString code = add(account("L-1"));
        sql("UPDATE MLoanAccount SET MethodOfRepayment = '2', RateOfInterest = 12, PeriodOfRepayment = 1, "
            "DueDate = '2024-01-31', DateOfDisbursement = '2024-01-10' WHERE Code = ?",
            {code});
        insertRow("LoanAmountGiven", {{"Code", 1}, {"Name", 1}, {"LoanCode", code}, {"Amount", 120000},
                                      {"Date", "2024-01-10"}, {"IsInUse", true}, {"ExhibitionCode", 1}});
        // Holds the same amount and start date as the row above, so the principal on record agrees
        // with what was lent.
        insertRow("LoanPrincipalAmount", {{"LoanCode", code}, {"PrincipalAmount", 120000}, {"DateFrom", "2024-01-10"},
                                          {"ExhibitionCode", 1}, {"LoanRepaymentName", 0}});
        // Number 99 and the year 2030 make this row easy to recognise: once it is gone, the
        // schedule has been rewritten and not just added to.
        insertRow("LoanRepaymentSchedule", {{"LoanCode", code}, {"InstalmentNo", 99}, {"DateTo", "2030-01-01"},
                                            {"ExhibitionCode", 1}});
        return code;
    }
    frmLoanAccount& open()
    {
        window = std::make_unique<frmLoanAccount>();
        // Both flags are on before show(), so whatever the window works out while it is being
        // shown already sees them.
        window->m_blnAdd = window->m_blnModify = true;
        window->show();
        return *window;
    }
    // Also finds hidden windows, since topLevelWidgets() lists those too. The caller doesn't own
    // the pointers; TearDown() deletes the print windows.
    template <typename W>
    static QList<W*> opened()
    {
        QList<W*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<W*>(w)) out << p;
        return out;
    }
    std::unique_ptr<frmLoanAccount> window;
};

TEST_F(LoanAccountPrintsTest, RepaymentScheduleRewritesTheScheduleThenPrintsIt)
{
    const QString code = monthlyLoan();
    frmLoanAccount& w = open();
    // Makes sure that the stored loan is the account on display before its print buttons are used.
    ASSERT_EQ(w.fraDetail->txtFields[CodeField]->text(), code);
    ASSERT_TRUE(w.cmdRepaymentSchedule->isEnabled());
    w.cmdRepaymentSchedule->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanRepaymentSchedule WHERE InstalmentNo = 99").toInt(), 0);
    const int instalments = value("SELECT COUNT(DISTINCT InstalmentNo) FROM LoanRepaymentSchedule").toInt();
    EXPECT_GT(instalments, 0);
    // One report row per instalment. The number of instalments is left open, so this test doesn't
    // depend on how the schedule is calculated.
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptFields WHERE ReportType = 1001 AND UserCode = 7").toInt(), instalments);
    const QList<frmRptLoanAccount*> prints = opened<frmRptLoanAccount>();
    ASSERT_EQ(prints.size(), 1);
    EXPECT_EQ(prints[0]->windowTitle(), "Loan Repayment Schedule");
    EXPECT_EQ(prints[0]->intReportType, 1001);
    EXPECT_EQ(prints[0]->Report.text("txtHeading"), "FIRM");
}

TEST_F(LoanAccountPrintsTest, StatementPrintsThePeriodsReceiptsAndTheButtonsWaitForASavedAccount)
{
    const QString code = monthlyLoan();
    // Receipts 3 and 4 share loan and date but differ in exhibition code. The working one is 1, so
    // receipt 3 alone may appear in column 26.
    sql("INSERT INTO LoanRepayment (Code, Name, LoanCode, ExhibitionCode, IsInUse, Date, Amount) "
        "VALUES (1, 3, ?, 1, 1, '2024-03-01', 500), (2, 4, ?, 2, 1, '2024-03-01', 900)",
        {code, code});
    frmLoanAccount& w = open();
    w.cmdLoanStatement->click();
    EXPECT_EQ(value("SELECT group_concat(Col26) FROM crptFields WHERE ReportType = 1002").toString(), "3");
    ASSERT_EQ(opened<frmRptLoanAccount>().size(), 1);
    EXPECT_EQ(opened<frmRptLoanAccount>()[0]->windowTitle(), "Loan Statement");

    // Add starts an account that isn't stored yet, so there is nothing to print until Cancel
    // returns to the saved one.
    w.form->cmdAdd->click();
    EXPECT_FALSE(w.cmdLoanStatement->isEnabled());
    EXPECT_FALSE(w.cmdRepaymentSchedule->isEnabled());
    w.form->cmdCancel->click();
    EXPECT_TRUE(w.cmdLoanStatement->isEnabled());
}

// No loan is stored before open(), so the window has no account to print.
TEST_F(LoanAccountPrintsTest, PrintButtonsAreDisabledWithAnEmptyList)
{
    frmLoanAccount& w = open();
    EXPECT_FALSE(w.cmdLoanStatement->isEnabled());
    EXPECT_FALSE(w.cmdRepaymentSchedule->isEnabled());
}

TEST_F(LoanAccountPrintsTest, HiddenDocumentButtonsPrintTheSameDuesAndStoreNothing)
{
    monthlyLoan();
    frmLoanAccount& w = open();
    EXPECT_TRUE(w.cmdNotice->isHidden());
    // In Qt, click() works on a hidden button as long as it is enabled, so the test can press
    // these without showing them.
    for (QPushButton* b : {w.cmdNotice, w.cmdOrder, w.cmdWarrant}) b->click();
    const QList<RecoveryPrintWindow*> prints = opened<RecoveryPrintWindow>();
    ASSERT_EQ(prints.size(), 3);
    for (RecoveryPrintWindow* p : prints) {
        EXPECT_GT(p->print.total, 0);
        // Principal and interest have to match the first print; penalty and rc are checked only
        // through the sum, so they may differ between the documents.
        EXPECT_DOUBLE_EQ(p->print.principal, prints[0]->print.principal);
        EXPECT_DOUBLE_EQ(p->print.interest, prints[0]->print.interest);
        EXPECT_DOUBLE_EQ(p->print.total, p->print.principal + p->print.interest + p->print.penalty + p->print.rc);
    }
    // Counts can't be negative, so a sum of 0 means that all three tables are empty.
    EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM LoanNotice) + (SELECT COUNT(*) FROM LoanOrder) + "
                    "(SELECT COUNT(*) FROM LoanWarrant)").toInt(), 0);
}

TEST_F(LoanAccountPrintsTest, DocumentOfALoanOwingNothingSaysSoAndOpensNoPrint)
{
    add(account("L-2"));  // nothing lent: nothing due
    frmLoanAccount& w = open();
    w.cmdNotice->click();
    EXPECT_TRUE(opened<RecoveryPrintWindow>().isEmpty());
    // Day and month are fixed, but the year comes from Clock::today(), so the expected text
    // follows the year in which the test runs.
    EXPECT_EQ(messages.last(), QStringLiteral("Nothing is due from this loan on 30/04/%1.")
                                   .arg(Clock::today().year()));
}

}  // namespace
