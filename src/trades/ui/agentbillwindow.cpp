/*
 * Runs the agent bill window: showing, walking, entering, saving and printing bills. The header
 * lives in the text boxes and the date box, while the lines live in m_lines, which the grid
 * mirrors. Amounts stay texts on screen and pass through calculateTotal after a bill is shown, a
 * box is left, a line is removed, or just before a save. Opening and walking end in a stored bill
 * being shown; a save gathers boxes and lines into one bill, hands it to the store and then shows
 * it reread.
 */
#include "trades/ui/agentbillwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "masters/partystore.h"
#include "printing/ui/textprint.h"
#include "sales/saleprintchoice.h"
#include "stock/currentlookups.h"
#include "trades/agentbillprint.h"
#include "trades/agentbillstore.h"
#include "trades/agentbilltotals.h"
#include "trades/ui/agentbillviewer.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace trades;

namespace {

// The agents' pick list: ordinary parties and cash accounts.
const QString kAgentList = QStringLiteral("AccountTypeCode = 3 OR AccountTypeCode = 1");

}  // namespace

frmAgentBill::frmAgentBill(QWidget* parent)
    : WalkedWindow(QStringLiteral("frmAgentBill"), parent, Arrows::WhileViewing, Boxes::MinMax)
{
    setWindowTitle(QStringLiteral("Agent Bill"));
    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));

    // Bills are never deleted: Delete follows the right and does nothing.
    makeRecordButtons([] { return QStringLiteral("Agent Bill "); },
                      {.lock = [this](FormMode, bool editing) {
                          // The frames and the grid open for entry together, while Print and the
                          // walking buttons are visible only outside it.
                          fraDetail->setEnabled(editing);
                          fraDetailAmount->setEnabled(editing);
                          cmdPrint->setVisible(!editing);
                          walking.setVisible(!editing);
                          m_lines.setEditing(editing);
                          msgItem->setEditable(editing);
                      }},
                      GoToOrder::AfterFields);

    auto* top = new QHBoxLayout;
    // buildHeader has to precede buildAmounts below, since it creates the amounts frame and its
    // boxes.
    top->addWidget(buildHeader(), 1);
    top->addLayout(buildButtons());
    auto* bottom = new QHBoxLayout;
    auto* walkColumn = new QVBoxLayout;
    walkColumn->addStretch(1);
    walkColumn->addLayout(walkRow(walking));
    bottom->addLayout(walkColumn);
    bottom->addStretch(1);
    bottom->addWidget(buildAmounts());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(msgItem, 1);
    layout->addLayout(bottom);

    // The grid shows the lines; they are never read back from it.
    msgItem->setFixedRows(1);
    msgItem->mirror(&m_lines);
    for (int c = 0; c < kAgentColumnCount; ++c)
        msgItem->setColWidth(c, twipsToPixels(agentColumn(AgentCol(c)).widthTwips));
    msgItem->setFixedCols(1);
    connect(msgItem, &FlexGrid::beforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = !form->editing() || row < 1 || row > m_lines.lineCount()
                 || !(m_lines.flags(m_lines.index(row - 1, col)) & Qt::ItemIsEditable);
    });
    connect(msgItem, &FlexGrid::afterEdit, this, [this](int row, int col) {
        // Typing works nothing out: the cell keeps its text until the figures are worked out.
        m_lines.setData(m_lines.index(row - 1, col), msgItem->textMatrix(row, col));
    });
    // Has to follow the building of the panels, because only widgets that exist by now get the
    // filter.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // The window itself too: Up and Down pressed on it walk as on its controls.
    installEventFilter(this);
    resize(twipsToPixels(15000), twipsToPixels(8200));
}

// ---- opening and keys ----------------------------------------------------------------

void frmAgentBill::load()
{
    setForm(1, false);
    m_lines.clear();
    clearWindow();
    // The boxes are emptied before the walk, so a period without bills opens on a blank window
    // with today's date.
    walk(Walk::Last);
    boxes::centreInParent(this);
}

bool frmAgentBill::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees keys ahead of its controls: in View the arrows walk from any of them.
    if (WalkedWindow::eventFilter(watched, event)) return true;
    const int field = fieldOf(watched);
    // Beyond the walking keys, only the bill's text boxes matter here, and only while a bill is
    // being entered.
    if (field < 0 || !form->editing()) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && field == PartyNameField) {
        // Every key that types (Enter and Backspace too) opens the agent list; none reaches the box.
        const int key = keyAsciiOf(static_cast<QKeyEvent*>(event));
        // Tab (9), Escape (27) and keys that give no character (0) go on as usual, so the user can
        // leave the box without opening the list.
        if (key == 0 || key == 9 || key == 27) return QWidget::eventFilter(watched, event);
        pickAgent(key);
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving a box for another control of the window; a pick list or a message
        // opening over the window is no leaving.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        // The figures are worked out on the way out of any box, and the event then goes on to
        // normal handling.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) txtFields_Validate(field);
    }
    return QWidget::eventFilter(watched, event);
}

int frmAgentBill::fieldOf(const QObject* box) const
{
    // The null test skips the date's empty slot. Any other watched widget, such as a button or the
    // grid, gives -1.
    for (int i = 0; i < kAgentFieldCount; ++i)
        if (txtFields[size_t(i)] && txtFields[size_t(i)] == box) return i;
    return -1;
}

// ---- showing a bill ----------------------------------------------------------------

void frmAgentBill::clearWindow()
{
    // Empties the boxes only; callers that want the lines gone clear m_lines themselves.
    for (QLineEdit* box : txtFields)
        if (box) box->clear();
    dtpDate->setDate(Clock::now().date());
    m_memberCode.clear();
}

void frmAgentBill::showBill(const AgentBill& bill)
{
    const AgentBillHeader& h = bill.header;
    txtFields[CodeField]->setText(h.code);
    txtFields[NameField]->setText(h.name);
    txtFields[PartyCodeField]->setText(h.partyCode);
    dtpDate->setDate(h.date);
    showAmounts(storedAmountTexts(bill.amounts));
    txtFields[CompanyNameField]->setText(h.companyName);
    txtFields[PartyNameField]->setText(h.partyName);
    txtFields[Address1Field]->setText(h.address1);
    txtFields[Address2Field]->setText(h.address2);
    txtFields[Address3Field]->setText(h.address3);
    // The member code has no box, so it is kept aside here for shownBill to return with a save.
    m_memberCode = h.memberCode;
    m_lines.setLines(rowsOf(bill.lines, storedAgentRow));
    m_lines.addItemRows();
    // Comes last because it works from the amount boxes and the lines set above.
    calculateTotal();
}

void frmAgentBill::getDetail(const QString& code)
{
    // Cleared before the read, so a failed read or a missing bill does not leave the previous
    // bill's lines under empty boxes.
    m_lines.clear();
    const Fetched<std::optional<AgentBill>> read = loadAgentBill(g_cnnMain, code);
    showFailure(inProcedure(read.failure, QStringLiteral("getDetail")));
    if (!read.value()) {
        clearWindow();
        return;
    }
    showBill(*read.value());
}

AgentBillAmountTexts frmAgentBill::shownAmounts() const
{
    // Filled by position, and every member is a text, so two swapped entries would still compile
    // and show up as exchanged amounts.
    return {txtFields[TotalAmountField]->text(), txtFields[ConcessionPercentField]->text(),
            txtFields[ConcessionAmountField]->text(), txtFields[RoundOffField]->text(),
            txtFields[NetAmountField]->text()};
}

void frmAgentBill::showAmounts(const AgentBillAmountTexts& a)
{
    txtFields[TotalAmountField]->setText(a.totalAmount);
    txtFields[ConcessionPercentField]->setText(a.concessionPercent);
    txtFields[ConcessionAmountField]->setText(a.concessionAmount);
    txtFields[RoundOffField]->setText(a.roundOff);
    txtFields[NetAmountField]->setText(a.netAmount);
}

ShownAgentBill frmAgentBill::shownBill() const
{
    ShownAgentBill bill;
    AgentBillHeader& h = bill.header;
    h.code = txtFields[CodeField]->text();
    h.name = txtFields[NameField]->text();
    h.partyCode = txtFields[PartyCodeField]->text();
    h.date = dtpDate->date();
    h.partyName = txtFields[PartyNameField]->text();
    h.address1 = txtFields[Address1Field]->text();
    h.address2 = txtFields[Address2Field]->text();
    h.address3 = txtFields[Address3Field]->text();
    h.companyName = txtFields[CompanyNameField]->text();
    h.memberCode = m_memberCode;
    bill.amounts = shownAmounts();
    // The rows come from the model, so an edit still open in the grid must be committed before
    // this is called.
    bill.rows = m_lines.lines();
    return bill;
}

void frmAgentBill::calculateTotal()
{
    // The amounts travel as a copy: read from the boxes, updated in place by the model under the
    // round-off setting, then written back.
    AgentBillAmountTexts amounts = shownAmounts();
    m_lines.calculateTotal(amounts, g_blnRoundOff);
    showAmounts(amounts);
}

// ---- the record steps ----------------------------------------------------------------

QString frmAgentBill::shownCode() const { return txtFields[CodeField]->text(); }

Fetched<QString> frmAgentBill::walkTarget(Walk move)
{
    // Walking starts from the bill number in view, not from its hidden Code.
    return walkAgentBills(g_cnnMain, g_strExhibitionCode, move, txtFields[NameField]->text());
}

Fetched<QString> frmAgentBill::codeOfNumber(const QString& typed)
{
    return agentBillOfNumber(g_cnnMain, g_strExhibitionCode, typed);
}

void frmAgentBill::onAdd()
{
    // Must run before the boxes below are overwritten.
    rememberShown();
    const QDate today = Clock::now().date();
    dtpDate->setDate(today);
    for (AgentField f : {CodeField, NameField, PartyCodeField, CompanyNameField, Address2Field, Address3Field,
                         RoundOffField})
        txtFields[f]->clear();
    for (AgentField f : {TotalAmountField, ConcessionPercentField, ConcessionAmountField, NetAmountField})
        txtFields[f]->setText(QStringLiteral("0.00"));
    // The agent's name stays as it was while the agent's code is empty: the bill cannot be
    // saved until an agent is picked, which also replaces the address lines.
    txtFields[Address1Field]->setText(shownValue(stock::getExhibitionPlace(today)));
    beginAdd();
    // Without the clearing, the 50 blank rows would be added below the lines of the bill shown
    // before.
    m_lines.clear();
    m_lines.appendBlankRows(50);
    msgItem->setFocus();
}

void frmAgentBill::onSave()
{
    // The order counts: the open cell is committed, the totals take it in, and only then is the
    // bill gathered. Gathering earlier would save figures that lack the last edit.
    msgItem->commitEdit();
    calculateTotal();
    ShownAgentBill bill = shownBill();
    // A new bill is handed over without a Code, while a modified one keeps the Code of the stored
    // bill.
    if (form->mode() == FormMode::Add) bill.header.code.clear();
    const SaveResult saved = saveShownAgentBill(g_cnnMain, bill, {g_strExhibitionCode, g_strUserCode});
    if (showWhyNotSaved(saved, [this](const Reasons& reasons) {
            // Focus goes to the grid cell of the first reason or, when it has none, to its box.
            // The index and the pointer are both tested, since a reason may name no box and the
            // date's slot is empty.
            if (reasons.isEmpty() || focusReasonCell(msgItem, reasons.first())) return;
            const int field = reasons.first().field;
            if (field >= 0 && field < kAgentFieldCount && txtFields[size_t(field)]) txtFields[size_t(field)]->setFocus();
        }))
        return;
    // Rereading shows the bill as it was stored, including what the save itself assigned.
    viewSaved(saved.code, Reread::Yes);
}

// ---- the grid's row commands ---------------------------------------------------------

void frmAgentBill::cmdAddItem_Click() { m_lines.addItemRows(); }

void frmAgentBill::Command1_Click()
{
    const int row = msgItem->row();
    // Row 0 is the heading, so nothing is inserted unless a row below it is current.
    if (row >= 1) m_lines.insertBlankRow(row);
}

void frmAgentBill::cmdRemoveItem_Click()
{
    const int row = msgItem->row();
    if (row < 1 || row > m_lines.lineCount()) return;
    // Takes the grid's own row number, unlike the index calls above that subtract 1. The totals
    // follow, as the removed line may have carried an amount.
    m_lines.removeGridRow(row);
    calculateTotal();
}

void frmAgentBill::txtFields_Validate(int index)
{
    // Emptying the agent's name drops the hidden code as well; otherwise the bill would still
    // point to an agent that is no longer shown.
    if (index == PartyNameField && txtFields[PartyNameField]->text().trimmed().isEmpty())
        txtFields[PartyCodeField]->clear();
    calculateTotal();
}

void frmAgentBill::pickAgent(int keyAscii)
{
    QLineEdit* code = txtFields[PartyCodeField];
    QLineEdit* name = txtFields[PartyNameField];
    // The list works directly on the two boxes passed to it, so the choice is read back from the
    // code box.
    showHelpList(keyAscii, QStringLiteral("MParty"), code, name, QString(), kAgentList);
    if (code->text().trimmed().isEmpty()) {
        name->clear();
        return;
    }
    const Fetched<std::optional<masters::PartyRecord>> read =
        masters::readParty(g_cnnMain, masters::PartyTable::Party, code->text());
    showFailure(inProcedure(read.failure, QStringLiteral("searchInConnection")));
    // A party that cannot be read stands as an empty record, which blanks the name and address
    // lines instead of leaving those of the agent before.
    const masters::PartyRecord party = read.value().value_or(masters::PartyRecord{});
    name->setText(party.name);
    txtFields[Address1Field]->setText(party.add1);
    txtFields[Address2Field]->setText(party.add2);
    txtFields[Address3Field]->setText(party.add3);
}

// ---- Print ---------------------------------------------------------------------------

void frmAgentBill::cmdPrint_Click()
{
    // With no stored bill in view there is no Code, and the click does nothing.
    const QString code = txtFields[CodeField]->text().trimmed();
    if (code.isEmpty()) return;
    const sales::SalePrintChoice choice = sales::plainSalePrintChoice(g_strSaleBillPrintingType, g_strCompanyCode);
    // The guard is tried only when the chosen way asks for it, so other prints neither wait for it
    // nor take it. If it cannot be started, the click is dropped.
    if (choice.guarded && !m_printGuard.tryStart()) return;
    if (choice.way == sales::SalePrintChoice::Way::Layout) {
        // "Single", "velmo" and every other setting: the agent bill has one layout.
        printAgentBillLayout(code, this);
        return;
    }
    // Every way other than the layout prints as text. The same report name goes to the printing
    // and to the procedure that supplies its data, so the two must stay in step.
    printing::ui::PrintBill(choice.report(),
                            agentBillProcedure(choice.report(), g_cnnMain, code, currentAgentBillFirm()));
}
