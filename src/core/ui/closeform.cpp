#include "core/ui/closeform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegion>
#include <QThread>
#include <QWidget>

namespace {

// Platforms where a shaped top-level window is actually drawn with its shape.
bool platformShapesWindows()
{
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("xcb") || p == QLatin1String("windows");
}

void animate(int mode, QWidget* window)
{
    const auto shape = mode == 0 ? QRegion::Ellipse : QRegion::Rectangle;
    for (const QRect& r : shrinkingPasses(window->width(), window->height())) {
        // An empty region would remove the mask and show the whole window again.
        if (r.width() <= 0 || r.height() <= 0) break;
        window->setMask(QRegion(r, shape));
        // Draw the pass without letting a click or key reach the closing window.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
}

}  // namespace

QList<QRect> shrinkingPasses(int width, int height)
{
    QList<QRect> out;
    int left = 0, top = 0, right = width, bottom = height;
    while (bottom - top >= 0) {
        out << QRect(left, top, right - left, bottom - top);
        left += 15;
        right -= 15;
        top += 8;
        bottom -= 8;
    }
    return out;
}

void closeFormShrinking(int mode, QWidget* window)
{
    if (!window) return;
    const bool shaped = (mode == 0 || mode == 1) && window->isVisible()
                        && (!window->isWindow() || platformShapesWindows());
    if (shaped) animate(mode, window);
    window->hide();
    if (shaped) window->clearMask();
    window->close();
}
