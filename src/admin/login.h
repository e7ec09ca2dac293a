#pragma once
// Checking a typed user name and password against table User.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace admin {

enum class LoginStatus { LoggedIn, InvalidUser, InvalidPassword, Failed };

struct LoginResult {
    LoginStatus status = LoginStatus::Failed;
    QString userCode;  // the row's Code as text
    QString userName;  // the row's UserName as stored, not as typed
    // Failed: the read that failed. LoggedIn: a plain-text password that could not be
    // re-stored as its hash (the login stands). The window shows it ("cmdOK_Click").
    Failure failure;
};

// Looks the name up (without regard to letter case) and verifies the password. A
// password stored as plain text, or hashed with fewer iterations than new hashes get, is
// replaced by a new hash after a successful check; a failure of that write comes back in
// `failure` and does not refuse the login.
LoginResult checkLogin(const QSqlDatabase& db, const QString& userName, const QString& password);

}  // namespace admin
