#include "commandtest.h"
#include "sales/ui/salereturngstwindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

class SaleReturnCommandTest : public MenuCommandTest {
protected:
    void TearDown() override
    {
        g_blnUseGST = false;
        MenuCommandTest::TearDown();
    }
    QList<frmSaleReturnGST*> returnWindows() const
    {
        QList<frmSaleReturnGST*> out;
        for (QMdiSubWindow* s : main->mdiArea()->subWindowList())
            if (auto* w = qobject_cast<frmSaleReturnGST*>(s->widget())) out << w;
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
    EXPECT_FALSE(w->cmdModify->isVisibleTo(w));
    EXPECT_EQ(w->windowTitle(), "Sale Return  -View");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(SaleReturnCommandTest, SaleReturnWithoutTheViewRightOrWithGSTOffOpensNothing)
{
    g_blnUseGST = true;
    main->menuEntry("mnuTransactionSaleReturn")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    g_blnUseGST = false;
    grant("mnuTransactionSaleReturn", true, true, true);
    main->menuEntry("mnuTransactionSaleReturn")->trigger();
    EXPECT_TRUE(returnWindows().isEmpty());
}

}  // namespace
