#pragma once
// Which stored rows use an entry of a master table. A master row that is still used is
// not deleted: its Code would otherwise go to the next new entry (codes are the largest
// plus 1), and every old reference would point at that entry. A table that refers to a
// master adds its line to the list in usage.cpp.
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

namespace masters {

struct Usage {
    QString master;      // the master table
    QString usingTable;  // the table whose rows refer to it
    QString column;      // the column holding the master's Code
    bool textColumn;     // the column holds the code as text (compared by its number)
    QString users;       // what the refusal names: "items", "sub-groups", ...
};

const QVector<Usage>& usages();

// What still uses the entry with that Code of `master` (each kind once, in list order);
// empty when nothing does. A database failure sets `error`.
QStringList usersOf(const QSqlDatabase& db, const QString& master, const QVariant& code, QString* error = nullptr);

// "Cannot delete - ", a carriage return, then "Used by <users>" and a carriage return
// for each.
QString cannotDeleteText(const QStringList& users);

}  // namespace masters
