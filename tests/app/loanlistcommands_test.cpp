/*
 * Opens loan report entries of the main window's menu for a user with no rights and checks that
 * each brings up its window without a message. The nine list entries share one class, frmViewLoan,
 * so a parameterised test tells them apart by a mode flag, the caption and whether the loan
 * purpose filter shows. The search entry opens a window of another class and has a test of its
 * own.
 */
#include "commandtest.h"
#include "core/ui/flexgrid.h"
#include "loans/ui/searchloanwindow.h"
#include "loans/ui/viewloanwindow.h"
#include "support/params.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

struct LoanListCase {
    const char* name;
    const char* menuName;
    // Points to the bool member of frmViewLoan that this entry should set; the test reads it on
    // the opened window with w->*c.flag.
    bool frmViewLoan::*flag;
    bool filterShown;
    const char* caption;
};

class LoanListCommandTest : public MenuCommandTest, public ::testing::WithParamInterface<LoanListCase> {};

// No rights are asked: a user without any opens every list.
TEST_P(LoanListCommandTest, OpensItsModeForEveryUser)
{
    const LoanListCase& c = GetParam();
    main->show();
    run(QLatin1String(c.menuName));
    EXPECT_TRUE(messages.texts().isEmpty());
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto* w = qobject_cast<frmViewLoan*>(children.first()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->*c.flag);
    // Each bool counts as 0 or 1, so the sum is the number of modes switched on. Together with the
    // flag check before it, a sum of 1 proves that none of the other eight is set: Bonds with
    // m_blnOrderList also on would pass that check but give 2 here.
    const int set = w->m_blnBondList + w->m_blnOrderList + w->m_blnWarrantList + w->m_blnLoanAmountGiven +
                    w->m_blnShareCapitalTaken + w->m_blnRepaymentCollected + w->m_blnInsurance + w->m_blnDueList +
                    w->m_blnNoticeList;
    EXPECT_EQ(set, 1);
    EXPECT_EQ(w->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(w->txtLoanPurpose->isVisible(), c.filterShown);
    EXPECT_EQ(w->lblLoanPurpose->isVisible(), c.filterShown);
    // Expected in every mode; it also proves the window is on screen, so a filter found hidden
    // above is hidden itself, not through its parent.
    EXPECT_TRUE(w->cmdPrint->isVisible());
    EXPECT_EQ(w->msgItem->rows(), 5);  // loaded in its mode
    run(QLatin1String(c.menuName));
    // A second run adds another window instead of bringing the first one forward.
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LoanListCommandTest,
    ::testing::Values(
        LoanListCase{"Bonds", "mnuLoanReportBondIssued", &frmViewLoan::m_blnBondList, true, "Bond Issued"},
        LoanListCase{"AmountGiven", "mnuLoanReportLoanAmountGiven", &frmViewLoan::m_blnLoanAmountGiven, true,
                     "Amount Distributed"},
        LoanListCase{"ShareCapital", "mnuLoanReportShareCapitalReceived", &frmViewLoan::m_blnShareCapitalTaken,
                     false, "Share Capital Received"},
        LoanListCase{"Instalments", "mnuLoanReportInstallmentCollected", &frmViewLoan::m_blnRepaymentCollected,
                     true, "Loan Repayment Received"},
        LoanListCase{"Insurance", "mnuLoanReportInsuranceExpenses", &frmViewLoan::m_blnInsurance, false,
                     "Loan Insurance / Expenses"},
        LoanListCase{"Dues", "mnuLoanReportLoanInDueDates", &frmViewLoan::m_blnDueList, true, "Due List of Loan"},
        LoanListCase{"Notices", "mnuLoanReportNoticeList", &frmViewLoan::m_blnNoticeList, false, "Notice List"},
        LoanListCase{"Orders", "mnuLoanReportOrderList", &frmViewLoan::m_blnOrderList, false, "Order List"},
        LoanListCase{"Warrants", "mnuLoanReportWarrantList", &frmViewLoan::m_blnWarrantList, false, "Warrant List"}),
    caseName<LoanListCase>);

TEST_F(MenuCommandTest, LoanSearchOpensForEveryUser)
{
    main->show();
    run(QStringLiteral("mnuLoanReportSearch"));
    EXPECT_TRUE(messages.texts().isEmpty());
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto* w = qobject_cast<frmSearchLoan*>(children.first()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Search");
}

}  // namespace
