#pragma once
// What the diary's windows share: their fixed-size frame, named boxes and the layout of
// their list grids.
#include <QList>
#include <QStringList>

class FlexGrid;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Once shown, the frame around a child window loses its minimise and maximise boxes and
// keeps the window's size; the window is centred where it stands.
void fixChildFrame(QWidget* window);

// A text box with its object name and longest text.
QLineEdit* lineBox(QWidget* parent, const char* name, int maxLength);

// A box of several lines, `lines` high; Tab leaves it.
QPlainTextEdit* linesBox(QWidget* parent, const char* name, int lines);

// A list grid with its heading row alone: the headings, widths in twips (0 hides a
// column) and the columns aligned right; not typed into.
void layOutGrid(FlexGrid* grid, const QStringList& headings, const QList<int>& widthsTwips,
                const QList<int>& rightAligned = {});
