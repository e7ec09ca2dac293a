#pragma once
// Which stored rows name a row of a master table by its Code. A master row that is still
// named is not deleted: its Code would otherwise go to the next new row (codes are the
// largest plus 1), and every old reference would point at that row. A table that starts
// to name a master adds its column to that master's list in usage.cpp, and every delete
// path respects it from then on.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>

namespace masters {

// A stored column that names a master row by its Code, and what the user is told uses it.
struct Reference {
    QString table;
    QString column;
    QString what;               // "items", "sale bills", ...
    bool numberAsText = false;  // a text column holding the code; compared by its numeric value
};

// Every column that names a row of `master` (letter case ignored); empty for a table
// that nothing names.
const QVector<Reference>& referencesTo(const QString& master);

// What uses a master row, or the failure to read it with the table that could not be read.
struct MasterUses {
    QStringList uses;  // each named once, in the list's order; empty when nothing uses it
    Failure failure;
    QString unreadTable;
};

// What uses the row of `master` with that Code.
MasterUses usesOf(const QSqlDatabase& db, const QString& master, qint64 code);

// The refusals of a delete. The lookup masters': "Cannot delete - ", a carriage return,
// then "Used by <use>" and a carriage return for each.
QString cannotDeleteText(const QStringList& uses);

// The party and item windows': "Cannot delete - ", a carriage return, then
// usedInText(subject, uses).
QString cannotDeleteText(const QString& subject, const QStringList& uses);

// "<subject> is used in <uses>", the uses joined by ", ".
QString usedInText(const QString& subject, const QStringList& uses);

}  // namespace masters
