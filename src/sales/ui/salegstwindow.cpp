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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace sales;

frmSaleGST::frmSaleGST(QWidget* parent)
    : SaleBillWindow(QStringLiteral("frmSaleGST"), parent)
{
    setWindowTitle(QStringLiteral("Sales - GST"));

    // The row buttons stand close together, as the header's grid lays them.
    m_items = new ui::SaleItemPanel(
        m_lines, m_batches, {.itemLabels = true, .widths = ui::ItemWidths::AtLeastCaption, .rowButtonSpacing = 0}, this);
    nameItemWidgets(m_items);
    lblItemName = m_items->lblItemName;
    lblItemBarCode = m_items->lblItemBarCode;
    lblBalanceQty = m_items->lblBalanceQty;
    lblPurchasePrice = m_items->lblPurchasePrice;

    m_header = new ui::GstHeaderPanel(m_items->rowButtons(), this);
    nameHeaderWidgets(m_header, m_header->lblMemberID);
    chkIsSaleOutsideState = m_header->chkIsSaleOutsideState;
    chkToMembers = m_header->chkToMembers;
    lblReference = m_header->lblReference;
    txtMemberDiscount = m_header->txtMemberDiscount;
    // Tab order: down the header, then the row buttons and the grid.
    setTabOrder(m_header->box(SaleField::GSTNo), cmdAddItem);
    setTabOrder(cmdAddItem, cmdRemoveItem);
    setTabOrder(cmdRemoveItem, Command1);
    setTabOrder(Command1, msgItem);

    QWidget* buttons = buildButtons();

    m_totals = new ui::SaleTotalsPanel(msgPurchaseDetail, {.walkButtons = true, .batchWidthTwips = 7800}, this);
    nameTotalsWidgets(m_header, m_totals);
    ui::layWalkButtons(m_totals->walkRow, walking());
    // Tab reaches the walking buttons after the commands, as they stand under the cash boxes.
    QWidget* before = chkHideGST;
    for (QAbstractButton* b : walking().moves()) {
        setTabOrder(before, b);
        before = b;
    }
    m_totals->tabAfter(msgItem);
    layOut(m_header, buttons, m_items, m_totals);

    makeHandOverBoxes();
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
    makeBillButtons([this](FormMode, bool editing) { lockForMode(editing); });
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
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdPrintGSTBill, &QPushButton::clicked, this, [this] { cmdPrintGSTBill_Click(); });
    connect(cmdReceipt, &QPushButton::clicked, this, [this] { cmdReceipt_Click(); });

    // The grid shows the lines; its edit hooks run line entry here.
    m_items->bind();
    m_items->connectEntry(this);
    connect(chkHideGST, &QCheckBox::toggled, this, [this] {
        m_lines.setSettings(SaleGridSettings::fromGlobals(chkHideGST->isChecked()));
        m_items->applyWidths();
    });
}

// ---- opening and modes -------------------------------------------------------

void frmSaleGST::load()
{
    m_items->emptyItemLabels();
    if (g_blnUseMembersInSale) lblReference->setText(QStringLiteral("Memb. Id"));
    setForm(1, false);
    setGrid();
    walk(Walk::Last);
    boxes::centreInParent(this);
}

bool frmSaleGST::saveVisible() const { return !cmdSave->isHidden(); }

// What the mode decides beyond the record buttons and the caption.
void frmSaleGST::lockForMode(bool editing)
{
    cmdPrint->setVisible(!editing);
    if (companyOption(CompanyOption::PrintGSTBillButton)) cmdPrintGSTBill->setVisible(!editing);
    cmdGoTo->setVisible(!editing);
    for (QAbstractButton* b : {cmdFirst, cmdNext, cmdPrevious, cmdLast}) b->setVisible(!editing);
    m_items->setEditing(editing);
    m_header->setEditing(editing);
    fraDetailAmount->setEnabled(editing);
}

QString frmSaleGST::memberCode() const { return m_header->memberCode(); }

void frmSaleGST::onAdd()
{
    cmdReceipt->hide();
    rememberShown();
    m_items->emptyItemLabels();
    // The amounts start at "0.00" with the round-off empty.
    m_totals->showAmounts({}, 0, PlainAmounts::New, true);
    // A failed look-up is shown and leaves the line empty; Add goes on.
    const Fetched<QString> place = stock::getExhibitionPlace(g_cnnMain, QDate::currentDate());
    showFailure(place.failure);
    m_header->startNew(place.value(), newBillStart(g_strCompanyCode));
    beginAdd();
    setGrid();
    m_lines.appendBlankRows(50);
    fillBatchDetail();
    msgItem->setFocus();
    msgItem->setRow(1);
    msgItem->setCol(int(SaleCol::ItemCode));  // a scanned code goes straight into the first line
    m_totals->clearCash();
}

void frmSaleGST::onModify()
{
    const QString code = shownCode().trimmed();
    if (code.isEmpty()) return;
    // The bill's stock rows and batches belong to its own working period.
    const LoadedBill loaded = loadSaleBill(g_cnnMain, code, g_blnUseAsPetrolPump);
    if (loaded.bill && loaded.bill->exhibitionCode != qint64(Val(g_strExhibitionCode))) {
        msgBox(QStringLiteral("Cannot modify - this bill belongs to another working period"));
        return;
    }
    beginModify();
}

// ---- loading and walking -----------------------------------------------------

void frmSaleGST::getDetail(const QString& strRegistrationCode)
{
    ensureLoaded();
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

QString frmSaleGST::shownCode() const { return txtFields(SaleField::Code)->text(); }

Fetched<QString> frmSaleGST::walkTarget(Walk move)
{
    return ui::fetched(walkSaleBills(g_cnnMain, qint64(Val(g_strExhibitionCode)), move,
                                     Val(txtFields(SaleField::BillNo)->text())));
}

Fetched<QString> frmSaleGST::codeOfNumber(const QString& typed)
{
    return ui::fetched(saleBillOfNumber(g_cnnMain, qint64(Val(g_strExhibitionCode)), typed));
}

void frmSaleGST::calculateTotal()
{
    const SaleTotals t = sales::calculateTotal(
        getGridTotal(), txtFields(SaleField::ConcessionPercent)->text(), txtFields(SaleField::ConcessionAmount)->text(),
        txtFields(SaleField::RoundOff)->text(), roundOffRule(g_blnRoundOff, g_strCompanyCode));
    m_totals->showWorked(t);
}

bool frmSaleGST::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The window sees every key first: the arrows page through bills in View.
        // The panels' own key rules come after.
        walkedByArrow(key, CtrlArrows::KeypadToo);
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
