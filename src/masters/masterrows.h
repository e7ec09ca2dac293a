#pragma once
// What the master stores share: whether a value is taken by another row, writing one
// row, the save of a row set's pending row in one transaction, and the deletion of its
// current row unless stored rows still name it (see usage.h).
#include "core/db.h"
#include "core/saveresult.h"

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
// compares) and none of them is the row being saved: the row whose Code equals
// `ownCode` (compared as the Code column compares; null for a new row, then any holder
// counts). `scope` narrows the rows (written by code, values in `scopeBinds`). A
// failure leaves `error` set and answers false.
bool heldByAnotherRow(const QSqlDatabase& db, const QString& table, const QString& column, const QVariant& value,
                      const QVariant& ownCode, const QString& scope = QString(), const QVariantList& scopeBinds = {},
                      QSqlError* error = nullptr);

// heldByAnotherRow among the rows of one working period and company.
bool heldInCompany(const QSqlDatabase& db, const QString& table, const QString& column, const QVariant& value,
                   const QString& sessionCode, const QString& companyCode, const QVariant& ownCode,
                   QSqlError* error = nullptr);

// Inserts a new row (`adding`) or updates the row whose Code is `code`, with the
// columns (quoted names from code) set to the values in order.
db::Result writeMasterRow(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                          QVariantList values, bool adding, const QVariant& code);

// What a delete hands back to its window.
struct DeleteResult {
    bool ok = false;
    QString refusal;  // stored rows use the row; nothing was deleted
    Failure failure;  // the database refused; nothing was deleted
};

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
