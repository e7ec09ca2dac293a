#pragma once
// A window's load, run once: from its showEvent, or from the first step a test or the
// user runs before the window shows (a window driven without being shown is loaded
// before its buttons act). The window keeps one as a member, made with its load, and
// calls ensure() where the load must have run; a second show loads nothing again.
#include <functional>
#include <utility>

class LoadOnce {
public:
    explicit LoadOnce(std::function<void()> load) : m_load(std::move(load)) {}
    LoadOnce(const LoadOnce&) = delete;
    LoadOnce& operator=(const LoadOnce&) = delete;

    // Runs the load unless it has started already. It counts as run from its first line,
    // so a load that walks to a document through a step that itself ensures the load
    // does not start again.
    void ensure()
    {
        if (m_started) return;
        m_started = true;
        m_load();
    }
    // True once the load has started.
    bool started() const { return m_started; }

private:
    std::function<void()> m_load;
    bool m_started = false;
};
