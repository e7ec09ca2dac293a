#pragma once
// Table User: the login's look-up, the first user of a new data file, and the checks
// and lists of the users, password and rights windows. (The users window itself reads
// and writes whole rows through its data source.)
#include <QSqlDatabase>
#include <QSqlError>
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
// Empty when there is none; `error` is set when the look-up failed.
std::optional<LoginRow> findLoginRow(const QSqlDatabase& db, const QString& userName, QSqlError* error);

bool setStoredPassword(const QSqlDatabase& db, qint64 code, const QString& stored, QSqlError* error);

// Adds a user with the given code; the password is stored as given (a hash).
bool insertUser(const QSqlDatabase& db, qint64 code, const QString& name, const QString& userName,
                const QString& storedPassword, QSqlError* error);

// The row with that code (a number; "" or text finds none).
std::optional<LoginRow> findUserByCode(const QSqlDatabase& db, const QString& code, QSqlError* error);

enum class UserColumn { Name, UserName };

// True when a row other than the one with `ownCode` holds the value in the column
// (without regard to letter case).
bool userValueTaken(const QSqlDatabase& db, UserColumn column, const QString& value, const QString& ownCode,
                    QSqlError* error);

// The largest code of the whole table plus 1 (1 for an empty table); rows hidden from
// the lists count too. Taken inside the saving transaction.
qint64 nextUserCode(const QSqlDatabase& db);

struct UserListRow {
    QString code;
    QString name;
};

// The listed users of `table` (a code constant): code above 0, by name.
QVector<UserListRow> listUsers(const QSqlDatabase& db, const QString& table, QSqlError* error);

}  // namespace admin
