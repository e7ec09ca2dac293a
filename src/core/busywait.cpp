#include "core/busywait.h"

#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace db {

namespace {

std::mutex g_mutex;
BusyPatience g_patience;
BusyNotifier g_notifier;

// Connections belong to the thread that opened them, and so does a save's rerun.
thread_local int t_reruns = 0;       // reruns under way, outermost first
thread_local bool t_busyMet = false;  // within the current try
thread_local bool t_committed = false;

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

// SQLite's busy callback: `count` is how often it was called for this lock; the wait
// starts at 0. Short steps first, as a save usually waits for another save's commit.
int waitForLock(void*, int count)
{
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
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
    const int step = kSteps[std::min<size_t>(size_t(count), std::size(kSteps) - 1)];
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
    if (sqlite3* h = handleOf(db)) sqlite3_busy_handler(h, &waitForLock, nullptr);
}

void noteBusy() { t_busyMet = true; }

void noteCommit() { t_committed = true; }

BusyTurns::BusyTurns() : m_outermost(t_reruns == 0)
{
    ++t_reruns;
    if (!m_outermost) return;
    m_startedMs = steadyMs();
    m_pauseMs = busyPatience().firstPauseMs;
    t_busyMet = false;
    t_committed = false;
}

BusyTurns::~BusyTurns()
{
    --t_reruns;
    if (m_noticed) notify(false);
}

bool BusyTurns::again()
{
    if (!m_outermost || !t_busyMet || t_committed) return false;
    const BusyPatience p = busyPatience();
    const qint64 waited = steadyMs() - m_startedMs;
    if (waited >= p.totalMs) return false;
    if (!m_noticed && waited >= p.noticeAfterMs) {
        m_noticed = true;
        notify(true);
    }
    sleepMs(int(std::min<qint64>(m_pauseMs, p.totalMs - waited)));
    m_pauseMs = std::min(m_pauseMs * 2, std::max(p.longestPauseMs, p.firstPauseMs));
    t_busyMet = false;
    t_committed = false;
    return true;
}

}  // namespace db
