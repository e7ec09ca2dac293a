/*
 * Builds the GST and the plain return window from one class and carries a return between the
 * database, the boxes and the line model. On the way in, a code from walking or a typed number is
 * loaded by getDetail() and put into the boxes by showReturn(). On the way out, returnFromWindow()
 * gathers boxes and lines for saving, and calculateTotal() uses the same round trip to refresh the
 * amounts. The boxes, some of them hidden, are the header's state, and a Save button that isn't
 * hidden is what marks the window as editing.
 */
#include "sales/ui/salereturnwindow.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/money.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "sales/salereturnstore.h"
#include "stock/partylookups.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace sales;
using F = SaleReturnField;

namespace {

QLabel* label(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

}  // namespace

// Unlike most document windows, the returns show minimize and maximize boxes.
SaleReturnWindow::SaleReturnWindow(SaleReturnKind kind, QWidget* parent)
    : WalkedWindow(kind == SaleReturnKind::GST ? QStringLiteral("frmSaleReturnGST") : QStringLiteral("frmSaleReturn"),
                   parent, Arrows::Ignored, Boxes::MinMax),
      m_kind(kind)
{
    const bool gst = kind == SaleReturnKind::GST;
    setWindowTitle(gst ? QStringLiteral("Sale Return - GST") : QStringLiteral("Sale Return"));
    // Made before the three build methods, as the header's and the totals' tab orders both refer
    // to it.
    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));

    // The order is fixed: buildTotals() takes over amount boxes made by buildHeader() and the
    // walking buttons that come with buildButtons().
    QWidget* header = buildHeader();
    QWidget* buttons = buildButtons();
    QWidget* totals = buildTotals();
    auto* top = new QHBoxLayout;
    top->addWidget(header, 1);
    top->addWidget(buttons, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 0);
    layout->addWidget(msgItem, 1);
    layout->addWidget(totals, 0);

    // These two carry the code and name picked in the grid's lists. They are in no layout, and
    // being hidden and disabled they can't take the focus.
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    for (QLineEdit* hidden : {txtCode, txtName}) {
        hidden->hide();
        hidden->setEnabled(false);
    }
    // Comes after buildHeader() and buildButtons(), whose date box and Save button the connected
    // handlers read.
    bindGrid();
    connect(chkIsCash, &QCheckBox::clicked, this, [this] { cashRule(); });
    connect(chkIsCashToParty, &QCheckBox::clicked, this, [this] { cashRule(); });
    // Reaches the widgets that exist now, at any depth, so it must follow all the building. A
    // widget made later needs its own filter, or its keys and focus changes pass eventFilter() by.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    // Each frame is named separately because buildTotals() has moved the amount boxes out of
    // fraDetail.
    boxes::selectWholeTextOnFocus(fraDetail);
    boxes::selectWholeTextOnFocus(fraDetailAmount);
    boxes::readableWhenLocked(fraDetail);
    boxes::readableWhenLocked(fraDetailAmount);
    resize(twipsToPixels(18900), twipsToPixels(8670));
}

SaleReturnWindow::~SaleReturnWindow()
{
    // An editor still open commits while the widgets close: no edit may reach the lines then.
    disconnect(msgItem, nullptr, this, nullptr);
}

QWidget* SaleReturnWindow::buildHeader()
{
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    // A box's number is its SaleReturnField value. Number 12 is the date, which gets dtpDate below
    // instead of a line box, so txtFields() is of no use for it.
    for (int i = 0; i < 14; ++i) {
        if (i == 12) continue;
        auto* box = new QLineEdit(fraDetail);
        box->setObjectName(QStringLiteral("txtFields%1").arg(i));
        // eventFilter() knows a header or amount box by this property and passes its number on to
        // the key and leave handling.
        box->setProperty("index", i);
        m_txtFields[size_t(i)] = box;
    }
    // The return's number is shown but can't be typed. The two codes are hidden, yet still in use:
    // returnFromWindow() reads them back for saving.
    txtFields(F::ReturnNo)->setEnabled(false);
    txtFields(F::Code)->hide();
    txtFields(F::PartyCode)->hide();
    dtpDate = new QDateTimeEdit(QDateTime::currentDateTime(), fraDetail);
    dtpDate->setObjectName(QStringLiteral("dtpDate12"));
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setMinimumWidth(twipsToPixels(1800));
    chkIsCash = new QCheckBox(QStringLiteral("Cash"), fraDetail);
    chkIsCash->setObjectName(QStringLiteral("chkIsCash"));
    chkIsCashToParty = new QCheckBox(QStringLiteral("Cash to Party:"), fraDetail);
    chkIsCashToParty->setObjectName(QStringLiteral("chkIsCashToParty"));
    lblMemberID = label(fraDetail, QStringLiteral("Sale Inv. No.:"));
    lblMemberID->setObjectName(QStringLiteral("lblMemberID"));

    auto* g = new QGridLayout(fraDetail);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);
    g->addWidget(label(fraDetail, QStringLiteral("Sale Ret. No.")), 0, 0);
    g->addWidget(txtFields(F::ReturnNo), 0, 1);
    g->addWidget(label(fraDetail, QStringLiteral("Date:")), 0, 2);
    g->addWidget(dtpDate, 0, 3);
    g->addWidget(lblMemberID, 0, 4);
    g->addWidget(txtFields(F::SoldBill), 0, 5);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(chkIsCash);
    kinds->addWidget(chkIsCashToParty);
    kinds->addStretch(1);
    g->addLayout(kinds, 1, 0, 1, 7);
    g->addWidget(label(fraDetail, QStringLiteral("Party Name")), 2, 0);
    g->addWidget(txtFields(F::PartyName), 2, 1, 1, 6);
    g->addWidget(label(fraDetail, QStringLiteral("Address")), 3, 0);
    g->addWidget(txtFields(F::Address1), 3, 1, 1, 6);
    g->addWidget(txtFields(F::Address2), 4, 1, 1, 6);
    g->addWidget(txtFields(F::Address3), 5, 1, 1, 6);
    // The numbers and the date are short; the name and address take the width.
    for (QWidget* shortBox : {static_cast<QWidget*>(txtFields(F::ReturnNo)), static_cast<QWidget*>(dtpDate),
                              static_cast<QWidget*>(txtFields(F::SoldBill))})
        shortBox->setMaximumWidth(twipsToPixels(2200));
    // Column 6 lies right of the boxes in row 0, so the spare width goes to the name and address
    // boxes that span it.
    g->setColumnStretch(6, 1);
    // Just the plain window gets row buttons, so code shared by both kinds may not count on
    // cmdAddItem, cmdRemoveItem or Command1.
    if (m_kind == SaleReturnKind::Plain) g->addWidget(buildRowButtons(), 6, 0, 1, 7);

    // The sold bill comes first: it fills the party and the lines.
    QWidget* order[] = {txtFields(F::SoldBill), dtpDate, chkIsCash, chkIsCashToParty, txtFields(F::PartyName),
                        txtFields(F::Address1), txtFields(F::Address2), txtFields(F::Address3), msgItem};
    // Tab order is set in pairs, each box after the one before. The chain ends at the grid, where
    // buildTotals() takes it up again.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    return fraDetail;
}

QWidget* SaleReturnWindow::buildRowButtons()
{
    auto* panel = new QWidget(fraDetail);
    cmdAddItem = boxes::windowButton(panel, "cmdAddItem", QStringLiteral("Add &Item"));
    cmdRemoveItem = boxes::windowButton(panel, "cmdRemoveItem", QStringLiteral("&Remove Item"));
    Command1 = boxes::windowButton(panel, "Command1", QStringLiteral("Insert &Blank Row"));
    connect(cmdAddItem, &QPushButton::clicked, this, [this] { cmdAddItem_Click(); });
    connect(cmdRemoveItem, &QPushButton::clicked, this, [this] { cmdRemoveItem_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {cmdAddItem, cmdRemoveItem, Command1}) h->addWidget(b);
    h->addStretch(1);
    return panel;
}

void SaleReturnWindow::cmdAddItem_Click() { m_lines.addItemRows(); }

void SaleReturnWindow::cmdRemoveItem_Click()
{
    const int row = msgItem->row();
    // Row 0 is the heading, and the cursor may also stand below the last line; neither has a line
    // to remove.
    if (row < 1 || row > m_lines.lineCount()) return;
    m_lines.removeGridRow(row);
    calculateTotal();
}

void SaleReturnWindow::Command1_Click()
{
    const int row = msgItem->row();
    if (row < 1 || row > m_lines.lineCount()) return;
    // A blank row brings no amount with it, so unlike a removal this needs no new totals.
    m_lines.insertBlankRow(row);
}

QWidget* SaleReturnWindow::buildButtons()
{
    auto* panel = new QWidget(this);
    // Go to comes right after the record buttons in the entry order, then the walking buttons.
    makeRecordButtons([] { return QStringLiteral("Sale Return "); },
                      {.remove = [] {},  // a return is never deleted
                       .lock = [this](FormMode, bool editing) { lockForMode(editing); }},
                      GoToOrder::BeforeWalking, WalkLook::Captions);
    // Copies the buttons into this window's own RecordButtons part, so cmdSave and the others can
    // be used by their plain names. It has to follow makeRecordButtons(), which makes them, and
    // the list must keep the order of the struct's members.
    static_cast<RecordButtons&>(*this) = {form, form->cmdAdd, form->cmdModify, form->cmdSave,
                                          form->cmdCancel, form->cmdDelete, form->cmdClose};
    // One column: Save takes Modify's place, Go to lies over Delete, Cancel takes Close's.
    auto* v = new QGridLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    // Two buttons in one cell work because the modes show one of them at a time; a change to what
    // a mode shows has to keep that so.
    v->addWidget(cmdAdd, 0, 0);
    v->addWidget(cmdModify, 1, 0);
    v->addWidget(cmdSave, 1, 0);
    v->addWidget(cmdDelete, 2, 0);
    v->addWidget(cmdGoTo, 3, 0);
    v->addWidget(cmdClose, 4, 0);
    v->addWidget(cmdCancel, 4, 0);
    for (QPushButton* b : {cmdAdd, cmdModify, cmdSave, cmdDelete, cmdGoTo, cmdClose, cmdCancel})
        b->setMinimumWidth(twipsToPixels(1300));
    return panel;
}

QWidget* SaleReturnWindow::buildTotals()
{
    auto* panel = new QWidget(this);
    auto* walkRow = new QHBoxLayout;
    for (QAbstractButton* b : walking().moves()) {
        b->setMaximumWidth(twipsToPixels(600));
        walkRow->addWidget(b);
    }

    fraDetailAmount = new QGroupBox(panel);
    fraDetailAmount->setObjectName(QStringLiteral("fraDetailAmount"));
    auto* t = new QGridLayout(fraDetailAmount);
    t->setContentsMargins(6, 4, 6, 4);
    t->setVerticalSpacing(2);
    const QList<QPair<QString, F>> totals = {{QStringLiteral("Total Amount:"), F::TotalAmount},
                                             {QStringLiteral("Concession %"), F::ConcessionPercent},
                                             {QStringLiteral("Concession Amount:"), F::ConcessionAmount},
                                             {QStringLiteral("Other Expenses:"), F::OtherExpenses},
                                             {QStringLiteral("Net Amount:"), F::NetAmount}};
    // Two pairs a row keep the panel low, so the grid gets the height.
    for (int k = 0; k < totals.size(); ++k) {
        QLineEdit* box = txtFields(totals[k].second);
        // The box was made inside fraDetail and moves here with its property and event filter
        // handling intact, so it is still found through txtFields().
        box->setParent(fraDetailAmount);
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(twipsToPixels(1800));
        // Label and box take two columns each time: k = 3 (Other Expenses) lands in row 1, columns
        // 2 and 3, and k = 4 (Net Amount) starts row 2 at column 0.
        t->addWidget(label(fraDetailAmount, totals[k].first), k / 2, (k % 2) * 2);
        t->addWidget(box, k / 2, (k % 2) * 2 + 1);
    }
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(walkRow, 0);
    row->addStretch(1);
    row->addWidget(fraDetailAmount, 0);
    // Carries on from the grid, where the header's chain ended, through the three amounts the user
    // may type.
    QWidget* order[] = {msgItem, txtFields(F::ConcessionPercent), txtFields(F::ConcessionAmount),
                        txtFields(F::OtherExpenses)};
    for (size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
    // Both are results that calculateTotal() writes, so typing into them would be overwritten.
    txtFields(F::TotalAmount)->setReadOnly(true);
    txtFields(F::NetAmount)->setReadOnly(true);
    return panel;
}

// ---- opening and modes --------------------------------------------------------------

void SaleReturnWindow::load()
{
    if (g_blnUseMembersInSale) lblMemberID->setText(QStringLiteral("Memb. Id"));
    setForm(1, false);
    setGridLayout();
    // The window opens on the last return of the current period.
    walk(Walk::Last);
    boxes::centreInParent(this);
}

// isHidden() asks whether the button itself was hidden, not whether it is on screen, so the answer
// also holds before the window is first shown.
bool SaleReturnWindow::saveVisible() const { return !cmdSave->isHidden(); }

// Called by the record buttons' lock hook with the new mode. The walking buttons go while a return
// is edited, so no click on them can replace it, and both model and grid learn whether typing is
// allowed.
void SaleReturnWindow::lockForMode(bool editing)
{
    walking().setVisible(!editing);
    m_lines.setEditing(editing);
    msgItem->setEditable(editing);
    fraDetail->setEnabled(editing);
    fraDetailAmount->setEnabled(editing);
}

// The member has no box of its own: the code rides on the label as a dynamic property, set by
// showReturn() and read back by returnFromWindow(). A label without one gives an empty string.
QString SaleReturnWindow::memberCode() const { return lblMemberID->property("Tag").toString(); }

void SaleReturnWindow::setMemberCode(const QString& code) { lblMemberID->setProperty("Tag", code); }

void SaleReturnWindow::onAdd()
{
    // Must come before the boxes are emptied, because shownCode() reads the Code box cleared just
    // below.
    rememberShown();
    dtpDate->setDateTime(QDateTime::currentDateTime());
    for (F f : {F::Code, F::ReturnNo, F::PartyCode}) txtFields(f)->clear();
    for (F f : {F::TotalAmount, F::ConcessionAmount, F::ConcessionPercent, F::NetAmount})
        txtFields(f)->setText(QStringLiteral("0.00"));
    // setChecked() doesn't send clicked(), so cashRule() stays out of this and the boxes are
    // cleared by hand below.
    chkIsCash->setChecked(true);
    chkIsCashToParty->setChecked(false);
    txtFields(F::SoldBill)->clear();
    txtFields(F::PartyName)->clear();
    const Fetched<QString> place = stock::getExhibitionPlace(g_cnnMain, dtpDate->date());
    // The message doesn't stop the new return from being started.
    showFailure(place.failure);
    txtFields(F::Address1)->setText(place.value());
    for (F f : {F::Address2, F::Address3, F::OtherExpenses}) txtFields(f)->clear();
    // The member comes with the sold bill; one left from the return shown would be stored.
    setMemberCode(QString());
    // Goes with the emptied sold-bill box: leaving it empty loads nothing, and typing the number
    // of the return shown before counts as a change and loads it.
    m_shownBill.clear();
    beginAdd();
    setGridLayout();
    // Comes after setGridLayout(), which would empty these rows again.
    m_lines.appendBlankRows(50);
    txtFields(F::SoldBill)->setFocus();
}

void SaleReturnWindow::onSave()
{
    // Text still in an open editor isn't in the lines yet, and the lines are what gets saved.
    // Committing sends it through msgItem_AfterEdit() first.
    if (msgItem->isEditing()) msgItem->commitEdit();
    calculateTotal();
    SaleReturnSaveContext ctx;
    // Tells the store whether this changes a return already saved or adds a new one.
    ctx.editing = form->mode() == FormMode::Edit;
    ctx.period = qint64(Val(g_strExhibitionCode));
    ctx.userCode = g_strUserCode;
    ctx.gst = m_kind == SaleReturnKind::GST;
    const SaveResult saved = saveSaleReturn(g_cnnMain, returnFromWindow(), ctx);
    const auto focus = [this](const Reasons& reasons) {
        if (reasons.isEmpty()) return;
        const Reason& r = reasons.first();
        if (r.line >= 0) {
            msgItem->setFocus();
            msgItem->setCurrentCell(r.line + 1 - msgItem->fixedRows(), r.column);
        } else if (r.field >= 0) {
            txtFields(r.field)->setFocus();
        }
    };
    // When the save was refused the window stays as it is, still editing, with what was typed.
    if (showWhyNotSaved(saved, focus)) return;
    // Shows the return as it was stored, read again by its code, and not as it was typed.
    viewSaved(saved.code, Reread::Yes);
}

// ---- loading and walking ------------------------------------------------------------

void SaleReturnWindow::getDetail(const QString& strRegistrationCode)
{
    ensureLoaded();
    setGridLayout();
    LoadedReturn loaded;
    // An empty code asks the database nothing and ends in the branch for no return below.
    if (!strRegistrationCode.trimmed().isEmpty()) loaded = loadSaleReturn(g_cnnMain, strRegistrationCode);
    showFailure(loaded.failure);
    if (loaded.failure.failed()) return;
    if (!loaded.sale) {
        // An empty return clears the header and amount boxes, the member and the remembered bill
        // number in one go.
        showReturn(SaleReturn{}, true);
        // No return: the amount boxes stand empty.
        for (F f : {F::TotalAmount, F::ConcessionAmount, F::OtherExpenses, F::NetAmount}) txtFields(f)->clear();
        dtpDate->setDateTime(QDateTime::currentDateTime());
        return;
    }
    showReturn(*loaded.sale, true);
    // A copy, because the plain window marks its lines before they go to the model.
    QVector<SaleReturnLine> lines = loaded.sale->lines;
    // The plain window shows a stored line's numbers as they were stored until it is edited.
    if (m_kind == SaleReturnKind::Plain)
        for (SaleReturnLine& l : lines) l.asStored = true;
    m_lines.setLines(lines);
    m_lines.addItemRows();
    // Replaces the totals showReturn() wrote with ones worked out from the return as the window
    // now holds it.
    calculateTotal();
}

void SaleReturnWindow::showReturn(const SaleReturn& r, bool withNumbers)
{
    // A sold bill filled into the return being entered comes with false, so the return keeps its
    // own code and number.
    if (withNumbers) {
        // Zero stands for "none" and shows as an empty box, which returnFromWindow() turns back
        // into zero.
        txtFields(F::Code)->setText(r.code ? QString::number(r.code) : QString());
        txtFields(F::ReturnNo)->setText(r.name ? QString::number(r.name) : QString());
    }
    txtFields(F::PartyCode)->setText(r.partyCode);
    txtFields(F::PartyName)->setText(r.partyName);
    txtFields(F::Address1)->setText(r.address1);
    txtFields(F::Address2)->setText(r.address2);
    txtFields(F::Address3)->setText(r.address3);
    txtFields(F::SoldBill)->setText(r.saleMainName);
    // The percent is written as its stored value reads.
    txtFields(F::ConcessionPercent)->setText(r.concessionPercent ? QVariant(*r.concessionPercent).toString() : QString());
    // Without a valid date the box keeps the one it shows; callers that want today set it
    // themselves.
    if (r.date.isValid()) dtpDate->setDate(r.date);
    chkIsCash->setChecked(r.isCash);
    chkIsCashToParty->setChecked(r.isCashToParty);
    setMemberCode(r.memberCode);
    // Must match the sold-bill box just filled, or merely leaving that box would load the bill
    // over the lines shown.
    m_shownBill = r.saleMainName;
    showTotals(r);
}

// The percent is left out: it is the user's entry, and calculateTotal(), which ends here, must not
// rewrite it.
void SaleReturnWindow::showTotals(const SaleReturn& r)
{
    txtFields(F::TotalAmount)->setText(money(r.totalAmount));
    txtFields(F::ConcessionAmount)->setText(money(r.concessionAmount));
    txtFields(F::OtherExpenses)->setText(money(r.otherExpenses));
    txtFields(F::NetAmount)->setText(money(r.netAmount));
}

SaleReturn SaleReturnWindow::returnFromWindow() const
{
    const auto text = [this](F f) { return txtFields(f)->text(); };
    SaleReturn r;
    r.code = qint64(Val(text(F::Code)));
    r.name = qint64(Val(text(F::ReturnNo)));
    r.partyCode = text(F::PartyCode);
    r.partyName = text(F::PartyName);
    r.address1 = text(F::Address1);
    r.address2 = text(F::Address2);
    r.address3 = text(F::Address3);
    r.date = dtpDate->date();
    r.saleMainName = text(F::SoldBill);
    r.totalAmount = Val(text(F::TotalAmount));
    // An empty box means no percent at all, which differs from a typed 0; showReturn() keeps the
    // two apart in the same way.
    if (!text(F::ConcessionPercent).isEmpty()) r.concessionPercent = Val(text(F::ConcessionPercent));
    r.concessionAmount = Val(text(F::ConcessionAmount));
    r.otherExpenses = Val(text(F::OtherExpenses));
    r.netAmount = Val(text(F::NetAmount));
    r.isCash = chkIsCash->isChecked();
    r.isCashToParty = chkIsCashToParty->isChecked();
    r.memberCode = memberCode();
    // The lines come from the model, so an edit still open in the grid is not among them; onSave()
    // commits it beforehand.
    r.lines = m_lines.lines();
    return r;
}

void SaleReturnWindow::calculateTotal()
{
    // The calculation works on a temporary return, and of its results just the four amounts go
    // back to the boxes.
    SaleReturn r = returnFromWindow();
    sales::calculateTotal(r);
    showTotals(r);
}

QString SaleReturnWindow::shownCode() const { return txtFields(F::Code)->text(); }

Fetched<QString> SaleReturnWindow::walkTarget(Walk move)
{
    // The walk starts from the number in the box and stays within the current period.
    const FoundCode found =
        walkSaleReturns(g_cnnMain, qint64(Val(g_strExhibitionCode)), move, Val(txtFields(F::ReturnNo)->text()));
    return {found.failure, found.code};
}

Fetched<QString> SaleReturnWindow::codeOfNumber(const QString& typed)
{
    // The number is looked up within the current period, like the walk.
    const FoundCode found = saleReturnOfNumber(g_cnnMain, qint64(Val(g_strExhibitionCode)), typed);
    return {found.failure, found.code};
}

// Gets the events of the widgets built in the constructor before they do. Returning true uses a
// key up: the walking arrows have first claim, then the numbered boxes through headerKeyPress().
bool SaleReturnWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The window sees every key first: the arrows walk the returns in View.
        if (walkedByArrow(key, CtrlArrows::KeypadToo)) return true;
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && box->property("index").isValid())
            if (headerKeyPress(box->property("index").toInt(), key)) return true;
    }
    // The event still goes on to the box after the check. Focus also leaves when a list or message
    // opens, so txtFields_Validate() must bear being called with nothing changed. Outside editing
    // it isn't called, so looking at a return changes nothing.
    if (event->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<QLineEdit*>(watched);
            box && box->property("index").isValid() && saveVisible())
            txtFields_Validate(box->property("index").toInt());
    }
    return QWidget::eventFilter(watched, event);
}
