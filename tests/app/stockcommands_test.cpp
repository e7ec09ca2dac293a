#include "admin/admintest.h"
#include "app/ui/mainwindow.h"
#include "stock/ui/changeableratewindow.h"
#include "stock/ui/marginrangewindow.h"

#include <QAction>
#include <QPushButton>

namespace {

class StockCommandTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        g_strCompanyName = QStringLiteral("SHREE TRADERS");
        main = std::make_unique<frmMdiMain>();
    }
    void TearDown() override
    {
        main.reset();
        g_strCompanyName.clear();
        AdminTest::TearDown();
    }
    std::unique_ptr<frmMdiMain> main;
};

TEST_F(StockCommandTest, MarginRangeOpensForEveryUserWithoutDelete)
{
    bool seen = false;
    onNextModal<frmMarginRange>([&seen](frmMarginRange* w) {
        seen = true;
        EXPECT_EQ(w->windowTitle(), "Margin Range -View");
        EXPECT_TRUE(w->cmdAdd->isVisible());
        EXPECT_TRUE(w->cmdModify->isVisible());
        EXPECT_FALSE(w->cmdDelete->isVisible());
        w->cmdClose->click();
    });
    main->menuEntry("mnuMasterMarginRange")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(StockCommandTest, ChangeableRatesOpenUnderTheirOwnRights)
{
    main->menuEntry("mnuMasterSetChangeableRate")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    messages.clear();

    grant("mnuMasterSetChangeableRate", true, false, true);
    bool seen = false;
    onNextModal<frmChangeableRate>([&seen](frmChangeableRate* w) {
        seen = true;
        EXPECT_EQ(w->windowTitle(), "Set Changeable Rate -View");
        EXPECT_EQ(w->strTableCategoryName, "MItemMaster");
        EXPECT_FALSE(w->cmdAdd->isVisible());
        EXPECT_TRUE(w->cmdModify->isVisible());
        w->cmdClose->click();
    });
    main->menuEntry("mnuMasterSetChangeableRate")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

}  // namespace
