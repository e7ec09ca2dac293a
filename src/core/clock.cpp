/*
 * Gives out the time and runs delayed calls from one shared state, in system or manual mode. In
 * system mode a delayed call is a single-shot QTimer; in manual mode it is an entry in pending
 * that only advance() runs. Both modes draw ids from one counter, so cancel() can try both maps.
 */
#include "core/clock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <map>

namespace {

struct Pending {
    qint64 due;
    QPointer<QObject> ctx;
    // Tells a call made without a context, which still runs, from one whose context was destroyed:
    // ctx is null in both.
    bool hadCtx;
    std::function<void()> fn;
};

struct State {
    bool manual = false;
    QDateTime manualNow;
    qint64 manualMs = 0;
    int nextId = 1;
    std::map<int, Pending> pending;            // manual mode
    std::map<int, QPointer<QTimer>> timers;    // system mode
    QElapsedTimer elapsed;
};

State& st()
{
    static State s;
    if (!s.elapsed.isValid()) s.elapsed.start();
    return s;
}

}  // namespace

namespace Clock {

QDateTime now() { return st().manual ? st().manualNow : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
qint64 nowMs() { return st().manual ? st().manualMs : st().elapsed.elapsed(); }

int callAfter(qint64 ms, QObject* ctx, std::function<void()> fn)
{
    State& s = st();
    const int id = s.nextId++;
    if (s.manual) {
        s.pending[id] = Pending{s.manualMs + ms, QPointer<QObject>(ctx), ctx != nullptr, std::move(fn)};
        return id;
    }
    auto* t = new QTimer(ctx);
    t->setSingleShot(true);
    QObject::connect(t, &QTimer::timeout, t, [id, fn = std::move(fn), t]() {
        st().timers.erase(id);
        t->deleteLater();
        fn();
    });
    s.timers[id] = t;
    t->start(int(ms));
    return id;
}

void cancel(int id)
{
    State& s = st();
    s.pending.erase(id);
    auto it = s.timers.find(id);
    if (it != s.timers.end()) {
        if (it->second) it->second->deleteLater();
        s.timers.erase(it);
    }
}

void useManual(const QDateTime& start)
{
    State& s = st();
    s.manual = true;
    s.manualNow = start;
    s.manualMs = 0;
    s.pending.clear();
}

void useSystem()
{
    State& s = st();
    s.manual = false;
    s.pending.clear();
}

bool isManual() { return st().manual; }

void advance(qint64 ms)
{
    State& s = st();
    const qint64 target = s.manualMs + ms;
    // The search starts over after each call, as fn may add or cancel others. With calls due at 30
    // and 10, advance(50) runs 10, then 30, and ends at 50; of equal due times the lower id goes
    // first.
    for (;;) {
        auto next = s.pending.end();
        for (auto it = s.pending.begin(); it != s.pending.end(); ++it)
            if (it->second.due <= target && (next == s.pending.end() || it->second.due < next->second.due))
                next = it;
        if (next == s.pending.end()) break;
        Pending p = std::move(next->second);
        s.pending.erase(next);
        // The clock stands at the due time before fn runs, so a delay fn asks for counts from
        // there.
        s.manualNow = s.manualNow.addMSecs(p.due - s.manualMs);
        s.manualMs = p.due;
        if (!p.hadCtx || p.ctx) p.fn();
    }
    s.manualNow = s.manualNow.addMSecs(target - s.manualMs);
    s.manualMs = target;
}

}  // namespace Clock
