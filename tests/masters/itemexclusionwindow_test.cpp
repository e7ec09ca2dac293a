/*
 * Drives the item window through its two uses, deleting items and excluding them from search,
 * against a small item table built for each test. A test opens the window for one use, picks brand
 * and category from the modal lists to fill the grid, then clicks the real buttons and reads back
 * the grid, the recorded messages or the stored rows. The grid stays empty of items until that
 * choice is made, so most tests call the opener first and the choice second. The window lives in
 * the fixture and is replaced whenever a use is opened again.
 */
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "itemstest.h"
#include "masters/ui/itemexclusionwindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ItemExclusionWindowTest : public ItemsTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the calls after it store rows. CUP, BOWL and JUG
        // share brand and category and so fill the grid; PLATE has no category and serves as the
        // item that no action may touch.
        ItemsTest::SetUp();
        makeBrand(1, "ACME");
        makeCategory(1, "BOWLS");
        makeItem(1, "CUP", {{"BrandCode", 1}, {"CategoryCode", 1}, {"ModelNo", "C-1"}, {"ExcludeFromSearch", 1}});
        makeItem(2, "BOWL", {{"BrandCode", 1}, {"CategoryCode", 1}});
        makeItem(3, "JUG", {{"BrandCode", 1}, {"CategoryCode", 1}});
        makeItem(4, "PLATE", {{"BrandCode", 1}, {"ExcludeFromSearch", 1}});
    }

    // The delete use as Master > Delete Item opens it.
    frmItemExcludeInSearch& openDeleteUse(bool deleteRight)
    {
        window.reset(new frmItemExcludeInSearch);
        window->chkDeleteItems->setChecked(true);
        window->c_strFormCaption = "Delete Items";
        window->resetForm();
        window->m_blnView = true;
        window->m_blnDelete = deleteRight;
        return show();
    }
    // The exclusion use as the catalogue view opens it.
    frmItemExcludeInSearch& openExclusionUse()
    {
        window.reset(frmItemExcludeInSearch::forExclusion());
        return show();
    }
    frmItemExcludeInSearch& show()
    {
        // The fixture's unique_ptr owns the window. If Qt also deleted it on closing, it would be
        // destroyed twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return *window;
    }
    // Chooses brand and category through their pick lists.
    void choose()
    {
        // The handler is set before the key press, since the press opens a modal list and would
        // not return until something closes that list.
        onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { l->cmdOk->click(); });
        QTest::keyClick(window->txtBrand, Qt::Key_A);
        onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { l->cmdOk->click(); });
        QTest::keyClick(window->txtCategory, Qt::Key_B);
    }
    QList<bool> ticks() const
    {
        QList<bool> out;
        // Row 0 holds the headings, so the flags start at row 1 and come in grid order: BOWL, CUP,
        // JUG.
        for (int r = 1; r < window->msgName->rows(); ++r) out << window->isTicked(r);
        return out;
    }
    void grantItemRights(bool modify)
    {
        insertRow("UserRights", {{"UserCode", "1"}, {"MMenuName", "mnuMasterItem"}, {"AllowView", 1}, {"AllowModify", modify}});
    }

    std::unique_ptr<frmItemExcludeInSearch> window;
};

TEST_F(ItemExclusionWindowTest, DeleteUseStartsWithNoTicksAndShowsDeleteOnlyWithTheRight)
{
    openDeleteUse(true);
    EXPECT_EQ(window->windowTitle(), "Delete Items -View");
    choose();
    EXPECT_EQ(window->txtBrand->text(), "ACME");
    // Three items and the heading row.
    ASSERT_EQ(window->msgName->rows(), 4);
    EXPECT_EQ(window->msgName->textMatrix(1, 1), "BOWL / ");
    EXPECT_EQ(window->msgName->textMatrix(2, 1), "CUP / C-1");
    EXPECT_EQ(ticks(), (QList<bool>{false, false, false}));
    EXPECT_TRUE(window->form->cmdDelete->isVisible());
    EXPECT_FALSE(window->form->cmdModify->isVisible());
    EXPECT_FALSE(window->cmdRefresh->isVisible());

    openDeleteUse(false);
    EXPECT_FALSE(window->form->cmdDelete->isVisible());
}

TEST_F(ItemExclusionWindowTest, DeleteRemovesTickedItemsAndNamesThoseKeptInUse)
{
    // A sale line that refers to item 1 is what keeps CUP from being deleted.
    insertRow("SalesSub", {{"ItemCode", 1}});
    openDeleteUse(true);
    choose();
    window->cmdSelectionAll->click();
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    messages.answer(MsgAnswer::Yes);
    window->form->cmdDelete->click();
    EXPECT_EQ(messages.texts().first(), "Are you sure you want to delete selected items");
    EXPECT_EQ(messages.requests().first().defaultAnswer, MsgAnswer::No);
    EXPECT_EQ(messages.last(), "Cannot delete - \rCUP is used in sale bills");
    EXPECT_EQ(itemNames(), (QStringList{"CUP", "PLATE"}));
    // The grid is filled afresh after the deletion: the heading and CUP remain.
    EXPECT_EQ(window->msgName->rows(), 2);
}

TEST_F(ItemExclusionWindowTest, DeleteAnsweredNoDeletesNothing)
{
    openDeleteUse(true);
    choose();
    window->cmdSelectionAll->click();
    window->form->cmdDelete->click();  // the recorder gives the default answer, No
    EXPECT_EQ(itemNames().size(), 4);
}

TEST_F(ItemExclusionWindowTest, ExclusionUseShowsTheFlagsAndTicksOnlyInEdit)
{
    grantItemRights(true);
    openExclusionUse();
    EXPECT_EQ(window->windowTitle(), "Exclude Item from Search -View");
    EXPECT_TRUE(window->form->cmdModify->isVisible());
    EXPECT_FALSE(window->form->cmdDelete->isVisible());
    choose();
    EXPECT_EQ(ticks(), (QList<bool>{false, true, false}));
    // In view mode the selection buttons must leave the stored flags as shown, with CUP alone
    // ticked.
    window->cmdSelectionAll->click();
    EXPECT_EQ(ticks(), (QList<bool>{false, true, false}));

    window->form->cmdModify->click();
    EXPECT_EQ(window->windowTitle(), "Exclude Item from Search -Edit");
    EXPECT_FALSE(window->txtBrand->isEnabled());
    window->cmdSelectionNone->click();
    window->msgName->setRow(3);
    window->cmdSelectionSelect->click();
    window->form->cmdSave->click();
    EXPECT_FALSE(window->form->editing());
    // In order of code: CUP was cleared by the None button, BOWL stayed clear, JUG was ticked as
    // row 3, and PLATE was never in the grid.
    EXPECT_EQ(value("SELECT group_concat(ExcludeFromSearch) FROM (SELECT ExcludeFromSearch FROM MItemMaster ORDER BY Code)")
                  .toString(),
              "0,0,1,1");  // PLATE, of no category, keeps its flag
}

TEST_F(ItemExclusionWindowTest, ExclusionNeedsTheModifyRightOnTheItemMaster)
{
    grantItemRights(false);
    openExclusionUse();
    EXPECT_FALSE(window->form->cmdModify->isVisible());
}

TEST_F(ItemExclusionWindowTest, SelectTicksTheSameRowsWhicheverWayTheSelectionWasDragged)
{
    openDeleteUse(true);
    choose();
    window->msgName->setRow(3);
    // The arguments are top, left, bottom and right. The current row is set apart from the range,
    // and all three items must still be ticked, not the current one alone.
    window->msgName->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 1), true);
    window->cmdSelectionSelect->click();
    EXPECT_EQ(ticks(), (QList<bool>{true, true, true}));
    // With the old range cleared, Unselect acts on row 2 only.
    window->msgName->clearSelection();
    window->msgName->setRow(2);
    window->cmdSelectionUnselect->click();
    EXPECT_EQ(ticks(), (QList<bool>{true, false, true}));
}

TEST_F(ItemExclusionWindowTest, RefreshWithoutBrandAndCategoryAsksForBoth)
{
    // The choice of brand and category is left out on purpose, so both lines of the message are
    // due.
    openExclusionUse();
    window->cmdRefresh->click();
    EXPECT_EQ(messages.last(), "Select Brand\rSelect Category\r");
}

}  // namespace
