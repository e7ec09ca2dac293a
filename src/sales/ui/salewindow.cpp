#include "sales/ui/salewindow.h"

#include "accounts/ui/salereceiptwindow.h"
#include "core/globals.h"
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
#include "sales/ui/plainheaderpanel.h"
#include "sales/ui/saleitempanel.h"
#include "sales/ui/salepanels.h"
#include "sales/ui/saletotalspanel.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace sales;

namespace {

// A key or number that may be 0 for none: empty then.
QString numberOrEmpty(qint64 n) { return n == 0 ? QString() : QString::number(n); }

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
    m_items = new ui::SaleItemPanel(m_bill.lines(), m_bill.batches(),
                                    {.widths = ui::ItemWidths::WidenToTexts, .rowButtonSpacing = 6}, this);
    msgItem = m_items->msgItem;
    msgPurchaseDetail = m_items->msgPurchaseDetail;
    cmdAddItem = m_items->cmdAddItem;
    cmdRemoveItem = m_items->cmdRemoveItem;
    Command1 = m_items->Command1;
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtCode->hide();
    txtName->hide();

    m_header = new ui::PlainHeaderPanel(m_items->rowButtons(), m_bill.settings().useMembersInSale, this);
    fraDetail = m_header;
    dtpDate = m_header->dtpDate;
    chkIsCashToParty = m_header->chkIsCashToParty;
    chkIsCash = m_header->chkIsCash;
    chkIsBankTransaction = m_header->chkIsBankTransaction;
    lblMemberID = m_header->lblMemberID;
    QWidget* buttons = buildButtons();
    m_totals = new ui::SaleTotalsPanel(msgPurchaseDetail,
                                       {.amountsLast = true, .batchWidthTwips = 6000, .workedReadOnly = true}, this);
    fraDetailAmount = m_totals->fraDetailAmount;
    txtCashReceived = m_totals->txtCashReceived;
    txtAmountToReturn = m_totals->txtAmountToReturn;
    for (int i = 0; i < int(m_txtFields.size()); ++i)
        m_txtFields[size_t(i)] = m_header->box(SaleField(i)) ? m_header->box(SaleField(i)) : m_totals->box(SaleField(i));
    // Tab order: the header's boxes in their numbers' order, the date, the ticks and the
    // row buttons; from the grid down the typed amounts to the cash received.
    QWidget* order[] = {txtFields(SaleField::Code),      txtFields(SaleField::BillNo),
                        txtFields(SaleField::PartyCode), txtFields(SaleField::TotalAmount),
                        txtFields(SaleField::NetAmount), txtFields(SaleField::Reference),
                        txtFields(SaleField::PartyName), txtFields(SaleField::Address1),
                        txtFields(SaleField::Address2),  txtFields(SaleField::Address3),
                        dtpDate,                         chkIsCashToParty,
                        chkIsCash,                       chkIsBankTransaction,
                        cmdAddItem,                      cmdRemoveItem,
                        Command1};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    m_totals->tabAfter(msgItem);

    auto* top = new QHBoxLayout;
    top->addWidget(m_header, 1);
    top->addWidget(buttons, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top, 0);
    layout->addWidget(m_items, 1);
    layout->addWidget(m_totals, 0);
    connectPanels();
    // Outside editing the bill is read, not typed: locked boxes keep their text dark.
    boxes::readableWhenLocked(fraDetail);
    boxes::readableWhenLocked(fraDetailAmount);
    // The row buttons still look locked, so that nobody presses them outside editing.
    QPalette locked = palette();
    locked.setColor(QPalette::Disabled, QPalette::ButtonText, locked.color(QPalette::Disabled, QPalette::ButtonText));
    for (QPushButton* b : {cmdAddItem, cmdRemoveItem, Command1}) b->setPalette(locked);
    // The window sees every key first (the arrows walk in View). The frames the item
    // panel adds around its widgets are passed by: a key goes up to the window as before.
    const QList<QWidget*> frames{m_items, m_items->rowButtons()};
    for (QWidget* child : findChildren<QWidget*>())
        if (!frames.contains(child)) child->installEventFilter(this);
    boxes::selectWholeTextOnFocus(this);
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
        m_items->setEditing(editing);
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
    return panel;
}

void frmSale::connectPanels()
{
    connect(chkIsCash, &QCheckBox::toggled, this, [this] { cashRule(); });
    connect(chkIsCashToParty, &QCheckBox::toggled, this, [this] { cashRule(); });
    connect(m_items, &ui::SaleItemPanel::removeItemClicked, this, [this] { cmdRemoveItem_Click(); });
    connect(m_items, &ui::SaleItemPanel::insertBlankRowClicked, this, [this] { Command1_Click(); });
    connect(m_totals, &ui::SaleTotalsPanel::cashReceivedChanged, this, [this] { txtCashReceived_Change(); });
    connect(cmdGoTo, &QPushButton::clicked, this, [this] { cmdGoTo_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdReceipt, &QPushButton::clicked, this, [this] { cmdReceipt_Click(); });
    ui::connectWalk({cmdFirst, cmdPrevious, cmdNext, cmdLast, nullptr}, this, [this](Walk way) { walk(way); });

    // The grid shows the bill's lines; its edit hooks run line entry here.
    m_items->bind();
    m_items->connectEntry(this);
    m_items->applyWidths();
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
    form->setMode(ui::formMode(mode), mode != SaleMode::View);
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
    m_totals->clearCash();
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
        if (auto w = arrowWalk(m_addedOnce, ui::saleMode(form->mode()), key->key(), key->modifiers())) walk(*w);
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
    // The number boxes keep to number keys by their panels' own rules.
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

void frmSale::cmdAddItem_Click() { m_bill.lines().addItemRows(); }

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
    m_header->readInto(m_bill.header);
    const ui::TypedAmounts typed = m_totals->typedAmounts();
    m_bill.header.concessionPercent = typed.concessionPercent;
    m_bill.totals.concessionAmount = typed.concessionAmount;
    m_bill.totals.roundOff = typed.roundOff;
}

void frmSale::showHeader(bool replaced)
{
    m_showing = true;
    m_header->showHeader(m_bill.header);
    m_totals->showAmounts(m_bill.totals, m_bill.header.concessionPercent, m_bill.amounts, replaced);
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
