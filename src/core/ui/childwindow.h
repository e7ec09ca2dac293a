#pragma once
// Child windows of the main window: bills, views and the client and address windows
// live in its work area and are shown without waiting.
class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The main window's work area: the one of `near`'s own frame when it is a child
// window, else the first one among the top-level windows; nullptr when there is none.
QMdiArea* mainWorkArea(const QWidget* near = nullptr);

// Shows the window as a child of the work area (the window is deleted when it closes)
// and returns its frame; without a work area it shows as a window of its own.
QMdiSubWindow* showChildWindow(QWidget* window, const QWidget* near = nullptr);

// The data rows a window's lines show at least as it opens, where the work area allows.
constexpr int kLinesInView = 10;

// Widens the frame, as far as the work area holds it, until every grid of its window shows
// all its columns without scrolling sideways; a widened frame keeps its centre where the
// area allows. Then heightens it, as far as the area holds it, until the grid running
// across the window with the most room (a document's lines) shows kLinesInView rows.
void fitChildWindowToGrids(QMdiSubWindow* frame);

// Makes the frame the work area's active window and gives the keyboard to its window
// (the control the window chose, else its first control that takes Tab), so its keys
// (Alt+A for Add) work at once, however it was opened.
void giveChildWindowTheKeyboard(QMdiSubWindow* frame);
