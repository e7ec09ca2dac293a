#include "admin/users.h"

#include "admin/password.h"
#include "admin/userrightsstore.h"
#include "admin/userstore.h"
#include "core/db.h"
#include "core/editedrow.h"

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

UserDetail userDetailOf(const std::function<QVariant(const QString& column)>& values)
{
    UserDetail d;
    for (int f = 0; f < kUserTextFields; ++f) d.text[size_t(f)] = values(userColumn(f)).toString();
    d.tag = values(userColumn(UserTag)).toDouble() != 0;
    return d;
}

Fetched<Reasons> validateUser(const QSqlDatabase& db, const UserDetail& d)
{
    Reasons reasons;
    const QString& code = d.text[UserCode];
    const QString& name = d.text[UserName];
    const QString& login = d.text[UserLogin];
    // Only an empty box is blank: a box of spaces holds a value.
    if (code.isEmpty()) reasons.push_back({kNoField, QStringLiteral("Code cannot be blank")});
    if (name.isEmpty()) reasons.push_back({UserName, QStringLiteral("Name cannot be blank")});
    if (login.isEmpty()) reasons.push_back({UserLogin, QStringLiteral("User Name cannot be blank")});
    Failure failure;
    if (takeValue(userValueTaken(db, UserColumn::Name, name, code), &failure))
        reasons.push_back({UserName, QStringLiteral("This Name already exists")});
    if (takeValue(userValueTaken(db, UserColumn::UserName, login, code), &failure))
        reasons.push_back({UserLogin, QStringLiteral("This User Name already exists")});
    if (failure.failed()) return fetchFailed(failure, reasons);
    return reasons;
}

namespace {

SaveResult saveUserOnce(const QSqlDatabase& db, const UserDetail& d, const UserDetail& asRead, bool adding)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const Fetched<Reasons> checked = validateUser(db, d);
    if (!checked.ok()) return saveFailure(checked.failure.description);
    const Reasons& reasons = checked.value();
    if (!reasons.isEmpty()) {
        SaveResult refused;
        refused.reasons = reasons;
        return refused;
    }
    EditedRow row;
    for (int f = UserName; f < kUserTextFields; ++f)
        row.append({userColumn(f), d.text[size_t(f)], asRead.text[size_t(f)]});
    row.append({userColumn(UserTag), d.tag ? 1 : 0, asRead.tag ? 1 : 0});
    QVariant code = asRead.text[UserCode];
    if (adding) {
        // The code shown at Add is only a proposal: another user may have taken it since.
        const Fetched<qint64> next = nextUserCode(db);
        if (!next.ok()) return saveFailure(next.failure);
        code = next.value();
        const QString hashed = hashPassword(d.text[UserLogin]);
        if (hashed.isEmpty()) return saveFailure(kPasswordNotHashed);
        row.append({userColumn(UserCode), code, QVariant()});
        row.append({userColumn(UserPassword), hashed, QVariant()});
    }
    return writeEditedRow(db, tx, QStringLiteral("User"), row, adding, code);
}

}  // namespace

SaveResult saveUser(const QSqlDatabase& db, const UserDetail& d, const UserDetail& asRead, bool adding)
{
    return rerunWhileBusy([&] { return saveUserOnce(db, d, asRead, adding); });
}

namespace {

QString deleteUserOnce(const QSqlDatabase& db, const QString& code)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return tx.lastError().text();
    if (const Failure dropped = deleteRightsOfUser(db, code.toLongLong()); dropped.failed()) return dropped.description;
    const db::Result r = db::exec(db, QStringLiteral("DELETE FROM User WHERE Code = ?"), {code});
    if (!r) return r.error.text();
    if (r.query.numRowsAffected() != 1) return kRowChangedMeanwhile;
    if (!tx.commit()) return tx.lastError().text();
    return QString();
}

}  // namespace

QString deleteUser(const QSqlDatabase& db, const QString& code)
{
    return rerunWhileBusy([&] { return deleteUserOnce(db, code); });
}

}  // namespace admin
