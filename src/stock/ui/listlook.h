#pragma once
// The look of the name lists of the rate windows: a right-aligned serial number, the
// name, and the code out of view; and the common face of the ledger windows.
#include "core/ui/flexgrid.h"  // layOutColumns, which the list windows use with these

class DataGrid;
class DateBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

#include <QPair>
#include <QString>
#include <QVector>

// Call after the grid is bound to its rows. `nameWidth` in pixels; the grid takes the
// width of the two columns and the current column is the name, so typing a letter in
// the list jumps to the first name that begins with it.
void setupNameList(DataGrid* grid, int nameWidth);

// The boxes every ledger window (party, item) shows.
struct LedgerFace {
    QLabel* name;
    QLineEdit* nameBox;
    QPushButton* print;
    QPushButton* show;
    QLabel* dateFrom;
    DateBox* from;
    QLabel* dateTo;
    DateBox* to;
    QPushButton* close;
    FlexGrid* grid;
};

// Lays out a ledger window: the name with Print and Show beside it, the dates with
// Close, the grid under them. Close closes the window as a child window, and so does
// Esc. The window's own rows go into the returned layout.
QGridLayout* layOutLedger(QWidget* window, const LedgerFace& face);
