/*
 * Runs the purchase bill window in its GST and plain kinds, from blank entry or a stored bill to
 * saving and, for GST, an Excel export. m_kind decides the columns, the title, the extra tick and
 * the export button. Edits in the grid pass through cellKey and cellEdited into m_lines, which
 * holds the bill's lines, while the header lives in its boxes until shownHeader gathers it. Saving
 * needs the open cell committed and the lines recomputed before the header is read. Grid rows
 * count from 1 below the heading, model lines from 0, so calls into the model pass row - 1.
 */
#include "purchases/ui/purchasewindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/keyfilters.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/documentwalk.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"
#include "core/ui/opendocument.h"
#include "core/sheets/xlsxwriter.h"
#include "core/db.h"
#include "core/ui/saveoutcome.h"
#include "masters/partystore.h"
#include "purchases/purchasecalc.h"
#include "purchases/purchasecolumns.h"
#include "purchases/purchaseexport.h"
#include "purchases/purchaselinemodel.h"
#include "purchases/purchasesave.h"
#include "purchases/purchasestore.h"
#include "purchases/ui/documentparts.h"

#include <QTimer>
#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace purchases;

namespace {

// A new bill starts with this many blank lines and then grows by kAddItemRows, either at the Add
// button or when an item is filled in on the last line: 50 lines become 55.
constexpr int kNewBillRows = 50;
constexpr int kAddItemRows = 5;

// The window's size as it opens.
QSize ownSize(PurchaseKind kind)
{
    // The figures are twips, 1440 to the inch, so the height of 8640 is six inches. The
    // constructor and sizeHint both use this size.
    return {twipsToPixels(kind == PurchaseKind::GST ? 16000 : 15345), twipsToPixels(8640)};
}

}  // namespace

// The bills keep the frame's minimize and maximize boxes, and their arrows walk from any box.
PurchaseWindow::PurchaseWindow(PurchaseKind kind, QWidget* parent)
    : WalkedWindow(kind == PurchaseKind::GST ? QStringLiteral("frmPurchaseGST") : QStringLiteral("frmPurchase"), parent,
                   Arrows::FromBoxes, Boxes::MinMax),
      m_kind(kind), m_lines(new PurchaseLineModel(kind, this))
{
    setWindowTitle(kind == PurchaseKind::GST ? QStringLiteral("Purchase - GST") : QStringLiteral("Purchase"));
    txtCode = new QLineEdit(this);
    txtName = new QLineEdit(this);
    txtCode->hide();
    txtName->hide();

    // A purchase bill is never deleted here: Delete shows with the right and does nothing.
    makeRecordButtons([] { return QStringLiteral("Purchase "); },
                      {.lock = [this](FormMode, bool editing) {
                           // The callback is handed over before buildHeader and makeLineGrid have
                           // set these pointers, so no mode change may run it until the
                           // constructor has got past them.
                           fraDetail->setEnabled(editing);
                           fraDetailAmount->setEnabled(editing);
                           msgItem->setEditable(editing);
                           walking().setVisible(!editing);
                           // Only the GST kind has this button, hence the test for null. It is
                           // hidden while editing, so an export works on a bill being viewed and
                           // not on one half typed.
                           if (cmdExportToExcel) cmdExportToExcel->setVisible(!editing);
                       }},
                      GoToOrder::AfterFields, WalkLook::Captions, RecordMode::Look{});

    buildHeader();
    // The edited callback reads the cell's text back from the grid and hands it on, so cellEdited
    // works from the text the grid holds after the edit.
    msgItem = purchasesui::makeLineGrid(
        this, m_lines,
        {.mayEdit = [this](int row, int col) { return mayEdit(row, col); },
         .key = [this](int row, int col, int& key, bool& endEdit) { cellKey(row, col, key, endEdit); },
         .edited = [this](int row, int col) { cellEdited(row, col, msgItem->textMatrix(row, col)); }});
    msgItem->installEventFilter(this);
    fraDetailAmount = purchasesui::buildAmountFrame(this, txtFields);

    makeGoTo();
    // Has to be made before billButtonRow, which takes the button and places it in the row. For
    // the plain kind the pointer stays null there.
    if (kind == PurchaseKind::GST) {
        cmdExportToExcel = new QPushButton(QStringLiteral("Export To &Excel"), this);
        cmdExportToExcel->setObjectName(QStringLiteral("cmdExportToExcel"));
        connect(cmdExportToExcel, &QPushButton::clicked, this, &PurchaseWindow::exportToExcelFile);
    }
    QHBoxLayout* bottom = billButtonRow(walking(), form, cmdExportToExcel, 500);

    auto* root = new QVBoxLayout(this);
    root->addWidget(fraDetail);
    // The grid alone has a stretch factor, so extra height goes to the lines and the two frames
    // keep theirs.
    root->addWidget(msgItem, 1);
    root->addWidget(fraDetailAmount);
    root->addLayout(bottom);

    // Runs once all children exist, since findChildren cannot reach later ones. The grid already
    // has this filter; Qt moves a repeated filter instead of adding it twice, so a Delete key is
    // still handled once.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    boxes::selectWholeTextOnFocus(this);
    resize(ownSize(kind));
}

// Takes the larger value in each direction: if the layout asks for 900 by 700 and the own size is
// 1000 by 600, the hint is 1000 by 700.
QSize PurchaseWindow::sizeHint() const { return QWidget::sizeHint().expandedTo(ownSize(m_kind)); }

PurchaseWindow::~PurchaseWindow()
{
    // A cell editor still open commits while the widgets close, after the line model
    // may have gone: no edit may reach the window then.
    disconnect(msgItem, nullptr, this, nullptr);
}

void PurchaseWindow::buildHeader()
{
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    purchasesui::buildHeaderBoxes(fraDetail, txtFields, dtpDate, chkIsCash, chkIsCashFromParty);
    // Every change of a tick, the window's own too, runs the cash rule while editing.
    connect(chkIsCash, &QCheckBox::toggled, this, &PurchaseWindow::cashClicked);
    connect(chkIsCashFromParty, &QCheckBox::toggled, this, &PurchaseWindow::cashClicked);
    // For the plain kind this pointer stays null, so each later use of the tick tests it first and
    // treats a missing box as unticked.
    if (m_kind == PurchaseKind::GST) {
        chkIsFromOtherState = new QCheckBox(QStringLiteral("Purchase from other State"), fraDetail);
        chkIsFromOtherState->setObjectName(QStringLiteral("chkIsFromOtherState"));
    }
    purchasesui::makeRowButtons(this, fraDetail, Command1, QStringLiteral("Command1"), &PurchaseWindow::insertBlank);

    auto label = [this](const QString& text) { return new QLabel(text, fraDetail); };
    auto* g = new QGridLayout(fraDetail);
    g->addWidget(label(QStringLiteral("Inv. No.")), 0, 0);
    g->addWidget(txtFields[BoxName], 0, 1);
    g->addWidget(label(QStringLiteral("Date:")), 0, 2);
    g->addWidget(dtpDate[BoxDate], 0, 3);
    g->addWidget(label(QStringLiteral("Ref. No.:")), 0, 4);
    g->addWidget(txtFields[BoxRefferenceNo], 0, 5);
    g->addWidget(label(QStringLiteral("Purchase Bill No.")), 1, 0);
    g->addWidget(txtFields[BoxPurchaseBillNo], 1, 1);
    g->addWidget(label(QStringLiteral("Pur. Bill Date:")), 1, 2);
    g->addWidget(dtpDate[BoxPurchaseDate], 1, 3);
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkIsCashFromParty);
    checks->addWidget(chkIsCash);
    if (chkIsFromOtherState) checks->addWidget(chkIsFromOtherState);
    checks->addStretch();
    g->addLayout(checks, 1, 4, 1, 2);
    g->addWidget(label(QStringLiteral("Party Name")), 0, 6);
    g->addWidget(txtFields[BoxPartyName], 0, 7);
    g->addWidget(label(QStringLiteral("Address")), 1, 6, Qt::AlignTop);
    auto* address = new QVBoxLayout;
    for (int i : {BoxAddress1, BoxAddress2, BoxAddress3}) address->addWidget(txtFields[i]);
    // The address boxes span rows 1 to 3 of column 7, which leaves row 3 on the left to the row
    // buttons.
    g->addLayout(address, 1, 7, 3, 1);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(cmdAddItem);
    if (m_kind == PurchaseKind::GST) {
        rowButtons->addWidget(Command1);
        rowButtons->addWidget(cmdRemoveItem);
    } else {
        rowButtons->addWidget(cmdRemoveItem);
        rowButtons->addWidget(Command1);
    }
    rowButtons->addStretch();
    g->addLayout(rowButtons, 3, 0, 1, 6);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(5, 1);
    g->setColumnStretch(7, 2);
    boxes::readableWhenLocked(fraDetail);
}

void PurchaseWindow::load()
{
    // The form and the columns are prepared first, because walk then shows the last bill in them.
    setForm(1, false);
    setGridLayout();
    walk(Walk::Last);
}

void PurchaseWindow::setGridLayout()
{
    // Laying out the grid also empties it, so callers put their lines in afterwards: onAdd its
    // blank rows, showBill the stored ones. Called later, it would wipe them.
    m_lines->clear();
    // Read afresh at each layout, so changed settings reach the column widths with the next bill
    // shown or added.
    const GridSettings settings = GridSettings::fromGlobals();
    // A column's index in the grid equals its PurchaseCol value. The casts in mayEdit, cellEdited
    // and cellKey rest on the same rule, so a new column must keep both in step.
    for (int c = 0; c < columnCount(m_kind); ++c)
        msgItem->setColWidth(c, twipsToPixels(columnWidthTwips(static_cast<PurchaseCol>(c), settings)));
}

// Gathered again for each edit instead of being kept, so a line is worked out with the bill date
// and the other-state tick as they stand at that moment.
EntryContext PurchaseWindow::entryContext() const
{
    EntryContext ctx;
    ctx.db = g_cnnMain;
    ctx.period = g_strExhibitionCode;
    // Four flags matched by position alone; two swapped ones would still compile, so keep the
    // order in step with the struct.
    ctx.prices = {g_blnUseGST, g_blnSPIncludesVAT, g_blnUseSPFromPurchase, g_blnIsUnderCompositeScheme};
    ctx.kind = m_kind;
    ctx.fromOtherState = chkIsFromOtherState && chkIsFromOtherState->isChecked();
    ctx.billDate = dtpDate[BoxDate]->date();
    return ctx;
}

void PurchaseWindow::calculateTotal() { purchasesui::showTotals(txtFields, m_lines->total()); }

// ---- Add, Modify

void PurchaseWindow::onAdd()
{
    // Must precede the blanking below, while the boxes still show the bill being left.
    rememberShown();
    purchasesui::blankForAdd(txtFields, dtpDate, partyBoxes());
    if (chkIsFromOtherState) chkIsFromOtherState->setChecked(false);
    // Placed after the boxes are blanked: ticks changed before editing begins are ignored by
    // cashClicked, while the same changes made after it would run the cash rule.
    beginAdd();
    setGridLayout();
    m_lines->appendBlankRows(kNewBillRows);
    // The header frame is disabled outside editing, so the box can take the focus only after
    // beginAdd.
    txtFields[BoxRefferenceNo]->setFocus();
}

void PurchaseWindow::onModify()
{
    const QString code = txtFields[BoxCode]->text().trimmed();
    // No code means no stored bill on screen, so there is nothing to modify.
    if (code.isEmpty()) return;
    // The bill is read again and not judged from the screen, because it may have changed in the
    // database since it was shown. A refusal leaves the window in View mode.
    const auto bill = shownValue(loadPurchase(g_cnnMain, code));
    if (bill) {
        const QString refusal = modifyRefusal(*bill, m_kind, g_strExhibitionCode);
        if (!refusal.isEmpty()) {
            msgBox(refusal);
            return;
        }
    }
    beginModify();
}

// ---- Save

PurchaseHeader PurchaseWindow::shownHeader() const
{
    PurchaseHeader h;
    // Fills the part of the header that purchases and returns have in common; the fields set below
    // belong to the purchase bill alone.
    purchasesui::readSharedHeader(h, txtFields, dtpDate, partyBoxes());
    h.refferenceNo = txtFields[BoxRefferenceNo]->text();
    h.isFromOtherState = chkIsFromOtherState && chkIsFromOtherState->isChecked();
    h.exhibitionCode = g_strExhibitionCode;
    return h;
}

void PurchaseWindow::onSave()
{
    // The open cell must reach the model before the lines are recomputed, or its last typed value
    // would be missing from both the lines and the totals.
    msgItem->commitEdit();
    // The tick can change after lines were entered, so all lines are recomputed with its present
    // state before saving.
    m_lines->recomputeBillLines(chkIsFromOtherState && chkIsFromOtherState->isChecked());
    calculateTotal();
    // This copy serves only to decide about the cash tick. The save below calls shownHeader again,
    // so that the new tick and whatever the cash rule changed in the boxes are stored too.
    PurchaseHeader header = shownHeader();
    // Ticked as by a click, so the cash box's own handling runs; it stays ticked when
    // the save is refused.
    if (tickCashFromParty(header)) chkIsCash->setChecked(true);
    const SaveContext ctx{m_kind, form->mode() == FormMode::Edit, g_strExhibitionCode, g_strUserCode};
    const SaveResult saved = savePurchase(g_cnnMain, {shownHeader(), m_lines->lines()}, ctx);
    // True means the save did not go through. The method then ends before viewSaved, and the typed
    // bill stays open for correction.
    if (showWhyNotSaved(saved, [this](const Reasons& reasons) { purchasesui::focusReason(reasons.first(), msgItem, txtFields); })) return;
    viewSaved(saved.code, Reread::Yes);
}

// ---- Export

void PurchaseWindow::exportToExcelFile()
{
    static const QString kProc = QStringLiteral("exportToExcelFile");
    // Taken from the boxes and the model, not from the database, so the sheet holds the bill as it
    // is shown. The values are matched to the struct by position.
    const ExportSnapshot bill{txtFields[BoxName]->text(),
                              dtpDate[BoxDate]->date(),
                              txtFields[BoxPartyName]->text(),
                              m_lines->lines(),
                              m_kind,
                              GridSettings::fromGlobals()};
    saveExport(windowTitle(), QStringLiteral("xlsx"), kProc,
               [&bill](const QString& file) { return sheets::writeXlsx(file, {purchaseSheet(bill)}); });
}

// ---- Showing a stored bill

void PurchaseWindow::clearHeader()
{
    purchasesui::clearDocument(txtFields, dtpDate, partyBoxes(), false);
    if (chkIsFromOtherState) chkIsFromOtherState->setChecked(false);
}

void PurchaseWindow::getDetail(const QString& code)
{
    ensureLoaded();
    setGridLayout();
    const Fetched<std::optional<PurchaseBill>> loaded = loadPurchase(g_cnnMain, code);
    // A failed read is reported and ends here, whereas an unknown code comes back as an empty
    // value and clears the header.
    if (!loaded.ok()) {
        showFailure(loaded.failure);
        return;
    }
    const std::optional<PurchaseBill>& bill = loaded.value();
    if (!bill) {
        clearHeader();
        return;
    }
    showBill(*bill);
}

void PurchaseWindow::showBill(const PurchaseBill& bill)
{
    const PurchaseHeader& h = bill.header;
    txtFields[BoxCode]->setText(h.code);
    txtFields[BoxName]->setText(h.name);
    dtpDate[BoxDate]->setDate(h.date);
    purchasesui::showPartyAndAmounts(h, txtFields, partyBoxes());
    if (chkIsFromOtherState) chkIsFromOtherState->setChecked(h.isFromOtherState);
    txtFields[BoxRefferenceNo]->setText(h.refferenceNo);
    dtpDate[BoxPurchaseDate]->setDate(h.purchaseDate);
    m_lines->setLines(bill.lines);
    // Has to follow setLines, since the totals are summed from the lines in the model.
    calculateTotal();
}

// ---- Walking and Go to

Fetched<QString> PurchaseWindow::walkTarget(Walk move)
{
    // The walk goes by the bill number in the box, not by the code.
    return walkPurchase(g_cnnMain, g_strExhibitionCode, move, txtFields[BoxName]->text());
}

Fetched<QString> PurchaseWindow::codeOfNumber(const QString& typed)
{
    return findPurchaseByNumber(g_cnnMain, g_strExhibitionCode, typed);
}

QString PurchaseWindow::shownCode() const { return txtFields[BoxCode]->text(); }

// ---- The three row buttons

void PurchaseWindow::fixRows()
{
    // The captions stay in the heading row; a grid cursor never stands on it.
    if (msgItem->row() < 1 && m_lines->rowCount() > 0) msgItem->setRow(1);
}

void PurchaseWindow::addItem()
{
    // The rows go in at the end, so the row numbers already in use stay valid. cellEdited relies
    // on this when it adds rows while still working with its own row.
    m_lines->appendBlankRows(kAddItemRows);
}

void PurchaseWindow::removeItem()
{
    const int row = msgItem->row();
    if (row < 1 || row > m_lines->rowCount()) return;
    // No is the default answer, so a hasty Enter keeps the line.
    if (!askYesNo(QStringLiteral("Remove this item"), QString(), MsgAnswer::No)) return;
    // Goods already sold from this line still depend on it, so it stays even after a Yes.
    if (m_lines->isSold(row - 1)) {
        msgBox(QStringLiteral("Cannot remove this item, Item sold"));
        return;
    }
    m_lines->removeGridRow(row - 1);
    calculateTotal();
}

void PurchaseWindow::insertBlank()
{
    const int row = msgItem->row();
    // On the heading row there is no line to insert at, and row - 1 would be negative.
    if (row < 1) return;
    m_lines->insertBlankRow(row - 1);
}

// ---- Line entry

bool PurchaseWindow::mayEdit(int row, int col) const
{
    // The range is tested first because purchaseColumn is asked only for a column this kind really
    // has.
    if (!form->editing() || row < 1 || col < 0 || col >= columnCount(m_kind)) return false;
    return purchaseColumn(static_cast<PurchaseCol>(col)).editable();
}

void PurchaseWindow::cellEdited(int row, int col, const QString& text)
{
    // An edit that arrives outside editing, or for the heading row, must not change the model.
    if (!form->editing() || row < 1) return;
    // The outcome can carry a failure, a message and a filled item; each is looked at separately,
    // so a message does not stop the move to the next line.
    const EditOutcome out = m_lines->commitEdit(row - 1, static_cast<PurchaseCol>(col), text, entryContext());
    if (out.failure.failed()) showFailure(out.failure);
    if (!out.message.isEmpty()) msgBox(out.message);
    // Example with 50 lines, where rows() is 51 with the heading: an item filled in row 50 gives
    // 50 + 1 >= 51 and adds five lines, while row 49 adds none.
    if (out.itemFilled) {
        // The next code goes on the next line; the last line brings five more.
        if (row + 1 >= msgItem->rows()) addItem();
        // The namespace is spelled out because the parameter named col hides the function of that
        // name.
        msgItem->setCurrentCell(row, purchases::col(PurchaseCol::Code));
    }
    // Done after every edit, including a failed one, so the totals match whatever the model now
    // holds.
    calculateTotal();
}

// Both key and endEdit are answers to the grid: a key set to 0 is used up, and endEdit closes the
// cell editor. Columns with neither number keys nor a pick list let the key through unchanged.
void PurchaseWindow::cellKey(int row, int col, int& key, bool& endEdit)
{
    if (row < 1 || col < 0 || col >= columnCount(m_kind)) return;
    const auto c = static_cast<PurchaseCol>(col);
    const PurchaseColumn& column = purchaseColumn(c);
    if (column.keys == ColumnKeys::Number) {
        key = checkForNumber(key);
        return;
    }
    if (column.keys != ColumnKeys::PickList) return;
    // The value will come from the list and is written straight into the model, so the cell editor
    // is not kept open.
    endEdit = true;
    const int line = row - 1;
    const EntryContext ctx = entryContext();
    // These hidden boxes receive the choice and are read right after the list closes. Emptying
    // them first keeps an earlier pick from being taken for this one.
    txtCode->clear();
    txtName->clear();
    if (c == PurchaseCol::Brand || c == PurchaseCol::Category) {
        const bool brand = c == PurchaseCol::Brand;
        showHelpList(key, brand ? QStringLiteral("MBrand") : QStringLiteral("MCategory"), txtCode, txtName);
        // Code and name are written in one update, so the line never pairs the code of one brand
        // or category with the name of another.
        m_lines->updateLine(line, [&](PurchaseLine& l) {
            if (brand) {
                l.brandCode = CellNumber::fromText(txtCode->text());
                l.brand = txtName->text();
            } else {
                l.categoryCode = CellNumber::fromText(txtCode->text());
                l.category = txtName->text();
            }
        });
    } else {
        // The item list is narrowed by what the line already holds. The values travel apart from
        // the condition, in where.binds, and must be passed along with it.
        const ItemListCondition where = itemListCondition(m_lines->line(line));
        const bool byName = c == PurchaseCol::Description;
        showHelpList(key, QStringLiteral("MItemMaster"), txtCode, txtName, QString(), where.where,
                     QStringLiteral("Name"), byName ? QString() : QStringLiteral("ModelNo, Code"), 0, QString(), true,
                     true, 0, where.binds);
        // Kept outside the lambda so that the message is shown after updateLine has finished, not
        // while the line is being changed.
        Failure failure;
        m_lines->updateLine(line, [&](PurchaseLine& l) {
            failure = applyItemPick(l, byName ? PickBy::Name : PickBy::ModelNo, txtCode->text(), txtName->text(), ctx);
        });
        if (failure.failed()) showFailure(failure);
    }
    txtCode->clear();
    txtName->clear();
    // The typed key was already handed to the list, so it must not land in the cell as well.
    key = 0;
}

void PurchaseWindow::deleteKey()
{
    const int row = msgItem->row();
    // The upper bound matters as well as the lower: the line is addressed as row - 1 and has to
    // exist in the model.
    if (!form->editing() || row < 1 || row > m_lines->rowCount()) return;
    const auto c = static_cast<PurchaseCol>(msgItem->col());
    m_lines->updateLine(row - 1, [c](PurchaseLine& l) {
        // Brand, category and description each stand for a code as well. Both cells are cleared
        // together: a blank brand that kept its BrandCode would still be tied to the old brand.
        switch (c) {
        case PurchaseCol::Brand:
            clearCell(l, PurchaseCol::BrandCode);
            clearCell(l, PurchaseCol::Brand);
            break;
        case PurchaseCol::Category:
            clearCell(l, PurchaseCol::Category);
            clearCell(l, PurchaseCol::CategoryCode);
            break;
        case PurchaseCol::Description:
            clearCell(l, PurchaseCol::Description);
            clearCell(l, PurchaseCol::ItemCode);
            break;
        default: clearCell(l, c); break;
        }
    });
}

// ---- Cash boxes and the party

purchasesui::PartyBoxes PurchaseWindow::partyBoxes() const
{
    // The two ticks have the same type and are told apart by position only, cash first and cash
    // from party second.
    return {chkIsCash, chkIsCashFromParty, txtFields[BoxPartyCode], txtFields[BoxPartyName],
            {txtFields[BoxAddress1], txtFields[BoxAddress2], txtFields[BoxAddress3]}};
}

void PurchaseWindow::cashClicked()
{
    // The ticks are connected through toggled, which setChecked emits too. Without this test,
    // showing a stored bill would run the cash rule over the party just loaded.
    if (form->editing()) purchasesui::cashRule(partyBoxes());
}

// ---- Keys

bool PurchaseWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && form->editing()) {
        // Passes over null entries; at most one box matches. The party is checked before the
        // totals are redone, and the event still continues to the base class.
        for (int i = 0; i < int(txtFields.size()); ++i) {
            if (watched != txtFields[i] || !txtFields[i]) continue;
            if (i == BoxPartyName) purchasesui::partyCheck(partyBoxes());
            calculateTotal();
        }
    }
    if (event->type() != QEvent::KeyPress) return WalkedWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A true answer means the party helper has handled the key, so nothing else may act on it.
    if (purchasesui::partyNameKey(watched, key, partyBoxes(), form->editing())) return true;
    // Clears the cell only when no editor is open; inside an editor, Delete edits the text.
    if (watched == msgItem && key->key() == Qt::Key_Delete && form->editing() && !msgItem->isEditing())
        deleteKey();
    // Esc, and the arrows walking the bills in View mode until the window's first Add.
    return WalkedWindow::eventFilter(watched, event);
}

// Both concrete windows only choose the kind; everything that differs between them follows from
// m_kind in the base class.
frmPurchaseGST::frmPurchaseGST(QWidget* parent) : PurchaseWindow(PurchaseKind::GST, parent) {}

frmPurchase::frmPurchase(QWidget* parent) : PurchaseWindow(PurchaseKind::Plain, parent) {}
