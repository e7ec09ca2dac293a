/*
 * Finds the user's row by name, checks the typed password against it and then renews a stored
 * password that is not in the current hash form. Failed reads and refusals return early, so
 * nothing is written until the password has been proved.
 */
#include "admin/login.h"

#include "admin/password.h"
#include "admin/userstore.h"
#include "core/db.h"

namespace admin {

LoginResult checkLogin(const QSqlDatabase& db, const QString& userName, const QString& password)
{
    LoginResult out;
    const Fetched<std::optional<LoginRow>> found = findLoginRow(db, userName);
    if (!found.ok()) {
        out.status = LoginStatus::Failed;
        out.failure = found.failure;
        out.failure.procedure = QStringLiteral("cmdOK_Click");
        return out;
    }
    const std::optional<LoginRow>& row = found.value();
    if (!row) {
        out.status = LoginStatus::InvalidUser;
        return out;
    }
    if (!verifyPassword(row->password, password)) {
        out.status = LoginStatus::InvalidPassword;
        return out;
    }
    // The typed text is known to be right only from here on, which is what makes a new hash
    // possible. An empty hash is reported instead of stored, so the old password stays valid.
    if (needsNewHash(row->password.toString())) {
        const QString hashed = hashPassword(password);
        if (hashed.isEmpty()) {
            out.failure = numberedFailure(db::kErrGeneral, kPasswordNotHashed, QStringLiteral("cmdOK_Click"));
        } else if (Failure stored = setStoredPassword(db, row->code, hashed); stored.failed()) {
            stored.procedure = QStringLiteral("cmdOK_Click");
            out.failure = stored;
        }
    }
    out.status = LoginStatus::LoggedIn;
    out.userCode = QString::number(row->code);
    out.userName = row->userName;
    return out;
}

}  // namespace admin
