#pragma once
// What the master stores share: whether a value is taken by another row, writing one
// row, and the deletion of a row unless stored rows still name it (see usage.h).
#include "core/db.h"
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

namespace masters {

// True when rows of the table hold the value in the column (compared as the column
// compares) and none of them is the row being saved: the row whose Code equals
// `ownCode` (compared as the Code column compares; null for a new row, then any holder
// counts). `scope` narrows the rows (written by code, values in `scopeBinds`). A
// failure answers false.
Fetched<bool> heldByAnotherRow(const QSqlDatabase& db, const QString& table, const QString& column, const QVariant& value,
                               const QVariant& ownCode, const QString& scope = QString(), const QVariantList& scopeBinds = {});

// heldByAnotherRow among the rows of one working period and company.
Fetched<bool> heldInCompany(const QSqlDatabase& db, const QString& table, const QString& column, const QVariant& value,
                            const QString& sessionCode, const QString& companyCode, const QVariant& ownCode);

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

// Deletes the row of `table` whose Code is `code` unless stored rows still use it: then
// nothing is deleted and `refusal` holds "Cannot delete - " with what uses it. The
// failure (shown as its description alone) when the database failed or the row is no
// longer stored.
DeleteResult deleteMasterRow(const QSqlDatabase& db, const QString& table, const QVariant& code);

}  // namespace masters
