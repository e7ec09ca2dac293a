#pragma once
// Reading every row of a list statement straight from the SQLite handle: a list of
// thousands of rows (items, ledger lines) costs the statement, not the driver's copies.
#include "core/failure.h"
#include "core/sqlitestatement.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>
#include <functional>

namespace db {

// Runs the kept statement (prepared once per connection) and hands each row to `row`.
// A failure without a procedure (the caller names it) when it cannot be prepared or a
// row cannot be read.
Failure forEachKeptRow(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                       const std::function<void(const SqliteStatement& row)>& row);

}  // namespace db
