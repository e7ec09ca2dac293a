#pragma once
// The small procedures that give every window the same feel at the keyboard and on the
// screen: the two shared drop-down fillings, whole-text selection, the type-ahead search
// of list grids, moving and scrolling a list grid from its search box, and centring.
//
// The list procedures work on any ListGrid: a FlexGrid (through the overloads taking
// one) or a DataGrid bound to a row set.
#include <QPoint>
#include <QSize>
#include <QString>

class FlexGrid;
class QComboBox;
class QLineEdit;
class QWidget;
class ResetTimer;

// What the list procedures need of a grid. Rows are counted from 0, fixed (heading)
// rows first.
class ListGrid {
public:
    virtual ~ListGrid() = default;
    virtual int gridRows() const = 0;  // rows read so far, fixed rows included
    virtual int gridFixedRows() const = 0;
    virtual QString gridText(int row, int col) const = 0;
    virtual int gridRow() const = 0;
    virtual void setGridRow(int row) = 0;
    virtual void setGridCol(int col) = 0;
    virtual int gridTopRow() const = 0;
    virtual void setGridTopRow(int row) = 0;
    virtual bool gridRowIsVisible(int row) const = 0;
    // A grid that reads its rows as it scrolls reads on until `row` exists.
    virtual bool gridEnsureRow(int row) { return row >= 0 && row < gridRows(); }
    // First row from `from` on whose cell begins with `text`, letter case ignored; -1 for none.
    virtual int gridFindPrefix(int col, const QString& text, int from);
};

// Twips (the layout unit the window sizes are given in) to pixels at 96 dots per inch.
inline int twipsToPixels(double twips) { return int(twips / 15.0 + 0.5); }

// Appends "Mrs.", "Mr.", "Miss.", "Master.", "Dr.", "M/s.", "Shree" (no clearing first).
void fillSalutation(QComboBox* list);
// Clears the list, then adds first (rounded) to last as plain numbers.
void FillNumber(QComboBox* list, double first, int last);

// Selects the box's whole text.
void SelectWholeText(QLineEdit* box);

// Moves the grid to the first row whose cell in `col` begins with the text (case
// ignored): top row, current row and current column. No match: nothing changes; an
// empty text matches row 0.
void searchDescription(const QString& text, ListGrid& grid, int col);
void searchDescription(const QString& text, FlexGrid* grid, int col);

// One typed key of the type-ahead search (backspace, Enter and characters, as the
// key-press handler receives them): updates the buffer, shows it in the search box with
// the caret at its end, searches the grid and restarts the reset timer. Returns the new
// buffer; the key becomes 0 when it was used.
QString findInMaster(int& keyAscii, QString buffer, QLineEdit* txtFind, ResetTimer* timer, ListGrid& grid, int col);
QString findInMaster(int& keyAscii, QString buffer, QLineEdit* txtFind, ResetTimer* timer, FlexGrid* grid, int col);

// Virtual key 40 moves the current row one down, 38 one up (not into the fixed rows);
// nothing at either end. The key is not swallowed.
void GoUpOrDownInMsg(ListGrid& grid, int virtualKey);
void GoUpOrDownInMsg(FlexGrid* grid, int virtualKey);

// Scrolls so that the current row (and, moving down, the row after it) can be seen.
void msgRowColChange(ListGrid& grid);
void msgRowColChange(FlexGrid* grid);

// The pick lists' Page Up, Page Down and Home in the search box.
void pageUpInList(ListGrid& grid);
void pageDownInList(ListGrid& grid);
void homeInList(ListGrid& grid);

// Top-left corner that centres `window` in `area`; never negative.
QPoint centredPosition(const QSize& area, const QSize& window);
// Centres a child window in the main window's inner area.
void CenterChild(QWidget* child);
// Centres a window on its screen.
void CenterScreen(QWidget* window);
