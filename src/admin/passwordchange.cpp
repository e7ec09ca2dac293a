/*
 * Checks the typed texts, finds the user's row, verifies the present password and stores the hash
 * of the new one, then turns the outcome into the window's message. The first check that fails
 * decides the outcome, and the single write comes last, so an earlier return leaves the old
 * password in place.
 */
#include "admin/passwordchange.h"

#include "admin/password.h"
#include "admin/userstore.h"
#include "core/datafile/datafilewords.h"
#include "core/globals.h"

namespace admin {

PasswordChangeResult changePassword(const QSqlDatabase& db, const QString& userCode, const QString& present,
                                    const QString& newPassword, const QString& confirm)
{
    // The outcome starts as Failed, which is why the database and hashing errors below set only
    // the error text.
    PasswordChangeResult r;
    if (newPassword != confirm) {
        r.outcome = PasswordChange::Mismatch;
        return r;
    }
    // "1234" is refused and "12345" passes; spaces count as characters.
    if (newPassword.size() < 5) {
        r.outcome = PasswordChange::TooShort;
        return r;
    }
    const Fetched<std::optional<LoginRow>> found = findUserByCode(db, userCode);
    if (!found.ok()) {
        r.error = found.failure.description;
        return r;
    }
    const std::optional<LoginRow>& row = found.value();
    if (!row) {
        r.outcome = PasswordChange::NoUser;
        return r;
    }
    if (!verifyPassword(row->password, present)) {
        r.outcome = PasswordChange::WrongPassword;
        return r;
    }
    // An empty result must stop here, or an empty password would be stored.
    const QString hashed = hashPassword(newPassword);
    if (hashed.isEmpty()) {
        r.error = kPasswordNotHashed;
        return r;
    }
    if (const Failure stored = setStoredPassword(db, row->code, hashed); stored.failed()) {
        r.error = stored.description;
        return r;
    }
    r.outcome = PasswordChange::Changed;
    return r;
}

// Changed gives an empty text, so there is nothing to show. Only Failed uses the error text,
// reworded with the current data file's path in g_strDataFile.
QString passwordChangeMessage(const PasswordChangeResult& result)
{
    switch (result.outcome) {
    case PasswordChange::Changed: return QString();
    case PasswordChange::Mismatch: return QStringLiteral("New Password and Confirm do not match, Re-Enter");
    case PasswordChange::TooShort: return QStringLiteral("New Password should be atleast 5 letters long, Re-Enter");
    case PasswordChange::WrongPassword: return QStringLiteral("Invalid Password, try again!");
    case PasswordChange::NoUser: return QStringLiteral("The logged-in user is no longer in the list of users");
    case PasswordChange::Failed:
        // A data file moved, full or read-only reads as what happened and what to do.
        return QStringLiteral("The password could not be changed.\r")
            + datafile::inUserWords(plainFailure(result.error), g_strDataFile).description;
    }
    return QString();
}

}  // namespace admin
