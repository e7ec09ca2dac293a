#include "sales/ui/salegstwindow.h"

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
#include "sales/salestore.h"
#include "stock/partylookups.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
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

    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));
    msgPurchaseDetail = new FlexGrid(this);
    msgPurchaseDetail->setObjectName(QStringLiteral("msgPurchaseDetail"));

    QWidget* header = buildHeader();
    QWidget* buttons = buildButtons();
    QWidget* totals = buildTotals();

    auto* top = new QHBoxLayout;
    top->addWidget(header, 1);
    top->addWidget(buttons, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 0);
    layout->addWidget(msgItem, 1);
    layout->addWidget(totals, 0);

    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtMemberDiscount = new QLineEdit(this);
    txtMemberDiscount->setObjectName(QStringLiteral("txtMemberDiscount"));
    for (QLineEdit* hidden : {txtCode, txtName, txtMemberDiscount}) hidden->hide();
    txtCode->setEnabled(false);
    txtName->setEnabled(false);

    connectHeader();
    connectPrinting();
    bindGrid();
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    boxes::selectWholeTextOnFocus(fraDetail);
    boxes::selectWholeTextOnFocus(fraDetailAmount);
    resize(twipsToPixels(15000), twipsToPixels(9000));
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
    emptyItemLabels();
    if (g_blnUseMembersInSale) lblReference->setText(QStringLiteral("Memb. Id"));
    setForm(SaleMode::View, false);
    setGrid();
    cmdLast_Click();
    boxes::centreInParent(this);
}

bool frmSaleGST::saveVisible() const { return !cmdSave->isHidden(); }

void frmSaleGST::setForm(SaleMode mode, bool editing)
{
    m_mode = mode;
    form->setMode(mode == SaleMode::Add ? FormMode::Add : mode == SaleMode::Edit ? FormMode::Edit : FormMode::View,
                  editing);
}

// What the mode decides beyond the record buttons and the caption.
void frmSaleGST::lockForMode(bool editing)
{
    cmdPrint->setVisible(!editing);
    if (companyOption(CompanyOption::PrintGSTBillButton)) cmdPrintGSTBill->setVisible(!editing);
    cmdGoTo->setVisible(!editing);
    for (QPushButton* b : {cmdFirst, cmdNext, cmdPrevious, cmdLast}) b->setVisible(!editing);
    m_lines.setEditing(editing);
    msgItem->setEditable(editing);
    fraDetail->setEnabled(editing);
    fraDetailAmount->setEnabled(editing);
    emptyItemLabels();
}

void frmSaleGST::emptyItemLabels()
{
    for (QLabel* l : {lblItemName, lblItemBarCode, lblBalanceQty, lblPurchasePrice}) l->clear();
}

QString frmSaleGST::memberCode() const { return lblMemberID->property("Tag").toString(); }

void frmSaleGST::setMemberCode(const QString& code) { lblMemberID->setProperty("Tag", code); }

void frmSaleGST::cmdAdd_Click()
{
    cmdReceipt->hide();
    m_returnCode = txtFields(SaleField::Code)->text();
    emptyItemLabels();
    dtpDate->setDateTime(QDateTime::currentDateTime());
    for (SaleField f : {SaleField::Code, SaleField::BillNo, SaleField::PartyCode}) txtFields(f)->clear();
    for (SaleField f : {SaleField::TotalAmount, SaleField::ConcessionAmount, SaleField::ConcessionPercent,
                        SaleField::NetAmount})
        txtFields(f)->setText(QStringLiteral("0.00"));
    txtFields(SaleField::Reference)->clear();
    // A failed look-up is shown and leaves the line empty; Add goes on.
    const Fetched<QString> place = stock::getExhibitionPlace(g_cnnMain, dtpDate->date());
    showFailure(place.failure);
    txtFields(SaleField::Address1)->setText(place.value);
    for (SaleField f : {SaleField::Address2, SaleField::Address3, SaleField::RoundOff, SaleField::Mobile,
                        SaleField::GSTNo})
        txtFields(f)->clear();
    setMemberCode(QString());
    chkIsBankTransaction->setChecked(false);
    chkToMembers->setChecked(false);
    chkIsSaleOutsideState->setChecked(false);
    const NewBillStart start = newBillStart(g_strCompanyCode);
    chkIsCash->setChecked(start.isCash);
    chkIsCashToParty->setChecked(start.isCashToParty);
    txtFields(SaleField::PartyName)->setText(start.partyName);
    m_addedOnce = true;
    setForm(SaleMode::Add, true);
    setGrid();
    m_lines.appendBlankRows(50);
    fillBatchDetail();
    msgItem->setFocus();
    msgItem->setRow(1);
    msgItem->setCol(int(SaleCol::ItemCode));  // a scanned code goes straight into the first line
    txtCashReceived->clear();
    txtAmountToReturn->clear();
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
    const auto set = [this](SaleField f, const QString& text) { txtFields(f)->setText(text); };
    set(SaleField::Code, QString::number(b.code));
    set(SaleField::BillNo, QString::number(b.name));
    set(SaleField::PartyCode, b.partyCode);
    set(SaleField::TotalAmount, numberText(b.totalAmount));
    dtpDate->setDate(b.date.isValid() ? b.date : QDate::currentDate());
    set(SaleField::ConcessionAmount, numberText(b.concessionAmount));
    set(SaleField::ConcessionPercent, numberText(b.concessionPercent));
    set(SaleField::NetAmount, numberText(b.netAmount));
    chkIsCash->setChecked(b.isCash);
    chkIsCashToParty->setChecked(b.isCashToParty);
    set(SaleField::Reference, b.refferenceNo);
    set(SaleField::PartyName, b.partyName);
    set(SaleField::Address1, b.address1);
    set(SaleField::Address2, b.address2);
    set(SaleField::Address3, b.address3);
    set(SaleField::Mobile, b.mobileNo);
    set(SaleField::GSTNo, b.gstNo);
    set(SaleField::RoundOff, numberText(b.otherExpenses));
    chkIsBankTransaction->setChecked(b.isBankTransaction);
    chkToMembers->setChecked(b.isSaleToMember);
    chkIsSaleOutsideState->setChecked(b.isSaleOutsideState);
    setMemberCode(b.memberCode);

    m_lines.setLines(b.lines);
    m_lines.cmdAddItem_Click();
    calculateTotal();
    showReceiptButton();
}

void frmSaleGST::emptyWindow()
{
    for (SaleField f : {SaleField::Code, SaleField::BillNo, SaleField::PartyCode, SaleField::TotalAmount})
        txtFields(f)->clear();
    dtpDate->setDateTime(QDateTime::currentDateTime());
    for (SaleField f : {SaleField::ConcessionAmount, SaleField::ConcessionPercent, SaleField::NetAmount})
        txtFields(f)->clear();
    chkIsCash->setChecked(true);
    chkIsCashToParty->setChecked(true);
    chkIsBankTransaction->setChecked(false);
    chkToMembers->setChecked(false);
    chkIsSaleOutsideState->setChecked(false);
    for (SaleField f : {SaleField::Reference, SaleField::PartyName, SaleField::Address1, SaleField::Address2,
                        SaleField::Address3, SaleField::Mobile, SaleField::GSTNo, SaleField::RoundOff})
        txtFields(f)->clear();
    setMemberCode(QString());
}

void frmSaleGST::walk(Walk which)
{
    const FoundCode found = walkSaleBills(g_cnnMain, qint64(Val(g_strExhibitionCode)), which,
                                          Val(txtFields(SaleField::BillNo)->text()));
    if (found.failure.failed()) {
        showFailure(found.failure);
        return;
    }
    if (found.code.isEmpty() || Val(found.code) == Val(txtFields(SaleField::Code)->text())) return;
    getDetail(found.code);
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
    txtFields(SaleField::TotalAmount)->setText(money(t.totalAmount));
    txtFields(SaleField::ConcessionAmount)->setText(money(t.concessionAmount));
    txtFields(SaleField::RoundOff)->setText(money(t.roundOff));
    txtFields(SaleField::NetAmount)->setText(money(t.netAmount));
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
        if (auto w = arrowWalk(m_addedOnce, m_mode, key->key(), key->modifiers())) walk(*w);
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && box->property("index").isValid())
            if (partyKeyPress(box->property("index").toInt(), key)) return true;
    }
    if (event->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && box->property("index").isValid())
            txtFields_Validate(box->property("index").toInt());
    }
    return QWidget::eventFilter(watched, event);
}
