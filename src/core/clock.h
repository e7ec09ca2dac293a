#pragma once
// The program's clock. Windows ask it for the time and for delayed calls (type-ahead
// reset, reprint guard, the saving notice), so tests can move time on at will.
#include <QDateTime>
#include <QObject>
#include <functional>

namespace Clock {

QDateTime now();
QDate today();
qint64 nowMs();  // milliseconds on the clock's own scale

// Calls fn once after ms, unless ctx is destroyed first or the call is cancelled.
// Returns an id for cancel().
int callAfter(qint64 ms, QObject* ctx, std::function<void()> fn);
void cancel(int id);

// Tests: a manual clock that starts at `start` and moves only through advance(),
// which runs every delayed call that falls due, in order.
void useManual(const QDateTime& start = QDateTime(QDate(2024, 4, 1), QTime(10, 0)));
void useSystem();
bool isManual();
void advance(qint64 ms);

}  // namespace Clock
