#pragma once
// The users window's rules: its fields, the checks before a save, and the save and
// delete of one user through the window's detail data source.
#include "admin/saveresult.h"

#include <QSqlDatabase>
#include <QString>
#include <array>

class RowSet;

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

// The detail source's current row.
UserDetail userDetailOf(const RowSet& detail);

// The checks of a save, in order, each with its field: blank code, name, user name;
// a name or user name another user holds. A failed look-up sets `error`.
Reasons validateUser(const QSqlDatabase& db, const UserDetail& d, QSqlError* error);

// Writes the detail source's new row (adding: it is in AddNew) or current row in one
// transaction: the checks, then for a new user the next code and, as the first
// password, the hash of the user name as typed. Nothing is written when the checks
// refuse or the database fails.
SaveResult saveUser(const QSqlDatabase& db, RowSet& detail, const UserDetail& d, bool adding);

// Deletes the detail source's current user together with that user's rights, so a
// later user given the same code inherits none. "" on success, else the failure.
QString deleteUser(const QSqlDatabase& db, RowSet& detail);

}  // namespace admin
