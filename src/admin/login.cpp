#include "admin/login.h"

#include "admin/password.h"
#include "admin/userstore.h"
#include "core/db.h"

namespace admin {

LoginResult checkLogin(const QSqlDatabase& db, const QString& userName, const QString& password)
{
    LoginResult out;
    QSqlError error;
    const std::optional<LoginRow> row = findLoginRow(db, userName, &error);
    if (!row) {
        out.status = error.isValid() ? LoginStatus::Failed : LoginStatus::InvalidUser;
        if (error.isValid()) out.failure = sqlFailure(error, QStringLiteral("cmdOK_Click"));
        return out;
    }
    if (!verifyPassword(row->password, password)) {
        out.status = LoginStatus::InvalidPassword;
        return out;
    }
    if (needsNewHash(row->password.toString())) {
        const QString hashed = hashPassword(password);
        if (hashed.isEmpty() || !setStoredPassword(db, row->code, hashed, &error))
            out.failure = error.isValid() ? sqlFailure(error, QStringLiteral("cmdOK_Click"))
                                          : numberedFailure(db::kErrGeneral, kPasswordNotHashed,
                                                            QStringLiteral("cmdOK_Click"));
    }
    out.status = LoginStatus::LoggedIn;
    out.userCode = QString::number(row->code);
    out.userName = row->userName;
    return out;
}

}  // namespace admin
