#pragma once
// The users window's rules: its fields, the checks before a save, and the save and
// delete of one user.
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

namespace admin {

// The window's fields by number; 0 to 10 are text boxes, 11 the Tag box, 12 the
// password (never shown).
enum UserField {
    UserCode = 0,
    UserName = 1,
    UserLogin = 2,  // column UserName
    UserAdd1 = 3,
    UserAdd4 = 6,
    UserPin = 7,
    UserPhone = 8,
    UserFax = 9,
    UserEMail = 10,
    UserTag = 11,
    UserPassword = 12,
};
inline constexpr int kUserTextFields = 11;
// The reason that no field can fix (the code is never typed).
inline constexpr int kNoField = -1;

// The column of a field, and the input limit of a text field.
QString userColumn(int field);
int userFieldLimit(int field);

struct UserDetail {
    std::array<QString, kUserTextFields> text;  // by field number 0 to 10
    bool tag = false;
};

// A user's row as read (`values` by column name); an empty detail for no row.
UserDetail userDetailOf(const std::function<QVariant(const QString& column)>& values);

// The checks of a save, in order, each with its field: blank code, name, user name;
// a name or user name another user holds. A failed look-up is handed back with them.
Fetched<Reasons> validateUser(const QSqlDatabase& db, const UserDetail& d);

// Writes a new user or changes the user read as `asRead`, in one transaction: the
// checks, then for a new user the next code and, as the first password, the hash of the
// user name as typed. A change writes only what differs from `asRead`, and only while
// the stored user still holds what was read there. Nothing is written when the checks
// refuse or the database fails.
SaveResult saveUser(const QSqlDatabase& db, const UserDetail& d, const UserDetail& asRead, bool adding);

// Deletes the user with that code together with that user's rights, so a later user
// given the same code inherits none. "" on success, else the failure (a user no longer
// stored is one).
QString deleteUser(const QSqlDatabase& db, const QString& code);

}  // namespace admin
