#include "sales/ui/salegstwindow.h"

#include "accounts/ui/salereceiptwindow.h"
#include "core/companyoptions.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/money.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/smalldialogs.h"
#include "printing/ui/billviewers.h"
#include "printing/ui/textprint.h"
#include "sales/saleprintchoice.h"
#include "sales/salestore.h"
#include "sales/ui/gstheaderpanel.h"
#include "sales/ui/saleitempanel.h"
#include "sales/ui/salepanels.h"
#include "sales/ui/saletotalspanel.h"
#include "stock/partylookups.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace sales;

frmSaleGST::frmSaleGST(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSaleGST"));
    setWindowTitle(QStringLiteral("Sales - GST"));

    // The row buttons stand close together, as the header's grid lays them.
    m_items = new ui::SaleItemPanel(
        m_lines, m_batches, {.itemLabels = true, .widths = ui::ItemWidths::AtLeastCaption, .rowButtonSpacing = 0}, this);
    msgItem = m_items->msgItem;
    msgPurchaseDetail = m_items->msgPurchaseDetail;
    cmdAddItem = m_items->cmdAddItem;
    cmdRemoveItem = m_items->cmdRemoveItem;
    Command1 = m_items->Command1;
    lblItemName = m_items->lblItemName;
    lblItemBarCode = m_items->lblItemBarCode;
    lblBalanceQty = m_items->lblBalanceQty;
    lblPurchasePrice = m_items->lblPurchasePrice;

    m_header = new ui::GstHeaderPanel(m_items->rowButtons(), this);
    fraDetail = m_header;
    dtpDate = m_header->dtpDate;
    chkIsCash = m_header->chkIsCash;
    chkIsCashToParty = m_header->chkIsCashToParty;
    chkIsBankTransaction = m_header->chkIsBankTransaction;
    chkIsSaleOutsideState = m_header->chkIsSaleOutsideState;
    chkToMembers = m_header->chkToMembers;
    lblReference = m_header->lblReference;
    lblMemberID = m_header->lblMemberID;
    txtMemberDiscount = m_header->txtMemberDiscount;
    // Tab order: down the header, then the row buttons and the grid.
    setTabOrder(m_header->box(SaleField::GSTNo), cmdAddItem);
    setTabOrder(cmdAddItem, cmdRemoveItem);
    setTabOrder(cmdRemoveItem, Command1);
    setTabOrder(Command1, msgItem);

    QWidget* buttons = buildButtons();

    m_totals = new ui::SaleTotalsPanel(msgPurchaseDetail, {.walkButtons = true, .batchWidthTwips = 7800}, this);
    fraDetailAmount = m_totals->fraDetailAmount;
    txtCashReceived = m_totals->txtCashReceived;
    txtAmountToReturn = m_totals->txtAmountToReturn;
    cmdFirst = m_totals->cmdFirst;
    cmdPrevious = m_totals->cmdPrevious;
    cmdNext = m_totals->cmdNext;
    cmdLast = m_totals->cmdLast;
    m_totals->tabAfter(msgItem);
    for (int i = 0; i < int(m_txtFields.size()); ++i)
        m_txtFields[size_t(i)] = m_header->box(SaleField(i)) ? m_header->box(SaleField(i)) : m_totals->box(SaleField(i));

    auto* top = new QHBoxLayout;
    top->addWidget(m_header, 1);
    top->addWidget(buttons, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 0);
    layout->addWidget(m_items, 1);
    layout->addWidget(m_totals, 0);

    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    for (QLineEdit* hidden : {txtCode, txtName}) hidden->hide();
    txtCode->setEnabled(false);
    txtName->setEnabled(false);

    connectPanels();
    // The window sees every key first (the arrows walk in View). The frames the item
    // panel adds around its widgets are passed by: a key goes up to the window as before.
    const QList<QWidget*> frames{m_items, m_items->rowButtons(), m_items->itemLabels()};
    for (QWidget* child : findChildren<QWidget*>())
        if (!frames.contains(child)) child->installEventFilter(this);
    boxes::selectWholeTextOnFocus(fraDetail);
    boxes::selectWholeTextOnFocus(fraDetailAmount);
    resize(twipsToPixels(15000), twipsToPixels(9000));
}

QWidget* frmSaleGST::buildButtons()
{
    auto* panel = new QWidget(this);
    makeRecordMode(this, this, RecordMode::Look{.icons = false},
                   RecordMode::childWindowSteps(this, [this](FormMode, bool editing) { lockForMode(editing); }),
                   QStringLiteral("Sales "));
    cmdGoTo = boxes::windowButton(panel, "cmdGoTo", QStringLiteral("&Go to"));
    cmdPrint = boxes::windowButton(panel, "cmdPrint", QStringLiteral("&Print"));
    cmdReceipt = boxes::windowButton(panel, "cmdReceipt", QStringLiteral("&Receipt"));
    cmdPrintGSTBill = boxes::windowButton(panel, "cmdPrintGSTBill", QStringLiteral("Print &GST Bill"));
    for (QPushButton* hidden : {cmdSave, cmdCancel, cmdReceipt, cmdPrintGSTBill}) hidden->hide();

    // Save shares its place with Modify, Cancel with Close, Go to with Delete.
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(cmdAdd, 0, 0);
    g->addWidget(cmdModify, 0, 1);
    g->addWidget(cmdSave, 0, 1);
    g->addWidget(cmdDelete, 1, 0);
    g->addWidget(cmdGoTo, 1, 0);
    g->addWidget(cmdClose, 1, 1);
    g->addWidget(cmdCancel, 1, 1);
    g->addWidget(cmdPrint, 2, 0);
    g->addWidget(cmdReceipt, 2, 1);
    g->addWidget(cmdPrintGSTBill, 3, 0, 1, 2);
    // The item under the cursor beside the commands.
    g->addWidget(m_items->itemLabels(), 0, 2, 5, 1);
    g->setRowStretch(4, 1);
    // "Hide GST" works in every mode, so it stays outside the header frame.
    chkHideGST = new QCheckBox(QStringLiteral("Hide GST"), panel);
    chkHideGST->setObjectName(QStringLiteral("chkHideGST"));
    chkHideGST->setChecked(true);
    g->addWidget(chkHideGST, 5, 0, 1, 2);
    return panel;
}

void frmSaleGST::connectPanels()
{
    connect(m_header, &ui::GstHeaderPanel::toMembersToggled, this, [this] { toMembersRule(); });
    connect(m_items, &ui::SaleItemPanel::insertBlankRowClicked, this, [this] { Command1_Click(); });
    connect(m_items, &ui::SaleItemPanel::removeItemClicked, this, [this] { cmdRemoveItem_Click(); });
    connect(m_totals, &ui::SaleTotalsPanel::cashReceivedChanged, this, [this] { txtCashReceived_Change(); });
    connect(cmdGoTo, &QPushButton::clicked, this, [this] { cmdGoTo_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdPrintGSTBill, &QPushButton::clicked, this, [this] { cmdPrintGSTBill_Click(); });
    connect(cmdReceipt, &QPushButton::clicked, this, [this] { cmdReceipt_Click(); });
    ui::connectWalk({cmdFirst, cmdPrevious, cmdNext, cmdLast, nullptr}, this, [this](Walk way) { walk(way); });

    // The grid shows the lines; its edit hooks run line entry here.
    m_items->bind();
    m_items->connectEntry(this);
    connect(chkHideGST, &QCheckBox::toggled, this, [this] {
        m_lines.setSettings(SaleGridSettings::fromGlobals(chkHideGST->isChecked()));
        m_items->applyWidths();
    });
}

// ---- opening and modes -------------------------------------------------------

void frmSaleGST::showEvent(QShowEvent* event)
{
    if (!m_loaded) Form_Load();
    QWidget::showEvent(event);
}

void frmSaleGST::Form_Load()
{
    if (m_loaded) return;
    m_loaded = true;
    m_items->emptyItemLabels();
    if (g_blnUseMembersInSale) lblReference->setText(QStringLiteral("Memb. Id"));
    setForm(SaleMode::View, false);
    setGrid();
    cmdLast_Click();
    boxes::centreInParent(this);
}

bool frmSaleGST::saveVisible() const { return !cmdSave->isHidden(); }

void frmSaleGST::setForm(SaleMode mode, bool editing)
{
    form->setMode(ui::formMode(mode), editing);
}

SaleMode frmSaleGST::mode() const { return ui::saleMode(form->mode()); }

// What the mode decides beyond the record buttons and the caption.
void frmSaleGST::lockForMode(bool editing)
{
    cmdPrint->setVisible(!editing);
    if (companyOption(CompanyOption::PrintGSTBillButton)) cmdPrintGSTBill->setVisible(!editing);
    cmdGoTo->setVisible(!editing);
    for (QPushButton* b : {cmdFirst, cmdNext, cmdPrevious, cmdLast}) b->setVisible(!editing);
    m_items->setEditing(editing);
    m_header->setEditing(editing);
    fraDetailAmount->setEnabled(editing);
}

QString frmSaleGST::memberCode() const { return m_header->memberCode(); }

void frmSaleGST::cmdAdd_Click()
{
    cmdReceipt->hide();
    m_returnCode = txtFields(SaleField::Code)->text();
    m_items->emptyItemLabels();
    // The amounts start at "0.00" with the round-off empty.
    m_totals->showAmounts({}, 0, PlainAmounts::New, true);
    // A failed look-up is shown and leaves the line empty; Add goes on.
    const Fetched<QString> place = stock::getExhibitionPlace(g_cnnMain, QDate::currentDate());
    showFailure(place.failure);
    m_header->startNew(place.value(), newBillStart(g_strCompanyCode));
    m_addedOnce = true;
    setForm(SaleMode::Add, true);
    setGrid();
    m_lines.appendBlankRows(50);
    fillBatchDetail();
    msgItem->setFocus();
    msgItem->setRow(1);
    msgItem->setCol(int(SaleCol::ItemCode));  // a scanned code goes straight into the first line
    m_totals->clearCash();
}

void frmSaleGST::cmdModify_Click()
{
    const QString code = txtFields(SaleField::Code)->text().trimmed();
    if (code.isEmpty()) return;
    // The bill's stock rows and batches belong to its own working period.
    const LoadedBill loaded = loadSaleBill(g_cnnMain, code, g_blnUseAsPetrolPump);
    if (loaded.bill && loaded.bill->exhibitionCode != qint64(Val(g_strExhibitionCode))) {
        msgBox(QStringLiteral("Cannot modify - this bill belongs to another working period"));
        return;
    }
    m_returnCode = code;
    setForm(SaleMode::Edit, true);
}

void frmSaleGST::cmdCancel_Click()
{
    setForm(SaleMode::View, false);
    setGrid();
    fillBatchDetail();
    getDetail(m_returnCode);
}

// ---- loading and walking -----------------------------------------------------

void frmSaleGST::getDetail(const QString& strRegistrationCode)
{
    if (!m_loaded) Form_Load();
    setGrid();
    fillBatchDetail();
    if (strRegistrationCode.trimmed().isEmpty()) {
        emptyWindow();
        return;
    }
    const LoadedBill loaded = loadSaleBill(g_cnnMain, strRegistrationCode, g_blnUseAsPetrolPump);
    if (!loaded.ok()) {
        showFailure(loaded.failure);
        return;
    }
    if (!loaded.bill) {
        emptyWindow();
        return;
    }
    showBill(*loaded.bill);
}

void frmSaleGST::showBill(const SaleBill& b)
{
    m_header->showBill(b);
    m_totals->showStored({b.totalAmount, b.concessionAmount, b.otherExpenses, b.netAmount}, b.concessionPercent);
    m_lines.setLines(b.lines);
    m_lines.addItemRows();
    calculateTotal();
    showReceiptButton();
}

void frmSaleGST::emptyWindow()
{
    m_header->clear();
    m_totals->showAmounts({}, 0, PlainAmounts::None, true);
}

void frmSaleGST::walk(Walk which)
{
    const FoundCode found = walkSaleBills(g_cnnMain, qint64(Val(g_strExhibitionCode)), which,
                                          Val(txtFields(SaleField::BillNo)->text()));
    showWalked(found.failure, found.code, txtFields(SaleField::Code)->text(),
               [this](const QString& code) { getDetail(code); });
}

void frmSaleGST::cmdGoTo_Click()
{
    frmGoto dialog(this);
    dialog.exec();
    if (!dialog.confirmed()) return;
    const FoundCode found = saleBillOfNumber(g_cnnMain, qint64(Val(g_strExhibitionCode)), dialog.txtGoto->text());
    if (found.failure.failed()) {
        showFailure(found.failure);
        return;
    }
    getDetail(found.code);
}

void frmSaleGST::calculateTotal()
{
    const SaleTotals t = sales::calculateTotal(
        getGridTotal(), txtFields(SaleField::ConcessionPercent)->text(), txtFields(SaleField::ConcessionAmount)->text(),
        txtFields(SaleField::RoundOff)->text(), roundOffRule(g_blnRoundOff, g_strCompanyCode));
    m_totals->showWorked(t);
}

void frmSaleGST::keyPressEvent(QKeyEvent* event)
{
    if (!form->escape(event)) QWidget::keyPressEvent(event);
}

bool frmSaleGST::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The window sees every key first: the arrows page through bills in View.
        // The panels' own key rules come after.
        if (auto w = arrowWalk(m_addedOnce, mode(), key->key(), key->modifiers())) walk(*w);
    }
    if (event->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && box->property("index").isValid())
            txtFields_Validate(box->property("index").toInt());
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the item grid's rows and the header rules ---------------------------------

void frmSaleGST::setGrid()
{
    m_lines.setSettings(SaleGridSettings::fromGlobals(chkHideGST->isChecked()));
    m_lines.clear();
    m_items->applyWidths();
}

void frmSaleGST::fillBatchDetail()
{
    m_batches.clear();
    m_items->sizeBatchColumns();
}

void frmSaleGST::Command1_Click()
{
    if (msgItem->row() > 0) m_lines.insertBlankRow(msgItem->row());
}

void frmSaleGST::cmdRemoveItem_Click()
{
    if (m_lines.lineCount() < 1) return;
    m_lines.removeGridRow(msgItem->row());
    calculateTotal();
}

// "To Members" empties the party and the concession, across the header and the totals.
void frmSaleGST::toMembersRule()
{
    if (!saveVisible()) return;
    for (SaleField f : kToMembersClears) txtFields(f)->clear();
}

void frmSaleGST::txtFields_Validate(int index)
{
    m_header->validate(SaleField(index));
    calculateTotal();
}

// ---- printing, the receipt and the change ----------------------------------------

void frmSaleGST::cmdPrint_Click()
{
    const QString code = txtFields(SaleField::Code)->text().trimmed();
    if (code.isEmpty()) return;
    const SalePrintChoice choice = salePrintChoice(g_strSaleBillPrintingType, g_strCompanyCode);
    if (choice.guarded && !m_printGuard.tryStart()) return;
    if (choice.way == SalePrintChoice::Way::Layout) {
        printing::ui::printBillLayout(choice.layout, code, this);
        return;
    }
    printing::ui::PrintReport(choice.report(), {printing::DocumentKind::SaleBill, code});
}

void frmSaleGST::cmdPrintGSTBill_Click()
{
    const QString code = txtFields(SaleField::Code)->text().trimmed();
    if (code.isEmpty()) return;
    printing::ui::printBillLayout(printing::BillLayout::SingleGstBottom, code, this);
}

// A loaded cash bill offers its receipt to the firms that take receipts from bills, when
// the user may add sales.
void frmSaleGST::showReceiptButton()
{
    if (companyOption(CompanyOption::ReceiptOnLoadedCashBill))
        cmdReceipt->setVisible(m_blnAdd && chkIsCash->isChecked());
}

void frmSaleGST::cmdReceipt_Click()
{
    // A bill opened read-only (from a view) carries no add right and books no receipt.
    if (!m_blnAdd) return;
    accounts::SaleHandOff bill;
    bill.partyCode = txtFields(SaleField::PartyCode)->text();
    bill.partyName = txtFields(SaleField::PartyName)->text();
    bill.address1 = txtFields(SaleField::Address1)->text();
    bill.address2 = txtFields(SaleField::Address2)->text();
    bill.address3 = txtFields(SaleField::Address3)->text();
    bill.saleName = txtFields(SaleField::BillNo)->text();
    bill.netAmount = txtFields(SaleField::NetAmount)->text();
    accounts::takeReceiptForBill(bill, this);
}

void frmSaleGST::txtCashReceived_Change()
{
    txtAmountToReturn->setText(money(Val(txtCashReceived->text()) - Val(txtFields(SaleField::NetAmount)->text())));
}
