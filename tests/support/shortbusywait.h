#pragma once
// A test's busy waits: short tries and pauses, the save giving up after `totalMs` and
// saying it waits after `noticeAfterMs`; the program's own patience comes back after.
#include "core/busywait.h"

class ShortBusyWait {
public:
    explicit ShortBusyWait(int totalMs, int noticeAfterMs = 0) : m_was(db::busyPatience())
    {
        db::setBusyPatience({20, 1, 5, totalMs, noticeAfterMs});
    }
    ~ShortBusyWait() { db::setBusyPatience(m_was); }
    ShortBusyWait(const ShortBusyWait&) = delete;
    ShortBusyWait& operator=(const ShortBusyWait&) = delete;

private:
    db::BusyPatience m_was;
};
