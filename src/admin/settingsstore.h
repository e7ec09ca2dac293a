#pragma once
// The rows of MSettings that the program itself writes. No window edits the table; only
// a new data file gets its first settings here (what its maker answered).
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>

namespace admin {

// Adds the yes/no setting `name` (its BooleanValue) to a data file that has no row of
// that name yet; a failed write carries the database's words.
Failure insertBooleanSetting(const QSqlDatabase& db, const QString& name, bool value);

}  // namespace admin
