#pragma once
// What both quotation windows share: their named buttons, the four picture buttons that
// walk the stored quotations, and the terms grid with its ticks. (The Up and Down keys
// that walk them in View are every document window's, core/ui/documentwalk.h.)
#include "quotations/letterstore.h"

#include <QString>
#include <array>
#include <functional>

class FlexGrid;
class QPushButton;
class QWidget;

namespace quotations {

// A named button at least 1000 twips wide; Enter in the boxes and grids never presses it.
QPushButton* quotationButton(QWidget* parent, const char* name, const QString& text);

// cmdFirst, cmdPrevious, cmdNext and cmdLast, each running `walk` with its direction:
// push buttons 600 twips wide that stand in the row of the windows' captioned buttons,
// where the other document windows have the tool buttons of core/ui/documentwalk.h.
std::array<QPushButton*, 4> walkButtons(QWidget* parent, const std::function<void(Walk)>& walk);

// The terms grid empty: its heading row ("SN.", "Sel.", the terms, the hidden code) with
// the terms' column `textWidthTwips` wide.
void layOutTermsGrid(FlexGrid* grid, int textWidthTwips);

// Ticks an unticked term or unticks a ticked one; the heading row and rows past the end
// are left alone.
void toggleTermTick(FlexGrid* grid, int row);

}  // namespace quotations
