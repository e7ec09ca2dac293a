#include "admin/users.h"

#include "admin/password.h"
#include "admin/userrightsstore.h"
#include "admin/userstore.h"
#include "core/db.h"
#include "core/rowset.h"

namespace admin {

namespace {

const std::array<const char*, kUserTextFields> kColumns = {"Code", "Name",  "UserName", "Add1", "Add2", "Add3",
                                                           "Add4", "Pin",   "Phone",    "Fax",  "EMail"};
const std::array<int, kUserTextFields> kLimits = {10, 50, 50, 50, 50, 50, 50, 6, 20, 20, 30};

}  // namespace

QString userColumn(int field)
{
    if (field >= 0 && field < kUserTextFields) return QLatin1String(kColumns[size_t(field)]);
    if (field == UserTag) return QStringLiteral("Tag");
    if (field == UserPassword) return QStringLiteral("UserPassWord");
    return QString();
}

int userFieldLimit(int field) { return field >= 0 && field < kUserTextFields ? kLimits[size_t(field)] : 0; }

UserDetail userDetailOf(const RowSet& detail)
{
    UserDetail d;
    if (!detail.hasCurrentRow()) return d;
    for (int f = 0; f < kUserTextFields; ++f) d.text[size_t(f)] = detail.value(userColumn(f)).toString();
    d.tag = detail.value(userColumn(UserTag)).toDouble() != 0;
    return d;
}

Reasons validateUser(const QSqlDatabase& db, const UserDetail& d, QSqlError* error)
{
    Reasons reasons;
    const QString& code = d.text[UserCode];
    const QString& name = d.text[UserName];
    const QString& login = d.text[UserLogin];
    // Only an empty box is blank: a box of spaces holds a value.
    if (code.isEmpty()) reasons.push_back({kNoField, QStringLiteral("Code cannot be blank")});
    if (name.isEmpty()) reasons.push_back({UserName, QStringLiteral("Name cannot be blank")});
    if (login.isEmpty()) reasons.push_back({UserLogin, QStringLiteral("User Name cannot be blank")});
    if (userValueTaken(db, UserColumn::Name, name, code, error))
        reasons.push_back({UserName, QStringLiteral("This Name already exists")});
    if (userValueTaken(db, UserColumn::UserName, login, code, error))
        reasons.push_back({UserLogin, QStringLiteral("This User Name already exists")});
    return reasons;
}

SaveResult saveUser(const QSqlDatabase& db, RowSet& detail, const UserDetail& d, bool adding)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    QSqlError error;
    const Reasons reasons = validateUser(db, d, &error);
    if (error.isValid()) return saveFailure(error.text());
    if (!reasons.isEmpty()) {
        SaveResult refused;
        refused.reasons = reasons;
        return refused;
    }
    const auto set = [&detail](int field, const QVariant& v) { return detail.setValue(userColumn(field), v); };
    bool ok = true;
    QString code = d.text[UserCode];
    if (adding) {
        // The code shown at Add is only a proposal: another user may have taken it since.
        code = QString::number(nextUserCode(db));
        const QString hashed = hashPassword(d.text[UserLogin]);
        if (hashed.isEmpty()) return saveFailure(kPasswordNotHashed);
        ok = set(UserCode, code.toLongLong()) && set(UserPassword, hashed);
    }
    for (int f = UserName; ok && f < kUserTextFields; ++f) ok = set(f, d.text[size_t(f)]);
    ok = ok && set(UserTag, d.tag ? 1 : 0);
    if (!ok || !detail.Update()) return saveFailure(detail.lastError().text());
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    SaveResult saved;
    saved.ok = true;
    saved.code = code;
    return saved;
}

QString deleteUser(const QSqlDatabase& db, RowSet& detail)
{
    if (!detail.hasCurrentRow()) return QString();
    db::Transaction tx(db);
    if (!tx.isActive()) return tx.lastError().text();
    QSqlError error;
    if (!deleteRightsOfUser(db, detail.value(userColumn(UserCode)).toLongLong(), &error)) return error.text();
    if (!detail.Delete()) return detail.lastError().text();
    if (!tx.commit()) return tx.lastError().text();
    return QString();
}

}  // namespace admin
