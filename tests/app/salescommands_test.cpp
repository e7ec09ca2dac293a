/*
 * Triggers the sale entries of the menu and checks which window type appears, how many there are
 * and which rights they took over. The GST switch chooses between two bill windows, so a bill test
 * sets it, grants rights if it needs them, and only then triggers. The slip sheet test leaves the
 * switch alone.
 */
#include "commandtest.h"
#include "sales/ui/salegstwindow.h"
#include "sales/ui/salewindow.h"
#include "sales/ui/slipsheetwindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

class SalesCommandTest : public MenuCommandTest {
protected:
    void TearDown() override
    {
        g_blnUseGST = false;
        MenuCommandTest::TearDown();
    }
    int saleWindows() const
    {
        int n = 0;
        // Adds 1 for a GST bill and 0 for any other window, so a plain bill is not counted.
        for (QMdiSubWindow* s : main->mdiArea()->subWindowList()) n += qobject_cast<frmSaleGST*>(s->widget()) != nullptr;
        return n;
    }
};

TEST_F(SalesCommandTest, SaleOpensAFurtherGSTBillWindowEachTime)
{
    g_blnUseGST = true;
    grant("mnuTransactionSale", true, true, false);
    main->menuEntry("mnuTransactionSale")->trigger();
    main->menuEntry("mnuTransactionSale")->trigger();
    // Two triggers must give two windows; the entry does not bring the first one back to the
    // front.
    EXPECT_EQ(saleWindows(), 2);
    auto* w = qobject_cast<frmSaleGST*>(main->mdiArea()->subWindowList().first()->widget());
    EXPECT_TRUE(w->m_blnAdd);
    EXPECT_FALSE(w->m_blnModify);
    EXPECT_EQ(w->windowTitle(), "Sales  -View");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(SalesCommandTest, SaleWithoutTheViewRightIsRefused)
{
    g_blnUseGST = true;
    main->menuEntry("mnuTransactionSale")->trigger();
    // No grant precedes the trigger, so the refusal must be the sole message.
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_EQ(saleWindows(), 0);
}

TEST_F(SalesCommandTest, SaleWithGSTOffOpensThePlainBillWindow)
{
    g_blnUseGST = false;
    grant("mnuTransactionSale", true, true, true);
    main->menuEntry("mnuTransactionSale")->trigger();
    EXPECT_EQ(saleWindows(), 0);
    // Together with the zero above, this shows that one window opened and that it is not a GST
    // bill; the cast then proves its type.
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 1);
    auto* w = qobject_cast<frmSale*>(main->mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->m_blnModify);
    EXPECT_EQ(w->windowTitle(), "Sales  -View");
}

TEST_F(SalesCommandTest, SaleShortcutMethodOpensAFurtherSlipSheetEachTime)
{
    grant("mnuTransactionSaleShortcutMethod", true, true, false);
    main->menuEntry("mnuTransactionSaleShortcutMethod")->trigger();
    main->menuEntry("mnuTransactionSaleShortcutMethod")->trigger();
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 2);
    auto* w = qobject_cast<frmSaleShortcutMethod*>(main->mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(w, nullptr);
    // isHidden reads the button's own state, so Save counts as offered even if the sheet is not on
    // screen.
    EXPECT_FALSE(w->cmdSave->isHidden());
    EXPECT_EQ(w->windowTitle(), "Sales - Shortcut Method");
}

}  // namespace
