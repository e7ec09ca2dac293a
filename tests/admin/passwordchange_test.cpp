/*
 * Tests admin::changePassword and the frmPassword window on one stored user, code 1 with the hash
 * of OLDPASS. The function takes the user's code, the present password, the new one and its
 * confirmation; passwordChangeMessage turns its result into the text for the user. A refused or
 * failed change must leave the stored password exactly as it was, so tests read the row before and
 * after.
 */
#include "admin/password.h"
#include "admin/passwordchange.h"
#include "admin/ui/passwordwindow.h"
#include "admintest.h"
#include "iterations.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class PasswordChangeTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        sql("INSERT INTO \"User\" (Code, Name, UserName, UserPassWord) VALUES (1, 'ADMIN', 'ADMIN', ?)",
            {hashPassword("OLDPASS")});
        // The globals stand as they would after this user had logged in.
        g_strUserCode = "1";
        g_strUserName = "ADMIN";
    }
    // Reads the row anew on each call, so a value taken before a change can be compared with one
    // taken after it.
    QString stored() { return value("SELECT UserPassWord FROM \"User\" WHERE Code = 1").toString(); }
};

// The three typed passwords of one attempt, with the outcome and message expected for them. An
// empty message goes with a successful change.
struct ChangeCase {
    const char* name;
    const char* present;
    const char* newPassword;
    const char* confirm;
    admin::PasswordChange outcome;
    const char* message;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class PasswordChangeCaseTest : public PasswordChangeTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PasswordChangeCaseTest, ChecksRunInOrder)
{
    const ChangeCase& c = GetParam();
    const QString before = stored();
    const admin::PasswordChangeResult r = admin::changePassword(db, "1", c.present, c.newPassword, c.confirm);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(admin::passwordChangeMessage(r), QString::fromUtf8(c.message));
    if (c.outcome == admin::PasswordChange::Changed) {
        EXPECT_TRUE(isPasswordHash(stored()));
        EXPECT_TRUE(verifyPassword(stored(), c.newPassword));
    } else {
        // Even hashing the same password again would give other text because of the new salt, so
        // equality shows that nothing was written.
        EXPECT_EQ(stored(), before);
    }
}

// "abcd" and "abce" are both too short and different, so that case breaks two rules at once and
// shows that the mismatch is reported first. Four letters are refused and five accepted, which
// fixes the limit between them.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordChangeCaseTest,
    ::testing::Values(
        ChangeCase{"FourLettersAreTooShort", "OLDPASS", "abcd", "abcd", admin::PasswordChange::TooShort,
                   "New Password should be atleast 5 letters long, Re-Enter"},
        ChangeCase{"MismatchIsToldBeforeLength", "OLDPASS", "abcd", "abce", admin::PasswordChange::Mismatch,
                   "New Password and Confirm do not match, Re-Enter"},
        ChangeCase{"ConfirmDifferingInCaseOnly", "OLDPASS", "secret", "SECRET", admin::PasswordChange::Mismatch,
                   "New Password and Confirm do not match, Re-Enter"},
        ChangeCase{"WrongPresentPassword", "oldpass", "secret", "secret", admin::PasswordChange::WrongPassword,
                   "Invalid Password, try again!"},
        ChangeCase{"FiveLettersAreEnough", "OLDPASS", "abcde", "abcde", admin::PasswordChange::Changed, ""},
        ChangeCase{"NewMayEqualThePresent", "OLDPASS", "OLDPASS", "OLDPASS", admin::PasswordChange::Changed, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasswordChangeTest, RowIsFoundByTheUsersCodeEvenAfterTheLoginNameChanged)
{
    // The login name in g_strUserName is still ADMIN and no longer matches a row. Only a lookup by
    // code finds the user.
    sql("UPDATE \"User\" SET UserName = 'BOSS' WHERE Code = 1");
    const admin::PasswordChangeResult r = admin::changePassword(db, g_strUserCode, "OLDPASS", "newpass", "newpass");
    EXPECT_EQ(r.outcome, admin::PasswordChange::Changed);
    EXPECT_TRUE(verifyPassword(stored(), "newpass"));
}

TEST_F(PasswordChangeTest, PlainPasswordOfAnOlderFileIsReplacedByAHash)
{
    sql("UPDATE \"User\" SET UserPassWord = 'plain1' WHERE Code = 1");
    EXPECT_EQ(admin::changePassword(db, "1", "plain1", "better1", "better1").outcome, admin::PasswordChange::Changed);
    EXPECT_TRUE(isPasswordHash(stored()));
}

TEST_F(PasswordChangeTest, MissingRowAndDatabaseFailureAreReported)
{
    // No row has code 7. This has its own outcome, NoUser, apart from a database error.
    const admin::PasswordChangeResult gone = admin::changePassword(db, "7", "OLDPASS", "newpass", "newpass");
    EXPECT_EQ(gone.outcome, admin::PasswordChange::NoUser);
    EXPECT_FALSE(admin::passwordChangeMessage(gone).isEmpty());
    // Without its table the query itself fails, which gives Failed. This comes last because the
    // row cannot be read under the old name any more.
    sql("ALTER TABLE \"User\" RENAME TO UserGone");
    const admin::PasswordChangeResult failed = admin::changePassword(db, "1", "OLDPASS", "newpass", "newpass");
    EXPECT_EQ(failed.outcome, admin::PasswordChange::Failed);
    EXPECT_TRUE(admin::passwordChangeMessage(failed).startsWith("The password could not be changed."));
}

TEST_F(PasswordChangeTest, WindowEmptiesItsBoxesAfterARefusalAndClosesAfterAChange)
{
    frmPassword w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Change Password");
    QTest::keyClicks(w.txtPassword, "OLD PASS");  // the space is dropped
    EXPECT_EQ(w.txtPassword->text(), "OLDPASS");
    QTest::keyClicks(w.txtNewPassword, "wrongish");
    QTest::keyClicks(w.txtConfirm, "wrongish");
    // setText replaces the right password with a wrong one. The new password and its confirmation
    // match and are long enough, so only the present password can be refused.
    w.txtPassword->setText("NOTIT");
    w.cmdOK->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.requests().last().title, "Login");
    EXPECT_TRUE(w.txtPassword->text().isEmpty());
    EXPECT_TRUE(w.txtNewPassword->text().isEmpty());
    EXPECT_TRUE(w.txtConfirm->text().isEmpty());
    EXPECT_EQ(w.focusWidget(), w.txtPassword);

    // The same window is used again. Typing straight into the boxes works only because the refusal
    // emptied all three.
    QTest::keyClicks(w.txtPassword, "OLDPASS");
    QTest::keyClicks(w.txtNewPassword, "Fresh1");
    QTest::keyClicks(w.txtConfirm, "Fresh1");
    // Return in the last box does the same as a click on OK.
    QTest::keyClick(w.txtConfirm, Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(verifyPassword(stored(), "Fresh1"));
}

TEST_F(PasswordChangeTest, NewPasswordThatCannotBeHashedFailsAndKeepsTheOldOne)
{
    const QString before = stored();
    // Set only after the fixture has hashed OLDPASS, which needs a working count. Verifying
    // OLDPASS still succeeds because its hash holds its own count, so the change gets as far as
    // hashing the new password and fails there.
    IterationsOfNewHashes failing(0);
    const admin::PasswordChangeResult r = admin::changePassword(db, "1", "OLDPASS", "secret", "secret");
    EXPECT_EQ(r.outcome, admin::PasswordChange::Failed);
    // The general sentence and the cause are joined by a carriage return.
    EXPECT_EQ(admin::passwordChangeMessage(r), "The password could not be changed.\rThe password could not be hashed.");
    EXPECT_EQ(stored(), before);
}

}  // namespace
