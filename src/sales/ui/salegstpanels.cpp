// The panels of frmSaleGST (header, buttons, totals), the item grid's layout and its
// binding to the line model, and the header rules run from the boxes.
#include "core/ui/saveoutcome.h"
#include "core/globals.h"
#include "core/lookup.h"
#include "core/money.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/navigation.h"
#include "sales/ui/salegstwindow.h"
#include "sales/ui/salepanels.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace sales;

namespace {

// The parent owns the tick box; the object name lets it be found by name.
QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A shown column at least as wide as its caption, so that no heading is cut off.
int readableWidth(FlexGrid* grid, int col, int twips)
{
    // A width of 0 stays 0. Without this early return the caption's width would bring a hidden
    // column back into view.
    if (twips <= 0) return 0;
    // Headings are drawn bold by the skins; measure them so.
    QFont heading = grid->horizontalHeader()->font();
    heading.setBold(true);
    // The caption is read from the grid's heading row, so the headings must be in place before
    // widths are set. The 16 pixels are room around the text: a caption of 60 asks for 76, which
    // wins over a set width of 50.
    const int caption = QFontMetrics(heading).horizontalAdvance(grid->textMatrix(0, col)) + 16;
    return std::max(twipsToPixels(twips), caption);
}

// Judges one key by itself, not the text already in the box. Character 8 is Backspace, which has
// to pass or a number could not be corrected.
bool isNumberKey(const QString& text)
{
    return text.size() == 1 && (QStringLiteral("-0123456789.").contains(text.at(0)) || text.at(0).unicode() == 8);
}

}  // namespace

// Makes the numbered boxes of the whole bill, not just those of the header: the ones for the
// amounts are placed later by buildTotals. This therefore runs before buildTotals, and msgItem
// must already exist because the tab order ends on it.
QWidget* frmSaleGST::buildHeader()
{
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    for (int i = 0; i < 16; ++i) {
        // Slot 12 gets no text box; the date picker below carries that number in its name. Code
        // that walks the boxes by number has to skip it.
        if (i == 12) continue;
        auto* box = new QLineEdit(fraDetail);
        box->setObjectName(QStringLiteral("txtFields%1").arg(i));
        // The box carries its own number, the same one that partyKeyPress and txtFields_Validate
        // take to tell the boxes apart.
        box->setProperty("index", i);
        m_txtFields[size_t(i)] = box;
    }
    txtFields(SaleField::BillNo)->setEnabled(false);
    // Code and PartyCode are hidden but in use: entryContext reads the edited bill's key from the
    // first, and the party look-ups read the second. They are left out of the layout below.
    txtFields(SaleField::Code)->hide();
    txtFields(SaleField::PartyCode)->hide();
    dtpDate = new QDateTimeEdit(QDateTime::currentDateTime(), fraDetail);
    dtpDate->setObjectName(QStringLiteral("dtpDate12"));
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDate->setCalendarPopup(true);
    chkIsCashToParty = makeCheck(fraDetail, "chkIsCashToParty", QStringLiteral("Cash to Party:"));
    chkIsCash = makeCheck(fraDetail, "chkIsCash", QStringLiteral("Cash"));
    chkIsBankTransaction = makeCheck(fraDetail, "chkIsBankTransaction", QStringLiteral("Bank Trns."));
    chkIsSaleOutsideState = makeCheck(fraDetail, "chkIsSaleOutsideState", QStringLiteral("Sale Outside State"));
    chkToMembers = makeCheck(fraDetail, "chkToMembers", QStringLiteral("To Members"));
    lblReference = makeLabel(fraDetail, "lblReference", QStringLiteral("Slip No.:"));
    lblMemberID = makeLabel(fraDetail, "lblMemberID", QString());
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
    g->addWidget(lblReference, 0, 4);
    g->addWidget(txtFields(SaleField::Reference), 0, 5);

    auto* kinds = new QHBoxLayout;
    for (QCheckBox* c : {chkIsCashToParty, chkIsCash, chkIsBankTransaction, chkIsSaleOutsideState, chkToMembers})
        kinds->addWidget(c);
    kinds->addWidget(lblMemberID);
    kinds->addStretch(1);
    g->addLayout(kinds, 1, 0, 1, 6);

    // Two columns of boxes keep the header low, so the grid gets the height.
    g->addWidget(new QLabel(QStringLiteral("Party Name"), fraDetail), 2, 0);
    g->addWidget(txtFields(SaleField::PartyName), 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("GST :"), fraDetail), 2, 4);
    g->addWidget(txtFields(SaleField::GSTNo), 2, 5);
    g->addWidget(new QLabel(QStringLiteral("Address"), fraDetail), 3, 0);
    g->addWidget(txtFields(SaleField::Address1), 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("M."), fraDetail), 3, 4);
    g->addWidget(txtFields(SaleField::Mobile), 3, 5);
    g->addWidget(txtFields(SaleField::Address2), 4, 1, 1, 3);
    g->addWidget(txtFields(SaleField::Address3), 4, 4, 1, 2);

    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(cmdAddItem);
    rowButtons->addWidget(cmdRemoveItem);
    rowButtons->addWidget(Command1);
    rowButtons->addStretch(1);
    g->addLayout(rowButtons, 5, 0, 1, 6);
    // The grid is three pairs of caption and box. Only the box columns 1, 3 and 5 stretch, so the
    // captions keep their natural width when the window grows.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);

    // Tab order: down the header, then the row buttons.
    QWidget* order[] = {txtFields(SaleField::BillNo), dtpDate, txtFields(SaleField::Reference), chkIsCashToParty,
                        chkIsCash, chkIsBankTransaction, chkIsSaleOutsideState, chkToMembers,
                        txtFields(SaleField::PartyName), txtFields(SaleField::Address1),
                        txtFields(SaleField::Address2), txtFields(SaleField::Address3), txtFields(SaleField::Mobile),
                        txtFields(SaleField::GSTNo), cmdAddItem, cmdRemoveItem, Command1, msgItem};
    // setTabOrder links two widgets at a time, so the chain is built from neighbours in the list.
    // It ends at msgItem, where buildTotals picks it up; a widget added to the header needs a
    // place in this list.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    return fraDetail;
}

QWidget* frmSaleGST::buildButtons()
{
    auto* panel = new QWidget(this);
    // Set up before the rest because the record buttons are hidden and placed further down. The
    // step given here calls lockForMode with the new editing state when the mode changes.
    makeRecordMode(this, this, RecordMode::Look{.icons = false},
                   RecordMode::childWindowSteps(this, [this](FormMode, bool editing) { lockForMode(editing); }),
                   QStringLiteral("Sales "));
    cmdGoTo = boxes::windowButton(panel, "cmdGoTo", QStringLiteral("&Go to"));
    cmdPrint = boxes::windowButton(panel, "cmdPrint", QStringLiteral("&Print"));
    cmdReceipt = boxes::windowButton(panel, "cmdReceipt", QStringLiteral("&Receipt"));
    cmdPrintGSTBill = boxes::windowButton(panel, "cmdPrintGSTBill", QStringLiteral("Print &GST Bill"));
    // Save and Cancel start hidden because each lies in the same cell as Modify or Close, and
    // showing both would draw one over the other.
    for (QPushButton* hidden : {cmdSave, cmdCancel, cmdReceipt, cmdPrintGSTBill}) hidden->hide();

    lblItemName = makeLabel(panel, "lblItemName", QString());
    lblItemBarCode = makeLabel(panel, "lblItemBarCode", QString());
    lblBalanceQty = makeLabel(panel, "lblBalanceQty", QString());
    lblPurchasePrice = makeLabel(panel, "lblPurchasePrice", QString());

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
    auto* labels = new QVBoxLayout;
    for (QLabel* l : {lblItemName, lblItemBarCode, lblBalanceQty, lblPurchasePrice}) {
        l->setMinimumWidth(twipsToPixels(2500));
        labels->addWidget(l);
    }
    labels->addStretch(1);
    g->addLayout(labels, 0, 2, 5, 1);
    // Row 4 holds no button and takes the spare height, which keeps the buttons together at the
    // top and the Hide GST tick at the bottom.
    g->setRowStretch(4, 1);
    // "Hide GST" works in every mode, so it stays outside the header frame.
    chkHideGST = makeCheck(panel, "chkHideGST", QStringLiteral("Hide GST"));
    // Ticked before bindGrid connects the toggled signal, so this first tick does not set off the
    // handler; setGrid reads the state for itself.
    chkHideGST->setChecked(true);
    g->addWidget(chkHideGST, 5, 0, 1, 2);

    connect(cmdGoTo, &QPushButton::clicked, this, [this] { cmdGoTo_Click(); });
    return panel;
}

// Joins the cash boxes, the walking buttons, the amount frame and the batch grid in one row. It
// uses boxes and grids made earlier, so buildHeader and the making of both grids come before it.
QWidget* frmSaleGST::buildTotals()
{
    auto* panel = new QWidget(this);
    const ui::CashBoxes cash = ui::makeCashBoxes(panel);
    txtCashReceived = cash.txtCashReceived;
    txtAmountToReturn = cash.txtAmountToReturn;
    const ui::WalkButtons walk = ui::makeWalkButtons(panel);
    cmdFirst = walk.cmdFirst;
    cmdPrevious = walk.cmdPrevious;
    cmdNext = walk.cmdNext;
    cmdLast = walk.cmdLast;
    connect(cmdFirst, &QPushButton::clicked, this, [this] { cmdFirst_Click(); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { cmdPrevious_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { cmdLast_Click(); });

    auto* left = new QVBoxLayout;
    left->addLayout(cash.rows);
    left->addStretch(1);
    left->addLayout(walk.row);

    // The frame makes no numbered boxes of its own: it asks for them through this function, which
    // hands over those buildHeader made.
    fraDetailAmount = ui::makeAmountFrame(panel, [this](SaleField f) { return txtFields(f); });

    // The height limit keeps the batch grid from taking room from the item grid, and the minimum
    // width keeps its columns in view.
    msgPurchaseDetail->setMaximumHeight(twipsToPixels(1900));
    msgPurchaseDetail->setMinimumWidth(twipsToPixels(7800));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(left, 1);
    row->addWidget(fraDetailAmount, 0);
    row->addWidget(msgPurchaseDetail, 1);
    // Carries on the tab chain from the item grid, where buildHeader ended it, through the amounts
    // to the cash received.
    setTabOrder(msgItem, txtFields(SaleField::TotalAmount));
    setTabOrder(txtFields(SaleField::TotalAmount), txtFields(SaleField::ConcessionPercent));
    setTabOrder(txtFields(SaleField::ConcessionPercent), txtFields(SaleField::ConcessionAmount));
    setTabOrder(txtFields(SaleField::ConcessionAmount), txtFields(SaleField::RoundOff));
    setTabOrder(txtFields(SaleField::RoundOff), txtFields(SaleField::NetAmount));
    setTabOrder(txtFields(SaleField::NetAmount), txtCashReceived);
    return panel;
}

// ---- the item grid -----------------------------------------------------------

void frmSaleGST::bindGrid()
{
    // The grid shows the lines; the lines are never read back from it.
    msgItem->setFixedRows(1);
    // With one fixed row for the headings, grid row r is line r, and model index r - 1. The
    // handlers in this class rely on that offset.
    msgItem->mirror(&m_lines);
    // The edit hooks: locks, key dispatch and pick lists, Delete, and line entry.
    connect(msgItem, &FlexGrid::beforeEdit, this, &frmSaleGST::msgItem_BeforeEdit);
    connect(msgItem, &FlexGrid::keyPressEdit, this, &frmSaleGST::msgItem_KeyPressEdit);
    connect(msgItem, &FlexGrid::keyDownGrid, this, &frmSaleGST::msgItem_KeyDown);
    // The window's destructor cuts every connection from msgItem to this window, so a hook added
    // here with this as its receiver is covered as well.
    connect(msgItem, &FlexGrid::afterEdit, this, &frmSaleGST::msgItem_AfterEdit);
    msgPurchaseDetail->setFixedRows(1);
    msgPurchaseDetail->mirror(&m_batches);
    // The item labels show bare values; say what each is.
    lblItemName->setToolTip(QStringLiteral("Item"));
    lblItemBarCode->setToolTip(QStringLiteral("Item code"));
    lblBalanceQty->setToolTip(QStringLiteral("Stock in hand"));
    lblPurchasePrice->setToolTip(QStringLiteral("Last purchase cost"));
    // The settings change first because applyWidths reads them back from the model. The lines are
    // kept, so the tick can be changed in the middle of a bill, whereas setGrid empties them.
    connect(chkHideGST, &QCheckBox::toggled, this, [this] {
        m_lines.setSettings(SaleGridSettings::fromGlobals(chkHideGST->isChecked()));
        applyWidths();
    });
}

void frmSaleGST::applyWidths()
{
    const SaleGridSettings& s = m_lines.settings();
    // A column that the present settings hide comes back with a width of 0, which readableWidth
    // passes on unchanged.
    for (int c = 0; c < kSaleColumnCount; ++c)
        msgItem->setColWidth(c, readableWidth(msgItem, c, saleColumnWidth(SaleCol(c), s)));
}

// Starts an empty grid. The settings go in before the widths, which depend on them.
void frmSaleGST::setGrid()
{
    m_lines.setSettings(SaleGridSettings::fromGlobals(chkHideGST->isChecked()));
    m_lines.clear();
    applyWidths();
}

// Loads no batches in spite of its name: it empties the batch model and sets the widths and
// alignment of its columns.
void frmSaleGST::fillBatchDetail()
{
    m_batches.clear();
    for (int c = 0; c < int(kBatchColumns.size()); ++c) {
        msgPurchaseDetail->setColWidth(c, readableWidth(msgPurchaseDetail, c, kBatchColumns[size_t(c)].widthTwips));
        if (kBatchColumns[size_t(c)].rightAligned) msgPurchaseDetail->setColAlignment(c, Qt::AlignRight);
    }
}

void frmSaleGST::Command1_Click()
{
    // Row 0 is the heading, so nothing is inserted while no line is current. A blank line adds
    // nothing to the bill, so the total is not worked out again, as it is after a removal.
    if (msgItem->row() > 0) m_lines.insertGridRow(msgItem->row());
}

void frmSaleGST::cmdRemoveItem_Click()
{
    if (m_lines.lineCount() < 1) return;
    m_lines.deleteGridRow(msgItem->row());
    calculateTotal();
}

// ---- header rules --------------------------------------------------------------

void frmSaleGST::connectHeader()
{
    // These signals also fire when code changes a tick, not only on a click. partyKeyPress ticks
    // Cash itself, and if it was off, cashRule has run by the time setChecked returns.
    connect(chkIsCash, &QCheckBox::toggled, this, [this] { cashRule(); });
    connect(chkIsCashToParty, &QCheckBox::toggled, this, [this] { cashRule(); });
    connect(chkToMembers, &QCheckBox::toggled, this, [this] { toMembersRule(); });
    connect(cmdAddItem, &QPushButton::clicked, this, [this] { cmdAddItem_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdRemoveItem, &QPushButton::clicked, this, [this] { cmdRemoveItem_Click(); });
}

void frmSaleGST::cashRule()
{
    // Without this test, showing a stored bill would set the ticks, run the rule and overwrite the
    // party just shown.
    if (!saveVisible()) return;
    // Both boxes are passed in and both are written back, so the code and the name change together
    // and cannot come to stand for different parties.
    const PartyBoxes out = applyCashRule(chkIsCash->isChecked(), chkIsCashToParty->isChecked(),
                                         {txtFields(SaleField::PartyCode)->text(), txtFields(SaleField::PartyName)->text()});
    txtFields(SaleField::PartyCode)->setText(out.code);
    txtFields(SaleField::PartyName)->setText(out.name);
}

void frmSaleGST::toMembersRule()
{
    // Held to editing for the same reason as cashRule: a stored bill's boxes must survive its To
    // Members tick being shown.
    if (!saveVisible()) return;
    for (SaleField f : kToMembersClears) txtFields(f)->clear();
}

// Returns true when the key is used up here and must not reach the box, and false when the box is
// to handle it as usual. Number boxes are dealt with first; after that only the party name and the
// mobile number can open a list.
bool frmSaleGST::partyKeyPress(int index, QKeyEvent* event)
{
    const QString text = event->text();
    // Arrows and Shift give no text, and Tab, Enter and Ctrl+C give characters below 32, so they
    // go to the box. Backspace, 8, stays in: where a list applies, it opens the list and does not
    // edit the name.
    if (text.isEmpty() || (text.at(0).unicode() < 32 && text.at(0).unicode() != 8)) return false;
    const auto field = SaleField(index);
    // The reference counts as a number only in member mode; otherwise it is a slip number and
    // takes any text.
    const bool numeric = field == SaleField::ConcessionPercent || field == SaleField::ConcessionAmount ||
                         field == SaleField::RoundOff || (field == SaleField::Reference && g_blnUseMembersInSale);
    // Note the reversal: "5" is a number key, so false is returned and the box takes it, while "a"
    // gives true and is dropped.
    if (numeric) return !isNumberKey(text);

    QString condition;
    bool client = false;
    if (field == SaleField::PartyName) {
        // The first tick that matches decides, so To Members wins over Cash to Party. Both of
        // these also tick Cash, which makes the bill a cash bill before the list opens.
        if (chkToMembers->isChecked()) {
            chkIsCash->setChecked(true);
            client = true;
        } else if (chkIsCashToParty->isChecked()) {
            chkIsCash->setChecked(true);
            condition = QStringLiteral("AccountTypeCode = 3");
        } else if (chkIsCash->isChecked() || chkIsBankTransaction->isChecked()) {
            // A plain cash or bank bill has no list, so the name is typed freely.
            return false;
        } else {
            // None of the ticks is set, so this is a credit bill: its list takes in account type 1
            // besides the type 3 offered for Cash to Party.
            condition = QStringLiteral("AccountTypeCode IN (3, 1)");
        }
    } else if (field == SaleField::Mobile && chkToMembers->isChecked()) {
        // Outside member mode the mobile number is ordinary text and falls through to the return
        // below.
        client = true;
    } else {
        return false;
    }

    int key = text.at(0).unicode();
    QLineEdit* code = txtFields(SaleField::PartyCode);
    QLineEdit* name = txtFields(SaleField::PartyName);
    if (client) {
        // The listed text starts with what the box holds, so a search from the mobile box runs on
        // the number: mobile 98765 of "Member A" is listed as "98765  Member A". It is still
        // called Name because the list is asked for that column.
        const QString shown = field == SaleField::Mobile ? QStringLiteral("Mobile || '  ' || Name AS Name, Code")
                                                         : QStringLiteral("ClientID || '  ' || Name AS Name, Code");
        showHelpList(key, QStringLiteral("Client"), code, name, QString(), QString(), QString(), shown);
    } else {
        showHelpList(key, QStringLiteral("MParty"), code, name, QString(), condition);
    }
    // The list may leave its combined text in the name box, so the name is written again here from
    // the code it handed over.
    fillFromParty(client);
    return true;
}

void frmSaleGST::fillFromParty(bool client)
{
    const QString code = txtFields(SaleField::PartyCode)->text();
    // With no code there is no party, and only the name is cleared; address, GST number and mobile
    // stay as they are.
    if (code.trimmed().isEmpty()) {
        txtFields(SaleField::PartyName)->clear();
        return;
    }
    // Each call is a search of its own by Code, so a client costs seven searches and a party six.
    const auto look = [&](const char* table, const char* field) {
        return shownValue(searchInConnection(QString::fromLatin1(table), g_cnnMain, QStringLiteral("Code"), code,
                                  QString::fromLatin1(field), QString(), true))
            .toText();
    };
    if (client) {
        // Client 12 named "Member A" shows as "12 - Member A". txtFields_Validate builds the same
        // text, and the two must agree or leaving the box would change the name.
        txtFields(SaleField::PartyName)->setText(look("Client", "ClientID") + QStringLiteral(" - ") + look("Client", "Name"));
        txtFields(SaleField::Address1)->setText(look("Client", "Add1"));
        txtFields(SaleField::Address2)->setText(look("Client", "Add2"));
        txtFields(SaleField::Address3)->setText(look("Client", "Add3"));
        // entryContext reads this hidden box, so the discount reaches the lines entered or edited
        // from now on.
        txtMemberDiscount->setText(look("Client", "DiscountPercent"));
        // Cleared because a GST number from a party chosen earlier would otherwise stay on the
        // member's bill.
        txtFields(SaleField::GSTNo)->clear();
        txtFields(SaleField::Mobile)->setText(look("Client", "Mobile"));
    } else {
        txtFields(SaleField::PartyName)->setText(look("MParty", "Name"));
        txtFields(SaleField::Address1)->setText(look("MParty", "Add1"));
        txtFields(SaleField::Address2)->setText(look("MParty", "Add2"));
        txtFields(SaleField::Address3)->setText(look("MParty", "Add3"));
        txtFields(SaleField::GSTNo)->setText(look("MParty", "GSTNo"));
        txtFields(SaleField::Mobile)->setText(look("MParty", "Mobile"));
    }
}

// Runs the rule of the box just left, if it has one, and then works out the totals, which also
// serves the concession and round-off boxes that have no rule here.
void frmSaleGST::txtFields_Validate(int index)
{
    const auto field = SaleField(index);
    QLineEdit* code = txtFields(SaleField::PartyCode);
    QLineEdit* name = txtFields(SaleField::PartyName);
    if (field == SaleField::PartyName) {
        // An emptied name drops the hidden code too, so the bill does not go on pointing at a
        // party it no longer shows.
        if (name->text().trimmed().isEmpty()) code->clear();
        // Only a credit bill is held to its list. On a cash or bank bill the name stays as typed.
        if (!chkIsBankTransaction->isChecked() && !chkIsCash->isChecked()) {
            // A member's code is a Client's, never a party's: the name comes back as the
            // client list gave it.
            const auto look = [&](const char* table, const char* field) {
                return shownValue(searchInConnection(QString::fromLatin1(table), g_cnnMain, QStringLiteral("Code"),
                                                     code->text(), QString::fromLatin1(field), QString(), true))
                    .toText();
            };
            if (code->text().trimmed().isEmpty())
                name->clear();  // a credit bill takes no typed name
            else if (chkToMembers->isChecked())
                name->setText(look("Client", "ClientID") + QStringLiteral(" - ") + look("Client", "Name"));
            else
                name->setText(look("MParty", "Name"));
        }
    } else if (field == SaleField::Reference && g_blnUseMembersInSale) {
        // The key column is a parameter because the member is found first by AdmNo, which gives
        // the Code, and the details are then fetched by that Code.
        const auto student = [](const QString& key, const char* keyField, const char* field) {
            return shownValue(searchInConnection(QStringLiteral("Student"), g_cnnMain, QString::fromLatin1(keyField), key,
                                      QString::fromLatin1(field)))
                .toText();
        };
        const QString member = student(txtFields(SaleField::Reference)->text(), "AdmNo", "Code");
        // Set even when nothing was found, so an unknown admission number does not leave the
        // previous member's code on the bill.
        setMemberCode(member);
        // An unknown number leaves the name and address boxes as they are; a known one overwrites
        // them, with Name and FName joined by " / ".
        if (!member.trimmed().isEmpty()) {
            name->setText(student(member, "Code", "Name") + QStringLiteral(" / ") + student(member, "Code", "FName"));
            txtFields(SaleField::Address1)->setText(student(member, "Code", "Add1"));
            txtFields(SaleField::Address2)->setText(student(member, "Code", "Add2"));
            txtFields(SaleField::Address3)->setText(student(member, "Code", "Add3"));
            txtFields(SaleField::Mobile)->setText(student(member, "Code", "MobileNo"));
            txtFields(SaleField::GSTNo)->clear();
        }
    }
    calculateTotal();
}
