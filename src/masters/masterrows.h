#pragma once
// What the master stores share: whether a value is taken by another row, writing one
// row, whether stored rows still name a master row (such a row is not deleted: codes
// are the largest plus 1, so the next new row could take its code and inherit those
// rows), the save of a row set's pending row in one transaction, and the guarded
// deletion of its current row.
#include "admin/saveresult.h"
#include "core/db.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <functional>

class RowSet;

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



// True when a row of `table` with the same session and company holds `text` in
// `column` (letter case ignored) and is not the row being saved: `ownCode` is that
// row's Code, or invalid for a new row (then any holder counts). A database failure
// sets `error`.
bool textTaken(const QSqlDatabase& db, const QString& table, const QString& column, const QString& text,
               const QString& sessionCode, const QString& companyCode, const QVariant& ownCode,
               QString* error = nullptr);

// Writes the pending row of `rows` (added or edited) as one transaction: `check` gives
// the reasons that refuse it (nothing is written then); a new row takes its Code from
// `takeCode` inside the transaction, so two windows adding at once cannot store one
// code. The result's code is the row's Code.
SaveResult commitPendingRow(const QSqlDatabase& db, RowSet& rows, bool adding,
                            const std::function<Reasons(QString* error)>& check,
                            const std::function<QVariant()>& takeCode);

// Deletes the current row of `rows` from `table` unless stored rows still use its Code:
// then nothing is deleted and `refusal` holds "Cannot delete - " with what uses it.
// False with `error` set when the database failed.
bool deleteCurrentRow(const QSqlDatabase& db, const QString& table, RowSet& rows, QString* refusal,
                      QString* error);

}  // namespace masters
