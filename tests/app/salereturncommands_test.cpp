/*
 * Triggers the sale return menu entry and inspects the windows it leaves in the MDI area. The
 * global GST switch picks the window type and the granted rights decide whether one opens and what
 * it allows, so a test sets both before triggering.
 */
#include "commandtest.h"
#include "sales/ui/salereturnwindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

class SaleReturnCommandTest : public MenuCommandTest {
protected:
    void TearDown() override
    {
        // The switch is global and would otherwise carry over into later tests.
        g_blnUseGST = false;
        MenuCommandTest::TearDown();
    }
    template <typename W = frmSaleReturnGST>
    QList<W*> returnWindows() const
    {
        QList<W*> out;
        // qobject_cast gives null for windows of another type, so they are skipped, not counted.
        for (QMdiSubWindow* s : main->mdiArea()->subWindowList())
            if (auto* w = qobject_cast<W*>(s->widget())) out << w;
        return out;
    }
};

TEST_F(SaleReturnCommandTest, SaleReturnOpensAFurtherGSTReturnWindowWithItsRights)
{
    g_blnUseGST = true;
    grant("mnuTransactionSaleReturn", true, true, false);
    main->menuEntry("mnuTransactionSaleReturn")->trigger();
    main->menuEntry("mnuTransactionSaleReturn")->trigger();
    ASSERT_EQ(returnWindows().size(), 2);
    frmSaleReturnGST* w = returnWindows().first();
    EXPECT_TRUE(w->m_blnAdd);
    EXPECT_FALSE(w->m_blnModify);
    // isVisibleTo asks whether the button would show if w did, so the answer does not depend on w
    // being on screen.
    EXPECT_FALSE(w->cmdModify->isVisibleTo(w));
    EXPECT_EQ(w->windowTitle(), "Sale Return  -View");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(SaleReturnCommandTest, SaleReturnWithoutTheViewRightOpensNothing)
{
    g_blnUseGST = true;
    main->menuEntry("mnuTransactionSaleReturn")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    // The second round repeats the refusal with GST off, as the two settings lead to different
    // windows.
    g_blnUseGST = false;
    main->menuEntry("mnuTransactionSaleReturn")->trigger();
    EXPECT_TRUE(returnWindows<SaleReturnWindow>().isEmpty());
}

TEST_F(SaleReturnCommandTest, SaleReturnWithGSTOffOpensThePlainReturnWindow)
{
    g_blnUseGST = false;
    grant("mnuTransactionSaleReturn", true, true, true);
    main->menuEntry("mnuTransactionSaleReturn")->trigger();
    ASSERT_EQ(returnWindows<frmSaleReturn>().size(), 1);
    EXPECT_TRUE(returnWindows<frmSaleReturnGST>().isEmpty());
    frmSaleReturn* w = returnWindows<frmSaleReturn>().first();
    EXPECT_TRUE(w->m_blnModify);
    EXPECT_EQ(w->windowTitle(), "Sale Return  -View");
    EXPECT_EQ(messages.count(), 0);
}

}  // namespace
