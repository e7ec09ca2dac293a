#pragma once
// The type-ahead buffer of the master lists and pick lists: one typed key at a time,
// and the reset timer that forgets the buffer after a pause. The timer runs on the
// program's clock, so tests move time on by hand.
#include <QObject>
#include <QString>
#include <functional>

// Key codes the list windows deal with.
namespace keys {
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kUp = 38;    // virtual key codes of the key-down handlers
constexpr int kDown = 40;
}  // namespace keys

// One key of the type-ahead search. Backspace on a non-empty buffer drops its last
// character; Enter, and backspace on an empty buffer, are left alone (returns false);
// any other key adds its character in capitals (key 0 adds nothing but still searches).
// Returns true when the caller should show the buffer and search; the key is then 0.
bool typeAheadKey(int& keyAscii, QString& buffer);

// A window's reset timer: start() (re)arms it, stop() disarms it; `onTick` runs when the
// interval passes without a new start(). A pick list leaves onTick empty.
class ResetTimer : public QObject {
    Q_OBJECT
public:
    explicit ResetTimer(QObject* parent = nullptr, int intervalMs = 2000);
    ~ResetTimer() override;

    void start();
    void stop();
    bool isActive() const { return m_id != 0; }
    int interval() const { return m_interval; }
    void setInterval(int ms) { m_interval = ms; }

    std::function<void()> onTick;

private:
    int m_interval;
    int m_id = 0;
};
