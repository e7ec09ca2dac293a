/*
 * Collects typed keys into a search buffer in capitals and runs a one-shot timer on Clock.
 */
#include "core/typeahead.h"

#include "core/clock.h"

bool typeAheadKey(int& keyAscii, QString& buffer)
{
    if (keyAscii == keys::kBackspace) {
        if (buffer.isEmpty()) return false;
        buffer.chop(1);
        keyAscii = 0;
        return true;
    }
    if (keyAscii == keys::kEnter) return false;
    const QString upper = keyAscii > 0 ? QString(QChar(char16_t(keyAscii))).toUpper() : QString();
    if (!upper.isEmpty() && upper.at(0).unicode() != 0) buffer += upper.at(0);
    keyAscii = 0;
    return true;
}

ResetTimer::ResetTimer(QObject* parent, int intervalMs) : QObject(parent), m_interval(intervalMs) {}

// The pending callback holds `this`, so it is cancelled before the object goes.
ResetTimer::~ResetTimer() { stop(); }

void ResetTimer::start()
{
    stop();
    m_id = Clock::callAfter(m_interval, this, [this]() {
        // Cleared before onTick runs, so a start() made inside onTick keeps its new id.
        m_id = 0;
        if (onTick) onTick();
    });
}

void ResetTimer::stop()
{
    if (m_id) Clock::cancel(m_id);
    m_id = 0;
}
