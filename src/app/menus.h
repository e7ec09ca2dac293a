#pragma once
// Which menu entries the firm sees: decided once at start-up from table MMenu.
#include "core/failure.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace app {

// An entry is shown when its MMenu row says so; an entry without a row is hidden. With
// GST on, every entry whose name contains "Register" (exact case) is shown whatever its
// row says.
bool entryVisible(const QHash<QString, bool>& rowsByLowerName, const QString& name, bool useGST);

// The MMenu rows by lower-case name; a failed read gives no rows, so every entry is
// hidden, and the failure "setMenu" for the main window to show.
Fetched<QHash<QString, bool>> menuRows(const QSqlDatabase& db);

}  // namespace app
