/*
 * Carries a purchase return from entry to storage and back: the header boxes and the rows of
 * m_lines are filled by typing, from a purchase or from a stored return, and saving gathers both
 * again. Buttons, walking and Go to belong to WalkedWindow, which this class serves through
 * overrides such as onAdd, onSave, walkTarget and getDetail. When focus leaves a header box,
 * eventFilter calls headerLeft, and a changed purchase number refills the grid. m_filledPurchaseNo
 * links these paths: it must follow what the grid was filled from, or headerLeft would reload over
 * typed lines or skip a needed fill.
 */
#include "purchases/ui/purchasereturngstwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/documentwalk.h"
#include "core/ui/flexgrid.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "purchases/purchasereturncalc.h"
#include "purchases/purchasereturnlinemodel.h"
#include "purchases/purchasereturnstore.h"
#include "purchases/ui/documentparts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace purchases;
namespace pr = purchasereturns;

// The returns keep the frame's minimize and maximize boxes, and their arrows walk from any box.
PurchaseReturnWindow::PurchaseReturnWindow(pr::ReturnKind kind, QWidget* parent)
    : WalkedWindow(kind == pr::ReturnKind::Plain ? QStringLiteral("frmPurchaseReturn")
                                                 : QStringLiteral("frmPurchaseReturnGST"),
                   parent, Arrows::FromBoxes, Boxes::MinMax),
      m_kind(kind),
      m_lines(new ReturnLineModel(this, kind == pr::ReturnKind::Plain ? plainReturnColumns() : gstReturnColumns()))
{
    setWindowTitle(isPlain() ? QStringLiteral("Purchase Return") : QStringLiteral("Purchase Return - GST"));
    txtCode = new QLineEdit(this);
    txtName = new QLineEdit(this);
    for (QLineEdit* box : {txtCode, txtName}) {
        box->hide();
        box->setEnabled(false);
    }

    // A return is never deleted here: Delete shows with the right and does nothing.
    makeRecordButtons([] { return QStringLiteral("Purchase Return "); },
                      {.lock = [this](FormMode, bool editing) {
                           // This callback is handed over before the frames and the grid it uses
                           // are built. No mode change may run it until the rest of the
                           // constructor has set those pointers.
                           fraDetail->setEnabled(editing);
                           fraDetailAmount->setEnabled(editing);
                           msgItem->setEditable(editing);
                           walking().setVisible(!editing);
                           // A GST return built from a whole purchase takes its rows as
                           // they come; a plain one may still drop or space out lines.
                           if (byItem() || isPlain())
                               for (QPushButton* b : {cmdAddItem, cmdRemoveItem, cmdInsertBlankRow})
                                   b->setVisible(editing);
                       }},
                      GoToOrder::AfterFields, WalkLook::Captions, RecordMode::Look{});

    buildHeader();
    msgItem = purchasesui::makeLineGrid(
        this, m_lines,
        {.mayEdit = [this](int row, int col) { return mayEdit(row, col); },
         .key = [this](int row, int col, int& key, bool& endEdit) { cellKey(row, col, key, endEdit); },
         .edited = [this](int row, int col) { cellEdited(row, col); }});
    buildPicker();
    fraDetailAmount = purchasesui::buildAmountFrame(this, txtFields);

    makeGoTo();
    // The null stands where the purchase window passes its export button; a return has no such
    // extra button in the row.
    QHBoxLayout* bottom = billButtonRow(walking(), form, nullptr, 500);

    // The picker opens under the grid, which keeps its width.
    auto* root = new QVBoxLayout(this);
    root->addWidget(fraDetail);
    // While the picker is shown, the grid and the picker share the spare height about 2 to 1; a
    // hidden picker takes no room and the grid gets it.
    root->addWidget(msgItem, 2);
    root->addWidget(fraPurchaseList, 1);
    root->addWidget(fraDetailAmount);
    root->addLayout(bottom);

    // Must come after every child is made, because findChildren sees only widgets that exist now.
    // eventFilter depends on this for focus leaving a box and for keys, so a widget created later
    // needs its own installEventFilter.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    boxes::selectWholeTextOnFocus(this);
    resize(twipsToPixels(16000), twipsToPixels(8640));
}

// The global is read at each call and not kept, so a change to it shows at the next call, even in
// an open window. For a plain return the answer is false whatever the global says.
bool PurchaseReturnWindow::byItem() const { return !isPlain() && g_blnPurchaseReturnWithoutPurchaseNo; }

// QWidget's destructor deletes the children after this body has run, so this is the last point
// where the grid is sure to exist.
PurchaseReturnWindow::~PurchaseReturnWindow()
{
    // A cell editor still open commits while the widgets close, after the line model
    // may have gone: no edit may reach the window then.
    disconnect(msgItem, nullptr, this, nullptr);
}

void PurchaseReturnWindow::buildHeader()
{
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    purchasesui::buildHeaderBoxes(fraDetail, txtFields, dtpDate, chkIsCash, chkIsCashFromParty);
    // These boxes are filled from the purchase or the party, not typed. The party name is the
    // exception: onAdd opens it when lines are entered item by item.
    for (int i : {RetBoxPurchaseBillNo, RetBoxPartyName, RetBoxAddress1, RetBoxAddress2, RetBoxAddress3})
        txtFields[i]->setReadOnly(true);
    // Clicks only: the window's own ticks (Add, a load, a purchase filled in) leave the
    // party alone.
    connect(chkIsCash, &QCheckBox::clicked, this, &PurchaseReturnWindow::cashClicked);
    connect(chkIsCashFromParty, &QCheckBox::clicked, this, &PurchaseReturnWindow::cashClicked);
    purchasesui::makeRowButtons(this, fraDetail, cmdInsertBlankRow, QStringLiteral("cmdInsertBlankRow"),
                                &PurchaseReturnWindow::insertBlankRow);
    // Hidden from the start, because the lock callback touches these buttons only for a plain
    // return or item by item entry. In a GST return taken from a whole purchase nothing there
    // would hide them.
    for (QPushButton* b : {cmdAddItem, cmdRemoveItem, cmdInsertBlankRow}) b->hide();

    auto label = [this](const QString& text) { return new QLabel(text, fraDetail); };
    auto* g = new QGridLayout(fraDetail);
    g->addWidget(label(QStringLiteral("Pur. Ret. No.")), 0, 0);
    g->addWidget(txtFields[RetBoxName], 0, 1);
    g->addWidget(label(QStringLiteral("Date:")), 0, 2);
    g->addWidget(dtpDate[RetBoxDate], 0, 3);
    g->addWidget(label(QStringLiteral("Purchase No. :")), 1, 0);
    g->addWidget(txtFields[RetBoxPurchaseNo], 1, 1);
    g->addWidget(label(QStringLiteral("Purchase Bill No.")), 2, 0);
    g->addWidget(txtFields[RetBoxPurchaseBillNo], 2, 1);
    g->addWidget(label(QStringLiteral("Pur. Bill Date:")), 2, 2);
    g->addWidget(dtpDate[RetBoxPurchaseDate], 2, 3);
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkIsCashFromParty);
    checks->addWidget(chkIsCash);
    checks->addStretch();
    g->addLayout(checks, 1, 2, 1, 2);
    g->addWidget(label(QStringLiteral("Party Name")), 0, 4);
    g->addWidget(txtFields[RetBoxPartyName], 0, 5);
    g->addWidget(label(QStringLiteral("Address")), 1, 4, Qt::AlignTop);
    auto* address = new QVBoxLayout;
    for (int i : {RetBoxAddress1, RetBoxAddress2, RetBoxAddress3}) address->addWidget(txtFields[i]);
    // The spans let the three address boxes run down rows 1 to 3 in column 5, beside the purchase
    // rows on the left.
    g->addLayout(address, 1, 5, 3, 1);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(cmdAddItem);
    rowButtons->addWidget(cmdInsertBlankRow);
    rowButtons->addWidget(cmdRemoveItem);
    rowButtons->addStretch();
    g->addLayout(rowButtons, 3, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 2);
    boxes::readableWhenLocked(fraDetail);
}

void PurchaseReturnWindow::load()
{
    // The form and the grid are set up before walk brings in the last return, which needs both.
    setForm(1, false);
    setGridLayout();
    walk(Walk::Last);
}

// Counts what the model holds, so text still in an open cell editor is left out until it is
// committed.
void PurchaseReturnWindow::calculateTotal() { purchasesui::showTotals(txtFields, m_lines->total()); }

// ---- Add, Cancel, Save

void PurchaseReturnWindow::onAdd()
{
    // Comes first, while the boxes still hold the return on screen; the next call blanks them.
    rememberShown();
    purchasesui::blankForAdd(txtFields, dtpDate, partyBoxes());
    // Without this, a user who was viewing a return against purchase 12 and types 12 again in the
    // new one would get no lines: headerLeft would find the text equal to the remembered number.
    m_filledPurchaseNo.clear();
    // Item by item there is no purchase number to type, so that box is closed and the party,
    // otherwise brought in by the purchase, is typed here.
    if (byItem()) {
        txtFields[RetBoxPurchaseNo]->setEnabled(false);
        txtFields[RetBoxPartyName]->setReadOnly(false);
    }
    beginAdd();
    setGridLayout();
    setPurchaseListGrid();
    m_lines->appendBlankRows(50);
    fixFirstRow();
    // Has to follow beginAdd: outside editing the whole header frame is disabled, and a disabled
    // box takes no focus. The party box is chosen item by item because the purchase number was
    // disabled above.
    txtFields[byItem() ? RetBoxPartyName : RetBoxPurchaseNo]->setFocus();
}

void PurchaseReturnWindow::onCancel()
{
    setPurchaseListGrid();
    WalkedWindow::onCancel();
}

ReturnHeader PurchaseReturnWindow::shownHeader() const
{
    ReturnHeader h;
    purchasesui::readSharedHeader(h, txtFields, dtpDate, partyBoxes());
    h.purchaseMainName = txtFields[RetBoxPurchaseNo]->text();
    return h;
}

void PurchaseReturnWindow::onSave()
{
    // The order matters. The open cell goes into the model first, the lines are recomputed from
    // it, and the totals reach the boxes before shownHeader reads them.
    msgItem->commitEdit();
    m_lines->recomputeAll();
    calculateTotal();
    // The second value tells an existing return being changed (true) from a new one (false).
    const pr::SaveContext ctx{m_kind, form->mode() == FormMode::Edit, g_strExhibitionCode, g_strUserCode,
                              byItem()};
    const SaveResult saved = pr::savePurchaseReturn(g_cnnMain, {shownHeader(), m_lines->lines()}, ctx);
    // True means nothing was saved: the method ends with the entry still on screen. With no reason
    // listed there is no cell or box to put the focus on.
    if (showWhyNotSaved(saved, [this](const Reasons& reasons) {
            if (!reasons.isEmpty()) purchasesui::focusReason(reasons.first(), msgItem, txtFields);
        }))
        return;
    setPurchaseListGrid();
    viewSaved(saved.code, Reread::Yes);
}

// ---- Showing a stored return

void PurchaseReturnWindow::clearHeader(bool cash)
{
    purchasesui::clearDocument(txtFields, dtpDate, partyBoxes(), cash);
    m_filledPurchaseNo.clear();
}

void PurchaseReturnWindow::getDetail(const QString& code)
{
    ensureLoaded();
    setGridLayout();
    if (code.trimmed().isEmpty()) {
        clearHeader(true);
        return;
    }
    const auto loaded = pr::loadPurchaseReturn(g_cnnMain, code);
    // A failed read is reported and ends here. A code that finds no return is not a failure; it
    // comes back as an empty value and clears the header below.
    if (!loaded.ok()) {
        showFailure(loaded.failure);
        return;
    }
    const auto& ret = loaded.value();
    if (!ret) {
        clearHeader(false);
        return;
    }
    showReturn(*ret);
}

void PurchaseReturnWindow::showReturn(const PurchaseReturn& ret)
{
    const ReturnHeader& h = ret.header;
    txtFields[RetBoxCode]->setText(h.code);
    txtFields[RetBoxName]->setText(h.name);
    // QDateEdit ignores an invalid date, so without the fallback the box would go on showing the
    // date of the return viewed before.
    dtpDate[RetBoxDate]->setDate(h.date.isValid() ? h.date : Clock::today());
    purchasesui::showPartyAndAmounts(h, txtFields, partyBoxes());
    txtFields[RetBoxPurchaseNo]->setText(h.purchaseMainName);
    // Marks the number as already filled. When the user later modifies this return and merely
    // passes through the purchase box, headerLeft then leaves the stored lines alone.
    m_filledPurchaseNo = h.purchaseMainName;
    dtpDate[RetBoxPurchaseDate]->setDate(h.purchaseDate.isValid() ? h.purchaseDate : Clock::today());
    m_lines->setLines(ret.lines);
    fixFirstRow();
    calculateTotal();
}

// ---- Walking and Go to

Fetched<QString> PurchaseReturnWindow::walkTarget(Walk move)
{
    // The walk starts from the shown return number, not from its code.
    return pr::walkPurchaseReturn(g_cnnMain, g_strExhibitionCode, move, txtFields[RetBoxName]->text());
}

Fetched<QString> PurchaseReturnWindow::codeOfNumber(const QString& typed)
{
    return isPlain() ? pr::findPurchaseReturnByText(g_cnnMain, g_strExhibitionCode, typed)
                     : pr::findPurchaseReturnByNumber(g_cnnMain, g_strExhibitionCode, typed);
}

QString PurchaseReturnWindow::shownCode() const { return txtFields[RetBoxCode]->text(); }

// ---- Header boxes: the party, the cash ticks, the purchase number

purchasesui::PartyBoxes PurchaseReturnWindow::partyBoxes() const
{
    // Built afresh from pointers at each call, so the shared party helpers work on the live boxes.
    // It needs txtFields to be filled, so it is of no use before buildHeader.
    return {chkIsCash, chkIsCashFromParty, txtFields[RetBoxPartyCode], txtFields[RetBoxPartyName],
            {txtFields[RetBoxAddress1], txtFields[RetBoxAddress2], txtFields[RetBoxAddress3]}};
}

void PurchaseReturnWindow::cashClicked()
{
    if (form->editing()) purchasesui::cashRule(partyBoxes());
}

// The box argument is an index into txtFields. The purchase number is compared as exact text:
// after a fill from 12, leaving 12 does nothing, while 13 or 012 fills the grid anew.
void PurchaseReturnWindow::headerLeft(int box)
{
    if (box == RetBoxPartyName) purchasesui::partyCheck(partyBoxes());
    // Typed quantities are lost on a reload, so only a new number reloads.
    if (box == RetBoxPurchaseNo && !byItem() &&
        txtFields[RetBoxPurchaseNo]->text() != m_filledPurchaseNo)
        fillFromPurchase(txtFields[RetBoxPurchaseNo]->text());
    calculateTotal();
}

void PurchaseReturnWindow::fillFromPurchase(const QString& number)
{
    setGridLayout();
    // Noted before the read, so a number that is unknown or fails is not looked up again each time
    // the box loses focus with the same text.
    m_filledPurchaseNo = number;
    // A blank number ends here with the header boxes as they were.
    if (number.trimmed().isEmpty()) return;
    const auto read = pr::readPurchaseForReturn(g_cnnMain, g_strExhibitionCode, number);
    showFailure(read.failure);
    const auto& purchase = read.value();
    if (!purchase) {
        // Positions in txtFields. 12 and 14 must stay out of this list, since those entries are
        // null.
        for (int i : {2, 8, 9, 10, 11, 13, 3, 4, 5, 6, 15}) txtFields[i]->clear();
        // setChecked does not emit clicked, so clearing the ticks does not run cashClicked.
        chkIsCash->setChecked(false);
        chkIsCashFromParty->setChecked(false);
        dtpDate[RetBoxPurchaseDate]->setDate(Clock::today());
        dtpDate[RetBoxDate]->setDate(Clock::today());
        calculateTotal();
        return;
    }
    const ReturnHeader& h = purchase->header;
    purchasesui::showPartyAndAmounts(h, txtFields, partyBoxes());
    if (h.purchaseDate.isValid()) dtpDate[RetBoxPurchaseDate]->setDate(h.purchaseDate);
    m_lines->setLines(purchase->lines);
    fixFirstRow();
    calculateTotal();
}

// ---- Keys

bool PurchaseReturnWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The watched object matches at most one box, and the null entries are passed over. The event
    // still goes on to the base class, so the box itself handles losing focus as usual.
    if (event->type() == QEvent::FocusOut && form->editing()) {
        for (int i = 0; i < int(txtFields.size()); ++i)
            if (txtFields[i] && watched == txtFields[i]) headerLeft(i);
    }
    if (event->type() != QEvent::KeyPress) return WalkedWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // True means the party helper has used the key, which then goes no further.
    if (purchasesui::partyNameKey(watched, key, partyBoxes(), form->editing())) return true;
    // Enter on a listed purchase line takes it, as a double-click does.
    if (watched == msgPurchaseDetail && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        takePickedLine(msgPurchaseDetail->row());
        return true;
    }
    // With a cell editor open, Delete belongs to the text being typed, so the line is left alone.
    // The key is not swallowed here; it goes on to the base class.
    if (watched == msgItem && key->key() == Qt::Key_Delete && form->editing() && !msgItem->isEditing()) deleteKey();
    // Esc, and the arrows walking the returns in View mode until the window's first Add;
    // Ctrl alone held keeps them for the focused control.
    return WalkedWindow::eventFilter(watched, event);
}
