#pragma once
// Rows of table User that the login and the first user of a new data file need.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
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

}  // namespace admin
