/*
 * Refuses a second start until a callback on Clock sets m_ready again; m_pending holds that
 * callback's id, or 0 when none is waiting.
 */
#include "core/reprintguard.h"

#include "core/clock.h"

ReprintGuard::ReprintGuard(QObject* owner, qint64 ms) : m_owner(owner), m_ms(ms) {}

ReprintGuard::~ReprintGuard()
{
    // The callback captures this, so it must not outlive the guard.
    if (m_pending) Clock::cancel(m_pending);
}

bool ReprintGuard::tryStart()
{
    if (!m_ready) return false;
    m_ready = false;
    m_pending = Clock::callAfter(m_ms, m_owner, [this] {
        m_pending = 0;
        m_ready = true;
    });
    return true;
}

void ReprintGuard::release()
{
    // Without the cancel, the old callback would end the next guard period early.
    if (m_pending) Clock::cancel(m_pending);
    m_pending = 0;
    m_ready = true;
}
