#include "core/ui/childwindow.h"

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
    giveChildWindowTheKeyboard(sub);
    return sub;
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
