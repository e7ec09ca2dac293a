#pragma once
// The parts the purchase bill and purchase return windows share: their date pickers,
// the walking row, the amount frame and its totals, the party boxes with the cash rule
// and the party pick list, and the focus on a refused save's field.
#include "core/saveresult.h"

#include <QString>
#include <array>
#include <functional>

class FlexGrid;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QWidget;
class RecordMode;

namespace purchasesui {

// The header boxes of a purchase document window by their numbers (txtFields).
using DocumentBoxes = std::array<QLineEdit*, 16>;

QDateEdit* datePicker(QWidget* parent);

// First, Previous, Next, Last and "&Go to", laid out in one row with any further
// buttons and then the record buttons.
struct WalkButtons {
    QPushButton* first;
    QPushButton* previous;
    QPushButton* next;
    QPushButton* last;
    QPushButton* goTo;
};
WalkButtons makeWalkButtons(QWidget* parent);
QHBoxLayout* walkRow(const WalkButtons& walk, QPushButton* extra, const RecordMode* form);

// "Total Amount:", "Concession %", "Concession Amount:", "Other Expenses:" and "Net
// Amount:" in the frame fraDetailAmount, as boxes 3, 4, 5, 15 and 6.
QGroupBox* buildAmountFrame(QWidget* parent, DocumentBoxes& boxes);
// The totals of the lines' `linesTotal` written into the amount boxes.
void showTotals(const DocumentBoxes& boxes, double linesTotal);

// The party of a document: the two cash ticks, the hidden code, the name and the address.
struct PartyBoxes {
    QCheckBox* cash;
    QCheckBox* fromParty;
    QLineEdit* code;
    QLineEdit* name;
    std::array<QLineEdit*, 3> address;
};
// A click on either tick while editing: a cash document without a party loses it.
void cashRule(const PartyBoxes& party);
// A key in the name box: the party pick list, unless the document is cash not from a
// party (then false: the key is the box's). The chosen party fills name and address.
bool partyPickList(int key, const PartyBoxes& party);
// Leaving the name box: a credit document shows the name of its chosen party or none.
void partyCheck(const PartyBoxes& party);

// Focus on the field or grid cell a refused save names.
void focusReason(const Reason& reason, FlexGrid* grid, const DocumentBoxes& boxes);

// The arrow keys of a document window in View: Up runs `previous`, Down `next`, unless
// Ctrl alone is held.
void walkByArrow(const QKeyEvent* key, const std::function<void()>& previous, const std::function<void()>& next);

}  // namespace purchasesui
