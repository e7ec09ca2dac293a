/*
 * Builds the row-count bar and drives it during a run: setRunning(true) disables the held controls
 * and rewinds the bar, show repaints it as rows are done, and setRunning(false) enables the
 * controls again.
 */
#include "core/ui/runprogress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProgressBar>

namespace {

// The window is redrawn this often during a run, not on every row.
constexpr qint64 kPaintEveryMs = 50;

}  // namespace

QProgressBar* rowsProgressBar(QWidget* parent, const char* objectName)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(objectName));
    bar->setFormat(QStringLiteral("%v of %m rows"));
    bar->setTextVisible(true);
    QSizePolicy keepPlace = bar->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);  // a fixed window keeps its size
    bar->setSizePolicy(keepPlace);
    bar->hide();
    return bar;
}

void RunProgress::setRunning(bool running)
{
    m_running = running;
    for (QWidget* w : m_held) w->setEnabled(!running);
    m_bar->setVisible(running);
    if (!running) return;
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_lastPaint = 0;
}

void RunProgress::show(int done, int total)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The last row passes whatever the time, so 500 of 500 is painted even 10 ms after 499.
    if (done != total && now - m_lastPaint < kPaintEveryMs) return;
    m_lastPaint = now;
    // A range of 0 to 0 would make Qt draw a busy indicator, so a total of 0 becomes 1.
    m_bar->setRange(0, std::max(total, 1));
    m_bar->setValue(done);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
