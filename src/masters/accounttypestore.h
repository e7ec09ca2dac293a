#pragma once
// Table MAccountType: the kinds of party accounts; nothing in the program edits it.
#include "core/failure.h"

#include <QSqlDatabase>

namespace masters {

// The rows of a new data file: 1 Cash, 2 Bank, 3 Party.
Failure seedAccountTypes(const QSqlDatabase& db);

}  // namespace masters
