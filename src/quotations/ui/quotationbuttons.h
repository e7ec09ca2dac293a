#pragma once
// The buttons both quotation windows lay out alike: their named buttons and the four
// picture buttons that walk the stored quotations.
#include "quotations/letterstore.h"

#include <QString>
#include <array>
#include <functional>

class QPushButton;
class QWidget;

namespace quotations {

// A named button at least 1000 twips wide; Enter in the boxes and grids never presses it.
QPushButton* quotationButton(QWidget* parent, const char* name, const QString& text);

// cmdFirst, cmdPrevious, cmdNext and cmdLast, each running `walk` with its direction.
std::array<QPushButton*, 4> walkButtons(QWidget* parent, const std::function<void(Walk)>& walk);

}  // namespace quotations
