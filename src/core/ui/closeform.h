#pragma once
// The closing effect of a few windows: the visible part of the window shrinks, as an
// ellipse or a rectangle, before the window is hidden and closed.
#include <QList>
#include <QRect>

class QWidget;

// The outlines of the passes for a window of this size: each pass 15 pixels narrower
// on each side and 8 shorter at top and bottom, until the height is used up
// (19 passes for a window 300 pixels high). Later outlines may be empty.
QList<QRect> shrinkingPasses(int width, int height);

// Mode 0 shrinks an ellipse, mode 1 a rectangle; then the window is hidden and closed.
// Where the platform cannot shape a top-level window, or for any other mode, it is
// simply hidden and closed.
void closeFormShrinking(int mode, QWidget* window);
