#pragma once
// The progress of a long run in a window (an import): a bar counting rows done of rows
// in the file, redrawn now and then rather than on every row, and the window's buttons
// held until the run has ended.
#include <QList>

class QProgressBar;
class QWidget;

// A hidden bar "<done> of <total> rows" that keeps its place in the layout when hidden.
QProgressBar* rowsProgressBar(QWidget* parent, const char* objectName);

class RunProgress {
public:
    RunProgress(QProgressBar* bar, QList<QWidget*> held) : m_bar(bar), m_held(std::move(held)) {}

    // Holds the controls and shows the bar at 0 (true), or gives them back and hides it.
    void setRunning(bool running);
    // Between setRunning(true) and setRunning(false).
    bool running() const { return m_running; }

    // Shows the count at most every few hundredths of a second, and the last count
    // always; paints, but lets no click or key reach any window meanwhile, since the
    // run's transaction is open on the shared connection.
    void show(int done, int total);

private:
    QProgressBar* m_bar;
    QList<QWidget*> m_held;
    qint64 m_lastPaint = 0;
    bool m_running = false;
};
