#pragma once
// The logged-in user replacing their own password.
#include <QSqlDatabase>
#include <QString>

namespace admin {

enum class PasswordChange {
    Changed,
    Mismatch,       // "New Password and Confirm do not match, Re-Enter"
    TooShort,       // "New Password should be atleast 5 letters long, Re-Enter"
    WrongPassword,  // "Invalid Password, try again!" (titled "Login")
    NoUser,         // the user's row is gone
    Failed,         // the database refused; `error` says why
};

struct PasswordChangeResult {
    PasswordChange outcome = PasswordChange::Failed;
    QString error;
};

// The checks in order (confirmation first, letter case counting; then at least 5
// characters), then the user's row found by its code and the present password
// verified; the new password is stored hashed.
PasswordChangeResult changePassword(const QSqlDatabase& db, const QString& userCode, const QString& present,
                                    const QString& newPassword, const QString& confirm);

// The message the window shows for an outcome other than Changed.
QString passwordChangeMessage(const PasswordChangeResult& result);

}  // namespace admin
