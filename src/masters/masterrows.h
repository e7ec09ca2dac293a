#pragma once
// What the master stores share: whether a value is taken by another row, and whether
// stored rows still name a master row. A row that any stored row names is not deleted:
// codes are the largest plus 1, so the next new row could take its code and inherit
// those rows.
#include "core/db.h"

#include <QSqlDatabase>
#include <QVariantList>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>

namespace masters {

// True when rows of the table hold the value in the column (compared as the column
// compares) and none of them is the row being saved (`ownCode`, compared as a number;
// empty for a new row). `scope` narrows the rows (written by code, values in
// `scopeBinds`). A failure leaves `error` set and answers false.
bool heldByAnotherRow(const QSqlDatabase& db, const QString& table, const QString& column, const QVariant& value,
                      const QString& ownCode, const QString& scope = QString(), const QVariantList& scopeBinds = {},
                      QSqlError* error = nullptr);

// Inserts a new row (`adding`) or updates the row whose Code is `code`, with the
// columns (quoted names from code) set to the values in order.
db::Result writeMasterRow(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                          QVariantList values, bool adding, const QVariant& code);

// A stored column that names a master row by its Code, and what the user is told uses it.
struct Reference {
    QString table;
    QString column;
    QString what;
    bool numberAsText = false;  // a text column holding the code; compared by its numeric value
};

// What uses the code ("sale bills", ...), each named once, in the list's order; empty
// when nothing does. A failure leaves `error` set.
QStringList usesOf(const QSqlDatabase& db, const QVector<Reference>& references, qint64 code,
                   QSqlError* error = nullptr);

// "Cannot delete - ", a carriage return, then "<subject> is used in <uses>".
QString cannotDeleteText(const QString& subject, const QStringList& uses);

// What a delete hands back to its window.
struct DeleteResult {
    bool ok = false;
    QString refusal;  // stored rows use the row; nothing was deleted
    QString error;    // the database refused; nothing was deleted
};

}  // namespace masters
