#include "sales/ui/salewindow.h"

#include "accounts/ui/salereceiptwindow.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/smalldialogs.h"
#include "printing/ui/billviewers.h"
#include "printing/ui/textprint.h"
#include "sales/plainsalesave.h"
#include "sales/saleprintchoice.h"
#include "sales/salestore.h"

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

// The plain bill shows the first 25 columns of the sale lines; the GST split is not
// part of it.
constexpr int kPlainColumns = int(SaleCol::TakenHeight) + 1;

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

constexpr std::array<std::pair<SaleField, const char*>, 13> kHeaderBoxes{{
    {SaleField::BillNo, "Bill No."},
    {SaleField::Reference, "Slip No.:"},
    {SaleField::PartyName, "Name"},
    {SaleField::Address1, "Address"},
    {SaleField::Address2, ""},
    {SaleField::Address3, ""},
    {SaleField::TotalAmount, "Total"},
    {SaleField::ConcessionPercent, "Concession %"},
    {SaleField::ConcessionAmount, "Concession"},
    {SaleField::RoundOff, "Round Off"},
    {SaleField::NetAmount, "Net Amount"},
    {SaleField::Code, ""},
    {SaleField::PartyCode, ""},
}};

}  // namespace

frmSale::frmSale(QWidget* parent) : frmSale(PlainSaleSettings::fromGlobals(), parent) {}

frmSale::frmSale(PlainSaleSettings settings, QWidget* parent) : QWidget(parent), m_bill(std::move(settings))
{
    setObjectName(QStringLiteral("frmSale"));
    setWindowTitle(QStringLiteral("Sales"));
    build();
    resize(twipsToPixels(15000), twipsToPixels(9000));
}

frmSale::~frmSale()
{
    // A cell editor still open commits while the widgets close: no edit may reach the bill.
    disconnect(msgItem, nullptr, this, nullptr);
}

void frmSale::build()
{
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    auto* grid = new QGridLayout(fraDetail);
    int at = 0;
    for (const auto& [field, caption] : kHeaderBoxes) {
        auto* box = new QLineEdit(fraDetail);
        box->setObjectName(QStringLiteral("txtFields%1").arg(int(field)));
        m_txtFields[size_t(field)] = box;
        if (field == SaleField::Code || field == SaleField::PartyCode) {
            box->hide();
            continue;
        }
        grid->addWidget(new QLabel(QString::fromLatin1(caption), fraDetail), at / 2, (at % 2) * 2);
        grid->addWidget(box, at / 2, (at % 2) * 2 + 1);
        ++at;
    }
    for (SaleField f : {SaleField::BillNo, SaleField::TotalAmount, SaleField::NetAmount})
        txtFields(f)->setEnabled(false);
    dtpDate = new QDateTimeEdit(fraDetail);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    grid->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), at / 2 + 1, 0);
    grid->addWidget(dtpDate, at / 2 + 1, 1, Qt::AlignLeft);
    chkIsCash = new QCheckBox(QStringLiteral("Cash"), fraDetail);
    chkIsCash->setObjectName(QStringLiteral("chkIsCash"));
    chkIsCashToParty = new QCheckBox(QStringLiteral("Cash to Party"), fraDetail);
    chkIsCashToParty->setObjectName(QStringLiteral("chkIsCashToParty"));
    chkIsBankTransaction = new QCheckBox(QStringLiteral("Bank Trns."), fraDetail);
    chkIsBankTransaction->setObjectName(QStringLiteral("chkIsBankTransaction"));
    grid->addWidget(chkIsCash, at / 2 + 1, 2);
    grid->addWidget(chkIsCashToParty, at / 2 + 1, 3);
    grid->addWidget(chkIsBankTransaction, at / 2 + 2, 2);
    connect(chkIsCash, &QCheckBox::toggled, this, [this] { cashRule(); });
    connect(chkIsCashToParty, &QCheckBox::toggled, this, [this] { cashRule(); });

    auto* buttons = new QWidget(this);
    form = new RecordMode(this, this, RecordMode::Look{.icons = false});
    cmdAdd = form->cmdAdd;
    cmdModify = form->cmdModify;
    cmdSave = form->cmdSave;
    cmdCancel = form->cmdCancel;
    cmdDelete = form->cmdDelete;
    cmdClose = form->cmdClose;
    form->setStem(QStringLiteral("Sales "));
    form->setSteps({.add = [this] { cmdAdd_Click(); },
                    .modify = [this] { cmdModify_Click(); },
                    .save = [this] { cmdSave_Click(); },
                    .cancel = [this] { cmdCancel_Click(); },
                    .remove = [this] { cmdDelete_Click(); },
                    .close = [this] { boxes::closeChildWindow(this); },
                    .lock = [this](FormMode, bool editing) {
                        for (QPushButton* b : {cmdGoTo, cmdPrint, cmdFirst, cmdPrevious, cmdNext, cmdLast})
                            b->setVisible(!editing);
                        fraDetail->setEnabled(editing);
                        msgItem->setEditable(editing);
                    }});
    cmdGoTo = makeButton(buttons, "cmdGoTo", QStringLiteral("&Go to"));
    cmdPrint = makeButton(buttons, "cmdPrint", QStringLiteral("&Print"));
    cmdReceipt = makeButton(buttons, "cmdReceipt", QStringLiteral("&Receipt"));
    cmdReceipt->hide();
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdReceipt, &QPushButton::clicked, this, [this] { cmdReceipt_Click(); });
    cmdFirst = makeButton(buttons, "cmdFirst", QStringLiteral("<<"));
    cmdPrevious = makeButton(buttons, "cmdPrevious", QStringLiteral("<"));
    cmdNext = makeButton(buttons, "cmdNext", QStringLiteral(">"));
    cmdLast = makeButton(buttons, "cmdLast", QStringLiteral(">>"));
    auto* b = new QGridLayout(buttons);
    int i = 0;
    for (QPushButton* p : {cmdAdd, cmdSave, cmdModify, cmdCancel, cmdDelete, cmdClose, cmdGoTo, cmdPrint, cmdReceipt}) b->addWidget(p, i++, 0);
    auto* walkRow = new QHBoxLayout;
    for (QPushButton* p : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) walkRow->addWidget(p);
    b->addLayout(walkRow, i, 0);
    connect(cmdGoTo, &QPushButton::clicked, this, [this] {
        frmGoto dialog(this);
        dialog.exec();
        if (dialog.confirmed()) goTo(dialog.txtGoto->text());
    });
    connect(cmdFirst, &QPushButton::clicked, this, [this] { cmdFirst_Click(); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { cmdPrevious_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { cmdLast_Click(); });

    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));
    msgPurchaseDetail = new FlexGrid(this);
    msgPurchaseDetail->setObjectName(QStringLiteral("msgPurchaseDetail"));
    msgPurchaseDetail->setFixedRows(1);
    msgPurchaseDetail->mirror(&m_bill.msgPurchaseDetail());
    SaleLineModel& lines = m_bill.msgItem();
    connect(&lines, &QAbstractItemModel::modelReset, this, [this] { showLines(); });
    connect(&lines, &QAbstractItemModel::rowsInserted, this, [this] { showLines(); });
    connect(&lines, &QAbstractItemModel::rowsRemoved, this, [this] { showLines(); });
    connect(&lines, &QAbstractItemModel::dataChanged, this, [this] { showLines(); });
    connect(msgItem, &FlexGrid::beforeEdit, this, [this](int row, int col, bool& cancel) {
        const SaleLineModel& l = m_bill.msgItem();
        cancel = !m_bill.editing() || row < 1 || row > l.lineCount() ||
                 !(l.flags(l.index(row - 1, col)) & Qt::ItemIsEditable);
    });
    connect(msgItem, &FlexGrid::afterEdit, this, &frmSale::msgItem_AfterEdit);

    auto* totals = new QHBoxLayout;
    txtCashReceived = new QLineEdit(this);
    txtCashReceived->setObjectName(QStringLiteral("txtCashReceived"));
    txtAmountToReturn = new QLineEdit(this);
    txtAmountToReturn->setObjectName(QStringLiteral("txtAmountToReturn"));
    txtAmountToReturn->setReadOnly(true);
    totals->addWidget(new QLabel(QStringLiteral("Cash Received"), this));
    totals->addWidget(txtCashReceived);
    totals->addWidget(new QLabel(QStringLiteral("Balance"), this));
    totals->addWidget(txtAmountToReturn);
    connect(txtCashReceived, &QLineEdit::textChanged, this, [this] { txtCashReceived_Change(); });

    auto* top = new QHBoxLayout;
    top->addWidget(fraDetail, 1);
    top->addWidget(buttons, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 0);
    // The bill's lines take the height; the batch rows need only a few.
    layout->addWidget(msgItem, 3);
    layout->addWidget(msgPurchaseDetail, 1);
    layout->addLayout(totals, 0);

    msgItem->setFixedRows(1);
    msgItem->setCols(kPlainColumns);
    for (int c = 0; c < kPlainColumns; ++c)
        if (saleColumn(c).rightAligned) msgItem->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    applyWidths();
    msgItem->setRows(1);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void frmSale::applyWidths()
{
    const SaleGridSettings& s = m_bill.msgItem().settings();
    for (int c = 0; c < kPlainColumns; ++c) {
        msgItem->setTextMatrix(0, c, saleColumnCaption(SaleCol(c), s));
        msgItem->setColWidth(c, twipsToPixels(saleColumnWidth(SaleCol(c), s)));
    }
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
    if (!m_bill.txtFields(SaleField::Code).isEmpty()) return;
    showHeader();
}

void frmSale::setForm(SaleMode mode)
{
    m_bill.setForm(mode);
    form->setMode(mode == SaleMode::Add ? FormMode::Add : mode == SaleMode::Edit ? FormMode::Edit : FormMode::View,
                  mode != SaleMode::View);
    // The Cash box is locked while a cash bill is modified; editing over, it is free again.
    if (mode == SaleMode::View) chkIsCash->setEnabled(true);
}

void frmSale::cmdAdd_Click()
{
    m_returnCode = m_bill.txtFields(SaleField::Code);
    setForm(SaleMode::Add);
    showFailure(m_bill.cmdAdd_Click(QDateTime::currentDateTime()));
    m_addedOnce = true;
    showHeader();
    txtCashReceived->clear();
    txtAmountToReturn->clear();
    msgItem->setFocus();
    msgItem->setRow(1);
    msgItem->setCol(int(SaleCol::ItemCode));
}

void frmSale::cmdModify_Click()
{
    const QString code = m_bill.txtFields(SaleField::Code).trimmed();
    if (code.isEmpty()) return;
    m_returnCode = code;
    setForm(SaleMode::Edit);
    if (m_bill.chkIsCash) chkIsCash->setEnabled(false);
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
    const Reasons reasons = m_bill.blnSave();
    showHeader();
    if (!reasons.isEmpty()) {
        msgBox(cannotSaveText(reasons));
        txtFields(SaleField::PartyName)->setFocus();
        return;
    }
    std::optional<accounts::Voucher> receipt;
    if (takesReceipt(m_bill)) {
        // A new bill's number is taken by the save; the receipt shows the one it will get.
        const QString number = m_bill.m_intMode == SaleMode::Edit
                                   ? m_bill.txtFields(SaleField::BillNo)
                                   : QString::number(nextSaleBillNumber(m_bill.settings().db));
        receipt = accounts::askBankTransferReceipt(
            {m_bill.txtFields(SaleField::PartyCode), m_bill.txtFields(SaleField::PartyName),
             m_bill.txtFields(SaleField::Address1), m_bill.txtFields(SaleField::Address2),
             m_bill.txtFields(SaleField::Address3), number, m_bill.txtFields(SaleField::NetAmount)},
            this);
        // Closed unsaved: the bill stays as it is, in its mode.
        if (!receipt) return;
    }
    const SaveResult saved = save(m_bill.settings().db, m_bill, receipt);
    if (showWhyNotSaved(saved, [this](const Reasons&) { txtFields(SaleField::PartyName)->setFocus(); })) return;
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
    showHeader();
    showLines();
}

void frmSale::walk(SaleWalk which)
{
    showFailure(m_bill.walk(which));
    showHeader();
}

void frmSale::goTo(const QString& typedNumber)
{
    showFailure(m_bill.goTo(typedNumber));
    showHeader();
}

void frmSale::keyPressEvent(QKeyEvent* event)
{
    if (!form->escape(event)) QWidget::keyPressEvent(event);
}

bool frmSale::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The window sees every key first: the arrows page through bills in View.
        if (auto w = arrowWalk(m_addedOnce, m_bill.m_intMode, key->key(), key->modifiers())) walk(*w);
    }
    if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched) && !m_showing) {
        pullHeader();
        if (m_bill.editing()) {
            m_bill.calculateTotal();
            showHeader();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- boxes and the bill ------------------------------------------------------

void frmSale::pullHeader()
{
    if (m_showing) return;
    for (const auto& [field, caption] : kHeaderBoxes) m_bill.setTxtFields(field, txtFields(field)->text());
    m_bill.dtpDate = dtpDate->dateTime();
    m_bill.chkIsCash = chkIsCash->isChecked();
    m_bill.chkIsCashToParty = chkIsCashToParty->isChecked();
    m_bill.chkIsBankTransaction = chkIsBankTransaction->isChecked();
}

void frmSale::showHeader()
{
    m_showing = true;
    for (const auto& [field, caption] : kHeaderBoxes) txtFields(field)->setText(m_bill.txtFields(field));
    dtpDate->setDateTime(m_bill.dtpDate);
    chkIsCash->setChecked(m_bill.chkIsCash);
    chkIsCashToParty->setChecked(m_bill.chkIsCashToParty);
    chkIsBankTransaction->setChecked(m_bill.chkIsBankTransaction);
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

void frmSale::showLines()
{
    const SaleLineModel& lines = m_bill.msgItem();
    const int current = msgItem->row();
    const int count = lines.lineCount();
    msgItem->setRows(1 + count);
    if (count > 0) msgItem->setFixedRows(1);
    for (int r = 1; r <= count; ++r)
        for (int c = 0; c < kPlainColumns; ++c) msgItem->setTextMatrix(r, c, m_bill.cellText(r, SaleCol(c)));
    if (current >= 1 && current <= count) msgItem->setRow(current);
}

void frmSale::msgItem_AfterEdit(int row, int col)
{
    SaleLineModel& lines = m_bill.msgItem();
    if (!m_bill.editing() || row < 1 || row > lines.lineCount()) return;
    pullHeader();
    lines.setData(lines.index(row - 1, col), msgItem->textMatrix(row, col));
    const PlainSaleBill::EditOutcome out = m_bill.msgItem_AfterEdit(row, SaleCol(col));
    showFailure(out.failure);
    showHeader();
    if (out.nextRow > 0) msgItem->setCurrentCell(out.nextRow - msgItem->fixedRows(), col);
}

void frmSale::txtCashReceived_Change()
{
    txtAmountToReturn->setText(m_bill.amountToReturn(txtCashReceived->text()));
}

// ---- printing and the receipt ------------------------------------------------

void frmSale::cmdPrint_Click()
{
    const QString code = m_bill.txtFields(SaleField::Code).trimmed();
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
    if (!m_blnAdd || m_bill.txtFields(SaleField::Code).trimmed().isEmpty()) return;
    accounts::SaleHandOff bill;
    bill.partyCode = m_bill.txtFields(SaleField::PartyCode);
    bill.partyName = m_bill.txtFields(SaleField::PartyName);
    bill.address1 = m_bill.txtFields(SaleField::Address1);
    bill.address2 = m_bill.txtFields(SaleField::Address2);
    bill.address3 = m_bill.txtFields(SaleField::Address3);
    bill.saleName = m_bill.txtFields(SaleField::BillNo);
    bill.netAmount = m_bill.txtFields(SaleField::NetAmount);
    accounts::takeReceiptForBill(bill, this);
}
