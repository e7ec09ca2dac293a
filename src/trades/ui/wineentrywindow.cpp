#include "trades/ui/wineentrywindow.h"

#include "core/ui/documentwalk.h"
#include "core/documentstore.h"
#include "core/globals.h"
#include "core/keyfilters.h"
#include "core/linemodel.h"
#include "core/lookup.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace trades;

namespace {

enum CategoryCol { CategorySN = 0, CategoryName = 1, CategoryCode = 2 };
enum ExpenseCol { ExpenseSN = 0, ExpenseName = 1, ExpenseCode = 2, ExpenseAmount = 3 };

}  // namespace

// The register keeps its minimize and maximize boxes, and the arrow keys stay with its grids.
frmWineEntry::frmWineEntry(QWidget* parent)
    : WalkedWindow(QStringLiteral("frmWineEntry"), parent, Arrows::Ignored, Boxes::MinMax)
{
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    for (int i : {0, 1, 2, 8, 9, 10, 11}) {
        auto* b = new QLineEdit(fraDetail);
        b->setObjectName(QStringLiteral("txtFields%1").arg(i));
        txtFields[i] = b;
    }
    txtFields[WineCodeField]->hide();
    txtFields[WinePartyCodeField]->hide();
    txtFields[WineNumberField]->setReadOnly(true);  // the number is given at the first save
    dtpDate = new DateBox(fraDetail);
    dtpDate->setObjectName(QStringLiteral("dtpDate12"));
    auto* fields = new QFormLayout(fraDetail);
    fields->addRow(QStringLiteral("No."), txtFields[WineNumberField]);
    fields->addRow(QStringLiteral("Date"), dtpDate);
    fields->addRow(QStringLiteral("Customer Name"), txtFields[WinePartyField]);
    fields->addRow(QStringLiteral("Address"), txtFields[WineAddress1Field]);
    fields->addRow(QString(), txtFields[WineAddress2Field]);
    fields->addRow(QString(), txtFields[WineAddress3Field]);

    msgCategory = new FlexGrid(this);
    msgCategory->setObjectName(QStringLiteral("msgCategory"));
    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));
    fraDetailAmount = new QGroupBox(this);
    fraDetailAmount->setObjectName(QStringLiteral("fraDetailAmount"));
    // The box has no title to leave room for above its frame, so its frame's top lines up
    // with the category grid beside it.
    fraDetailAmount->setStyleSheet(QStringLiteral("QGroupBox { margin-top: 0px; }"));
    msgExpenses = new FlexGrid(fraDetailAmount);
    msgExpenses->setObjectName(QStringLiteral("msgExpenses"));
    (new QVBoxLayout(fraDetailAmount))->addWidget(msgExpenses);

    connect(msgCategory, &FlexGrid::rowColChanged, this, [this] {
        if (msgCategory->row() != m_categoryRow) loadCategory(msgCategory->row());
    });
    connect(msgItem, &FlexGrid::keyPressEdit, this, [](int row, int col, int& key) {
        if (!wineItemKeyAllowed(row, col)) key = 0;
    });
    connect(msgItem, &FlexGrid::beforeEdit, this, [](int row, int col, bool& cancel) {
        if (!wineItemKeyAllowed(row, col)) cancel = true;
    });
    connect(msgItem, &FlexGrid::afterEdit, this, [this](int row, int col) {
        const int line = row - kWineCaptionRows;
        if (line >= 0 && line < m_sheet.rows.size()) m_sheet.rows[line][col] = msgItem->textMatrix(row, col);
    });
    connect(msgExpenses, &FlexGrid::keyPressEdit, this, [](int, int, int& key) { key = checkForNumber(key); });
    connect(msgExpenses, &FlexGrid::beforeEdit, this, [this](int row, int col, bool& cancel) {
        if (col != ExpenseAmount || row < 1 || row > m_sheet.expenses.size()) cancel = true;
    });
    connect(msgExpenses, &FlexGrid::afterEdit, this, [this](int row, int col) {
        if (col == ExpenseAmount && row >= 1 && row <= m_sheet.expenses.size())
            m_sheet.expenses[row - 1].amount = msgExpenses->textMatrix(row, col);
    });

    makeRecordButtons(QStringLiteral("Wine "),
                      {// Entries are never deleted: the button is offered with the right and does nothing.
                       .remove = [] {},
                       .addShown = [this] { return !m_categoryEditing; },
                       .modifyShown = [this] { return !m_categoryEditing; },
                       .lock = [this](FormMode, bool) { refreshButtons(); }});
    cmdModifyCategory = boxes::windowButton(this, "cmdModifyCategory", QStringLiteral("&Modify"));
    cmdSaveCategory = boxes::windowButton(this, "cmdSaveCategory", QStringLiteral("&Save"));
    cmdCancelCategory = boxes::windowButton(this, "cmdCancelCategory", QStringLiteral("&Cancel"));
    connect(cmdModifyCategory, &QPushButton::clicked, this, [this] {
        // As the category's save: the modify right, the entry itself not being edited.
        if (rightAllows(this, RecordAction::Modify, form->mode(), form->editing())) setCategoryEdit(true);
    });
    connect(cmdSaveCategory, &QPushButton::clicked, this, [this] { saveCategory(); });
    connect(cmdCancelCategory, &QPushButton::clicked, this, [this] { cancelCategory(); });

    QHBoxLayout* bottom = walkRow(walking());
    bottom->addStretch();
    for (QPushButton* b : {cmdModifyCategory, cmdSaveCategory, cmdCancelCategory}) bottom->addWidget(b);
    auto* sheetRow = new QHBoxLayout;
    sheetRow->addWidget(msgCategory);
    sheetRow->addWidget(fraDetailAmount);
    auto* body = new QVBoxLayout;
    body->addWidget(fraDetail);
    body->addLayout(bottom);
    body->addLayout(sheetRow);
    body->addWidget(msgItem, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(documentButtonColumn(form, cmdGoTo));

    for (QLineEdit* box : txtFields)
        if (box) box->installEventFilter(this);
    boxes::selectWholeTextOnFocus(this);
    boxes::readableWhenLocked(fraDetail);
    resize(boxes::twips(14000), boxes::twips(8000));
}

void frmWineEntry::load()
{
    m_categoryEditing = false;
    setForm(1, false);
    setCategoryGrid();
    setExpensesGrid();
    setItemGrid();
    walk(Walk::Last);
    boxes::centreInParent(this);
}

// Which buttons and grids the header's mode and the category editing leave open. While a
// category is edited the walks are hidden too, so a walk cannot drop the typing.
void frmWineEntry::refreshButtons()
{
    const bool viewing = !form->editing();
    fraDetail->setEnabled(form->editing());
    msgCategory->setEnabled(viewing && !m_categoryEditing);
    walking().setVisible(viewing && !m_categoryEditing);
    cmdModifyCategory->setVisible(viewing && !m_categoryEditing && m_blnModify);
    cmdSaveCategory->setVisible(viewing && m_categoryEditing);
    cmdCancelCategory->setVisible(viewing && m_categoryEditing);
    fraDetailAmount->setEnabled(viewing && m_categoryEditing);
    msgItem->setEditable(viewing && m_categoryEditing);
    msgExpenses->setEditable(viewing && m_categoryEditing);
}

void frmWineEntry::setCategoryEdit(bool editing)
{
    m_categoryEditing = editing;
    form->setMode(form->mode(), form->editing());
}

void frmWineEntry::setCategoryGrid()
{
    msgCategory->setFixedRows(1);
    msgCategory->setCols(3);
    msgCategory->clearRows();
    const QStringList captions = {QStringLiteral("S.N."), QStringLiteral("Category"), QStringLiteral("Code")};
    const int widths[] = {300, 2100, 0};
    for (int c = 0; c < 3; ++c) {
        msgCategory->setTextMatrix(0, c, captions[c]);
        msgCategory->setColWidth(c, boxes::twips(widths[c]));
    }
    const Fetched<QVector<WineCategory>> read = wineCategories(g_cnnMain);
    showFailure(inProcedure(read.failure, QStringLiteral("setCategoryGrid")));
    QVector<QStringList> rows;
    for (const WineCategory& c : read.value()) rows.append({QString::number(rows.size() + 1), c.name, c.code});
    msgCategory->setTextRows(1, rows);
    msgCategory->setFixedCols(1);
}

void frmWineEntry::setExpensesGrid()
{
    msgExpenses->setFixedRows(1);
    msgExpenses->setCols(4);
    const QStringList captions = {QStringLiteral("S.N."), QStringLiteral("Category"), QStringLiteral("Code"),
                                  QStringLiteral("Amount")};
    const int widths[] = {300, 1700, 0, 1000};
    for (int c = 0; c < 4; ++c) {
        msgExpenses->setTextMatrix(0, c, captions[c]);
        msgExpenses->setColWidth(c, boxes::twips(widths[c]));
    }
    const Fetched<QVector<WineExpense>> read = wineExpenseHeads(g_cnnMain);
    showFailure(inProcedure(read.failure, QStringLiteral("setExpensesGrid")));
    m_heads = read.value();
    msgExpenses->setFixedCols(2);
    showHeads();
}

void frmWineEntry::setItemGrid()
{
    m_sheet.rows.clear();
    msgItem->setFixedRows(kWineCaptionRows);
    msgItem->setCols(kWineColumns);
    msgItem->setRows(kWineCaptionRows);
    const QStringList groups = wineGroupCaptions();
    const QStringList packs = winePackCaptions();
    const QVector<int> widths = wineWidths();
    for (int c = 0; c < kWineColumns; ++c) {
        msgItem->setTextMatrix(0, c, groups[c]);
        msgItem->setTextMatrix(1, c, packs[c]);
        msgItem->setColWidth(c, boxes::twips(widths[c]));
    }
    msgItem->setMergeCells(FlexGrid::Merge::FixedOnly);
    msgItem->setMergeRow(0, true);
    msgItem->setColAlignment(WineSN, Qt::AlignRight | Qt::AlignVCenter);
    msgItem->setFixedCols(2);
}

// The heads with no amounts and no Total, and the grids shown.
void frmWineEntry::showHeads()
{
    m_sheet.expenses = rowsOf(m_heads, storedExpenseRow);
    m_sheet.expensesTotal.clear();
    showSheet();
}

// The grids from the sheet: the item rows under the captions, the heads' amounts.
void frmWineEntry::showSheet()
{
    msgItem->setRows(kWineCaptionRows);
    QVector<QStringList> rows;
    for (const WineRow& l : m_sheet.rows) rows.append(QStringList(l.begin(), l.end()));
    msgItem->setTextRows(kWineCaptionRows, rows);
    msgExpenses->clearRows();
    QVector<QStringList> heads;
    for (const WineExpenseRow& e : m_sheet.expenses) heads.append({e.slNo, e.name, e.code, e.amount});
    heads.append({QString(), QStringLiteral("     Total"), QString(), m_sheet.expensesTotal});
    msgExpenses->setTextRows(1, heads);
}

WineEntry frmWineEntry::shownEntry() const
{
    WineEntry e;
    e.code = txtFields[WineCodeField]->text().trimmed();
    e.name = txtFields[WineNumberField]->text().trimmed();
    e.partyCode = txtFields[WinePartyCodeField]->text().trimmed();
    e.date = dtpDate->date();
    return e;
}

void frmWineEntry::loadCategory(int row)
{
    m_categoryRow = row;
    setItemGrid();
    const QString category = row >= 1 && row < msgCategory->rows() ? msgCategory->textMatrix(row, CategoryCode) : QString();
    const WineEntry entry = shownEntry();
    if (category.trimmed().isEmpty() || entry.code.isEmpty()) {
        showHeads();
        return;
    }
    const Fetched<WineSheet> read = loadWineSheet(g_cnnMain, entry.code, entry.partyCode, category, m_heads);
    m_sheet = shownWineSheet(read.value());
    if (!read.ok()) {
        showSheet();
        showFailure(inProcedure(read.failure, QStringLiteral("msgCategory_AfterRowColChange")));
        return;
    }
    computeWineGrid();
}

void frmWineEntry::computeWineGrid()
{
    const Failure failed = trades::computeWineGrid(m_sheet, wineRates(g_cnnMain, shownEntry()));
    showSheet();
    showFailure(inProcedure(failed, QStringLiteral("computeWineGrid")));
}

void frmWineEntry::emptyHeader()
{
    for (int i : {WineCodeField, WineNumberField, WinePartyCodeField, WinePartyField, WineAddress1Field,
                  WineAddress2Field, WineAddress3Field})
        txtFields[i]->clear();
    dtpDate->setDate(voucherToday());
}

void frmWineEntry::getDetail(const QString& strRegistrationCode)
{
    ensureLoaded();
    setItemGrid();
    const Fetched<std::optional<WineEntry>> read = loadWineEntry(g_cnnMain, strRegistrationCode);
    showFailure(inProcedure(read.failure, QStringLiteral("getDetail")));
    if (!read.value()) {
        emptyHeader();
    } else {
        const WineEntry& e = *read.value();
        txtFields[WineCodeField]->setText(e.code);
        txtFields[WineNumberField]->setText(e.name);
        txtFields[WinePartyCodeField]->setText(e.partyCode);
        dtpDate->setDate(e.date);
        txtFields[WinePartyField]->setText(e.partyName);
        txtFields[WineAddress1Field]->setText(e.add1);
        txtFields[WineAddress2Field]->setText(e.add2);
        txtFields[WineAddress3Field]->setText(e.add3);
    }
    // The first category becomes current and its sheet loads once, whichever row was current.
    m_categoryRow = 1;
    if (msgCategory->rows() > 1) msgCategory->setRow(1);
    loadCategory(1);
}

QString frmWineEntry::shownCode() const { return txtFields[WineCodeField]->text(); }

Fetched<QString> frmWineEntry::walkTarget(Walk move)
{
    return walkPeriodBook(g_cnnMain, kWineMain, g_strExhibitionCode, move, txtFields[WineNumberField]->text());
}

Fetched<QString> frmWineEntry::codeOfNumber(const QString& typed)
{
    return periodBookEntryOfNumber(g_cnnMain, kWineMain, g_strExhibitionCode, typed);
}

void frmWineEntry::onAdd()
{
    rememberShown();
    emptyHeader();
    beginAdd();
    setItemGrid();
    showHeads();
    txtFields[WinePartyField]->setFocus();
}

void frmWineEntry::onSave()
{
    if (!dtpDate->commit()) return;
    WineEntry entry = shownEntry();
    if (form->mode() != FormMode::Edit) {
        entry.code.clear();
        entry.name.clear();
    }
    const SaveResult saved = saveWineEntry(g_cnnMain, entry, {g_strExhibitionCode, g_strUserCode});
    if (showWhyNotSaved(saved, [this](const Reasons&) { txtFields[WinePartyField]->setFocus(); })) return;
    viewSaved(saved.code, Reread::Yes);
}

void frmWineEntry::saveCategory()
{
    // A category's rows are changed in place: the modify right, the entry itself not being edited.
    if (!rightAllows(this, RecordAction::Modify, form->mode(), form->editing())) return;
    msgItem->commitEdit();
    msgExpenses->commitEdit();
    computeWineGrid();
    const QString category = msgCategory->textMatrix(m_categoryRow, CategoryCode);
    const SaveResult saved = saveShownWineSheet(g_cnnMain, shownEntry(), category, m_sheet, g_strExhibitionCode);
    if (showWhyNotSaved(saved, [this](const Reasons& reasons) {
            if (!reasons.isEmpty()) focusSheetReason(reasons.first());
        })) return;
    setCategoryEdit(false);
}

// A sheet's reason names a cell of the items grid (under its two caption rows) or of the
// expenses grid; the outlet's reason names the party box.
void frmWineEntry::focusSheetReason(const Reason& reason)
{
    if (reason.line < 0) {
        txtFields[WinePartyField]->setFocus();
        return;
    }
    FlexGrid* grid = reason.field == WineExpensesGrid ? msgExpenses : msgItem;
    grid->setRow(reason.line + (reason.field == WineExpensesGrid ? 1 : kWineCaptionRows));
    grid->setCol(reason.column);
    grid->setFocus();
}

void frmWineEntry::cancelCategory()
{
    msgItem->discardEdit();
    msgExpenses->discardEdit();
    loadCategory(m_categoryRow);
    setCategoryEdit(false);
}

void frmWineEntry::pickParty(int& keyAscii)
{
    showHelpList(keyAscii, QStringLiteral("MParty"), txtFields[WinePartyCodeField], txtFields[WinePartyField], QString(),
                 QStringLiteral("AccountTypeCode = 3"), QStringLiteral("Name"), QStringLiteral("Name, Code"));
    WineEntry e = shownEntry();
    const Failure failed = fillWineParty(g_cnnMain, e);
    showFailure(inProcedure(failed, QStringLiteral("txtFields_KeyPress")));
    if (e.partyCode.isEmpty()) {
        txtFields[WinePartyField]->clear();
        return;
    }
    txtFields[WinePartyField]->setText(e.partyName);
    txtFields[WineAddress1Field]->setText(e.add1);
    txtFields[WineAddress2Field]->setText(e.add2);
    txtFields[WineAddress3Field]->setText(e.add3);
}

bool frmWineEntry::eventFilter(QObject* watched, QEvent* event)
{
    for (QLineEdit* box : txtFields)
        if (box && watched == box && form->editing() && pickOnKey(event, [this](int& key) { pickParty(key); }))
            return true;
    return QWidget::eventFilter(watched, event);
}

void frmWineEntry::keyPressEvent(QKeyEvent* event)
{
    // Esc while a category is edited cancels that editing rather than closing the window
    // over the typing.
    if (m_categoryEditing && event->key() == Qt::Key_Escape) {
        cancelCategory();
        return;
    }
    WalkedWindow::keyPressEvent(event);
}
