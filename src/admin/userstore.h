#pragma once
// Table User: the login's look-up, the first user of a new data file, and the checks
// and lists of the users, password and rights windows. (The users window itself reads
// and writes whole rows through its data source.)
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace admin {

struct LoginRow {
    qint64 code = 0;
    QString userName;    // as stored
    QVariant password;   // UserPassWord; null when the row holds none
};

// The first row whose UserName equals the name (the column ignores letter case).
// Empty when there is none; a failed look-up carries the database's words.
Fetched<std::optional<LoginRow>> findLoginRow(const QSqlDatabase& db, const QString& userName);

Failure setStoredPassword(const QSqlDatabase& db, qint64 code, const QString& stored);

// Adds a user with the given code; the password is stored as given (a hash).
Failure insertUser(const QSqlDatabase& db, qint64 code, const QString& name, const QString& userName,
                   const QString& storedPassword);

// The row with that code (a number; "" or text finds none).
Fetched<std::optional<LoginRow>> findUserByCode(const QSqlDatabase& db, const QString& code);

enum class UserColumn { Name, UserName };

// True when a row other than the one with `ownCode` holds the value in the column
// (without regard to letter case).
Fetched<bool> userValueTaken(const QSqlDatabase& db, UserColumn column, const QString& value,
                             const QString& ownCode);

// The largest code of the whole table plus 1 (1 for an empty table); rows hidden from
// the lists count too. Taken inside the saving transaction.
Fetched<qint64> nextUserCode(const QSqlDatabase& db);

struct UserListRow {
    QString code;
    QString name;
};

// The listed users of `table` (a code constant): code above 0, by name.
Fetched<QVector<UserListRow>> listUsers(const QSqlDatabase& db, const QString& table);

}  // namespace admin
