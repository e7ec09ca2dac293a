/*
 * Runs menu commands against a main window and checks the child window that each one leaves in the
 * MDI area. Two entries open the same cash and bank book class; the tests tell them apart by the
 * right that is asked and by whether the opening balance box is visible.
 */
#include "commandtest.h"
#include "core/ui/flexgrid.h"
#include "loans/ui/cashbankbookwindow.h"
#include "loans/ui/progressreportwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using CashBookCommandTest = MenuCommandTest;

// Null means either that the number of child windows is not one or that the one child is of
// another class, so callers assert on the result before they use it.
template <typename W>
W* onlyChild(frmMdiMain& main)
{
    const QList<QMdiSubWindow*> children = main.mdiArea()->subWindowList();
    if (children.size() != 1) return nullptr;
    return qobject_cast<W*>(children.first()->widget());
}

TEST_F(CashBookCommandTest, TheViewEntryAsksItsRightAndShowsTheOpeningBox)
{
    // isVisible() stays false while an ancestor is hidden, so the main window is shown before any
    // child is inspected.
    main->show();
    run("mnuViewCashBankBook");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());

    grant("mnuViewCashBankBook", true, false, false);
    messages.clear();
    run("mnuViewCashBankBook");
    EXPECT_EQ(messages.count(), 0);
    auto* w = onlyChild<frmLoanCashBankBook>(*main);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Cash / Bank Book");
    EXPECT_TRUE(w->chkShowOpeningBalance->isVisible());
    EXPECT_TRUE(w->chkShowOpeningBalance->isChecked());
    EXPECT_TRUE(w->txtLoanPurpose->isVisible());
    EXPECT_EQ(w->lblLoanPurpose->text(), "Cash / Bank :");
}

TEST_F(CashBookCommandTest, TheLoanReportEntriesOpenForEveryUser)
{
    main->show();
    run("mnuLoanReportCashBankBook");
    auto* book = onlyChild<frmLoanCashBankBook>(*main);
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(book->chkShowOpeningBalance->isVisible());
    EXPECT_TRUE(book->chkShowOpeningBalance->isChecked());
    EXPECT_TRUE(book->cmdPrint->isVisible());
    EXPECT_EQ(book->msgItem->cols(), 8);
    // onlyChild accepts a single child, so the book has to go before the progress report opens.
    main->mdiArea()->closeAllSubWindows();

    run("mnuReportLoanReportMonthlyProgressReport");
    EXPECT_EQ(messages.count(), 0);
    auto* progress = onlyChild<frmLoanMonthlyProgressReport>(*main);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowTitle(), "Monthly Progess Report");
    EXPECT_FALSE(progress->cmdPrint->isVisible());
    EXPECT_EQ(progress->lblLoanPurpose->text(), "Loan Purpose :");
    EXPECT_EQ(progress->msgItem->cols(), 18);
}

}  // namespace
