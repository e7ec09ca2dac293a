/*
 * Drives the login through the real frmLogin window and by direct calls of admin::checkLogin on
 * the test database. Tests store a User row, log in, and then look at the status or the window,
 * the user globals, the recorded messages and the password left in the row. That last look matters
 * because a successful login may itself write to the row: plain text and hashes of fewer
 * iterations are replaced by a new hash, while a refused login must leave the row alone.
 */
#include "admin/login.h"
#include "admin/password.h"
#include "admin/ui/loginwindow.h"
#include "core/globals.h"
#include "iterations.h"
#include "support/fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class LoginTest : public DbTest {
protected:
    void SetUp() override
    {
        // The globals outlive a test, so a login in one test would otherwise leave its user code
        // behind and break the check for an empty code after a refusal.
        DbTest::SetUp();
        g_strUserCode.clear();
        g_strUserName.clear();
    }
    // The password is a QVariant so that a test can store plain text, a hash or a null. The user
    // name fills both Name and UserName.
    void addUser(int code, const QString& userName, const QVariant& password)
    {
        sql("INSERT INTO \"User\" (Code, Name, UserName, UserPassWord) VALUES (?, ?, ?, ?)",
            {code, userName, userName, password});
    }
    QVariant storedPassword(int code) { return value("SELECT UserPassWord FROM \"User\" WHERE Code = ?", {code}); }

    // Types into the real window and presses OK; the window stays shown unless it accepted.
    void attempt(frmLogin& w, const QString& name, const QString& password)
    {
        // Key clicks add to the text already in a box, so both boxes are emptied first. The text
        // is then typed key by key, as a user would, so that it passes through the boxes' handling
        // of keys.
        w.txtUserName->clear();
        w.txtPassword->clear();
        QTest::keyClicks(w.txtUserName, name);
        QTest::keyClicks(w.txtPassword, password);
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    }
};

// One attempt against the single stored user ADMIN with password pa55. focusOnPassword says which
// of the two boxes must be left focused and selected.
struct RefusalCase {
    const char* name;
    const char* user;
    const char* password;
    const char* message;
    bool focusOnPassword;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure instead
// of the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class LoginRefusalTest : public LoginTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LoginRefusalTest, WindowStaysOpenWithTheFailingBoxSelected)
{
    const RefusalCase& c = GetParam();
    addUser(1, "ADMIN", hashPassword("pa55"));
    frmLogin w;
    w.show();
    attempt(w, c.user, c.password);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), c.message);
    EXPECT_EQ(messages.requests().last().title, "Login");
    EXPECT_FALSE(w.OK);
    EXPECT_TRUE(w.isVisible());
    QLineEdit* failing = c.focusOnPassword ? w.txtPassword : w.txtUserName;
    EXPECT_EQ(w.focusWidget(), failing);
    // The whole text is selected, so the next key typed replaces it. In the EmptyName case both
    // sides are empty and the focus check alone tells the boxes apart.
    EXPECT_EQ(failing->selectedText(), failing->text());
    EXPECT_TRUE(g_strUserCode.isEmpty());
    EXPECT_TRUE(isPasswordHash(storedPassword(1).toString()));
}

// UnknownName comes with the right password, so only the name can be refused. PasswordInOtherCase
// types the name in lower case and is still refused for the password: case is ignored in names but
// counts in passwords.
INSTANTIATE_TEST_SUITE_P(
    Typed, LoginRefusalTest,
    ::testing::Values(RefusalCase{"UnknownName", "nobody", "pa55", "Invalid User, try again!", false},
                      RefusalCase{"EmptyName", "", "", "Invalid User, try again!", false},
                      RefusalCase{"WrongPassword", "ADMIN", "pa56", "Invalid Password, try again!", true},
                      RefusalCase{"PasswordInOtherCase", "admin", "PA55", "Invalid Password, try again!", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginTest, NameTypedInOtherCaseLogsInAsStored)
{
    addUser(7, "RAVI", hashPassword("pa55"));
    frmLogin w;
    w.show();
    attempt(w, "ravi", "pa55");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(w.OK);
    EXPECT_FALSE(w.isVisible());
    // The globals take the name as stored, not the "ravi" that was typed, and the numeric code 7
    // as text.
    EXPECT_EQ(g_strUserName, "RAVI");
    EXPECT_EQ(g_strUserCode, "7");
}

TEST_F(LoginTest, PlainTextPasswordLogsInOnceAndIsStoredHashedAfter)
{
    addUser(1, "ADMIN", QString("Old'Pass"));
    const admin::LoginResult first = admin::checkLogin(db, "ADMIN", "Old'Pass");
    ASSERT_EQ(first.status, admin::LoginStatus::LoggedIn);
    const QString stored = storedPassword(1).toString();
    EXPECT_TRUE(isPasswordHash(stored));
    EXPECT_TRUE(verifyPassword(stored, "Old'Pass"));
    // The row holds a hash by now, so these two logins are checked against it and no longer
    // against plain text. Case still counts in the password after the change.
    EXPECT_EQ(admin::checkLogin(db, "admin", "Old'Pass").status, admin::LoginStatus::LoggedIn);
    EXPECT_EQ(admin::checkLogin(db, "admin", "old'pass").status, admin::LoginStatus::InvalidPassword);
}

TEST_F(LoginTest, HashOfAHundredThousandIterationsLogsInAndIsStoredAgainAtSixHundredThousand)
{
    IterationsOfNewHashes program(kPasswordIterations);
    QString weak;
    {
        // The inner guard lowers the count for this one hash only. Its destructor puts 600,000
        // back before checkLogin runs; with 100,000 still in force the stored hash would count as
        // current and would not be replaced.
        IterationsOfNewHashes earlier(100'000);
        weak = hashPassword("pa55");
    }
    ASSERT_TRUE(weak.startsWith("$pbkdf2-sha256$100000$"));
    addUser(1, "ADMIN", weak);

    EXPECT_EQ(admin::checkLogin(db, "ADMIN", "pa55").status, admin::LoginStatus::LoggedIn);
    const QString stored = storedPassword(1).toString();
    EXPECT_TRUE(stored.startsWith("$pbkdf2-sha256$600000$")) << stored.toStdString();
    EXPECT_TRUE(verifyPassword(stored, "pa55"));
    // At the current count it is kept as it is.
    EXPECT_EQ(admin::checkLogin(db, "ADMIN", "pa55").status, admin::LoginStatus::LoggedIn);
    // Each hash gets a new salt, so equal text proves that the row was not hashed again, which an
    // equal iteration count alone would not show.
    EXPECT_EQ(storedPassword(1).toString(), stored);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(LoginTest, PasswordThatCannotBeHashedAgainIsReportedKeptAndStillLogsIn)
{
    addUser(1, "ADMIN", QString("Old'Pass"));
    // With a count of 0 hashPassword returns empty text. Checking the plain password needs no new
    // hash, so the login succeeds and the failure travels beside the LoggedIn status. The old text
    // has to stay in the row, as storing the empty result would lose the user's password.
    IterationsOfNewHashes failing(0);
    const admin::LoginResult r = admin::checkLogin(db, "ADMIN", "Old'Pass");
    EXPECT_EQ(r.status, admin::LoginStatus::LoggedIn);
    EXPECT_TRUE(failureText(r.failure).contains("The password could not be hashed.")) << failureText(r.failure).toStdString();
    EXPECT_TRUE(messages.texts().isEmpty());  // the login window shows it
    EXPECT_EQ(storedPassword(1).toString(), "Old'Pass");
}

TEST_F(LoginTest, RefusedPlainTextPasswordIsNotRewritten)
{
    addUser(1, "ADMIN", QString("abc"));
    // Storing a new hash must wait for a match. Hashing the typed "ABC" on a refusal would turn
    // the wrong password into the valid one.
    EXPECT_EQ(admin::checkLogin(db, "ADMIN", "ABC").status, admin::LoginStatus::InvalidPassword);
    EXPECT_EQ(storedPassword(1).toString(), "abc");
}

TEST_F(LoginTest, StoredNullRefusesEvenTheEmptyPassword)
{
    // A variant of string type without a value is bound as SQL NULL. Turned into text it would
    // equal the empty password typed here, so the null has to be told apart before any comparison.
    addUser(1, "ADMIN", QVariant(QMetaType(QMetaType::QString)));
    EXPECT_EQ(admin::checkLogin(db, "ADMIN", "").status, admin::LoginStatus::InvalidPassword);
}

TEST_F(LoginTest, NameWithApostropheIsLookedUpLikeAnyOther)
{
    // Pasted into the SQL text, the apostrophe would end the string literal early. The name is
    // typed in lower case as well, and the result carries the stored spelling.
    addUser(2, "D'SOUZA", hashPassword("x"));
    const admin::LoginResult r = admin::checkLogin(db, "d'souza", "x");
    EXPECT_EQ(r.status, admin::LoginStatus::LoggedIn);
    EXPECT_EQ(r.userName, "D'SOUZA");
}

// A first password is the user name, so the password box takes as much as the name box.
TEST_F(LoginTest, BoxesTakeFiftyCharactersWithoutSpaces)
{
    frmLogin w;
    w.show();
    // These are 63 characters with one space. The space is dropped without using up room, so the
    // 50 that fit are "ab" and 48 of the x's; a counted space would leave only 47.
    QTest::keyClicks(w.txtUserName, QString("a b") + QString(60, 'x'));
    QTest::keyClicks(w.txtPassword, QString("p q") + QString(60, 'y'));
    EXPECT_EQ(w.txtUserName->text(), "ab" + QString(48, 'x'));
    EXPECT_EQ(w.txtPassword->text(), "pq" + QString(48, 'y'));
    EXPECT_EQ(w.txtPassword->echoMode(), QLineEdit::Password);
}

TEST_F(LoginTest, EnterLogsInAndEscapeCancels)
{
    addUser(1, "ADMIN", hashPassword("pa55"));
    {
        frmLogin w;
        w.show();
        QTest::keyClicks(w.txtUserName, "admin");
        QTest::keyClicks(w.txtPassword, "pa55");
        QTest::keyClick(w.txtPassword, Qt::Key_Return);
        EXPECT_TRUE(w.OK);
    }
    {
        // A second window is needed because OK is already true in the first one.
        frmLogin w;
        w.show();
        QTest::keyClick(w.txtUserName, Qt::Key_Escape);
        EXPECT_FALSE(w.OK);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    EXPECT_EQ(messages.count(), 0);
}

}  // namespace
