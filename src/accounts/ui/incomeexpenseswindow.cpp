/*
 * Runs the income and expense voucher window, with one voucher's header in the panel and its lines
 * in a model that the grid mirrors. walkTarget and codeOfNumber turn a move or a typed number into
 * a code, and getDetail reads that voucher into panel and model. Cell edits, head picks and the
 * row buttons change the model, and calculateTotal sums the model into the total box. Save joins
 * panel and model into one document, stores it and shows the result. Reading, walking and saving
 * all go by kind(), so m_blnIsIncome must not change once the window has loaded.
 */
#include "accounts/ui/incomeexpenseswindow.h"

#include "accounts/incomeexpenselines.h"
#include "accounts/incomeexpensestore.h"
#include "accounts/ui/incomeexpensefields.h"
#include "accounts/ui/voucherfields.h"  // voucherMode, voucherToday
#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/money.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/smalldialogs.h"
#include "stock/partylookups.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace accounts;

namespace {

constexpr int kNewRows = 5;  // rows Add and Add Item give

}  // namespace

// The arrow keys walk from any control: the event filter below catches them.
frmIncomeExpenses::frmIncomeExpenses(QWidget* parent)
    : WalkedWindow(QStringLiteral("frmIncomeExpenses"), parent, Arrows::Ignored)
{
    fraDetail = new IncomeExpenseFields(this);
    txtCode = new QLineEdit(this);
    txtName = new QLineEdit(this);
    for (QLineEdit* box : {txtCode, txtName}) {
        box->hide();
        box->setEnabled(false);
    }

    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));
    msgItem->setFixedRows(1);
    // The opener cannot have set m_blnIsIncome yet, so this caption is the one for the default,
    // Expense; load() puts in the right one.
    m_lines = new IncomeExpenseLineModel(incomeExpenseTables(kind()).headCaption, this);
    msgItem->mirror(m_lines);
    // One width in twips for each of the kIEColumns columns. The 0 keeps the last column in the
    // grid but out of sight.
    const int widths[] = {400, 2000, 6400, 1000, 0};
    int gridWidth = 0;
    for (int c = 0; c < kIEColumns; ++c) {
        msgItem->setColWidth(c, boxes::twips(widths[c]));
        gridWidth += boxes::twips(widths[c]);
    }
    // Every column shows whole, with room for the scroll bar.
    msgItem->setMinimumWidth(gridWidth + msgItem->verticalScrollBar()->sizeHint().width() + 2 * msgItem->frameWidth() + 4);
    msgItem->setMinimumHeight(boxes::twips(2400));
    // Row 0 is the heading, and the columns other than these three are not typed into.
    connect(msgItem, &FlexGrid::beforeEdit, this, [](int row, int col, bool& cancel) {
        cancel = row < 1 || !(col == int(IECol::Head) || col == int(IECol::Description) || col == int(IECol::Amount));
    });
    // A head is picked, not typed: a key in the Head column goes to the pick list and is then
    // zeroed, so that it does not land in the cell as text. The zero-delay timer drops the editor
    // once control is back in the event loop, not while the editor is still handling this key.
    connect(msgItem, &FlexGrid::keyPressEdit, this, [this](int row, int col, int& key) {
        if (col != int(IECol::Head)) return;
        pickHead(row, key);
        key = 0;
        // The pick list wrote the cells itself: the open editor's text is dropped.
        QTimer::singleShot(0, msgItem, [grid = msgItem] { grid->discardEdit(); });
    });
    connect(msgItem, &FlexGrid::afterEdit, this, [this](int row, int col) {
        m_lines->commitEdit(row - 1, static_cast<IECol>(col), msgItem->textMatrix(row, col));
        calculateTotal();
    });
    connect(msgItem, &FlexGrid::keyDownGrid, this, &frmIncomeExpenses::gridKey);

    fraDetailAmount = new QGroupBox(this);
    fraDetailAmount->setObjectName(QStringLiteral("fraDetailAmount"));
    auto* amount = new QHBoxLayout(fraDetailAmount);
    amount->addWidget(new QLabel(QStringLiteral("Total Amount:"), fraDetailAmount));
    // The box stays reachable as txtFields[IETotal], but under its new parent it no longer follows
    // the panel's enabled state. That is why the lock below enables fraDetailAmount separately.
    fraDetail->txtFields[IETotal]->setParent(fraDetailAmount);
    fraDetail->txtFields[IETotal]->setMinimumWidth(boxes::twips(1400));
    amount->addWidget(fraDetail->txtFields[IETotal]);

    // The stem is given as a function because the kind is not settled until the opener has set it.
    makeRecordButtons([this] { return incomeExpenseTables(kind()).stem; },
                      {// Vouchers are never deleted from here: the button is offered to
                       // users with the right, and does nothing.
                       .remove = [] {},
                       .lock = [this](FormMode, bool editing) {
                           // The walking buttons are hidden during an edit, so a click on them
                           // cannot replace unsaved lines with another voucher.
                           walking().setVisible(!editing);
                           fraDetail->setEnabled(editing);
                           fraDetailAmount->setEnabled(editing);
                           msgItem->setEditable(editing);
                       }});
    connect(fraDetail->cmdAddItem, &QPushButton::clicked, this, &frmIncomeExpenses::addItem);
    connect(fraDetail->cmdRemoveItem, &QPushButton::clicked, this, &frmIncomeExpenses::removeItem);
    connect(fraDetail->Command1, &QPushButton::clicked, this, &frmIncomeExpenses::insertBlank);

    // Add; Modify or Save; Delete or Go to; Close or Cancel, in a column right of the
    // fields; the walking buttons under the left end of the grid, the total under its
    // right end.
    QVBoxLayout* column = documentButtonColumn(form, cmdGoTo);
    QHBoxLayout* bottom = walkRow(walking());
    bottom->addStretch();
    bottom->addWidget(fraDetailAmount);
    auto* body = new QVBoxLayout;
    body->addWidget(fraDetail);
    body->addWidget(msgItem, 1);
    body->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(column);

    // The window sees keys ahead of its controls: the arrows walk from any of them, and
    // a box left recalculates the total.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    boxes::selectWholeTextOnFocus(this);
    resize(boxes::twips(12600), boxes::twips(7600));
}

IncomeExpenseKind frmIncomeExpenses::kind() const
{
    return m_blnIsIncome ? IncomeExpenseKind::Income : IncomeExpenseKind::Expense;
}

void frmIncomeExpenses::load()
{
    // The kind is fixed from here on, and with it the grid's head caption.
    m_lines->setHeadCaption(incomeExpenseTables(kind()).headCaption);
    setForm(1, false);
    walk(Walk::Last);
    boxes::centreInParent(this);
}

// A figure typed into the total box does not last: leaving the box while editing, or saving,
// writes the sum over it.
void frmIncomeExpenses::calculateTotal() { fraDetail->txtFields[IETotal]->setText(money(m_lines->total())); }

void frmIncomeExpenses::getDetail(const QString& strRegistrationCode)
{
    // Loading comes first because load() itself walks to the last voucher; run later, it would
    // replace the one asked for here.
    ensureLoaded();
    // Cleared before the read, so that a failed read or an unknown code does not leave another
    // voucher's lines in the grid.
    m_lines->clear();
    if (strRegistrationCode.trimmed().isEmpty()) return;
    const Fetched<std::optional<IncomeExpenseVoucher>> read = loadIncomeExpense(g_cnnMain, kind(), strRegistrationCode);
    if (!read.ok()) {
        showFailure(read.failure);
        return;
    }
    const std::optional<IncomeExpenseVoucher>& doc = read.value();
    // A read that is ok but holds no document means there is no such voucher, which is not
    // reported as a failure.
    if (!doc) {
        fraDetail->emptyHeader(false);
        return;
    }
    fraDetail->showHeader(*doc);
    m_lines->setLines(doc->lines);
    calculateTotal();
}

QString frmIncomeExpenses::shownCode() const { return fraDetail->code(); }

// The move starts from the number on show, not from the hidden code, and stays within the current
// kind and g_strExhibitionCode.
Fetched<QString> frmIncomeExpenses::walkTarget(Walk move)
{
    return walkIncomeExpense(g_cnnMain, kind(), g_strExhibitionCode, move, fraDetail->txtFields[IEName]->text());
}

Fetched<QString> frmIncomeExpenses::codeOfNumber(const QString& typed)
{
    return incomeExpenseCodeByNumber(g_cnnMain, kind(), g_strExhibitionCode, typed);
}

// The constructor installs this on the children that exist at its end; a control added later needs
// it installed too. An arrow that walks is swallowed, so the focused control does not act on it as
// well. A focus change is passed on after the total is brought up to date, which also picks up
// amounts emptied by gridKey.
bool frmIncomeExpenses::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && walkedByArrow(static_cast<QKeyEvent*>(event))) return true;
    if (event->type() == QEvent::FocusOut && form->editing()) {
        for (QLineEdit* box : fraDetail->txtFields)
            if (box && watched == box) calculateTotal();
    }
    return QWidget::eventFilter(watched, event);
}

void frmIncomeExpenses::onAdd()
{
    // Must come before the boxes are overwritten, as the code of the voucher on show is read from
    // one of them.
    rememberShown();
    const QDate today = voucherToday();
    fraDetail->showHeader(newIncomeExpense(today, shownValue(stock::getExhibitionPlace(g_cnnMain, today))));
    // showHeader leaves the total alone, so the previous voucher's figure would remain without
    // this.
    fraDetail->txtFields[IETotal]->setText(QStringLiteral("0.00"));
    beginAdd();
    // The old lines must go before the blank rows are added, or they would be saved with the new
    // voucher.
    m_lines->clear();
    m_lines->appendBlankRows(kNewRows);
    fraDetail->txtFields[IEPartyName]->setFocus();
}

void frmIncomeExpenses::onModify()
{
    // The focus moves only if the edit has begun: the panel is disabled while viewing, and a
    // disabled date box cannot take it.
    if (beginModify()) fraDetail->dtpDate[IEDate]->setFocus();
}

void frmIncomeExpenses::onSave()
{
    calculateTotal();
    IncomeExpenseVoucher doc = fraDetail->header();
    // A voucher being added goes to the store without a code, whatever the hidden box holds.
    if (form->mode() == FormMode::Add) doc.code.clear();
    doc.lines = m_lines->lines();
    const SaveResult saved = saveIncomeExpense(g_cnnMain, doc, {kind(), g_strExhibitionCode, g_strUserCode});
    // When the save is refused the window stays as it is, with the entries still in place and the
    // focus on the first reason.
    if (showWhyNotSaved(saved, [this](const Reasons& r) { focusReasons(r); })) return;
    viewSaved(saved.code, Reread::Yes);
}

void frmIncomeExpenses::focusReasons(const Reasons& reasons)
{
    if (reasons.isEmpty()) return;
    const Reason& first = reasons.first();
    if (first.line < 0) {
        fraDetail->txtFields[IEPartyName]->setFocus();
        return;
    }
    msgItem->setRow(first.line + 1);
    msgItem->setCol(first.column);
    msgItem->setFocus();
}

void frmIncomeExpenses::showChosen(const QString& code)
{
    if (code.trimmed().isEmpty())
        showNoVoucher();
    else
        getDetail(code);
}

void frmIncomeExpenses::showNoVoucher()
{
    m_lines->clear();
    fraDetail->emptyHeader(true);
}

void frmIncomeExpenses::addItem() { m_lines->appendBlankRows(kNewRows); }

void frmIncomeExpenses::removeItem()
{
    const int row = msgItem->row();
    // With a rowCount of 5, rows 1 to 5 pass and go to the model as 0 to 4; the heading and an
    // empty grid are turned away.
    if (row < 1 || row > m_lines->rowCount()) return;
    if (msgBox(QStringLiteral("Remove this item"), MsgButtons::YesNo, MsgIcon::None, QString(), MsgAnswer::No)
        != MsgAnswer::Yes)
        return;
    m_lines->removeGridRow(row - 1);
    calculateTotal();
}

// A blank row adds nothing to the sum, so unlike removeItem this leaves the total as it is.
void frmIncomeExpenses::insertBlank()
{
    const int row = msgItem->row();
    if (row < 1 || row > m_lines->rowCount()) return;
    m_lines->insertBlankRow(row - 1);
}

void frmIncomeExpenses::pickHead(int row, int& key)
{
    // Emptied first, so that a list closed without a choice gives setHead empty texts and not the
    // head picked for another line.
    txtCode->clear();
    txtName->clear();
    showHelpList(key, QStringLiteral("MIncomeExpense"), txtCode, txtName, QStringLiteral("MIncomeExpense"), QString(),
                 QStringLiteral("Name"), QStringLiteral("Name, Code"));
    m_lines->setHead(row - 1, txtCode->text(), txtName->text());
    txtCode->clear();
    txtName->clear();
}

// Delete empties a cell only while Save is visible, that is during an edit. In the other cases
// handled stays untouched and the key is left to the grid.
void frmIncomeExpenses::gridKey(QKeyEvent* event, bool& handled)
{
    if (event->key() != Qt::Key_Delete || !form->cmdSave->isVisible()) return;
    const int row = msgItem->row();
    if (row < 1) return;
    // The total waits for the next recalculation.
    m_lines->emptyCell(row - 1, static_cast<IECol>(msgItem->col()));
    handled = true;
}
