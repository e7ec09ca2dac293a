#pragma once
// The one busy policy of every write. A save that finds the data file locked by another
// connection (another window, another copy of the program at the next counter) waits
// for that write to end and runs again, whole, for as long as the other write lasts, up
// to a patience of more than a minute; only then does it report busyText(). SQLite's own
// wait serves each try briefly, so that the pauses between tries give the other program
// its turns and a rerun starts from a fresh reading of the file.
#include <QSqlDatabase>
#include <functional>
#include <type_traits>

namespace db {

struct BusyPatience {
    int perTryMs = 100;        // SQLite's own wait for the lock within one try
    int firstPauseMs = 5;      // the pause before the next try; it doubles up to longestPauseMs
    int longestPauseMs = 100;
    int totalMs = 90000;       // then the save gives up, having written nothing
    int noticeAfterMs = 1000;  // from then on the status line says the save waits
};
BusyPatience busyPatience();
// Tests shorten the waits; the program keeps the defaults.
void setBusyPatience(const BusyPatience& patience);

// Told true once a save has waited longer than a moment, and false when it goes on
// (saved, refused or given up). The main window shows it in its status line; logic never
// touches a window.
using BusyNotifier = std::function<void(bool waiting)>;
void setBusyNotifier(BusyNotifier notifier);

// Gives an open connection the policy's busy handler: within a rerun SQLite waits
// perTryMs for the lock, and a lone statement outside one waits the whole patience.
void installBusyHandler(const QSqlDatabase& db);

// Kept by the database layer for the rerun below: a statement gave up on a busy lock;
// an outermost transaction committed (the try wrote, so it is never run again).
void noteBusy();
void noteCommit();

// An outermost COMMIT that met the busy lock: under the rollback journal a read another
// program has under way holds every commit back until it ends. True while the rerun's
// patience remains: the commit is tried again, keeping its claim on the file so that no
// new read slips in before it (letting go and running the save again would leave it
// waiting behind read after read).
bool commitMayWait();

// The turns of one rerun. The outermost one owns the waiting; one inside a try of
// another runs once and leaves the rerun to the outer save.
class BusyTurns {
public:
    BusyTurns();
    ~BusyTurns();
    BusyTurns(const BusyTurns&) = delete;
    BusyTurns& operator=(const BusyTurns&) = delete;

    // After a try: true (having paused) when it met a busy lock, committed nothing and
    // patience remains, so the whole save runs again.
    bool again();

private:
    friend bool commitMayWait();
    // The patience left (0 when none), the status line told once the wait is long.
    qint64 patienceLeftMs();

    bool m_outermost = false;
    bool m_noticed = false;
    qint64 m_startedMs = 0;
    int m_pauseMs = 0;
};

}  // namespace db

// Runs a whole save (one transaction) again while the data file is busy, as the busy
// policy above says; the last try's result is returned. Any result type serves: whether
// a try met the lock is learnt from the database layer, not from the result.
template <class Once>
auto rerunWhileBusy(Once&& once) -> std::invoke_result_t<Once&>
{
    db::BusyTurns turns;
    for (;;) {
        auto result = once();
        if (!turns.again()) return result;
    }
}
