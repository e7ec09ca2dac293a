#include "core/ui/childwindow.h"

#include "core/ui/flexgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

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

// The grids running across the window, the one with the most room first: a document's
// lines are one of them.
QList<const FlexGrid*> gridsAcross(const QWidget* window)
{
    QList<const FlexGrid*> across;
    for (const FlexGrid* grid : window->findChildren<FlexGrid*>())
        if (grid->isVisible() && 2 * grid->width() >= window->width()) across.append(grid);
    std::stable_sort(across.begin(), across.end(), [](const FlexGrid* a, const FlexGrid* b) {
        return a->viewport()->height() > b->viewport()->height();
    });
    return across;
}

// The pixels the grid lacks to show `lines` data rows below its fixed rows.
int missingLineHeight(const FlexGrid* grid, int lines)
{
    const int shown = grid->viewport()->height() - grid->frozenHeight();
    return std::max(0, lines * grid->verticalHeader()->defaultSectionSize() - shown);
}

// Heightens the frame, as far as `room` allows, until the grid shows kLinesInView rows;
// false, the frame as it was, when the grid does not grow with the window.
bool heightenFor(QMdiSubWindow* frame, const FlexGrid* grid, int room)
{
    // The layout may give part of the extra height to other rows, so measure again.
    bool grown = false;
    for (int missing = missingLineHeight(grid, kLinesInView); missing > 0 && frame->height() < room;) {
        const int before = frame->height();
        frame->resize(frame->width(), std::min(room, before + missing));
        const int still = missingLineHeight(grid, kLinesInView);
        if (still >= missing) {
            frame->resize(frame->width(), before);
            break;
        }
        grown = true;
        missing = still;
    }
    return grown || missingLineHeight(grid, kLinesInView) == 0;
}

// The frame heightened, as far as the work area holds it, until its window's lines show
// kLinesInView rows below their fixed rows; moved up where it would reach below the area.
// The lines are the grid with the most room that grows with the window.
void fitToLines(QMdiSubWindow* frame)
{
    const int room = frame->mdiArea()->viewport()->height();
    for (const FlexGrid* grid : gridsAcross(frame->widget()))
        if (heightenFor(frame, grid, room)) break;
    frame->move(frame->x(), std::clamp(frame->y(), 0, std::max(0, room - frame->height())));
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
    fitToLines(frame);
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
