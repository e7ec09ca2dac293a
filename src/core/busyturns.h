#pragma once
// The database layer's side of the turns that saves (and, under the rollback journal,
// reads) of two programs on one data file take (core/busywait.cpp): installBusyHandler
// keeps the connection's turn file, the file "<data file>-turns" beside the data file;
// core/datafile/datafilewatch notes there which file each running program holds.
#include <QSqlDatabase>
#include <optional>
#include <sys/types.h>

namespace db {

// Where the turns live in the turn file: two bytes that are only ever locked, and two
// counters the waiting programs write (a frozen waiter stops writing them).
namespace turnfile {
constexpr off_t kWaiting = 0;   // shared lock: this program's save waits for the write lock
constexpr off_t kYielding = 1;  // write lock: this program holds back for a waiter
constexpr off_t kLooks = 8;     // 32-bit counter: a waiter looked for the lock again
constexpr off_t kTaken = 12;    // 32-bit counter: a waiter took the write lock

// Takes (F_RDLCK, F_WRLCK) or gives back (F_UNLCK) this program's lock on one byte,
// without waiting; false when another program holds it.
bool setLock(int fd, short type, off_t byte);
// The same, waiting while another program holds the byte; false where the system refuses.
bool waitForLock(int fd, short type, off_t byte);
// Whether another program holds a lock on the byte (this one's own locks do not count).
bool othersHold(int fd, off_t byte);
// The same of any file's byte, also through a descriptor SQLite itself has open (nothing is
// opened, closed or locked); none where the descriptor allows no lock test (O_PATH).
std::optional<bool> othersHoldIfAsked(int fd, off_t byte);
}  // namespace turnfile

// The turn file of a data file, open for the life of the process (closing any descriptor
// of a file drops every lock the process holds on it), made when missing; -1 where it
// cannot be made.
int turnFile(const QString& dataFile);

// Under the rollback journal a commit waits until no read of another program is under
// way, so a read that finds the file busy takes its turn as a waiting save does: the
// programs that commit hold back for it, and its turn ends with its statement. Told once
// the connection's journal is chosen; under WAL reads take no turns.
void setReadsTakeTurns(const QSqlDatabase& db, bool take);

// Drops what installBusyHandler kept for the connection; called before it closes.
void forgetBusyHandler(const QSqlDatabase& db);

// The outermost transaction has the write lock: this program waits no more.
void tookWriteLock();

// After a commit: a save another program is waiting to make goes first (for at most a
// quarter of a second), so that a burst of saves here does not keep it waiting. A waiter
// that has not looked for the lock since the last hold-back (a frozen program) is not
// waited for again until it does.
void yieldToWaiters(const QSqlDatabase& db);

}  // namespace db
