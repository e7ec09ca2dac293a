#include "core/ui/childwindow.h"

#include "core/ui/flexgrid.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

QMdiArea* mainWorkArea(const QWidget* near)
{
    for (const QWidget* w = near; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(w); sub && sub->mdiArea()) return sub->mdiArea();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* area = top->findChild<QMdiArea*>()) return area;
    return nullptr;
}

QMdiSubWindow* showChildWindow(QWidget* window, const QWidget* near)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiArea* area = mainWorkArea(near);
    if (!area) {
        window->show();
        return nullptr;
    }
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The window's own size, as far as the work area holds it.
    sub->resize(sub->sizeHint().boundedTo(area->viewport()->size()));
    window->show();
    fitChildWindowToGrids(sub);
    giveChildWindowTheKeyboard(sub);
    return sub;
}

namespace {

// The most any grid running across the window lacks to show all its columns. A grid
// beside other controls gets only a share of a wider window, so it does not count.
int missingGridWidth(const QWidget* window)
{
    int missing = 0;
    for (const FlexGrid* grid : window->findChildren<FlexGrid*>())
        if (grid->isVisible() && 2 * grid->width() >= window->width())
            missing = std::max(missing, grid->fullWidth() - grid->width());
    return missing;
}

}  // namespace

void fitChildWindowToGrids(QMdiSubWindow* frame)
{
    if (!frame || !frame->mdiArea() || !frame->widget() || frame->isMaximized() || frame->isMinimized()) return;
    const int room = frame->mdiArea()->viewport()->width();
    const int centre = frame->x() + frame->width() / 2;
    // The layout may share the extra width out among its columns, so measure again.
    for (int missing = missingGridWidth(frame->widget()); missing > 0 && frame->width() < room;) {
        frame->resize(std::min(room, frame->width() + missing), frame->height());
        const int still = missingGridWidth(frame->widget());
        if (still >= missing) break;
        missing = still;
    }
    frame->move(std::clamp(centre - frame->width() / 2, 0, std::max(0, room - frame->width())), frame->y());
}

void giveChildWindowTheKeyboard(QMdiSubWindow* frame)
{
    if (!frame || !frame->mdiArea() || !frame->widget()) return;
    frame->mdiArea()->setActiveSubWindow(frame);
    QWidget* window = frame->widget();
    const QWidget* focus = window->window()->focusWidget();
    if (focus && frame->isAncestorOf(focus)) return;
    QWidget* target = window->focusWidget();
    for (QWidget* w = window->nextInFocusChain(); !target && w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            target = w;
    (target ? target : window)->setFocus(Qt::ActiveWindowFocusReason);
}
