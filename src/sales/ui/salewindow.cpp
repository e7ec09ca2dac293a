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
#include "printing/ui/billviewers.h"
#include "printing/ui/textprint.h"
#include "sales/plainsalesave.h"
#include "sales/salesave.h"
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

using namespace sales;

namespace {

// A key or number that may be 0 for none: empty then.
QString numberOrEmpty(qint64 n) { return n == 0 ? QString() : QString::number(n); }

}  // namespace

frmSale::frmSale(QWidget* parent) : frmSale(PlainSaleSettings::fromGlobals(), parent) {}

frmSale::frmSale(PlainSaleSettings settings, QWidget* parent)
    : SaleBillWindow(QStringLiteral("frmSale"), parent), m_bill(std::move(settings))
{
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
    nameItemWidgets(m_items);
    makeHandOverBoxes();

    m_header = new ui::PlainHeaderPanel(m_items->rowButtons(), m_bill.settings().useMembersInSale, this);
    nameHeaderWidgets(m_header, m_header->lblMemberID);
    QWidget* buttons = buildButtons();
    m_totals = new ui::SaleTotalsPanel(msgPurchaseDetail,
                                       {.amountsLast = true, .batchWidthTwips = 6000, .workedReadOnly = true}, this);
    nameTotalsWidgets(m_header, m_totals);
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

    layOut(m_header, buttons, m_items, m_totals)->setContentsMargins(6, 6, 6, 6);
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
    const auto lock = [this](FormMode mode, bool editing) {
        m_bill.setEditing(editing, mode == FormMode::Edit);
        cmdGoTo->setVisible(!editing);
        cmdPrint->setVisible(!editing);
        for (QAbstractButton* b : walking().moves()) b->setVisible(!editing);
        // A receipt is taken against a stored bill, not one being edited.
        if (editing) cmdReceipt->hide();
        fraDetail->setEnabled(editing);
        fraDetailAmount->setEnabled(editing);
        m_items->setEditing(editing);
        // The Cash box is locked while a cash bill is modified; editing over, it is free again.
        if (mode == FormMode::View) chkIsCash->setEnabled(true);
    };
    makeBillButtons(lock);
    cmdPrint = boxes::windowButton(panel, "cmdPrint", QStringLiteral("&Print"));
    cmdReceipt = boxes::windowButton(panel, "cmdReceipt", QStringLiteral("&Receipt"));
    cmdReceipt->hide();
    // Tab goes from Go to through Print and Receipt before the walking buttons.
    setTabOrder(cmdGoTo, cmdPrint);
    setTabOrder(cmdPrint, cmdReceipt);
    auto* walkRow = new QHBoxLayout;
    ui::layWalkButtons(walkRow, walking());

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
    g->addLayout(walkRow, 4, 0, 1, 2);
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
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdReceipt, &QPushButton::clicked, this, [this] { cmdReceipt_Click(); });

    // The grid shows the bill's lines; its edit hooks run line entry here.
    m_items->bind();
    m_items->connectEntry(this);
    m_items->applyWidths();
}

// ---- opening and modes -------------------------------------------------------

void frmSale::load()
{
    setForm(1, false);
    walk(Walk::Last);
    if (m_bill.header.code != 0) return;
    showHeader(true);
}

void frmSale::cmdAdd_Click()
{
    rememberShown();
    beginAdd();
    showFailure(m_bill.startNew(QDateTime::currentDateTime()));
    showHeader(true);
    m_totals->clearCash();
    msgItem->setFocus();
    msgItem->setRow(1);
    msgItem->setCol(int(SaleCol::ItemCode));
}

void frmSale::cmdModify_Click()
{
    if (!beginModify()) return;
    if (m_bill.header.isCash) chkIsCash->setEnabled(false);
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
        const PlainSaleHeader& h = m_bill.header;
        const Fetched<QString> number =
            receiptBillNumber(m_bill.settings().db, m_bill.editingStored(), numberOrEmpty(h.billNo));
        if (!number.ok()) {
            showFailure(number.failure);
            return;
        }
        receipt = accounts::askBankTransferReceipt(
            {h.partyCode, h.partyName, h.address1, h.address2, h.address3, number.value(), money(m_bill.totals.netAmount)},
            this);
        // Closed unsaved: the bill stays as it is, in its mode.
        if (!receipt) return;
    }
    const SaveResult saved = save(m_bill.settings().db, m_bill, receipt);
    const auto focus = [this](const Reasons& reasons) {
        if (!focusReasonCell(msgItem, reasons.first())) txtFields(SaleField::PartyName)->setFocus();
    };
    if (showWhyNotSaved(saved, focus)) return;
    viewSaved(saved.code, Reread::Yes);
    txtCashReceived->setFocus();
}

// ---- loading and walking -----------------------------------------------------

void frmSale::getDetail(const QString& code)
{
    ensureLoaded();
    showFailure(m_bill.getDetail(code));
    showHeader(true);
}

QString frmSale::shownCode() const { return numberOrEmpty(m_bill.header.code); }

Fetched<QString> frmSale::walkTarget(Walk move)
{
    return ui::fetched(walkSaleBills(m_bill.settings().db, qint64(Val(m_bill.settings().period)), move,
                                     double(m_bill.header.billNo)));
}

Fetched<QString> frmSale::codeOfNumber(const QString& typed)
{
    return ui::fetched(saleBillOfNumber(m_bill.settings().db, qint64(Val(m_bill.settings().period)), typed));
}

bool frmSale::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    const bool headerBox = box && box->property("index").isValid();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The window sees every key first: the arrows page through bills in View.
        walkedByArrow(key, CtrlArrows::KeypadToo);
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
