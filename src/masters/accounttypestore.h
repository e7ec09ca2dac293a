#pragma once
// Table MAccountType: the kinds of party accounts; nothing in the program edits it.
#include <QSqlDatabase>
#include <QSqlError>

namespace masters {

// The rows of a new data file: 1 Cash, 2 Bank, 3 Party.
bool seedAccountTypes(const QSqlDatabase& db, QSqlError* error);

}  // namespace masters
