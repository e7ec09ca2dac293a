#pragma once
// The buttons and grid that every search window of a register has: Search, Close (also
// Esc; it closes the child window) and the grid of found rows, which never wraps.
class FlexGrid;
class QPushButton;
class QWidget;

struct SearchParts {
    QPushButton* show;   // "cmdShow"; the window connects what it searches
    QPushButton* close;  // "cmdClose"
    FlexGrid* grid;      // "msgItem"
};

SearchParts searchParts(QWidget* window);
