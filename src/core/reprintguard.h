#pragma once
// Keeps a Print button from starting a second job while the first may still be on its
// way to the printer: after a print starts, further prints are refused until the guard
// period has passed on the program's clock.
#include <QObject>

class ReprintGuard {
public:
    static constexpr qint64 kDefaultMs = 15000;

    // `owner` ends the pending release when it is destroyed.
    explicit ReprintGuard(QObject* owner, qint64 ms = kDefaultMs);
    ~ReprintGuard();
    ReprintGuard(const ReprintGuard&) = delete;
    ReprintGuard& operator=(const ReprintGuard&) = delete;

    // True when a print may start now; the guard then refuses until the period has passed.
    bool tryStart();
    // Gives the guard back at once (a print that could not start at all).
    void release();
    bool ready() const { return m_ready; }

private:
    QObject* m_owner;
    qint64 m_ms;
    bool m_ready = true;
    int m_pending = 0;
};
