#include "core/busywait.h"

#include "core/datafile/openlogs.h"
#include "core/busyturns.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <unordered_map>

namespace db {

namespace {

std::mutex g_mutex;
BusyPatience g_patience;
BusyNotifier g_notifier;

// Connections belong to the thread that opened them, and so does a save's rerun.
thread_local int t_reruns = 0;       // reruns under way, outermost first
thread_local bool t_busyMet = false;  // within the current try
thread_local bool t_committed = false;
thread_local BusyTurns* t_outermostTurns = nullptr;

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void notify(bool waiting)
{
    BusyNotifier notifier;
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        notifier = g_notifier;
    }
    if (notifier) notifier(waiting);
}

// Turns between programs. SQLite's lock gives no turns: a program saving one record
// after another takes the lock again the moment it lets go, and another program that
// polls for it waits out the whole burst. So a program that waits says so with a shared
// lock on byte kWaiting of the file beside the data file ("<data file>-turns"), and a
// program that has just committed, seeing that, holds back (byte kYielding, so that the
// waiter looks often) until a waiter has taken the lock, for at most kLongestYieldMs.
// A mark alone does not show that its program still runs: one stopped while it waited
// keeps its lock, and every commit would hold back the whole time for it. So the waiter
// counts each look for the lock (kLooks) and each lock it took (kTaken), and a program
// holds back only when another program has looked since its own last hold-back or look.
using turnfile::kLooks;
using turnfile::kTaken;
using turnfile::kWaiting;
using turnfile::kYielding;
constexpr int kLongestYieldMs = 250;
constexpr int kMarkedStepMs = 2;

std::mutex g_turnsMutex;
// Open for the life of the process: closing any descriptor of a file drops every lock
// the process holds on it.
std::unordered_map<std::string, int> g_turnFiles;
// A connection's turn file, and whether its reads take turns too (the rollback journal).
struct Turns {
    int fd = -1;
    bool reads = false;
};
std::unordered_map<sqlite3*, Turns> g_turnsOf;  // by connection handle
// Turn file -> its kLooks count when this program last held back or looked itself.
std::unordered_map<int, quint32> g_looksSeen;

thread_local int t_waitingMark = -1;  // the turn file this thread marked as waiting
// The connection whose lone statement (a read, outside any save) made the mark; null
// for a save's. That statement's end gives the turn back.
thread_local sqlite3* t_statementMark = nullptr;

Turns turnsOf(sqlite3* h)
{
    const std::lock_guard<std::mutex> lock(g_turnsMutex);
    const auto it = g_turnsOf.find(h);
    return it == g_turnsOf.end() ? Turns{} : it->second;
}

using turnfile::othersHold;
using turnfile::setLock;

quint32 counterAt(int fd, off_t at)
{
    quint32 v = 0;
    return pread(fd, &v, sizeof v, at) == ssize_t(sizeof v) ? v : 0;
}

// Two programs may count at once; either count shows that one of them looked.
quint32 countUp(int fd, off_t at)
{
    const quint32 v = counterAt(fd, at) + 1;
    // A count not written only costs the other program a hold-back it would have made.
    [[maybe_unused]] const ssize_t written = pwrite(fd, &v, sizeof v, at);
    return v;
}

void seeLooks(int fd, quint32 looks)
{
    const std::lock_guard<std::mutex> lock(g_turnsMutex);
    g_looksSeen[fd] = looks;
}

// Whether another program looked for the lock since this one last saw the count.
bool othersLooked(int fd)
{
    const quint32 looks = counterAt(fd, kLooks);
    const std::lock_guard<std::mutex> lock(g_turnsMutex);
    const auto it = g_looksSeen.find(fd);
    return it == g_looksSeen.end() || it->second != looks;
}

// A save marks itself waiting; so does a lone statement under the rollback journal,
// where every commit must wait until no read is under way and a read that polls for
// the file between another counter's saves would lose to save after save. Under WAL
// reads never wait for saves.
void markWaiting(sqlite3* h)
{
    if (t_waitingMark >= 0) return;
    const Turns turns = turnsOf(h);
    if (turns.fd < 0 || (t_reruns == 0 && !turns.reads)) return;
    if (!setLock(turns.fd, F_RDLCK, kWaiting)) return;
    t_waitingMark = turns.fd;
    t_statementMark = t_reruns == 0 ? h : nullptr;
}

void unmarkWaiting(bool tookLock)
{
    if (t_waitingMark < 0) return;
    if (tookLock) countUp(t_waitingMark, kTaken);
    setLock(t_waitingMark, F_UNLCK, kWaiting);
    t_waitingMark = -1;
    t_statementMark = nullptr;
}

// SQLite's report of a statement that finished (ran to its end, failed, or was reset):
// a lone statement that marked itself waiting has had its turn. Its mark stays while
// its read is under way, so that a program that just committed holds back for it only
// that long.
int statementEnded(unsigned type, void* handle, void*, void*)
{
    if (type == SQLITE_TRACE_PROFILE && t_statementMark && t_statementMark == handle) unmarkWaiting(true);
    return 0;
}

// SQLite's busy callback: `count` is how often it was called for this lock; the wait
// starts at 0. Short steps first, as a save usually waits for another save's commit.
int waitForLock(void* handle, int count)
{
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    auto* h = static_cast<sqlite3*>(handle);
    markWaiting(h);
    if (t_waitingMark >= 0) seeLooks(t_waitingMark, countUp(t_waitingMark, kLooks));
    thread_local qint64 since = 0;
    const qint64 now = steadyMs();
    if (count == 0) since = now;
    const BusyPatience p = busyPatience();
    const qint64 limit = t_reruns > 0 ? p.perTryMs : p.totalMs;
    const qint64 waited = now - since;
    if (waited >= limit) {
        t_busyMet = true;
        return 0;
    }
    // A save marked as waiting looks often: the other program holds back for it.
    int step = kSteps[std::min<size_t>(size_t(count), std::size(kSteps) - 1)];
    if (t_waitingMark >= 0) step = othersHold(t_waitingMark, kYielding) ? 1 : std::min(step, kMarkedStepMs);
    sleepMs(int(std::min<qint64>(step, limit - waited)));
    return 1;
}

sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.data());
}

}  // namespace

BusyPatience busyPatience()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    return g_patience;
}

void setBusyPatience(const BusyPatience& patience)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_patience = patience;
}

void setBusyNotifier(BusyNotifier notifier)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_notifier = std::move(notifier);
}

void installBusyHandler(const QSqlDatabase& db)
{
    sqlite3* h = handleOf(db);
    if (!h) return;
    sqlite3_busy_handler(h, &waitForLock, h);
    sqlite3_trace_v2(h, SQLITE_TRACE_PROFILE, &statementEnded, h);
    // A folder that cannot hold it (read-only) leaves the saves without turns only.
    const int fd = turnFile(db.databaseName());
    if (fd < 0) return;
    const std::lock_guard<std::mutex> lock(g_turnsMutex);
    g_turnsOf[h] = {fd, false};
}

int turnFile(const QString& dataFile)
{
    // Beside the file itself, where SQLite keeps its logs: every name of the file takes turns in one.
    const std::string turns = QFile::encodeName(datafile::logsPathOf(dataFile) + QStringLiteral("-turns")).toStdString();
    const std::lock_guard<std::mutex> lock(g_turnsMutex);
    auto it = g_turnFiles.find(turns);
    if (it == g_turnFiles.end()) {
        const int fd = ::open(turns.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return -1;
        it = g_turnFiles.emplace(turns, fd).first;
    }
    return it->second;
}

void setReadsTakeTurns(const QSqlDatabase& db, bool take)
{
    sqlite3* h = handleOf(db);
    const std::lock_guard<std::mutex> lock(g_turnsMutex);
    if (const auto it = g_turnsOf.find(h); it != g_turnsOf.end()) it->second.reads = take;
}

void forgetBusyHandler(const QSqlDatabase& db)
{
    sqlite3* h = handleOf(db);
    if (!h) return;
    if (t_statementMark == h) unmarkWaiting(false);
    const std::lock_guard<std::mutex> lock(g_turnsMutex);
    g_turnsOf.erase(h);
}

void noteBusy() { t_busyMet = true; }

void noteCommit() { t_committed = true; }

void tookWriteLock() { unmarkWaiting(true); }

void yieldToWaiters(const QSqlDatabase& db)
{
    const int fd = turnsOf(handleOf(db)).fd;
    if (fd < 0 || !othersHold(fd, kWaiting) || !othersLooked(fd)) return;
    const quint32 taken = counterAt(fd, kTaken);
    setLock(fd, F_WRLCK, kYielding);
    const qint64 until = steadyMs() + kLongestYieldMs;
    while (othersHold(fd, kWaiting) && counterAt(fd, kTaken) == taken && steadyMs() < until) sleepMs(1);
    setLock(fd, F_UNLCK, kYielding);
    seeLooks(fd, counterAt(fd, kLooks));
}

BusyTurns::BusyTurns() : m_outermost(t_reruns == 0)
{
    ++t_reruns;
    if (!m_outermost) return;
    t_outermostTurns = this;
    m_startedMs = steadyMs();
    m_pauseMs = busyPatience().firstPauseMs;
    t_busyMet = false;
    t_committed = false;
}

BusyTurns::~BusyTurns()
{
    --t_reruns;
    if (m_outermost) {
        t_outermostTurns = nullptr;
        unmarkWaiting(false);
    }
    if (m_noticed) notify(false);
}

bool BusyTurns::again()
{
    if (!m_outermost || !t_busyMet || t_committed) return false;
    const BusyPatience p = busyPatience();
    const qint64 left = patienceLeftMs();
    if (left <= 0) return false;
    const int pause = t_waitingMark >= 0 ? std::min(m_pauseMs, kMarkedStepMs) : m_pauseMs;
    sleepMs(int(std::min<qint64>(pause, left)));
    m_pauseMs = std::min(m_pauseMs * 2, std::max(p.longestPauseMs, p.firstPauseMs));
    t_busyMet = false;
    t_committed = false;
    return true;
}

qint64 BusyTurns::patienceLeftMs()
{
    const BusyPatience p = busyPatience();
    const qint64 waited = steadyMs() - m_startedMs;
    if (waited >= p.totalMs) return 0;
    if (!m_noticed && waited >= p.noticeAfterMs) {
        m_noticed = true;
        notify(true);
    }
    return p.totalMs - waited;
}

bool commitMayWait() { return t_outermostTurns && t_outermostTurns->patienceLeftMs() > 0; }

namespace turnfile {

namespace {

struct flock byteLock(short type, off_t byte)
{
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = byte;
    fl.l_len = 1;
    return fl;
}

}  // namespace

bool setLock(int fd, short type, off_t byte)
{
    struct flock fl = byteLock(type, byte);
    return fcntl(fd, F_SETLK, &fl) == 0;
}

bool waitForLock(int fd, short type, off_t byte)
{
    struct flock fl = byteLock(type, byte);
    while (fcntl(fd, F_SETLKW, &fl) != 0)
        if (errno != EINTR) return false;
    return true;
}

std::optional<bool> othersHoldIfAsked(int fd, off_t byte)
{
    struct flock fl = byteLock(F_WRLCK, byte);
    if (fcntl(fd, F_GETLK, &fl) != 0) return std::nullopt;
    return fl.l_type != F_UNLCK;
}

bool othersHold(int fd, off_t byte) { return othersHoldIfAsked(fd, byte).value_or(false); }

}  // namespace turnfile

}  // namespace db
