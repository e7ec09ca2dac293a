#include "commandtest.h"
#include "masters/ui/itemexclusionwindow.h"
#include "masters/ui/itemwindow.h"
#include "masters/ui/subitemwindow.h"
#include "support/params.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

class ItemCommandTest : public MenuCommandTest {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        main->show();
    }
    template <typename W>
    W* onlyChild()
    {
        const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
        return children.size() == 1 ? qobject_cast<W*>(children.first()->widget()) : nullptr;
    }
};

struct RefusalCase {
    const char* name;
    const char* entry;
};

class ItemCommandRefusalTest : public ItemCommandTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ItemCommandRefusalTest, WithoutTheViewRightTheUserIsRefusedAndNoWindowStays)
{
    run(GetParam().entry);
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_EQ(messages.requests().first().title, "SHREE TRADERS");
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Entries, ItemCommandRefusalTest,
                         ::testing::Values(RefusalCase{"Item", "mnuMasterItem"},
                                           RefusalCase{"DeleteItem", "mnuMasterDeleteItem"},
                                           RefusalCase{"SubItem", "mnuMasterSubItem"}),
                         caseName<RefusalCase>);

TEST_F(ItemCommandTest, ItemOpensTheItemWindowWithTheUsersRights)
{
    grant("mnuMasterItem", true, true, false);
    run("mnuMasterItem");
    frmItem* w = onlyChild<frmItem>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Item -View");
    EXPECT_TRUE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_FALSE(w->cmdDeleteUnusedItem->isVisible());
}

class DeleteItemCommandTest : public ItemCommandTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeleteItemCommandTest, OpensTheDeleteUseWithDeleteOnlyForTheDeleteRight)
{
    grant("mnuMasterDeleteItem", true, false, true, GetParam());
    run("mnuMasterDeleteItem");
    frmItemExcludeInSearch* w = onlyChild<frmItemExcludeInSearch>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Delete Items -View");
    EXPECT_EQ(w->form->cmdDelete->isVisible(), GetParam());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_FALSE(w->cmdRefresh->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Rights, DeleteItemCommandTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "WithDeleteRight" : "WithoutDeleteRight");
                         });

TEST_F(ItemCommandTest, SubItemOffersModifyByTheRightsOfItsEntry)
{
    grant("mnuMasterSubItem", true, false, true, false);
    run("mnuMasterSubItem");
    frmSubItem* w = onlyChild<frmSubItem>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Sub Item -View");
    EXPECT_TRUE(w->form->cmdModify->isVisible());
    EXPECT_FALSE(w->form->cmdDelete->isVisible());
}

}  // namespace
