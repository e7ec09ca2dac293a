#include "admin/userstore.h"

#include "core/db.h"

namespace admin {

std::optional<LoginRow> findLoginRow(const QSqlDatabase& db, const QString& userName, QSqlError* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, UserName, UserPassWord FROM \"User\" "
                                           "WHERE UserName = ? ORDER BY rowid LIMIT 1"),
                            {userName});
    if (!r) {
        if (error) *error = r.error;
        return std::nullopt;
    }
    if (!r.query.next()) return std::nullopt;
    LoginRow row;
    row.code = r.query.value(0).toLongLong();
    row.userName = r.query.value(1).toString();
    row.password = r.query.value(2);
    return row;
}

bool setStoredPassword(const QSqlDatabase& db, qint64 code, const QString& stored, QSqlError* error)
{
    db::Result r = db::exec(db, QStringLiteral("UPDATE \"User\" SET UserPassWord = ? WHERE Code = ?"),
                            {stored, code});
    if (!r && error) *error = r.error;
    return r.ok;
}

bool insertUser(const QSqlDatabase& db, qint64 code, const QString& name, const QString& userName,
                const QString& storedPassword, QSqlError* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("INSERT INTO \"User\" (Code, Name, UserName, UserPassWord, Tag) "
                                           "VALUES (?, ?, ?, ?, 0)"),
                            {code, name, userName, storedPassword});
    if (!r && error) *error = r.error;
    return r.ok;
}

}  // namespace admin
