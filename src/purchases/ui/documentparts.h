#pragma once
// The parts the purchase bill and purchase return windows share: their line grid, the
// header boxes and the row buttons, the date pickers, the amount frame and its totals,
// the header fields both documents keep, the party boxes with the cash rule and the
// party pick list, and the focus on a refused save's field.
#include "core/clock.h"
#include "core/saveresult.h"
#include "core/text.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>

class FlexGrid;
class QAbstractItemModel;
class QGroupBox;
class QKeyEvent;
class QWidget;

namespace purchasesui {

// The header boxes of a purchase document window by their numbers (txtFields).
using DocumentBoxes = std::array<QLineEdit*, 16>;
// The two date pickers, at 12 (the document's date) and 14 (the purchase bill's).
using DocumentDates = std::array<QDateEdit*, 16>;

QDateEdit* datePicker(QWidget* parent);

// The line grid msgItem over `lines`, its heading row fixed. Each cell edit is offered to
// `mayEdit` first; a key in an open editor goes to `key`, and when that sets `endEdit`
// (a pick list wrote the cells itself) the editor's text is dropped; a committed edit
// goes to `edited`.
struct LineGridHooks {
    std::function<bool(int row, int col)> mayEdit;
    std::function<void(int row, int col, int& key, bool& endEdit)> key;
    std::function<void(int row, int col)> edited;
};
FlexGrid* makeLineGrid(QWidget* window, QAbstractItemModel* lines, const LineGridHooks& hooks);

// The header boxes 0, 1, 2, 7 to 11 and 13 in `frame` (the code and the party code
// hidden, the number shown but not typed in), the date pickers on today, and the ticks
// "Cash from Party:" and "Cash".
void buildHeaderBoxes(QGroupBox* frame, DocumentBoxes& boxes, DocumentDates& dates, QCheckBox*& cash,
                      QCheckBox*& fromParty);

// "Add &Item", "&Remove Item" and "Insert &Blank Row" in `frame`, kept in the window's
// cmdAddItem and cmdRemoveItem and in `insert` (whose object name the windows keep
// apart), wired to its addItem, removeItem and `insertSlot`.
QPushButton* rowButton(QGroupBox* frame, const QString& caption, const QString& name);
template <class Window>
void makeRowButtons(Window* w, QGroupBox* frame, QPushButton*& insert, const QString& insertName,
                    void (Window::*insertSlot)())
{
    w->cmdAddItem = rowButton(frame, QStringLiteral("Add &Item"), QStringLiteral("cmdAddItem"));
    w->cmdRemoveItem = rowButton(frame, QStringLiteral("&Remove Item"), QStringLiteral("cmdRemoveItem"));
    insert = rowButton(frame, QStringLiteral("Insert &Blank Row"), insertName);
    QObject::connect(w->cmdAddItem, &QPushButton::clicked, w, &Window::addItem);
    QObject::connect(w->cmdRemoveItem, &QPushButton::clicked, w, &Window::removeItem);
    QObject::connect(insert, &QPushButton::clicked, w, insertSlot);
}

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

// Add: the header blank, the amounts "0.00", both ticks off, both dates today.
void blankForAdd(const DocumentBoxes& boxes, const DocumentDates& dates, const PartyBoxes& party);
// No document shown: the header blank, both dates today, Cash as `cash` says.
void clearDocument(const DocumentBoxes& boxes, const DocumentDates& dates, const PartyBoxes& party, bool cash);

// The header fields a purchase bill and a purchase return both keep, as the boxes show
// them; each document reads its own fields besides.
template <class Header>
void readSharedHeader(Header& h, const DocumentBoxes& b, const DocumentDates& d, const PartyBoxes& party)
{
    h.code = b[0]->text();
    h.name = b[1]->text();
    h.partyCode = party.code->text();
    h.totalAmount = Val(b[3]->text());
    h.concessionPercent = Val(b[4]->text());
    h.concessionAmount = Val(b[5]->text());
    h.netAmount = Val(b[6]->text());
    h.otherExpenses = Val(b[15]->text());
    h.date = d[12]->date();
    h.purchaseDate = d[14]->date();
    h.partyName = party.name->text();
    h.address1 = party.address[0]->text();
    h.address2 = party.address[1]->text();
    h.address3 = party.address[2]->text();
    h.purchaseBillNo = b[13]->text();
    h.isCash = party.cash->isChecked();
    h.isCashFromParty = party.fromParty->isChecked();
}

// The party, the cash ticks, the purchase bill number and the amounts of a stored
// header written into the boxes (a return filled from a purchase takes just these).
template <class Header>
void showPartyAndAmounts(const Header& h, const DocumentBoxes& b, const PartyBoxes& party)
{
    party.code->setText(h.partyCode);
    b[3]->setText(numberText(h.totalAmount));
    b[5]->setText(numberText(h.concessionAmount));
    b[4]->setText(numberText(h.concessionPercent));
    b[6]->setText(numberText(h.netAmount));
    party.cash->setChecked(h.isCash);
    party.fromParty->setChecked(h.isCashFromParty);
    party.name->setText(h.partyName);
    party.address[0]->setText(h.address1);
    party.address[1]->setText(h.address2);
    party.address[2]->setText(h.address3);
    b[13]->setText(h.purchaseBillNo);
    b[15]->setText(numberText(h.otherExpenses));
}

// Focus on the field or grid cell a refused save names.
void focusReason(const Reason& reason, FlexGrid* grid, const DocumentBoxes& boxes);

// A key pressed in the party's name box while editing: a typed character opens the
// party pick list (partyPickList). True when the list took the key.
bool partyNameKey(const QObject* watched, const QKeyEvent* key, const PartyBoxes& party, bool editing);

}  // namespace purchasesui
