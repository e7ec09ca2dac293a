/*
 * Works the lookup windows as a user would, with clicks and key strokes, and compares the boxes,
 * the list, the messages and the stored rows. The brand window serves for the common behaviour;
 * the category window adds a group to choose, and the income/expense window has fields that move
 * apart from the list. Answers to questions and handlers for modal windows are set up before the
 * click or key that needs them, because that call does not return until the dialog is closed.
 */
#include "core/clock.h"
#include "core/ui/datagrid.h"
#include "core/ui/helplist.h"
#include "masters/ui/brandwindow.h"
#include "masters/ui/categorywindow.h"
#include "masters/ui/incomeexpensewindow.h"
#include "masters/ui/mastercommands.h"
#include "masterstest.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

TEST_F(MasterWindowTest, AreaWindowHasTwoBlanksBeforeTheDash)
{
    // The caption itself ends in a blank and the window appends " -View", so "Area " gives two
    // blanks and "Brand" gives one.
    open("MArea", "Area ");
    EXPECT_EQ(window->windowTitle(), "Area  -View");
}

TEST_F(MasterWindowTest, WindowOpenedWithoutATableKeepsTheBrands)
{
    addRow("MBrand", 1, "BATA");
    // With both texts empty the brand window falls back on its own table and caption.
    open("", "");
    EXPECT_EQ(window->windowTitle(), "Brand -View");
    EXPECT_EQ(listText(), "BATA");
}

TEST_F(MasterWindowTest, TableOutsideTheListIsRefused)
{
    open("User", "Users");
    EXPECT_EQ(messages.texts(), QStringList{"The table User is not kept by this window."});
    EXPECT_EQ(window->msgName->rows(), 0);
    // All rights are granted here, so it is the refused table that keeps Add from leaving View
    // mode.
    window->form->cmdAdd->click();
    EXPECT_EQ(window->form->mode(), FormMode::View);
}

TEST_F(MasterWindowTest, TypeAheadFindsTheFirstNameAndForgetsAfterAPause)
{
    // The mixed case is deliberate. Ignoring case, the order is milk, salt, Soap, SODA, SUGAR, and
    // "so" stops at Soap; by character codes SODA would come before it. The list shows capitals,
    // the name box shows the name as stored.
    int code = 1;
    for (const char* name : {"salt", "Soap", "SODA", "milk", "SUGAR"}) addRow("MBrand", code++, name);
    auto& w = open("MBrand", "Brand");
    QTest::keyClicks(w.txtFind, "so");
    EXPECT_EQ(w.txtFind->text(), "SO");
    EXPECT_EQ(listText(), "SOAP");
    EXPECT_EQ(w.txtFields[1]->text(), "Soap");
    QTest::keyClick(w.txtFind, Qt::Key_Z, Qt::AltModifier);  // no button's key: not typed
    EXPECT_EQ(w.txtFind->text(), "SO");
    EXPECT_EQ(listText(), "SOAP");

    // After this pause the next key begins a new search. Without it the box would hold "SOM".
    Clock::advance(2000);
    QTest::keyClick(w.txtFind, 'm');
    EXPECT_EQ(w.txtFind->text(), "M");
    EXPECT_EQ(w.txtFields[1]->text(), "milk");

    // Takes off the one letter left. Milk is first in name order, so the list still stands on it
    // with an empty search.
    QTest::keyClick(w.txtFind, Qt::Key_Backspace);
    EXPECT_EQ(w.txtFind->text(), "");
    EXPECT_EQ(listText(), "MILK");
}

TEST_F(MasterWindowTest, BlankNameIsRefusedWithTheFocusOnTheName)
{
    auto& w = open("MMeasurement", "Measurement");
    w.form->cmdAdd->click();
    EXPECT_EQ(w.windowTitle(), "Measurement -Add");
    w.form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rName cannot be blank\r"});
    // Besides showing the message, the window takes the user to the box at fault and stays in Add
    // mode, so that the name can be typed and saved again.
    EXPECT_EQ(focus(), w.txtFields[1]);
    EXPECT_EQ(w.form->mode(), FormMode::Add);
    EXPECT_EQ(count("MMeasurement"), 0);
}

TEST_F(MasterWindowTest, SavedEntryIsSelectedAndCanBeDeletedAtOnce)
{
    addRow("MTask", 1, "CALL");
    auto& w = open("MTask", "Task ");
    w.form->cmdAdd->click();
    QTest::keyClicks(w.txtFields[1], "Visit");
    w.form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(w.windowTitle(), "Task  -View");
    // The list has moved to the new entry without a search, which the delete below relies on: it
    // asks about Visit at once.
    EXPECT_EQ(listText(), "VISIT");
    EXPECT_EQ(focus(), w.txtFind);
    EXPECT_EQ(value("SELECT Code FROM MTask WHERE Name = 'Visit'").toInt(), 2);

    // The answer is queued first, since the question is put and answered inside click().
    messages.answer(MsgAnswer::Yes);
    w.form->cmdDelete->click();
    EXPECT_EQ(messages.texts(), QStringList{"Are you sure, Delete\rVisit"});
    EXPECT_EQ(count("MTask"), 1);
    // With Visit gone, list and name box both fall back to the row that remains.
    EXPECT_EQ(listText(), "CALL");
    EXPECT_EQ(w.txtFields[1]->text(), "CALL");
}

TEST_F(MasterWindowTest, DeletingABrandThatAnItemUsesIsRefused)
{
    addRow("MBrand", 1, "BATA");
    sql("INSERT INTO MItemMaster (Code, Name, BrandCode) VALUES (1, 'SHOE', 1)");
    auto& w = open("MBrand", "Brand");
    messages.answer(MsgAnswer::Yes);
    w.form->cmdDelete->click();
    // The question comes before the check for use, so two messages appear; Yes answers the first,
    // the second merely reports.
    EXPECT_EQ(messages.texts(), (QStringList{"Are you sure, Delete\rBATA", "Cannot delete - \rUsed by items\r"}));
    EXPECT_EQ(count("MBrand"), 1);
    EXPECT_EQ(listText(), "BATA");
}

TEST_F(MasterWindowTest, ApostropheNeverReachesTheName)
{
    auto& w = open("MBrand", "Brand");
    w.form->cmdAdd->click();
    // The one key is dropped and typing goes on, so D'SOUZA arrives as DSOUZA.
    QTest::keyClicks(w.txtFields[1], "D'SOUZA");
    EXPECT_EQ(w.txtFields[1]->text(), "DSOUZA");
}

TEST_F(MasterWindowTest, EscapeCancelsWhileEditingAndClosesOtherwise)
{
    addRow("MBrand", 1, "BATA");
    auto& w = open("MBrand", "Brand");
    w.form->cmdModify->click();
    QTest::keyClicks(w.txtFields[1], "X");
    // The first Escape ends the edit: the typed X is thrown away, the stored name returns and the
    // window stays open. The second, pressed in View mode, closes it.
    QTest::keyClick(w.txtFields[1], Qt::Key_Escape);
    EXPECT_EQ(w.form->mode(), FormMode::View);
    EXPECT_EQ(w.txtFields[1]->text(), "BATA");
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(w.txtFind, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MasterWindowTest, UpAndDownStepThroughTheListOnlyInViewMode)
{
    addRow("MBrand", 1, "A");
    addRow("MBrand", 2, "B");
    auto& w = open("MBrand", "Brand");
    QTest::keyClick(w.txtFind, Qt::Key_Down);
    EXPECT_EQ(w.txtFields[1]->text(), "B");
    // B is the last row, so another Down stays there instead of wrapping round to A.
    QTest::keyClick(w.txtFind, Qt::Key_Down);
    EXPECT_EQ(w.txtFields[1]->text(), "B");
    w.form->cmdModify->click();
    // While a row is being changed the arrow must not move to another one; the same key works
    // again after Cancel.
    QTest::keyClick(w.txtFields[1], Qt::Key_Up);
    EXPECT_EQ(w.txtFields[1]->text(), "B");
    w.form->cmdCancel->click();
    QTest::keyClick(w.txtFind, Qt::Key_Up);
    EXPECT_EQ(w.txtFields[1]->text(), "A");
}

TEST_F(MasterWindowTest, WithoutRightsOnlyCloseIsOffered)
{
    addRow("MBrand", 1, "BATA");
    auto& w = open("MBrand", "Brand", false);
    EXPECT_FALSE(w.form->cmdAdd->isVisible());
    EXPECT_FALSE(w.form->cmdModify->isVisible());
    EXPECT_FALSE(w.form->cmdDelete->isVisible());
    EXPECT_TRUE(w.form->cmdClose->isVisible());
    // Calls the handler directly because a hidden button cannot be clicked by a user. The handler
    // has to check the right itself, not rely on the button being out of sight.
    w.cmdAdd_Click();
    EXPECT_EQ(w.form->mode(), FormMode::View);
}

// ---- the pick-list hand-over ----

class HandOverTest : public MasterWindowTest {
protected:
    // Opens the window the way a pick list does. It is put into Add mode while still hidden, so it
    // first appears ready for a name. The global flag is up just for this opening and is lowered
    // before show(); the window's own flag stays set and makes Save and Cancel close it.
    frmBrand& openForHelp()
    {
        auto* w = new frmBrand;
        window.reset(w);
        w->m_blnAdd = w->m_blnModify = true;
        g_blnAddThroughHelp = true;
        w->hide();
        w->m_blnAddThroughHelp = true;
        w->cmdAdd_Click();
        g_blnAddThroughHelp = false;
        w->show();
        return *w;
    }
};

TEST_F(HandOverTest, SaveHandsTheNameBackAndCloses)
{
    auto& w = openForHelp();
    QTest::keyClicks(w.txtFields[1], "Bata");
    w.form->cmdSave->click();
    // The name comes back as typed, and the window closes where a normal save would return to View
    // mode.
    EXPECT_EQ(g_strHelpSavedName, "Bata");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(value("SELECT Name FROM MBrand").toString(), "Bata");
}

TEST_F(HandOverTest, CancelClosesAndLeavesTheSavedName)
{
    // A name from before is planted here, so the check below can tell "left alone" from "emptied".
    g_strHelpSavedName = "EARLIER";
    auto& w = openForHelp();
    QTest::keyClicks(w.txtFields[1], "Bata");
    w.form->cmdCancel->click();
    EXPECT_EQ(g_strHelpSavedName, "EARLIER");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(count("MBrand"), 0);
}

TEST_F(HandOverTest, PickListAddsABrandThroughTheBrandWindow)
{
    // View and add are granted, and the New button of the pick list is expected to show with just
    // these two.
    grant("mnuMasterBrand", true, true, false, false);
    addRow("MBrand", 1, "ADIDAS");
    masters::registerLookupMasters();
    QLineEdit codeBox, nameBox;
    QString caption;
    // Queued before showHelpList, which blocks in its own event loop; the timer fires inside that
    // loop, when the list is the active modal window.
    QTimer::singleShot(0, [&] {
        auto* list = qobject_cast<frmHelpMasterListNew*>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->cmdNew->isVisibleTo(list));
        // Armed before New is clicked, for that click opens the brand window modally and returns
        // once it has closed. OK afterwards takes the brand just added.
        onNextModal<frmBrand>([&](frmBrand* brand) {
            caption = brand->windowTitle();
            QTest::keyClicks(brand->txtFields[1], "Puma");
            brand->form->cmdSave->click();
        });
        list->cmdNew->click();
        list->cmdOk->click();
    });
    int key = 'p';
    showHelpList(key, "MBrand", &codeBox, &nameBox, "MBrand", {}, {}, {}, 0, {}, false, false);
    EXPECT_EQ(caption, "Brand -Add");
    EXPECT_EQ(nameBox.text(), "Puma");
    // ADIDAS holds code 1, so Puma was stored as 2, and both boxes were filled from the new row.
    EXPECT_EQ(codeBox.text(), "2");
}

// ---- categories ----

class CategoryWindowTest : public MasterWindowTest {
protected:
    void SetUp() override
    {
        MasterWindowTest::SetUp();
        // One chain again: C (3) under B (2) under A (1).
        addRow("MCategory", 1, "A", "1", "");
        addRow("MCategory", 2, "B", "1", "1");
        addRow("MCategory", 3, "C", "1", "2");
    }
    // Valid only after open<frmCategory>(), as the cast is not checked.
    frmCategory& category() { return static_cast<frmCategory&>(*window); }
};

TEST_F(CategoryWindowTest, ShowsTheGroupByName)
{
    open<frmCategory>("MCategory", "Category ");
    QTest::keyClicks(window->txtFind, "c");
    EXPECT_EQ(category().txtGroup->text(), "B");
    // The group is kept twice: its name in txtGroup for the user, its code in txtFields[4] for the
    // save. C has group 2, shown as B.
    EXPECT_EQ(category().txtFields[4]->text(), "2");
}

TEST_F(CategoryWindowTest, CyclicGroupIsRefusedAndTakenOut)
{
    open<frmCategory>("MCategory", "Category ");
    window->form->cmdModify->click();
    // Code and name are set together, as a choice from the pick list would leave them. The window
    // opened on A, and A under C closes the chain 1, 3, 2, 1.
    category().txtFields[4]->setText("3");
    category().txtGroup->setText("C");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rThis is creating Cyclic Group\r"});
    EXPECT_EQ(category().txtGroup->text(), "");
    EXPECT_EQ(category().txtFields[4]->text(), "");
    EXPECT_EQ(focus(), category().txtGroup);
    // The refusal emptied both group boxes, so the same Save now goes through with A at the top.
    // COALESCE lets a NULL and an empty group count alike.
    window->form->cmdSave->click();
    EXPECT_EQ(window->form->mode(), FormMode::View);
    EXPECT_EQ(value("SELECT COALESCE(GroupCode, '') FROM MCategory WHERE Code = 1").toString(), "");
}

TEST_F(CategoryWindowTest, KeyInTheGroupBoxChoosesTheGroupFromThePickList)
{
    open<frmCategory>("MCategory", "Category ");
    QTest::keyClicks(window->txtFind, "c");
    window->form->cmdModify->click();
    QString searched;
    onNextModal<frmHelpMasterListNew>([&](frmHelpMasterListNew* list) {
        searched = list->txtFind->text();
        list->cmdOk->click();
    });
    // Backspace takes the last letter off the shown group "B"; the empty search stands on "A".
    QTest::keyClick(category().txtGroup, Qt::Key_Backspace);
    EXPECT_EQ(searched, "");
    EXPECT_EQ(category().txtGroup->text(), "A");
    window->form->cmdSave->click();
    EXPECT_EQ(value("SELECT GroupCode FROM MCategory WHERE Code = 3").toString(), "1");
}

// ---- heads and shifts: fields bound to the rows ----

class IncomeExpenseWindowTest : public MasterWindowTest {
protected:
    void SetUp() override
    {
        MasterWindowTest::SetUp();
        addRow("MShift", 1, "DAY");
        addRow("MShift", 2, "EVENING");
        addRow("MShift", 3, "NIGHT");
    }
    // Valid only after open<frmIncomeExpense>(), as the cast is not checked.
    frmIncomeExpense& shifts() { return static_cast<frmIncomeExpense&>(*window); }
};

TEST_F(IncomeExpenseWindowTest, DownInTheFindBoxMovesListAndFieldsTogether)
{
    open<frmIncomeExpense>("MShift", "Shift ");
    QTest::keyClick(window->txtFind, Qt::Key_Down);
    EXPECT_EQ(listText(), "EVENING");
    EXPECT_EQ(shifts().txtFields[1]->text(), "EVENING");
    QTest::keyClick(window->txtFind, Qt::Key_Down);
    // The third Down finds no further row; list and fields both stay on NIGHT.
    QTest::keyClick(window->txtFind, Qt::Key_Down);
    EXPECT_EQ(listText(), "NIGHT");
    EXPECT_EQ(shifts().txtFields[1]->text(), "NIGHT");
}

TEST_F(IncomeExpenseWindowTest, DownElsewhereMovesTheFieldsAndDeleteTakesTheRowShown)
{
    open<frmIncomeExpense>("MShift", "Shift ");
    // With the focus outside the find box, Down moves the fields alone: the list stays on DAY
    // while the boxes show EVENING. Delete must follow the boxes, so DAY and NIGHT remain.
    window->form->cmdAdd->setFocus();
    QTest::keyClick(window->form->cmdAdd, Qt::Key_Down);
    EXPECT_EQ(listText(), "DAY");
    EXPECT_EQ(shifts().txtFields[1]->text(), "EVENING");
    messages.answer(MsgAnswer::Yes);
    window->form->cmdDelete->click();
    EXPECT_EQ(value("SELECT group_concat(Name) FROM MShift").toString(), "DAY,NIGHT");
}

TEST_F(IncomeExpenseWindowTest, AddThenCancelWritesNothingAndShowsTheEarlierRow)
{
    open<frmIncomeExpense>("MShift", "Shift ");
    QTest::keyClick(window->txtFind, Qt::Key_Down);
    window->form->cmdAdd->click();
    EXPECT_EQ(shifts().txtFields[1]->text(), "");
    // The proposal is one above the highest code, 3, and nothing is stored for it until Save.
    EXPECT_EQ(shifts().txtFields[0]->text(), "4");
    QTest::keyClicks(shifts().txtFields[1], "LATE");
    window->form->cmdCancel->click();
    EXPECT_EQ(count("MShift"), 3);
    // Cancel goes back to the row shown before Add, not to the first one.
    EXPECT_EQ(shifts().txtFields[1]->text(), "EVENING");
}

TEST_F(IncomeExpenseWindowTest, SavedHeadHasNoGroupAndAnEditedOneKeepsIts)
{
    // Gives DAY a group that this window does not show, so a save that wrote the column back
    // blindly would lose the 5.
    sql("UPDATE MShift SET GroupCode = '5' WHERE Code = 1");
    open<frmIncomeExpense>("MShift", "Shift ");
    window->form->cmdModify->click();
    // Selects the old name so that typing replaces it rather than adding to it.
    shifts().txtFields[1]->selectAll();
    QTest::keyClicks(shifts().txtFields[1], "MORNING");
    window->form->cmdSave->click();
    window->form->cmdAdd->click();
    QTest::keyClicks(shifts().txtFields[1], "LATE");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT GroupCode FROM MShift WHERE Code = 1").toString(), "5");
    EXPECT_EQ(value("SELECT Name FROM MShift WHERE Code = 1").toString(), "MORNING");
    // A new row must hold NULL here, not an empty text, hence isNull() and no comparison with "".
    EXPECT_TRUE(value("SELECT GroupCode FROM MShift WHERE Name = 'LATE'").isNull());
    EXPECT_EQ(listText(), "LATE");
}

}  // namespace
