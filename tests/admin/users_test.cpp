/*
 * Tests the users window, the checks behind it and the first login of a new user. Most tests put
 * rows into the User table, open the window, type into its boxes with real key events, press a
 * form button, and then compare the messages shown with the rows stored. A second writer is played
 * by running SQL while the window is open. Questions get their answer queued before the click that
 * asks them, because the click does not return until the question is dealt with. The validation
 * cases call the check directly, without a window.
 */
#include "admin/password.h"
#include "admin/ui/loginwindow.h"
#include "admin/ui/userwindow.h"
#include "admin/users.h"
#include "admintest.h"
#include "iterations.h"
#include "core/beep.h"
#include "core/datasources.h"
#include "core/editedrow.h"
#include "core/ui/datagrid.h"

#include "core/clock.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Keeps the helpers that open the window and type into it. Of the field numbers, admin::UserName
// is the box for the Name column, while admin::UserLogin is the one for the UserName column.
class UsersTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // These globals outlive a test, so what an earlier test left in them is cleared here.
        g_blnAddThroughHelp = false;
        g_strHelpSavedName.clear();
    }
    void addUser(int code, const QString& name, const QString& login)
    {
        // The password is a plain 'x' and no hash, so these users are not meant for logging in. It
        // serves as a mark to see whether a save touched the password.
        sql("INSERT INTO \"User\" (Code, Name, UserName, UserPassWord) VALUES (?, ?, ?, 'x')", {code, name, login});
    }
    // The users window as File > User opens it, with every right unless told otherwise.
    std::unique_ptr<frmUser> openWindow(bool add = true, bool modify = true, bool remove = true)
    {
        auto w = std::make_unique<frmUser>();
        w->m_blnView = true;
        w->m_blnAdd = add;
        w->m_blnModify = modify;
        w->m_blnDelete = remove;
        w->show();
        return w;
    }
    static void type(frmUser& w, int field, const QString& text)
    {
        // Clearing first makes the text replace what was there. The keys go in one by one, so the
        // box's own key handling applies: "sita devi" arrives as SITA DEVI.
        w.txtFields[size_t(field)]->clear();
        QTest::keyClicks(w.txtFields[size_t(field)], text);
    }
    static QString shownName(const frmUser& w) { return w.txtFields[admin::UserName]->text(); }
    // The name in the list's current row, to be compared with shownName(), which reads the detail
    // box.
    static QString listed(const frmUser& w) { return w.msgName->textMatrix(w.msgName->row(), 0); }
    // The one message a successful save of a new user shows.
    static QStringList firstLoginNote(const QString& login)
    {
        return {login + " logs in first with the password " + login + "; ask them to change it"};
    }
};

// --- The checks before a save ---

TEST_F(UsersTest, SaveWithNameAndUserNameBlankGivesBothReasonsInOrderAndFocusesTheName)
{
    auto w = openWindow();
    w->form->cmdAdd->click();
    w->form->cmdSave->click();
    ASSERT_EQ(messages.count(), 1);
    // Both reasons come in one message, each ended by a carriage return, in the order of the
    // boxes.
    EXPECT_EQ(messages.last(), "Cannot save - \rName cannot be blank\rUser Name cannot be blank\r");
    // The focus goes to the first box at fault, not the last one checked.
    EXPECT_EQ(w->focusWidget(), w->txtFields[admin::UserName]);
    EXPECT_EQ(w->form->mode(), FormMode::Add);
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"User\"").toInt(), 0);
}

// What is typed for a second user, and the reasons expected, joined by "|". An empty text means
// that nothing is refused.
struct DuplicateCase {
    const char* name;
    const char* typedName;
    const char* typedLogin;
    const char* reasons;
};

void PrintTo(const DuplicateCase& c, std::ostream* os) { *os << c.name; }

class UserDuplicateTest : public UsersTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(UserDuplicateTest, NamesOtherUsersHoldAreRefused)
{
    // The stored user has code 1 and the checked one code 2, so the check must treat them as
    // different people.
    addUser(1, "RAM KUMAR", "RAMU");
    const DuplicateCase& c = GetParam();
    admin::UserDetail d;
    d.text[admin::UserCode] = "2";
    d.text[admin::UserName] = QString::fromUtf8(c.typedName);
    d.text[admin::UserLogin] = QString::fromUtf8(c.typedLogin);
    // Without a window no box turns the text into capitals, so "ram kumar" reaches the check in
    // small letters and has to match RAM KUMAR.
    const Fetched<Reasons> checked = admin::validateUser(db, d);
    QStringList reasons;
    for (const Reason& r : checked.value()) reasons << r.text;
    EXPECT_TRUE(checked.ok());
    EXPECT_EQ(reasons.join(u'|'), QString::fromUtf8(c.reasons));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserDuplicateTest,
    ::testing::Values(DuplicateCase{"NameInOtherCase", "ram kumar", "SITA", "This Name already exists"},
                      DuplicateCase{"LoginNameOfAnother", "SITA DEVI", "ramu", "This User Name already exists"},
                      DuplicateCase{"Both", "RAM KUMAR", "RAMU", "This Name already exists|This User Name already exists"},
                      DuplicateCase{"Neither", "SITA DEVI", "SITA", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsersTest, KeepingOnesOwnNameWhileEditingIsAccepted)
{
    addUser(4, "RAM KUMAR", "RAMU");
    auto w = openWindow();
    // Name and user name stay as they are, so the duplicate check meets the user's own row and
    // must pass over it.
    w->form->cmdModify->click();
    type(*w, admin::UserPhone, "98765");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(w->form->mode(), FormMode::View);
    EXPECT_EQ(value("SELECT Phone FROM \"User\" WHERE Code = 4").toString(), "98765");
    // Editing another box must not set the password again.
    EXPECT_EQ(value("SELECT UserPassWord FROM \"User\" WHERE Code = 4").toString(), "x");
}

// --- Codes and the first password ---

struct CodeCase {
    const char* name;
    // Codes already in the table before the window opens.
    std::vector<int> existing;
    int expected;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class UserCodeTest : public UsersTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(UserCodeTest, NewUserTakesTheLargestCodePlusOne)
{
    // Names and logins are built from the code, such as USER 9 and U9, so that the added users do
    // not clash with each other.
    for (int code : GetParam().existing) addUser(code, QStringLiteral("USER %1").arg(code), QStringLiteral("U%1").arg(code));
    auto w = openWindow();
    w->form->cmdAdd->click();
    type(*w, admin::UserName, "NEW ONE");
    type(*w, admin::UserLogin, "NEWONE");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), firstLoginNote("NEWONE"));
    EXPECT_EQ(value("SELECT Code FROM \"User\" WHERE Name = 'NEW ONE'").toInt(), GetParam().expected);
}

// Nine and ten expect 11: compared as text, "9" would be the largest and 10 would be given out
// twice. Gaps are not filled, so 0, 3 and 7 lead to 8. A row with code 0 alone gives 1, the same
// as an empty table.
INSTANTIATE_TEST_SUITE_P(Cases, UserCodeTest,
                         ::testing::Values(CodeCase{"EmptyTable", {}, 1}, CodeCase{"OnlyAHiddenRow", {0}, 1},
                                           CodeCase{"TenAfterNine", {9, 10}, 11}, CodeCase{"Gaps", {0, 3, 7}, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsersTest, CodeIsTakenAtSaveWhenAnotherUserTookTheProposedOne)
{
    addUser(1, "FIRST", "FIRST");
    auto w = openWindow();
    w->form->cmdAdd->click();
    // The code shown while adding is a proposal. By the time of the save 2 is taken, and the new
    // user must get 3 rather than fail or overwrite the other one.
    EXPECT_EQ(w->txtFields[admin::UserCode]->text(), "2");
    addUser(2, "MEANWHILE", "MEANWHILE");  // another machine saved first
    type(*w, admin::UserName, "SECOND");
    type(*w, admin::UserLogin, "SECOND");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), firstLoginNote("SECOND"));
    EXPECT_EQ(value("SELECT Code FROM \"User\" WHERE Name = 'SECOND'").toInt(), 3);
}

TEST_F(UsersTest, UserChangedMeanwhileIsReportedAndKeptAsTheOtherWriterLeftIt)
{
    addUser(1, "ADMIN", "ADMIN");
    auto w = openWindow();
    w->form->cmdModify->click();
    type(*w, admin::UserName, "MINE");
    // Both writers changed the Name box, so the save has to be refused: storing MINE would
    // silently drop THEIRS.
    sql("UPDATE \"User\" SET Name = 'THEIRS' WHERE Code = 1");  // another machine saved first
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{kRowChangedMeanwhile});
    // The form stays in edit mode, so the typed text is not lost with the refusal.
    EXPECT_EQ(w->form->mode(), FormMode::Edit);
    EXPECT_EQ(value("SELECT Name FROM \"User\" WHERE Code = 1").toString(), "THEIRS");
}

TEST_F(UsersTest, ChangeOfOneBoxLeavesWhatAnotherMachineWroteInTheOthers)
{
    addUser(1, "ADMIN", "ADMIN");
    auto w = openWindow();
    w->form->cmdModify->click();
    type(*w, admin::UserPhone, "2345");
    // The other writer changed a column this window did not touch. The save must write Phone
    // alone; writing the whole row would put ADMIN back, and refusing it would be needless.
    sql("UPDATE \"User\" SET Name = 'THEIRS' WHERE Code = 1");
    w->form->cmdSave->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT Name || '/' || Phone FROM \"User\" WHERE Code = 1").toString(), "THEIRS/2345");
}

TEST_F(UsersTest, DeletingAUserRemovedMeanwhileSaysSoAndKeepsItsRights)
{
    addUser(1, "ADMIN", "ADMIN");
    addUser(2, "BALU", "BALU");
    sql("INSERT INTO UserRights (UserCode, MMenuName, AllowView) VALUES (2, 'mnuViewSale', 1)");
    auto w = openWindow();
    // Moves from ADMIN to BALU, the user whose row then disappears from the table while the window
    // still shows it.
    w->cmdNext->click();
    sql("DELETE FROM \"User\" WHERE Code = 2");
    messages.answer(MsgAnswer::Yes);
    w->form->cmdDelete->click();
    // The question comes first, then the notice that the row has changed.
    EXPECT_EQ(messages.texts(), (QStringList{"Are you sure, Delete\rBALU", kRowChangedMeanwhile}));
    // The rights row stays because the user's delete found no row; the two deletions must stand or
    // fall together.
    EXPECT_EQ(value("SELECT COUNT(*) FROM UserRights WHERE UserCode = 2").toInt(), 1);
}

TEST_F(UsersTest, NewUserLogsInWithTheUserNameInCapitalsStoredHashed)
{
    auto w = openWindow();
    w->form->cmdAdd->click();
    type(*w, admin::UserName, "sita devi");
    type(*w, admin::UserLogin, "sita");
    type(*w, admin::UserAdd1, "o'neil road");
    w->form->cmdSave->click();
    ASSERT_EQ(messages.texts(), firstLoginNote("SITA"));
    EXPECT_EQ(value("SELECT Name FROM \"User\"").toString(), "SITA DEVI");
    // The apostrophe is dropped as well as the letters raised to capitals.
    EXPECT_EQ(value("SELECT Add1 FROM \"User\"").toString(), "ONEIL ROAD");
    const QString stored = value("SELECT UserPassWord FROM \"User\"").toString();
    EXPECT_TRUE(isPasswordHash(stored));
    EXPECT_TRUE(verifyPassword(stored, "SITA"));
    // The password check minds the case, so the first password is SITA as saved and not "sita" as
    // typed.
    EXPECT_FALSE(verifyPassword(stored, "sita"));
    EXPECT_EQ(value("SELECT Tag FROM \"User\"").toInt(), 0);
}

TEST_F(UsersTest, NewUserWhosePasswordCannotBeHashedIsNotSaved)
{
    auto w = openWindow();
    w->form->cmdAdd->click();
    type(*w, admin::UserName, "sita devi");
    type(*w, admin::UserLogin, "sita");
    // With zero iterations making a hash fails. The object is created after the typing and before
    // the save, which is the step that hashes.
    IterationsOfNewHashes failing(0);
    w->form->cmdSave->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "The password could not be hashed.");
    // No row may be left behind, or there would be a user whose password was never set.
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"User\"").toInt(), 0);
}

// The login box once took only 12 characters of the 50 a first password may hold.
TEST_F(UsersTest, UserWithANameLongerThanTwelveLogsInWithItAfterTheOwnerAddsThem)
{
    auto w = openWindow();
    w->form->cmdAdd->click();
    type(*w, admin::UserName, "counter assistant");
    type(*w, admin::UserLogin, "counterassistant");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), firstLoginNote("COUNTERASSISTANT"));
    // The users window is destroyed before the login window opens, so the login depends on the
    // table alone.
    w.reset();

    frmLogin login;
    login.show();
    QTest::keyClicks(login.txtUserName, "COUNTERASSISTANT");
    // The user name has 16 characters. A box that stopped at 12 would hold COUNTERASSIS, and the
    // password would not match the stored hash.
    QTest::keyClicks(login.txtPassword, "COUNTERASSISTANT");
    QTest::mouseClick(login.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(login.OK) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(g_strUserName, "COUNTERASSISTANT");
}

TEST_F(UsersTest, SavedUserIsSelectedInTheListAndTheWindowReturnsToView)
{
    addUser(1, "BALU", "BALU");
    addUser(2, "ZAHEER", "ZAHEER");
    auto w = openWindow();
    w->form->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), "User  -Add");
    EXPECT_EQ(w->lblStatus->text(), "Add record");
    type(*w, admin::UserName, "MOHAN");
    type(*w, admin::UserLogin, "MOHAN");
    w->form->cmdSave->click();
    EXPECT_EQ(w->windowTitle(), "User  -View");
    EXPECT_EQ(listed(*w), "MOHAN");
    EXPECT_EQ(shownName(*w), "MOHAN");
    // MOHAN has the largest code but sorts between BALU and ZAHEER. The record number counts the
    // place in the list by name, so it is 2 and not 3.
    EXPECT_EQ(w->lblStatus->text(), "Record: 2");
    EXPECT_EQ(w->focusWidget(), w->txtFind);
}

TEST_F(UsersTest, CancelDropsTheChangeAndGoesBackToTheRememberedUser)
{
    addUser(1, "BALU", "BALU");
    addUser(2, "MOHAN", "MOHAN");
    auto w = openWindow();
    w->form->cmdModify->click();
    type(*w, admin::UserName, "CHANGED");
    // Cancel must restore the box from the stored user as well as leave the table alone.
    w->form->cmdCancel->click();
    EXPECT_EQ(w->form->mode(), FormMode::View);
    EXPECT_EQ(shownName(*w), "BALU");
    EXPECT_EQ(value("SELECT Name FROM \"User\" WHERE Code = 1").toString(), "BALU");
}

// --- Delete ---

TEST_F(UsersTest, DeletingAUserDeletesItsRightsRowsOnly)
{
    addUser(1, "ADMIN", "ADMIN");
    addUser(2, "BALU", "BALU");
    grant("mnuFileUser", true, true, true, true);  // user 1
    sql("INSERT INTO UserRights (UserCode, MMenuName, AllowView) VALUES (2, 'mnuFileUser', 1)");
    sql("INSERT INTO UserRights (UserCode, MMenuName, AllowView) VALUES (2, 'mnuViewSale', 1)");
    auto w = openWindow();
    ASSERT_EQ(shownName(*w), "ADMIN");
    w->cmdNext->click();
    ASSERT_EQ(shownName(*w), "BALU");
    // The answer is queued ahead, since the question appears inside the click on Delete.
    messages.answer(MsgAnswer::Yes);
    w->form->cmdDelete->click();
    ASSERT_EQ(messages.texts(), QStringList{"Are you sure, Delete\rBALU"});
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"User\" WHERE Code = 2").toInt(), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM UserRights WHERE UserCode = 2").toInt(), 0);
    // The first user's rights to the same menu entry show that the rows are deleted by user and
    // not by entry.
    EXPECT_EQ(value("SELECT COUNT(*) FROM UserRights WHERE UserCode = 1").toInt(), 1);
    EXPECT_EQ(shownName(*w), "ADMIN");  // past the last row: back onto the new last
}

TEST_F(UsersTest, DeleteAnsweredNoKeepsTheUser)
{
    addUser(1, "ADMIN", "ADMIN");
    auto w = openWindow();
    messages.answer(MsgAnswer::No);
    w->form->cmdDelete->click();
    // The user still being stored is the whole proof; the question itself is covered by the test
    // above.
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"User\"").toInt(), 1);
}

// --- The list, the find box and the navigation ---

TEST_F(UsersTest, UsersWithCodeZeroAreNotListedAndTheFirstByNameIsShown)
{
    addUser(0, "SYSTEM", "SYSTEM");
    addUser(5, "ZAHEER", "ZAHEER");
    addUser(6, "ANAND", "ANAND");
    auto w = openWindow();
    // The name list has no heading row, so two rows are two users. ANAND comes first although its
    // code, 6, is the larger one.
    EXPECT_EQ(w->msgName->rows(), 2);
    EXPECT_EQ(shownName(*w), "ANAND");
    EXPECT_EQ(w->lblStatus->text(), "Record: 1");
    EXPECT_FALSE(w->fraDetail->isEnabled());
}

TEST_F(UsersTest, NextOnTheLastUserBeepsAndStays)
{
    int beeps = 0;
    // The hook counts beeps in a local variable held by reference, so the previous hook has to be
    // put back before this test ends.
    const BeepHook previous = setBeepHook([&beeps]() { ++beeps; });
    addUser(1, "ANAND", "ANAND");
    addUser(2, "BALU", "BALU");
    auto w = openWindow();
    w->cmdNext->click();
    // The first Next moves to BALU without a beep; this one finds no further user, so it beeps and
    // stays.
    w->cmdNext->click();
    EXPECT_EQ(shownName(*w), "BALU");
    EXPECT_EQ(beeps, 1);
    setBeepHook(previous);
}

TEST_F(UsersTest, TypingInTheFindBoxSelectsByNameAndTheDetailFollows)
{
    addUser(1, "ANAND", "ANAND");
    addUser(2, "BALU", "BALU");
    addUser(3, "BHARAT", "BHARAT");
    auto w = openWindow();
    w->txtFind->setFocus();
    // After "b" alone BALU would be the first match; the second letter is needed to reach BHARAT.
    // The box shows capitals although small letters were typed.
    QTest::keyClicks(w->txtFind, "bh");
    EXPECT_EQ(w->txtFind->text(), "BH");
    EXPECT_EQ(shownName(*w), "BHARAT");
    // Two seconds later the next key starts a new search.
    Clock::advance(2000);
    // Had the search gone on, the box would now hold BHA and the selection would stay on BHARAT.
    QTest::keyClicks(w->txtFind, "a");
    EXPECT_EQ(w->txtFind->text(), "A");
    EXPECT_EQ(shownName(*w), "ANAND");
    // The arrow key moves the list's selection while the focus remains in the find box.
    QTest::keyClick(w->txtFind, Qt::Key_Down);
    EXPECT_EQ(shownName(*w), "BALU");
}

TEST_F(UsersTest, AnAltLetterNoButtonClaimsIsNotTypedIntoTheFindBox)
{
    addUser(1, "ANAND", "ANAND");
    addUser(2, "DEVA", "DEVA");
    auto w = openWindow();
    w->txtFind->setFocus();
    QTest::keyClicks(w->txtFind, "a");
    // DEVA is in the list so that a stray D has a user it could match. The text must stay A rather
    // than become AD, and the selection must not move.
    QTest::keyClick(w->txtFind, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(w->txtFind->text(), "A");
    EXPECT_EQ(shownName(*w), "ANAND");
}

TEST_F(UsersTest, EscapeClosesInViewAndCancelsWhileEditing)
{
    addUser(1, "ANAND", "ANAND");
    auto w = openWindow();
    w->form->cmdModify->click();
    // The first Escape goes to a detail box in edit mode and just cancels. The second, sent in
    // view mode, closes the window, so two presses are needed to leave from an edit.
    QTest::keyClick(w->txtFields[admin::UserName], Qt::Key_Escape);
    EXPECT_EQ(w->form->mode(), FormMode::View);
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w->txtFind, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// --- Opened from a pick list ---

TEST_F(UsersTest, AddThroughAPickListSavesHandsTheNameBackAndCloses)
{
    addUser(1, "ANAND", "ANAND");
    // The window is never shown, so the button handlers are called directly instead of being
    // clicked.
    frmUser w;
    w.m_blnView = w.m_blnAdd = true;
    // Two marks are set: one on the window and a global one with a similar name. The global is put
    // back to false after the save, so that it does not reach later tests.
    w.m_blnAddThroughHelp = true;
    g_blnAddThroughHelp = true;
    w.cmdAdd_Click();
    type(w, admin::UserName, "KIRAN");
    type(w, admin::UserLogin, "KIRAN");
    w.cmdSave_Click();
    g_blnAddThroughHelp = false;
    // The saved name travels back through this global, which SetUp() emptied, so the value can
    // only come from this save.
    EXPECT_EQ(g_strHelpSavedName, "KIRAN");
    // The dialog was not run with exec(), but accepting it still sets its result, and the caller
    // can tell a save from a cancel.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"User\" WHERE Name = 'KIRAN'").toInt(), 1);
}

}  // namespace
