/*
 * Runs the purchase and purchase return menu commands against the main window, once with GST on
 * and once with it off. Each test first runs its command without a grant and expects the refusal
 * message, then grants the right, runs it again and expects one MDI child. The global g_blnUseGST
 * decides which class that child has, so it is set before the command runs.
 */
#include "commandtest.h"
#include "core/globals.h"
#include "purchases/ui/purchasereturngstwindow.h"
#include "purchases/ui/purchasewindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// The main window shown; the GST setting put back after each test.
class GstCommandTest : public MenuCommandTest {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        // A child widget counts as visible only while its ancestors are shown. With the main
        // window hidden, the checks for a hidden button would pass whatever the rights were.
        main->show();
    }
    void TearDown() override
    {
        // The global outlives the fixture. TearDown runs even when an ASSERT ends a test early, so
        // the next test starts from false.
        g_blnUseGST = false;
        MenuCommandTest::TearDown();
    }
};

class PurchaseCommandTest : public GstCommandTest, public ::testing::WithParamInterface<bool> {
protected:
    // Null for no child, for several, or for one of another type, so a single ASSERT_NE on the
    // result checks both count and type.
    PurchaseWindow* onlyChild()
    {
        const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
        return children.size() == 1 ? qobject_cast<PurchaseWindow*>(children.first()->widget()) : nullptr;
    }
};

class PurchaseReturnCommandTest : public GstCommandTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PurchaseCommandTest, OpensTheWindowTheGstSettingChooses)
{
    g_blnUseGST = GetParam();
    run("mnuTransactionPurchase");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 0);
    messages.clear();

    grant("mnuTransactionPurchase", true, false, false);
    run("mnuTransactionPurchase");
    PurchaseWindow* w = onlyChild();
    ASSERT_NE(w, nullptr);
    // The two casts are checked as a pair: with true the GST cast must succeed and the plain one
    // must give null, with false the reverse.
    EXPECT_EQ(qobject_cast<frmPurchaseGST*>(w) != nullptr, GetParam());
    EXPECT_EQ(qobject_cast<frmPurchase*>(w) != nullptr, !GetParam());
    EXPECT_EQ(w->windowTitle(), "Purchase  -View");
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_FALSE(w->form->cmdDelete->isVisible());
    EXPECT_TRUE(w->cmdGoTo->isVisible());
    EXPECT_EQ(messages.count(), 0);
}

TEST_P(PurchaseReturnCommandTest, OpensTheReturnWindowTheGstSettingChoosesWithTheUsersRights)
{
    g_blnUseGST = GetParam();
    run("mnuTransactionPurchaseReturn");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    messages.clear();
    // The second flag is what shows cmdAdd here; the title still ends in "-View", so holding that
    // right does not start the window on a new entry.
    grant("mnuTransactionPurchaseReturn", true, true, false);
    run("mnuTransactionPurchaseReturn");
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto* w = qobject_cast<PurchaseReturnWindow*>(children.first()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(qobject_cast<frmPurchaseReturnGST*>(w) != nullptr, GetParam());
    EXPECT_EQ(qobject_cast<frmPurchaseReturn*>(w) != nullptr, !GetParam());
    EXPECT_EQ(w->windowTitle(), "Purchase Return  -View");
    EXPECT_TRUE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_EQ(messages.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Purchase, PurchaseCommandTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "WithGst" : "Plain"); });
INSTANTIATE_TEST_SUITE_P(PurchaseReturn, PurchaseReturnCommandTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "WithGst" : "Plain"); });

}  // namespace
