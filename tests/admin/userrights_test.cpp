/*
 * Drives the user rights window with real mouse and key events and compares its grid with the
 * UserRights table. The fixture fills menu entries and users, a test adds rights and then opens
 * the window, which starts on the first user by name. Ticks change after Modify has switched the
 * form to edit mode, and Save writes them back for the listed entries. The gesture tests play one
 * set of clicks, double-clicks and Space presses in edit mode, in view mode and without the modify
 * right. Others cover rows that must survive a save, a save that fails part way, and cancelling.
 */
#include "admin/ui/userrightswindow.h"
#include "admin/userrights.h"
#include "admintest.h"
#include "core/ui/flexgrid.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace {

using Col = frmUserRights::Column;

// Holds the table helpers and the mouse helpers. Rows in msgRemark are counted with the heading as
// row 0 throughout, so the first entry is row 1.
class UserRightsTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // The three visible entries fill grid rows 1 to 3 in the order of their codes: File -
        // User, View - Sale, then the GST register. Tests refer to them by these row numbers, so a
        // new visible entry with a lower code would shift them.
        menu(1, "mnuFileUser", "File - User", true);
        menu(2, "mnuViewSale", "View - Sale", true);
        menu(3, "mnuHidden", "Hidden entry", false);
        menu(4, "mnuViewGSTSaleRegister", "Register - Sale Register - GST", true);
        // The names go in out of order on purpose of the listing check: BALU, code 2, comes first
        // by name and is the user selected at opening, which is why most tests look at user 2.
        user(0, "SYSTEM");
        user(7, "ZAHEER");
        user(2, "BALU");
    }
    void menu(int code, const QString& name, const QString& caption, bool visible)
    {
        sql("INSERT INTO MMenu (Code, Name, Caption, IsVisible) VALUES (?, ?, ?, ?)", {code, name, caption, visible});
    }
    void user(int code, const QString& name)
    {
        sql("INSERT INTO \"User\" (Code, Name, UserName) VALUES (?, ?, ?)", {code, name, name});
    }
    // Adds a row without looking for an earlier one, so a test can give a user two rows for the
    // same entry.
    void right(int userCode, const QString& name, bool view, bool add, bool modify, bool remove)
    {
        sql("INSERT INTO UserRights (UserCode, MMenuName, AllowView, AllowAdd, AllowModify, AllowDelete) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {userCode, name, view, add, modify, remove});
    }
    // "V A M D" flags of the user's row(s) under a name, joined by "|".
    QString stored(int userCode, const QString& name)
    {
        // A single row with just the Add right reads "0100", and two rows read like "1000|0100" in
        // the order they were inserted. No row at all gives an empty text, which differs from
        // "0000", a row that allows nothing.
        QSqlQuery q = sql("SELECT AllowView, AllowAdd, AllowModify, AllowDelete FROM UserRights "
                          "WHERE UserCode = ? AND MMenuName = ? ORDER BY rowid",
                          {userCode, name});
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1%2%3%4").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt()).arg(q.value(3).toInt());
        return rows.join(u'|');
    }
    // The rights are set before show(), since they decide which buttons appear. Tests put their
    // users and rights into the tables before calling this.
    std::unique_ptr<frmUserRights> openWindow(bool modify = true)
    {
        auto w = std::make_unique<frmUserRights>();
        w->strFormCaption = QStringLiteral("User Rights ");
        w->m_blnView = true;
        w->m_blnModify = modify;
        w->show();
        return w;
    }
    static QStringList options(const frmUserRights& w)
    {
        QStringList out;
        for (int r = 1; r < w.msgRemark->rows(); ++r) out << w.msgRemark->textMatrix(r, Col::ColOption);
        return out;
    }
    static QPoint centre(frmUserRights& w, int row, int col)
    {
        // The grid's own calls count the heading as row 0, while item() counts from the first data
        // row; grid row 2 is therefore item(1, col). The rectangle is in viewport coordinates, so
        // the mouse events have to go to the viewport and not to the grid itself.
        return w.msgRemark->visualItemRect(w.msgRemark->item(row - 1, col)).center();
    }
    static void click(frmUserRights& w, int row, int col)
    {
        QTest::mouseClick(w.msgRemark->viewport(), Qt::LeftButton, {}, centre(w, row, col));
    }
    // What the window system sends for a double-click: a click, then a double-click
    // event in place of the second press, then its release.
    static void doubleClick(frmUserRights& w, int row, int col)
    {
        click(w, row, col);
        QTest::mouseDClick(w.msgRemark->viewport(), Qt::LeftButton, {}, centre(w, row, col));
        QTest::mouseRelease(w.msgRemark->viewport(), Qt::LeftButton, {}, centre(w, row, col));
    }
};

// Gestures on the Add cell of the second entry: c a click, d a double-click, s Space.
struct GestureCase {
    const char* name;
    // Played from left to right, one letter for each gesture.
    const char* gestures;
    // The tick expected once all gestures are played. The cell starts empty and each gesture
    // toggles it once, so an odd number of gestures leaves it ticked.
    bool tickedWhileEditing;
};

void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class RightsGestureTest : public UserRightsTest, public ::testing::WithParamInterface<GestureCase> {
protected:
    void play(frmUserRights& w)
    {
        for (const char* g = GetParam().gestures; *g; ++g) {
            if (*g == 'c') click(w, 2, Col::ColAdd);
            if (*g == 'd') doubleClick(w, 2, Col::ColAdd);
            if (*g == 's') {
                // Space carries no position and acts on the current cell, so focus, row and column
                // are set first. A click brings its own position and needs none of this.
                w.msgRemark->setFocus();
                w.msgRemark->setRow(2);
                w.msgRemark->setCol(Col::ColAdd);
                QTest::keyClick(w.msgRemark, Qt::Key_Space);
            }
        }
    }
};

// A double-click toggles once, as one click does: the tick the double-click always gave,
// not a tick taken back by its own second press.
TEST_P(RightsGestureTest, TogglesTheCellInEditModeAndTheSavedRightsMatch)
{
    auto w = openWindow();
    // Without this step the form stays in view mode, where the gestures have no effect.
    w->form->cmdModify->click();
    play(*w);
    EXPECT_EQ(w->msgRemark->cellChecked(2, Col::ColAdd), GetParam().tickedWhileEditing);
    // One neighbour in the same row and one in the same column are checked, so a toggle that lands
    // on the wrong cell shows up.
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColView));
    EXPECT_FALSE(w->msgRemark->cellChecked(1, Col::ColAdd));
    w->form->cmdSave->click();
    // Even when the gestures cancel out, a row with "0000" is expected: Save writes a row for a
    // listed entry whether or not it holds a tick.
    EXPECT_EQ(stored(2, "mnuViewSale"), GetParam().tickedWhileEditing ? "0100" : "0000");
    EXPECT_EQ(stored(2, "mnuFileUser"), "0000");
}

TEST_P(RightsGestureTest, ChangesNothingInViewMode)
{
    auto w = openWindow();
    play(*w);
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColAdd));
}

TEST_P(RightsGestureTest, ChangesNothingWithoutTheModifyRight)
{
    auto w = openWindow(false);
    // click() from code still reaches a hidden button in Qt as long as it is enabled. Hiding the
    // button is thus not enough, and the form itself must stay in view mode.
    w->form->cmdModify->click();
    play(*w);
    EXPECT_EQ(w->form->mode(), FormMode::View);
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColAdd));
    EXPECT_EQ(value("SELECT COUNT(*) FROM UserRights").toInt(), 0);
}

// "cs" mixes mouse and keyboard to show that both work on the same tick. "dd" is four presses but
// two toggles, so the cell goes from empty to ticked and back to empty.
INSTANTIATE_TEST_SUITE_P(
    OnATickCell, RightsGestureTest,
    ::testing::Values(GestureCase{"OneClickTicks", "c", true}, GestureCase{"SecondClickEmpties", "cc", false},
                      GestureCase{"ThirdClickTicksAgain", "ccc", true},
                      GestureCase{"DoubleClickTicksOnceLikeOneClick", "d", true},
                      GestureCase{"TwoDoubleClicksEmpty", "dd", false},
                      GestureCase{"ClickThenSpaceEmpties", "cs", false}, GestureCase{"SpaceTicks", "s", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserRightsTest, ListsUsersAboveCodeZeroByNameAndTheVisibleEntriesByCode)
{
    auto w = openWindow();
    EXPECT_EQ(w->windowTitle(), "User Rights ");
    // The user list has no heading row, unlike the rights grid: row 0 is already the first user.
    // SYSTEM, with code 0, is left out.
    ASSERT_EQ(w->msgList->rows(), 2);
    EXPECT_EQ(w->msgList->textMatrix(0, 0), "1");
    EXPECT_EQ(w->msgList->textMatrix(0, 1), "BALU");
    EXPECT_EQ(w->msgList->textMatrix(1, 1), "ZAHEER");
    // This is the user's code as text, not the row number or the serial shown in the first column.
    EXPECT_EQ(w->selectedUser(), "2");
    // The names commands check without an entry of their own are listed, so they can be granted.
    EXPECT_EQ(options(*w), (QStringList{"File - User", "View - Sale", "Register - Sale Register - GST"}));
    EXPECT_EQ(w->msgRemark->textMatrix(0, Col::ColView), "View");
    EXPECT_EQ(w->msgRemark->textMatrix(3, Col::ColName), "mnuViewGSTSaleRegister");
    // The Delete column is hidden by its width but still part of the grid, so the value it holds
    // can go through a save unchanged.
    EXPECT_EQ(w->msgRemark->colWidth(Col::ColDelete), 0);
}

TEST_F(UserRightsTest, UserWithoutRowsShowsNoTicksAndSaveWritesOneRowPerListedEntry)
{
    auto w = openWindow();
    for (int r = 1; r < w->msgRemark->rows(); ++r)
        for (int c : {Col::ColView, Col::ColAdd, Col::ColModify, Col::ColDelete}) EXPECT_FALSE(w->msgRemark->cellChecked(r, c));
    w->form->cmdModify->click();
    w->form->cmdSave->click();
    // Three rows for the three visible entries; the hidden one gets none.
    EXPECT_EQ(value("SELECT COUNT(*) FROM UserRights WHERE UserCode = 2").toInt(), 3);
    EXPECT_EQ(stored(2, "mnuViewSale"), "0000");
    // The saved row also carries the entry's code from MMenu, here 2 for View - Sale.
    EXPECT_EQ(value("SELECT MMenuCode FROM UserRights WHERE MMenuName = 'mnuViewSale'").toInt(), 2);
    EXPECT_EQ(w->form->mode(), FormMode::View);
}

TEST_F(UserRightsTest, SaveReplacesOnlyTheListedEntriesAndKeepsTheDeleteRight)
{
    right(2, "mnuHidden", true, true, true, true);       // not visible now: not listed
    right(2, "mnuLegacyOnly", true, false, false, false);  // no MMenu row at all
    // This row and the next differ in the case of the name and in their flags: the first allows
    // View, the second Add. The checks below can so tell which of them the grid took.
    right(2, "MNUVIEWSALE", true, false, false, false);    // two rows of one name
    right(2, "mnuViewSale", false, true, false, false);
    right(2, "mnuFileUser", true, false, false, true);
    right(7, "mnuViewSale", true, true, true, true);       // another user
    auto w = openWindow();
    EXPECT_TRUE(w->msgRemark->cellChecked(2, Col::ColView));  // the first row of a name counts
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColAdd));
    w->form->cmdModify->click();
    doubleClick(*w, 1, Col::ColModify);
    w->form->cmdSave->click();
    // The row began as "1001". The double-click ticked Modify, the third flag, and the Delete
    // right came through although its column is hidden.
    EXPECT_EQ(stored(2, "mnuFileUser"), "1011");
    // A single row comes back under the listed name, with the flags of the row that counted.
    EXPECT_EQ(stored(2, "mnuViewSale"), "1000");
    EXPECT_EQ(stored(2, "mnuViewGSTSaleRegister"), "0000");
    // The last three checks concern rows the grid did not list for this user: a hidden entry, a
    // name without a menu row, and another user's right. A save that first deleted all rows would
    // lose them.
    EXPECT_EQ(stored(2, "mnuHidden"), "1111");
    EXPECT_EQ(stored(2, "mnuLegacyOnly"), "1000");
    EXPECT_EQ(stored(7, "mnuViewSale"), "1111");
}

TEST_F(UserRightsTest, FailurePartWayLeavesTheOldRightsWhole)
{
    right(2, "mnuFileUser", true, true, true, false);
    right(2, "mnuViewSale", true, false, false, false);
    // The refused entry is the last one listed, while the two before it have old rights to lose.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON UserRights WHEN NEW.MMenuName = 'mnuViewGSTSaleRegister' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto w = openWindow();
    w->form->cmdModify->click();
    // Clearing the ticks makes the grid differ from the table; otherwise a half-finished save
    // would write the same flags again and pass unnoticed.
    w->cmdNone->click();
    w->form->cmdSave->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains("disk full")) << messages.last().toStdString();
    // The form stays in edit mode after the failure, so the user's changes are still on screen.
    EXPECT_EQ(w->form->mode(), FormMode::Edit);
    EXPECT_EQ(stored(2, "mnuFileUser"), "1110");
    EXPECT_EQ(stored(2, "mnuViewSale"), "1000");
    // The two old rows and nothing else: no row was doubled and the refused entry left none.
    EXPECT_EQ(value("SELECT COUNT(*) FROM UserRights").toInt(), 2);
}

TEST_F(UserRightsTest, AllAndNoneTouchViewAddAndModifyButNeverDelete)
{
    // Gives row 1 the Delete right and leaves row 2 without it, so the test can see both that All
    // does not grant it and that None does not take it away.
    right(2, "mnuFileUser", false, false, false, true);
    auto w = openWindow();
    w->form->cmdModify->click();
    w->cmdAll->click();
    for (int r = 1; r < w->msgRemark->rows(); ++r)
        for (int c : {Col::ColView, Col::ColAdd, Col::ColModify}) EXPECT_TRUE(w->msgRemark->cellChecked(r, c));
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColDelete));
    w->cmdNone->click();
    for (int r = 1; r < w->msgRemark->rows(); ++r) EXPECT_FALSE(w->msgRemark->cellChecked(r, Col::ColView));
    EXPECT_TRUE(w->msgRemark->cellChecked(1, Col::ColDelete));
}

TEST_F(UserRightsTest, TicksChangeOnlyInEditModeAndOnlyInTickColumns)
{
    auto w = openWindow();
    doubleClick(*w, 1, Col::ColView);
    EXPECT_FALSE(w->msgRemark->cellChecked(1, Col::ColView));
    w->form->cmdModify->click();
    // The user list is locked while editing, so the selection cannot move to another user under
    // unsaved ticks.
    EXPECT_FALSE(w->fraUser->isEnabled());
    doubleClick(*w, 1, Col::ColView);
    EXPECT_TRUE(w->msgRemark->cellChecked(1, Col::ColView));
    doubleClick(*w, 1, Col::ColView);
    EXPECT_FALSE(w->msgRemark->cellChecked(1, Col::ColView));
    // The Select and Unselect buttons act on the grid's current cell, which is set here by row and
    // column.
    w->msgRemark->setRow(2);
    w->msgRemark->setCol(Col::ColAdd);
    w->cmdSelect->click();
    EXPECT_TRUE(w->msgRemark->cellChecked(2, Col::ColAdd));
    w->cmdUnselect->click();
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColAdd));
    // Just the column changes; the current row is still 2. Select has to leave a text cell alone.
    w->msgRemark->setCol(Col::ColOption);
    w->cmdSelect->click();
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColOption));
    click(*w, 2, Col::ColOption);
    click(*w, 2, Col::ColSerial);
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColOption));
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColSerial));
}

TEST_F(UserRightsTest, SpaceTicksCellsAndTheSavedRightsMatch)
{
    auto w = openWindow();
    w->form->cmdModify->click();
    doubleClick(*w, 1, Col::ColView);
    EXPECT_TRUE(w->msgRemark->cellChecked(1, Col::ColView));
    w->msgRemark->setFocus();
    w->msgRemark->setRow(2);
    w->msgRemark->setCol(Col::ColAdd);
    // Arrives at a cell the mouse never touched, so the key has to work without a click before it.
    QTest::keyClick(w->msgRemark, Qt::Key_Space);
    EXPECT_TRUE(w->msgRemark->cellChecked(2, Col::ColAdd));
    w->msgRemark->setCol(Col::ColModify);
    QTest::keyClick(w->msgRemark, Qt::Key_Space);
    QTest::keyClick(w->msgRemark, Qt::Key_Space);  // a second Space empties it again
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColModify));
    w->msgRemark->setCol(Col::ColOption);
    QTest::keyClick(w->msgRemark, Qt::Key_Space);  // not a tick cell
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColOption));
    // Row 1 was ticked by mouse and row 2 by key; both must reach the table in the same save.
    w->form->cmdSave->click();
    EXPECT_EQ(stored(2, "mnuFileUser"), "1000");
    EXPECT_EQ(stored(2, "mnuViewSale"), "0100");
}

TEST_F(UserRightsTest, CancelDropsUnsavedTicks)
{
    auto w = openWindow();
    w->form->cmdModify->click();
    w->cmdAll->click();
    // The key goes to the window itself, where Escape in edit mode means cancel.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_EQ(w->form->mode(), FormMode::View);
    // The user has no stored rights, so an empty cell shows that the grid went back to what the
    // table holds.
    EXPECT_FALSE(w->msgRemark->cellChecked(1, Col::ColView));
    EXPECT_EQ(value("SELECT COUNT(*) FROM UserRights").toInt(), 0);
}

TEST_F(UserRightsTest, SelectingAnotherUserShowsThatUsersRights)
{
    right(7, "mnuViewSale", true, true, false, false);
    auto w = openWindow();
    EXPECT_FALSE(w->msgRemark->cellChecked(2, Col::ColView));
    // Row 1 is the second user, ZAHEER. The rights grid has to follow without a further call and
    // without edit mode.
    w->msgList->setRow(1);
    EXPECT_EQ(w->selectedUser(), "7");
    EXPECT_TRUE(w->msgRemark->cellChecked(2, Col::ColView));
    EXPECT_TRUE(w->msgRemark->cellChecked(2, Col::ColAdd));
}

TEST_F(UserRightsTest, WithoutUsersOnlyTheHeadingIsShownAndModifyDoesNothing)
{
    // Must come before the window opens, so that it finds an empty user list.
    sql("DELETE FROM \"User\"");
    auto w = openWindow();
    // The menu entries still exist; with no user selected they are not listed, and just the
    // heading row is left.
    EXPECT_EQ(w->msgRemark->rows(), 1);
    w->form->cmdModify->click();
    EXPECT_EQ(w->form->mode(), FormMode::View);
}

TEST_F(UserRightsTest, ModifyIsOfferedOnlyWithTheModifyRight)
{
    auto w = openWindow(false);
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_TRUE(w->form->cmdClose->isVisible());
    EXPECT_FALSE(w->cmdAll->isVisible());
}

}  // namespace
