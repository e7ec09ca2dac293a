#include "sales/ui/salewindow.h"

#include "accounts/ui/salereceiptwindow.h"
#include "core/globals.h"
#include "core/keyfilters.h"
#include "core/messages.h"
#include "core/money.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/smalldialogs.h"
#include "printing/ui/billviewers.h"
#include "printing/ui/textprint.h"
#include "sales/plainsalesave.h"
#include "sales/saleprintchoice.h"
#include "sales/salestore.h"
#include "sales/ui/salepanels.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace sales;

namespace {

// The header boxes the window shows (no box 12: the date).
constexpr std::array kHeaderBoxes{SaleField::Code,        SaleField::BillNo,           SaleField::PartyCode,
                                  SaleField::TotalAmount, SaleField::ConcessionPercent, SaleField::ConcessionAmount,
                                  SaleField::NetAmount,   SaleField::Reference,        SaleField::PartyName,
                                  SaleField::Address1,    SaleField::Address2,         SaleField::Address3,
                                  SaleField::RoundOff};

// The header boxes that show a text of the bill's header as it is.
struct TextBox {
    SaleField field;
    QString PlainSaleHeader::*text;
};
constexpr std::array kTextBoxes{TextBox{SaleField::PartyCode, &PlainSaleHeader::partyCode},
                                TextBox{SaleField::Reference, &PlainSaleHeader::reference},
                                TextBox{SaleField::PartyName, &PlainSaleHeader::partyName},
                                TextBox{SaleField::Address1, &PlainSaleHeader::address1},
                                TextBox{SaleField::Address2, &PlainSaleHeader::address2},
                                TextBox{SaleField::Address3, &PlainSaleHeader::address3}};

// The amount boxes; the concession amount and the round-off are also typed.
struct AmountBox {
    SaleField field;
    double SaleTotals::*amount;
    bool typed;
};
constexpr std::array kAmountBoxes{AmountBox{SaleField::TotalAmount, &SaleTotals::totalAmount, false},
                                  AmountBox{SaleField::ConcessionAmount, &SaleTotals::concessionAmount, true},
                                  AmountBox{SaleField::RoundOff, &SaleTotals::roundOff, true},
                                  AmountBox{SaleField::NetAmount, &SaleTotals::netAmount, false}};

// A key or number that may be 0 for none: empty then.
QString numberOrEmpty(qint64 n) { return n == 0 ? QString() : QString::number(n); }

QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

}  // namespace

frmSale::frmSale(QWidget* parent) : frmSale(PlainSaleSettings::fromGlobals(), parent) {}

frmSale::frmSale(PlainSaleSettings settings, QWidget* parent) : QWidget(parent), m_bill(std::move(settings))
{
    setObjectName(QStringLiteral("frmSale"));
    setWindowTitle(QStringLiteral("Sales"));
    build();
    resize(twipsToPixels(13440), twipsToPixels(8655));
}

frmSale::~frmSale()
{
    // A cell editor still open commits while the widgets close: no edit may reach the bill.
    disconnect(msgItem, nullptr, this, nullptr);
}

void frmSale::build()
{
    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));
    msgPurchaseDetail = new FlexGrid(this);
    msgPurchaseDetail->setObjectName(QStringLiteral("msgPurchaseDetail"));
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtCode->hide();
    txtName->hide();

    QWidget* header = buildHeader();
    QWidget* buttons = buildButtons();
    QWidget* amounts = buildAmounts();
    auto* top = new QHBoxLayout;
    top->addWidget(header, 1);
    top->addWidget(buttons, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top, 0);
    layout->addWidget(msgItem, 1);
    layout->addWidget(amounts, 0);
    bindGrid();
    // Outside editing the bill is read, not typed: locked boxes keep their text dark.
    boxes::readableWhenLocked(fraDetail);
    boxes::readableWhenLocked(fraDetailAmount);
    // The row buttons still look locked, so that nobody presses them outside editing.
    QPalette locked = palette();
    locked.setColor(QPalette::Disabled, QPalette::ButtonText, locked.color(QPalette::Disabled, QPalette::ButtonText));
    for (QPushButton* b : {cmdAddItem, cmdRemoveItem, Command1}) b->setPalette(locked);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    boxes::selectWholeTextOnFocus(this);
}

QWidget* frmSale::buildHeader()
{
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    for (SaleField field : kHeaderBoxes) {
        auto* box = new QLineEdit(fraDetail);
        box->setObjectName(QStringLiteral("txtFields%1").arg(int(field)));
        box->setProperty("index", int(field));
        m_txtFields[size_t(field)] = box;
    }
    txtFields(SaleField::Code)->hide();
    txtFields(SaleField::PartyCode)->hide();
    txtFields(SaleField::BillNo)->setEnabled(false);
    dtpDate = new QDateTimeEdit(QDateTime::currentDateTime(), fraDetail);
    dtpDate->setObjectName(QStringLiteral("dtpDate12"));
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDate->setCalendarPopup(true);
    chkIsCashToParty = makeCheck(fraDetail, "chkIsCashToParty", QStringLiteral("Cash to Party:"));
    chkIsCash = makeCheck(fraDetail, "chkIsCash", QStringLiteral("Cash"));
    chkIsBankTransaction = makeCheck(fraDetail, "chkIsBankTransaction", QStringLiteral("Bank Trns."));
    lblMemberID = new QLabel(m_bill.settings().useMembersInSale ? QStringLiteral("Memb. Id") : QStringLiteral("Slip No.:"),
                             fraDetail);
    lblMemberID->setObjectName(QStringLiteral("lblMemberID"));
    cmdAddItem = boxes::windowButton(fraDetail, "cmdAddItem", QStringLiteral("Add &Item"));
    cmdRemoveItem = boxes::windowButton(fraDetail, "cmdRemoveItem", QStringLiteral("&Remove Item"));
    Command1 = boxes::windowButton(fraDetail, "Command1", QStringLiteral("Insert &Blank Row"));

    auto* g = new QGridLayout(fraDetail);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);
    g->addWidget(new QLabel(QStringLiteral("Inv. No."), fraDetail), 0, 0);
    g->addWidget(txtFields(SaleField::BillNo), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), 0, 2);
    g->addWidget(dtpDate, 0, 3);
    g->addWidget(lblMemberID, 0, 4);
    g->addWidget(txtFields(SaleField::Reference), 0, 5);
    auto* kinds = new QHBoxLayout;
    for (QCheckBox* c : {chkIsCashToParty, chkIsCash, chkIsBankTransaction}) kinds->addWidget(c);
    kinds->addStretch(1);
    g->addLayout(kinds, 1, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Party Name"), fraDetail), 2, 0);
    g->addWidget(txtFields(SaleField::PartyName), 2, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Address"), fraDetail), 3, 0);
    g->addWidget(txtFields(SaleField::Address1), 3, 1, 1, 3);
    g->addWidget(txtFields(SaleField::Address2), 3, 4, 1, 2);
    g->addWidget(txtFields(SaleField::Address3), 4, 1, 1, 3);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->setSpacing(6);
    for (QPushButton* b : {cmdAddItem, cmdRemoveItem, Command1}) rowButtons->addWidget(b);
    rowButtons->addStretch(1);
    g->addLayout(rowButtons, 5, 0, 1, 6);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);

    connect(chkIsCash, &QCheckBox::toggled, this, [this] { cashRule(); });
    connect(chkIsCashToParty, &QCheckBox::toggled, this, [this] { cashRule(); });
    connect(cmdAddItem, &QPushButton::clicked, this, [this] { cmdAddItem_Click(); });
    connect(cmdRemoveItem, &QPushButton::clicked, this, [this] { cmdRemoveItem_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    return fraDetail;
}

QWidget* frmSale::buildButtons()
{
    auto* panel = new QWidget(this);
    const auto lock = [this](FormMode, bool editing) {
        for (QPushButton* b : {cmdGoTo, cmdPrint, cmdFirst, cmdPrevious, cmdNext, cmdLast}) b->setVisible(!editing);
        // A receipt is taken against a stored bill, not one being edited.
        if (editing) cmdReceipt->hide();
        fraDetail->setEnabled(editing);
        fraDetailAmount->setEnabled(editing);
        msgItem->setEditable(editing);
    };
    makeRecordMode(this, this, RecordMode::Look{.icons = false}, RecordMode::childWindowSteps(this, lock),
                   QStringLiteral("Sales "));
    cmdGoTo = boxes::windowButton(panel, "cmdGoTo", QStringLiteral("&Go to"));
    cmdPrint = boxes::windowButton(panel, "cmdPrint", QStringLiteral("&Print"));
    cmdReceipt = boxes::windowButton(panel, "cmdReceipt", QStringLiteral("&Receipt"));
    cmdReceipt->hide();
    const ui::WalkButtons walk = ui::makeWalkButtons(panel);
    cmdFirst = walk.cmdFirst;
    cmdPrevious = walk.cmdPrevious;
    cmdNext = walk.cmdNext;
    cmdLast = walk.cmdLast;

    // While a bill is edited Save and Cancel stand side by side where Add and Modify
    // stood; the others stand each in its own place.
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(cmdAdd, 0, 0);
    g->addWidget(cmdSave, 0, 0);
    g->addWidget(cmdModify, 0, 1);
    g->addWidget(cmdCancel, 0, 1);
    g->addWidget(cmdDelete, 1, 0);
    g->addWidget(cmdClose, 1, 1);
    g->addWidget(cmdGoTo, 2, 0);
    g->addWidget(cmdPrint, 2, 1);
    g->addWidget(cmdReceipt, 3, 0);
    g->addLayout(walk.row, 4, 0, 1, 2);
    g->setRowStretch(5, 1);

    connect(cmdGoTo, &QPushButton::clicked, this, [this] { cmdGoTo_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdReceipt, &QPushButton::clicked, this, [this] { cmdReceipt_Click(); });
    connect(cmdFirst, &QPushButton::clicked, this, [this] { cmdFirst_Click(); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { cmdPrevious_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { cmdLast_Click(); });
    return panel;
}

QWidget* frmSale::buildAmounts()
{
    auto* panel = new QWidget(this);
    const ui::CashBoxes cash = ui::makeCashBoxes(panel);
    txtCashReceived = cash.txtCashReceived;
    txtAmountToReturn = cash.txtAmountToReturn;
    auto* left = new QVBoxLayout;
    left->addLayout(cash.rows);
    left->addStretch(1);
    fraDetailAmount = ui::makeAmountFrame(panel, [this](SaleField f) { return txtFields(f); });
    // The totals are worked out; only the concession and the round-off are typed.
    for (SaleField f : {SaleField::TotalAmount, SaleField::NetAmount}) txtFields(f)->setReadOnly(true);

    msgPurchaseDetail->setMaximumHeight(twipsToPixels(1900));
    msgPurchaseDetail->setMinimumWidth(twipsToPixels(6000));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(left, 1);
    row->addWidget(msgPurchaseDetail, 1);
    row->addWidget(fraDetailAmount, 0);
    setTabOrder(msgItem, txtFields(SaleField::ConcessionPercent));
    setTabOrder(txtFields(SaleField::ConcessionPercent), txtFields(SaleField::ConcessionAmount));
    setTabOrder(txtFields(SaleField::ConcessionAmount), txtFields(SaleField::RoundOff));
    setTabOrder(txtFields(SaleField::RoundOff), txtCashReceived);
    connect(txtCashReceived, &QLineEdit::textChanged, this, [this] { txtCashReceived_Change(); });
    return panel;
}

void frmSale::bindGrid()
{
    msgPurchaseDetail->setFixedRows(1);
    msgPurchaseDetail->mirror(&m_bill.batches());
    connect(msgItem, &FlexGrid::beforeEdit, this, &frmSale::msgItem_BeforeEdit);
    connect(msgItem, &FlexGrid::keyPressEdit, this, &frmSale::msgItem_KeyPressEdit);
    connect(msgItem, &FlexGrid::keyDownGrid, this, &frmSale::msgItem_KeyDown);
    connect(msgItem, &FlexGrid::afterEdit, this, &frmSale::msgItem_AfterEdit);
    // The grid shows the bill's lines; the lines are never read back from it.
    msgItem->setFixedRows(1);
    msgItem->mirror(&m_bill.lines());
    applyWidths();
}

void frmSale::applyWidths()
{
    const SaleGridSettings& s = m_bill.lines().settings();
    for (int c = 0; c < msgItem->cols(); ++c) msgItem->setColWidth(c, twipsToPixels(saleColumnWidth(SaleCol(c), s)));
    // The twip widths clip some headings in today's fonts; none shrinks.
    msgItem->widenToTexts(0, 1);
}

// ---- opening and modes -------------------------------------------------------

void frmSale::showEvent(QShowEvent* event)
{
    if (!m_loaded) Form_Load();
    QWidget::showEvent(event);
}

void frmSale::Form_Load()
{
    if (m_loaded) return;
    m_loaded = true;
    setForm(SaleMode::View);
    cmdLast_Click();
    if (m_bill.header.code != 0) return;
    showHeader(true);
}

void frmSale::setForm(SaleMode mode)
{
    m_bill.setEditing(mode != SaleMode::View, mode == SaleMode::Edit);
    form->setMode(mode == SaleMode::Add ? FormMode::Add : mode == SaleMode::Edit ? FormMode::Edit : FormMode::View,
                  mode != SaleMode::View);
    // The Cash box is locked while a cash bill is modified; editing over, it is free again.
    if (mode == SaleMode::View) chkIsCash->setEnabled(true);
}

void frmSale::cmdAdd_Click()
{
    m_returnCode = numberOrEmpty(m_bill.header.code);
    setForm(SaleMode::Add);
    showFailure(m_bill.startNew(QDateTime::currentDateTime()));
    m_addedOnce = true;
    showHeader(true);
    txtCashReceived->clear();
    txtAmountToReturn->clear();
    msgItem->setFocus();
    msgItem->setRow(1);
    msgItem->setCol(int(SaleCol::ItemCode));
}

void frmSale::cmdModify_Click()
{
    const QString code = numberOrEmpty(m_bill.header.code);
    if (code.isEmpty()) return;
    m_returnCode = code;
    setForm(SaleMode::Edit);
    if (m_bill.header.isCash) chkIsCash->setEnabled(false);
}

void frmSale::cmdCancel_Click()
{
    setForm(SaleMode::View);
    getDetail(m_returnCode);
}

void frmSale::cmdSave_Click()
{
    pullHeader();
    m_bill.calculateTotal();
    const Reasons reasons = m_bill.check();
    showHeader();
    if (!reasons.isEmpty()) {
        msgBox(cannotSaveText(reasons));
        txtFields(SaleField::PartyName)->setFocus();
        return;
    }
    std::optional<accounts::Voucher> receipt;
    if (takesReceipt(m_bill)) {
        // A new bill's number is taken by the save; the receipt shows the one it will get.
        const PlainSaleHeader& h = m_bill.header;
        const QString number = m_bill.editingStored()
                                   ? numberOrEmpty(h.billNo)
                                   : QString::number(nextSaleBillNumber(m_bill.settings().db).value);
        receipt = accounts::askBankTransferReceipt(
            {h.partyCode, h.partyName, h.address1, h.address2, h.address3, number, money(m_bill.totals.netAmount)},
            this);
        // Closed unsaved: the bill stays as it is, in its mode.
        if (!receipt) return;
    }
    const SaveResult saved = save(m_bill.settings().db, m_bill, receipt);
    const auto focus = [this](const Reasons& reasons) {
        if (!focusReasonCell(msgItem, reasons.first())) txtFields(SaleField::PartyName)->setFocus();
    };
    if (showWhyNotSaved(saved, focus)) return;
    m_returnCode = saved.code;
    setForm(SaleMode::View);
    getDetail(saved.code);
    txtCashReceived->setFocus();
}

// ---- loading and walking -----------------------------------------------------

void frmSale::getDetail(const QString& code)
{
    if (!m_loaded) Form_Load();
    showFailure(m_bill.getDetail(code));
    showHeader(true);
}

void frmSale::walk(Walk which)
{
    showFailure(m_bill.walk(which));
    showHeader(true);
}

void frmSale::goTo(const QString& typedNumber)
{
    showFailure(m_bill.goTo(typedNumber));
    showHeader(true);
}

void frmSale::keyPressEvent(QKeyEvent* event)
{
    if (!form->escape(event)) QWidget::keyPressEvent(event);
}

bool frmSale::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    const bool headerBox = box && box->property("index").isValid();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The window sees every key first: the arrows page through bills in View.
        if (auto w = arrowWalk(m_addedOnce, form->editing() ? SaleMode::Edit : SaleMode::View, key->key(), key->modifiers())) walk(*w);
        if (headerBox && partyKeyPress(SaleField(box->property("index").toInt()), key)) return true;
    }
    if (event->type() == QEvent::FocusOut && box && !m_showing) {
        // A list or dialog opening over the window is not leaving the box.
        const bool leftBox = static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason;
        if (headerBox && leftBox && m_bill.editing())
            txtFields_Validate(SaleField(box->property("index").toInt()));
        else
            pullHeader();
    }
    return QWidget::eventFilter(watched, event);
}

void frmSale::txtFields_Validate(SaleField field)
{
    pullHeader();
    showFailure(m_bill.leaveBox(field));
    showHeader();
}

bool frmSale::partyKeyPress(SaleField field, QKeyEvent* event)
{
    const QString text = event->text();
    if (!m_bill.editing() || text.isEmpty() || (text.at(0).unicode() < 32 && text.at(0).unicode() != 8)) return false;
    if (m_bill.numericBox(field)) return checkForNumber(text.at(0).unicode()) == 0;
    if (field != SaleField::PartyName) return false;
    pullHeader();
    const QString condition = m_bill.partyListCondition();
    // A typed name is left alone, so the key replaces a selected text as usual.
    if (condition.isEmpty()) return false;
    showHeader();  // Cash to Party ticks Cash
    int key = text.at(0).unicode();
    showHelpList(key, QStringLiteral("MParty"), txtFields(SaleField::PartyCode), txtFields(SaleField::PartyName),
                 QString(), condition);
    pullHeader();
    showFailure(m_bill.fillParty());
    showHeader();
    return true;
}

void frmSale::cmdGoTo_Click()
{
    frmGoto dialog(this);
    dialog.exec();
    if (dialog.confirmed()) goTo(dialog.txtGoto->text());
}

void frmSale::cmdAddItem_Click() { m_bill.lines().cmdAddItem_Click(); }

void frmSale::cmdRemoveItem_Click()
{
    if (m_bill.lines().lineCount() < 1) return;
    pullHeader();
    m_bill.removeGridRow(msgItem->row());
    m_bill.calculateTotal();
    showHeader();
}

void frmSale::Command1_Click()
{
    if (msgItem->row() > 0) m_bill.insertBlankRow(msgItem->row());
}

// ---- boxes and the bill ------------------------------------------------------

void frmSale::pullHeader()
{
    if (m_showing) return;
    PlainSaleHeader& h = m_bill.header;
    for (const TextBox& box : kTextBoxes) h.*box.text = txtFields(box.field)->text();
    h.concessionPercent = Val(txtFields(SaleField::ConcessionPercent)->text());
    for (const AmountBox& box : kAmountBoxes)
        if (box.typed) m_bill.totals.*box.amount = Val(txtFields(box.field)->text());
    h.date = dtpDate->dateTime();
    h.isCash = chkIsCash->isChecked();
    h.isCashToParty = chkIsCashToParty->isChecked();
    h.isBankTransaction = chkIsBankTransaction->isChecked();
}

void frmSale::showHeader(bool replaced)
{
    m_showing = true;
    const PlainSaleHeader& h = m_bill.header;
    txtFields(SaleField::Code)->setText(numberOrEmpty(h.code));
    txtFields(SaleField::BillNo)->setText(numberOrEmpty(h.billNo));
    for (const TextBox& box : kTextBoxes) txtFields(box.field)->setText(h.*box.text);
    // The concession percent keeps its typed text while it reads the bill's number.
    const PlainAmounts amounts = m_bill.amounts;
    QLineEdit* percent = txtFields(SaleField::ConcessionPercent);
    if (amounts == PlainAmounts::None)
        percent->clear();
    else if (amounts == PlainAmounts::New && replaced)
        percent->setText(money(h.concessionPercent));
    else if (replaced || Val(percent->text()) != h.concessionPercent)
        percent->setText(numberText(h.concessionPercent));
    for (const AmountBox& box : kAmountBoxes) {
        const bool empty = amounts == PlainAmounts::None ||
                           (amounts == PlainAmounts::New && box.field == SaleField::RoundOff);
        txtFields(box.field)->setText(empty ? QString() : money(m_bill.totals.*box.amount));
    }
    dtpDate->setDateTime(h.date);
    chkIsCash->setChecked(h.isCash);
    chkIsCashToParty->setChecked(h.isCashToParty);
    chkIsBankTransaction->setChecked(h.isBankTransaction);
    // A loaded cash bill offers its receipt to the firms that take one, when the user may add.
    cmdReceipt->setVisible(m_bill.receiptShown && m_blnAdd && !m_bill.editing());
    m_showing = false;
}

void frmSale::cashRule()
{
    if (m_showing) return;
    pullHeader();
    m_bill.applyCashRule();
    showHeader();
}

void frmSale::txtCashReceived_Change()
{
    txtAmountToReturn->setText(m_bill.amountToReturn(txtCashReceived->text()));
}

// ---- printing and the receipt ------------------------------------------------

void frmSale::cmdPrint_Click()
{
    const QString code = numberOrEmpty(m_bill.header.code);
    if (code.isEmpty()) return;
    const SalePrintChoice choice = plainSalePrintChoice(g_strSaleBillPrintingType, m_bill.settings().companyCode);
    if (choice.guarded && !m_printGuard.tryStart()) return;
    if (choice.way == SalePrintChoice::Way::Layout) {
        printing::ui::printBillLayout(choice.layout, code, this, m_bill.settings().db);
        return;
    }
    printing::ui::PrintReport(choice.report(), {printing::DocumentKind::SaleBill, code});
}

void frmSale::cmdReceipt_Click()
{
    // Nothing shown, or a window without the add right: no receipt is booked.
    const PlainSaleHeader& h = m_bill.header;
    if (!m_blnAdd || h.code == 0) return;
    accounts::SaleHandOff bill;
    bill.partyCode = h.partyCode;
    bill.partyName = h.partyName;
    bill.address1 = h.address1;
    bill.address2 = h.address2;
    bill.address3 = h.address3;
    bill.saleName = numberOrEmpty(h.billNo);
    bill.netAmount = money(m_bill.totals.netAmount);
    accounts::takeReceiptForBill(bill, this);
}
