#include "admin/userstore.h"

#include "core/db.h"

namespace admin {

namespace {

// The first row of a look-up of Code, UserName and UserPassWord.
Fetched<std::optional<LoginRow>> firstLoginRow(db::Result r)
{
    if (!r) return fetchFailed<std::optional<LoginRow>>(sqlFailure(r.error, QString()));
    if (!r.query.next()) return std::optional<LoginRow>();
    LoginRow row;
    row.code = r.query.value(0).toLongLong();
    row.userName = r.query.value(1).toString();
    row.password = r.query.value(2);
    return std::optional<LoginRow>(row);
}

}  // namespace

Fetched<std::optional<LoginRow>> findLoginRow(const QSqlDatabase& db, const QString& userName)
{
    return firstLoginRow(db::exec(db,
                                  QStringLiteral("SELECT Code, UserName, UserPassWord FROM \"User\" "
                                                 "WHERE UserName = ? ORDER BY rowid LIMIT 1"),
                                  {userName}));
}

Failure setStoredPassword(const QSqlDatabase& db, qint64 code, const QString& stored)
{
    db::Result r = db::exec(db, QStringLiteral("UPDATE \"User\" SET UserPassWord = ? WHERE Code = ?"),
                            {stored, code});
    return r ? Failure() : sqlFailure(r.error, QString());
}

Failure insertUser(const QSqlDatabase& db, qint64 code, const QString& name, const QString& userName,
                   const QString& storedPassword)
{
    db::Result r = db::exec(db,
                            QStringLiteral("INSERT INTO \"User\" (Code, Name, UserName, UserPassWord, Tag) "
                                           "VALUES (?, ?, ?, ?, 0)"),
                            {code, name, userName, storedPassword});
    return r ? Failure() : sqlFailure(r.error, QString());
}

Fetched<std::optional<LoginRow>> findUserByCode(const QSqlDatabase& db, const QString& code)
{
    bool number = false;
    const qint64 key = code.trimmed().toLongLong(&number);
    if (!number) return std::optional<LoginRow>();
    return firstLoginRow(
        db::exec(db, QStringLiteral("SELECT Code, UserName, UserPassWord FROM \"User\" WHERE Code = ?"), {key}));
}

Fetched<bool> userValueTaken(const QSqlDatabase& db, UserColumn column, const QString& value,
                             const QString& ownCode)
{
    const QString sql = column == UserColumn::Name
                            ? QStringLiteral("SELECT Code FROM \"User\" WHERE Name = ?")
                            : QStringLiteral("SELECT Code FROM \"User\" WHERE UserName = ?");
    db::Result r = db::exec(db, sql, {value});
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), false);
    const QString own = ownCode.trimmed();
    while (r.query.next())
        if (r.query.value(0).toString() != own) return true;
    return false;
}

Fetched<qint64> nextUserCode(const QSqlDatabase& db)
{
    return db::nextNumber(db, QStringLiteral("User"), QStringLiteral("Code"));
}

Fetched<QVector<UserListRow>> listUsers(const QSqlDatabase& db, const QString& table)
{
    QVector<UserListRow> out;
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, Name FROM %1 WHERE Val(Code) > 0 ORDER BY Name")
                                    .arg(db::quoteName(table)));
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), out);
    while (r.query.next()) out.push_back({r.query.value(0).toString(), r.query.value(1).toString()});
    return out;
}

}  // namespace admin
