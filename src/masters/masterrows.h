#pragma once
// What the code-and-name masters share: the duplicate check of a text column among the
// rows of one session and company, the save of a row set's pending row in one
// transaction, and the guarded deletion of its current row.
#include "admin/saveresult.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>

class RowSet;

namespace masters {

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
