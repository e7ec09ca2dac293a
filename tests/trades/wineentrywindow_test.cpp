/*
 * Drives the wine entry window through clicks and keys, and checks both what it shows and what
 * reaches the data file. The fixture stores one outlet, two categories with an item each and two
 * expense heads, and a test then opens the window on them. The header is saved with the form's own
 * buttons, while a category's sheet has a separate modify and save pair, so a test has to finish
 * the header before it edits a sheet. Entries that must already exist are saved through the store
 * before the window is made.
 */
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "support/gridtyping.h"
#include "support/helppick.h"
#include "trades/ui/wineentrywindow.h"
#include "winetest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace trades;

namespace {

class WineWindow : public WineTest {
protected:
    void SetUp() override
    {
        WineTest::SetUp();
        addOutlet(7, "Outlet");
        addCategory(1, "Beer");
        addCategory(2, "Whisky");
        addItem(11, "Lager", 1);
        addItem(21, "Malt", 2);
        addHead(31, "Rent");
        addHead(32, "Ice");
    }
    // The window is a member and would otherwise live until the fixture object is destroyed, which
    // is after the base's teardown.
    void TearDown() override
    {
        w.reset();
        WineTest::TearDown();
    }
    // The rights are set before show(), so the first display already follows them. Viewing stays
    // allowed even when rights is false.
    void open(bool rights = true)
    {
        w = std::make_unique<frmWineEntry>();
        w->m_blnView = true;
        w->m_blnAdd = w->m_blnModify = w->m_blnDelete = rights;
        w->show();
        QApplication::setActiveWindow(w.get());
    }
    static constexpr int kFirstItemRow = kWineCaptionRows;

    std::unique_ptr<frmWineEntry> w;
};

TEST_F(WineWindow, AddSavesTheHeaderAndTheCategorySheetStoresTheTyping)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Wine  -View");
    w->form->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), "Wine  -Add");
    w->form->cmdSave->click();  // no outlet yet
    ASSERT_FALSE(messages.requests().isEmpty());
    EXPECT_TRUE(messages.requests().last().text.contains("Customer Name cannot be blank"));
    // The answer has to be set up before the key is sent, because the key is what brings up the
    // list.
    answerNextHelpList("Outlet");
    QTest::keyClick(w->txtFields[8], 'O');
    EXPECT_EQ(w->txtFields[2]->text(), "7");
    EXPECT_EQ(w->txtFields[9]->text(), "Outlet Road");
    w->form->cmdSave->click();
    EXPECT_EQ(w->windowTitle(), "Wine  -View");
    EXPECT_EQ(w->txtFields[0]->text(), "1");
    EXPECT_EQ(w->txtFields[1]->text(), "1");
    EXPECT_EQ(w->msgItem->textMatrix(kFirstItemRow, WineName), "Lager");
    EXPECT_EQ(w->msgItem->textMatrix(0, WineOpening1), "Opening");
    EXPECT_EQ(w->msgItem->textMatrix(1, WineOpening1 + 1), "1/2");

    w->cmdModifyCategory->click();
    ASSERT_TRUE(w->categoryEditing());
    typeIntoCell(w->msgItem, kFirstItemRow, WineArrival1, "10");
    typeIntoCell(w->msgItem, kFirstItemRow, WineSale1, "4");
    typeIntoCell(w->msgItem, kFirstItemRow, WineOpening1 + 1, "a");  // the grid lets it through
    // Total and rate cells take no typing, so the text comes back empty.
    EXPECT_EQ(typeIntoCell(w->msgItem, kFirstItemRow, WineTotal1, "5"), "");
    EXPECT_EQ(typeIntoCell(w->msgItem, kFirstItemRow, WineRate1, "5"), "");
    EXPECT_EQ(typeIntoCell(w->msgExpenses, 1, 3, "x"), "");  // a letter in an amount is dropped
    typeIntoCell(w->msgExpenses, 2, 3, "12.5");
    // The store refuses the letter and the window puts the cursor on it; nothing is stored.
    w->cmdSaveCategory->click();
    EXPECT_TRUE(w->categoryEditing());
    EXPECT_EQ(messages.requests().last().text, "Cannot save - \rOpening 1/2 of line 1 is not a number\r");
    EXPECT_EQ(w->msgItem->row(), kFirstItemRow);
    EXPECT_EQ(w->msgItem->col(), WineOpening1 + 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM WineSub").toInt(), 0);
    // Correcting the one refused cell is enough: the window stayed in editing with the other typed
    // cells kept.
    typeIntoCell(w->msgItem, kFirstItemRow, WineOpening1 + 1, "0");
    w->cmdSaveCategory->click();
    EXPECT_FALSE(w->categoryEditing());
    // Total is opening 0 + arrival 10 - departure 0 = 10, and balance is 10 - sale 4 = 6.
    EXPECT_EQ(value("SELECT Total1 || ' ' || Balance1 || ' ' || Opening2 FROM WineSub WHERE ItemCode = 11")
                  .toString(),
              "10.0 6.0 0.0");
    // Both heads get a row, although an amount was kept for only one of them.
    EXPECT_EQ(value("SELECT COUNT(*) FROM WineSubExpenses").toInt(), 2);
    EXPECT_EQ(w->msgItem->textMatrix(kFirstItemRow, WineBalance1), "6");
    EXPECT_EQ(w->msgItem->textMatrix(kFirstItemRow + 1, WineName), "Total");
    // Row 0 holds the captions and rows 1 and 2 the two heads, which puts the total in row 3.
    EXPECT_EQ(w->msgExpenses->textMatrix(3, 1), "     Total");
    EXPECT_EQ(w->msgExpenses->textMatrix(3, 3), "12.50");
}

TEST_F(WineWindow, EscDuringCategoryEditingCancelsTheEditAndHidesNoWindow)
{
    saveEntry("7");
    saveEntry("7");
    open();
    EXPECT_EQ(w->txtFields[1]->text(), "2");  // the last entry of the period
    w->cmdModifyCategory->click();
    EXPECT_FALSE(w->cmdFirst->isVisible());
    EXPECT_FALSE(w->cmdNext->isVisible());
    EXPECT_FALSE(w->cmdGoTo->isVisible());
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    typeIntoCell(w->msgItem, kFirstItemRow, WineArrival1, "9");
    // The key goes to the window itself, where Esc has to end the edit and leave the window open.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->categoryEditing());
    EXPECT_TRUE(w->cmdFirst->isVisible());
    EXPECT_EQ(w->msgItem->textMatrix(kFirstItemRow, WineArrival1), "");
    EXPECT_EQ(value("SELECT COUNT(*) FROM WineSub").toInt(), 0);
}

TEST_F(WineWindow, OpenedFromAListShowsTheEntryWithoutEditingAndWalksInThePeriod)
{
    // Saved first and in period 9, so it takes code 1, and the entry saved below in the current
    // period takes code 2.
    const WineEntry old = saveEntry("7", kDay.addYears(-1), "9");
    ShownWineSheet s = sheetOf(old, "1");
    s.rows[0][WineArrival1] = "3";
    saveSheet(old, "1", s);
    saveEntry("7");
    w = std::make_unique<frmWineEntry>();
    w->getDetail(old.code);
    // The test hides this button itself, so the check on it below shows that show() does not bring
    // it back.
    w->cmdModifyCategory->hide();
    w->show();
    EXPECT_EQ(w->txtFields[0]->text(), old.code);
    EXPECT_EQ(w->msgItem->textMatrix(kFirstItemRow, WineArrival1), "3");
    for (QPushButton* b : {w->form->cmdAdd, w->form->cmdModify, w->form->cmdDelete, w->cmdModifyCategory})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    // Going to the first entry skips code 1, since the walk keeps to the current period even when
    // the entry shown lies outside it.
    w->cmdFirst->click();
    EXPECT_EQ(w->txtFields[0]->text(), "2");  // the current period's first entry
}

// The buttons are hidden from a view-only user; their handlers, the category's too,
// reached all the same, leave the shown entry as it is and write nothing.
TEST_F(WineWindow, AViewOnlyUserPressingTheRecordButtonsStaysOnTheShownEntry)
{
    saveEntry("7");
    open(false);
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->cmdModifyCategory->isVisible());
    // click() works on a hidden button as long as it is enabled, so each handler really runs and
    // must check the rights itself.
    for (QPushButton* press : {w->form->cmdAdd, w->form->cmdModify, w->form->cmdSave, w->cmdModifyCategory,
                               w->cmdSaveCategory}) {
        press->click();
        EXPECT_EQ(w->windowTitle(), "Wine  -View") << press->objectName().toStdString();
        EXPECT_FALSE(w->form->cmdSave->isVisible());
        EXPECT_FALSE(w->categoryEditing());
        EXPECT_FALSE(w->cmdSaveCategory->isVisible());
        EXPECT_EQ(w->txtFields[0]->text(), "1");
    }
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM WineMain").toInt(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM WineSub").toInt(), 0);
}

}  // namespace
