#pragma once
// The database layer's side of the turns that saves of two programs on one data file
// take (core/busywait.cpp): installBusyHandler keeps the connection's turn file, the
// file "<data file>-turns" beside the data file.
#include <QSqlDatabase>

namespace db {

// Drops what installBusyHandler kept for the connection; called before it closes.
void forgetBusyHandler(const QSqlDatabase& db);

// The outermost transaction has the write lock: this program waits no more.
void tookWriteLock();

// After a commit: a save another program is waiting to make goes first (for at most a
// quarter of a second), so that a burst of saves here does not keep it waiting.
void yieldToWaiters(const QSqlDatabase& db);

}  // namespace db
