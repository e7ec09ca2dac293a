/*
 * Builds and drives the widgets that purchase documents have in common: the line grid, header
 * boxes, amount frame and party boxes. The builders fill shared arrays indexed by field number,
 * and the later functions reach the boxes through the same numbers, so buildHeaderBoxes and
 * buildAmountFrame must both have run before a document is blanked or cleared. Grid events pass
 * through the hooks given to makeLineGrid. The party functions keep the hidden code and the
 * visible name in step, reading the party from g_cnnMain.
 */
#include "purchases/ui/documentparts.h"

#include "core/ui/saveoutcome.h"
#include "core/globals.h"
#include "core/keyfilters.h"
#include "core/money.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"
#include "masters/partystore.h"
#include "purchases/purchasecalc.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace purchasesui {

namespace {

// Works from the code box alone. When no party is read, the name and all three address boxes are
// emptied, so nothing of the previous party remains on screen.
void fillParty(const PartyBoxes& p)
{
    const auto party = shownValue(masters::readParty(g_cnnMain, masters::PartyTable::Party, p.code->text().trimmed()));
    p.name->setText(party ? party->name : QString());
    p.address[0]->setText(party ? party->add1 : QString());
    p.address[1]->setText(party ? party->add2 : QString());
    p.address[2]->setText(party ? party->add3 : QString());
}

}  // namespace

QDateEdit* datePicker(QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setCalendarPopup(true);
    d->setDisplayFormat(kDateFormat);
    return d;
}

FlexGrid* makeLineGrid(QWidget* window, QAbstractItemModel* lines, const LineGridHooks& hooks)
{
    auto* grid = new FlexGrid(window);
    grid->setObjectName(QStringLiteral("msgItem"));
    grid->setFixedRows(1);
    grid->mirror(lines);
    // The lambdas copy the hooks, so the caller's struct may go after this call; whatever the
    // hooks themselves capture must live as long as the window, which is the context of the
    // connections.
    QObject::connect(grid, &FlexGrid::beforeEdit, window,
                     [hooks](int row, int col, bool& cancel) { cancel = !hooks.mayEdit(row, col); });
    QObject::connect(grid, &FlexGrid::keyPressEdit, window, [hooks, grid](int row, int col, int& key) {
        bool endEdit = false;
        hooks.key(row, col, key, endEdit);
        if (!endEdit) return;
        // A zero key keeps the character out of the editor. The discard is queued because the
        // editor is still handling this key press; it runs once control is back in the event loop.
        key = 0;
        QMetaObject::invokeMethod(grid, [grid] { grid->discardEdit(); }, Qt::QueuedConnection);
    });
    QObject::connect(grid, &FlexGrid::afterEdit, window, [hooks](int row, int col) { hooks.edited(row, col); });
    return grid;
}

void buildHeaderBoxes(QGroupBox* frame, DocumentBoxes& boxes, DocumentDates& dates, QCheckBox*& cash,
                      QCheckBox*& fromParty)
{
    // Boxes 3 to 6 and 15 come from buildAmountFrame, and 12 and 14 are date pickers kept in
    // `dates`, so those numbers are left out here.
    for (int i : {0, 1, 2, 7, 8, 9, 10, 11, 13}) {
        boxes[size_t(i)] = new QLineEdit(frame);
        boxes[size_t(i)]->setObjectName(QStringLiteral("txtFields_%1").arg(i));
    }
    boxes[0]->hide();
    boxes[2]->hide();
    boxes[1]->setEnabled(false);
    for (int i : {12, 14}) {
        dates[size_t(i)] = datePicker(frame);
        dates[size_t(i)]->setObjectName(QStringLiteral("dtpDate_%1").arg(i));
        dates[size_t(i)]->setDate(Clock::today());
    }
    fromParty = new QCheckBox(QStringLiteral("Cash from Party:"), frame);
    fromParty->setObjectName(QStringLiteral("chkIsCashFromParty"));
    cash = new QCheckBox(QStringLiteral("Cash"), frame);
    cash->setObjectName(QStringLiteral("chkIsCash"));
}

QPushButton* rowButton(QGroupBox* frame, const QString& caption, const QString& name)
{
    auto* b = new QPushButton(caption, frame);
    b->setObjectName(name);
    boxes::noAutoDefault({b});
    return b;
}

QGroupBox* buildAmountFrame(QWidget* parent, DocumentBoxes& boxes)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QStringLiteral("fraDetailAmount"));
    auto* h = new QHBoxLayout(frame);
    const std::pair<int, const char*> amounts[] = {
        {3, "Total Amount:"}, {4, "Concession %"}, {5, "Concession Amount:"}, {15, "Other Expenses:"}, {6, "Net Amount:"}};
    for (const auto& [index, caption] : amounts) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("txtFields_%1").arg(index));
        box->setAlignment(Qt::AlignRight);
        box->setMinimumWidth(twipsToPixels(1200));
        boxes[size_t(index)] = box;
        h->addWidget(new QLabel(QString::fromLatin1(caption), frame));
        h->addWidget(box);
    }
    // Total and net are results that showTotals writes; only the two concession boxes and the
    // other expenses accept typing, hence the number filter on those three.
    boxes[3]->setReadOnly(true);
    boxes[6]->setReadOnly(true);
    for (int i : {4, 5, 15}) attachKeyFilter(boxes[size_t(i)], KeyFilterKind::Number);
    boxes::readableWhenLocked(frame);
    return frame;
}

// Reads boxes 4, 5 and 15 and writes 3, 5, 15 and 6. The concession amount and the other expenses
// are thus both input and output: the next call starts from the text written here. The percent box
// stays as typed.
void showTotals(const DocumentBoxes& boxes, double linesTotal)
{
    const purchases::BillTotals t =
        purchases::calculateTotal(linesTotal, boxes[4]->text(), boxes[5]->text(), boxes[15]->text());
    boxes[3]->setText(money(t.totalAmount));
    boxes[5]->setText(money(t.concessionAmount));
    boxes[15]->setText(money(t.otherExpenses));
    boxes[6]->setText(money(t.netAmount));
}

void cashRule(const PartyBoxes& p)
{
    // Cash without "from Party" drops code and name together. In the other cases a name stays only
    // if a code backs it, so a name typed on a cash bill goes when Cash is unticked. The address
    // boxes are not touched.
    if (p.cash->isChecked() && !p.fromParty->isChecked()) {
        p.code->clear();
        p.name->clear();
    } else if (p.code->text().trimmed().isEmpty()) {
        p.name->clear();
    }
}

bool partyPickList(int key, const PartyBoxes& p)
{
    const bool pickList = !p.cash->isChecked() || p.fromParty->isChecked();
    if (!pickList) return false;
    showHelpList(key, QStringLiteral("MParty"), p.code, p.name, QString(), QStringLiteral("AccountTypeCode = 3"));
    // The list leaves its choice in the code box. With a code there, the party is read again to
    // fill the address as well as the name; without one, the name is cleared.
    if (p.code->text().trimmed().isEmpty()) p.name->clear();
    else fillParty(p);
    return true;
}

void partyCheck(const PartyBoxes& p)
{
    // The order matters: an emptied name drops the code even on a cash document, before the cash
    // test returns. A cash document otherwise keeps the name as typed, while a credit document
    // gets it rewritten from the party.
    if (p.name->text().trimmed().isEmpty()) p.code->clear();
    if (p.cash->isChecked()) return;
    if (p.code->text().trimmed().isEmpty()) {
        p.name->clear();
        return;
    }
    const auto party = shownValue(masters::readParty(g_cnnMain, masters::PartyTable::Party, p.code->text().trimmed()));
    p.name->setText(party ? party->name : QString());
}

// Starts a new document. Other expenses (15) start empty, unlike the other amounts, until
// showTotals writes a figure there.
void blankForAdd(const DocumentBoxes& boxes, const DocumentDates& dates, const PartyBoxes& party)
{
    for (int i : {0, 1, 2}) boxes[size_t(i)]->clear();
    for (int i : {3, 5, 4, 6}) boxes[size_t(i)]->setText(QStringLiteral("0.00"));
    party.cash->setChecked(false);
    party.fromParty->setChecked(false);
    for (int i : {7, 8, 9, 10, 11, 13}) boxes[size_t(i)]->clear();
    dates[14]->setDate(Clock::today());
    dates[12]->setDate(Clock::today());
    boxes[15]->clear();
}

// Unlike blankForAdd, this empties the amounts too, so an empty screen does not look like a bill
// of zero.
void clearDocument(const DocumentBoxes& boxes, const DocumentDates& dates, const PartyBoxes& party, bool cash)
{
    for (int i : {0, 1, 2, 3}) boxes[size_t(i)]->clear();
    dates[12]->setDate(Clock::today());
    for (int i : {5, 4, 6}) boxes[size_t(i)]->clear();
    party.cash->setChecked(cash);
    party.fromParty->setChecked(false);
    for (int i : {7, 8, 9, 10, 11, 13}) boxes[size_t(i)]->clear();
    dates[14]->setDate(Clock::today());
    boxes[15]->clear();
}

void focusReason(const Reason& reason, FlexGrid* grid, const DocumentBoxes& boxes)
{
    if (reason.line >= 0) {
        grid->setRow(reason.line + 1);
        grid->setCol(reason.column);
        grid->setFocus();
    } else if (reason.field > 0 && reason.field < int(boxes.size()) && boxes[size_t(reason.field)]) {
        boxes[size_t(reason.field)]->setFocus();
    }
}

bool partyNameKey(const QObject* watched, const QKeyEvent* key, const PartyBoxes& party, bool editing)
{
    if (watched != party.name || !editing) return false;
    // Only codes from 32 up open the list, so Enter (13), Tab (9) and Backspace (8) keep their
    // usual effect. On a cash document not from a party partyPickList returns false, and the
    // character goes into the name.
    const int ascii = keyAsciiOf(key);
    return ascii >= 32 && partyPickList(ascii, party);
}

}  // namespace purchasesui
