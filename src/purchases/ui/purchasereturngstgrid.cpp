// The purchase return windows' line grid: its layout, the row buttons, item entry and
// the purchase-line picker. Grid columns go through the line model's column table.
#include "core/globals.h"
#include "core/keyfilters.h"
#include "core/messages.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "purchases/openpurchaselinemodel.h"
#include "purchases/purchasereturncolumns.h"
#include "purchases/purchasereturnlinemodel.h"
#include "purchases/purchasereturnstore.h"
#include "purchases/ui/purchasereturngstwindow.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace purchases;
namespace pr = purchasereturns;

// Builds the list of purchase lines that lies in the window and is shown on demand. The model must
// exist before mirror() ties the grid to it, and the widths are set after that.
void PurchaseReturnWindow::buildPicker()
{
    fraPurchaseList = new QGroupBox(this);
    fraPurchaseList->setObjectName(QStringLiteral("fraPurchaseList"));
    msgPurchaseDetail = new FlexGrid(fraPurchaseList);
    msgPurchaseDetail->setObjectName(QStringLiteral("msgPurchaseDetail"));
    msgPurchaseDetail->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_picker = new OpenPurchaseLineModel(this);
    msgPurchaseDetail->setFixedRows(1);
    msgPurchaseDetail->mirror(m_picker);
    cmdOk = new QPushButton(QStringLiteral("&OK"), fraPurchaseList);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdClosePurchaseList = new QPushButton(QStringLiteral("&Close"), fraPurchaseList);
    cmdClosePurchaseList->setObjectName(QStringLiteral("cmdClosePurchaseList"));
    // OK takes nothing: a line is taken only by a double-click.
    connect(cmdOk, &QPushButton::clicked, this, [this] { showPurchaseList(false); });
    connect(cmdClosePurchaseList, &QPushButton::clicked, this, [this] { showPurchaseList(false); });
    // The signal counts rows without the heading while takePickedLine expects grid rows: a
    // double-click on the first line arrives as 0 and is passed as 1.
    connect(msgPurchaseDetail, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { takePickedLine(row + msgPurchaseDetail->fixedRows()); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClosePurchaseList);
    buttons->addStretch();
    auto* h = new QHBoxLayout(fraPurchaseList);
    h->addWidget(msgPurchaseDetail, 1);
    h->addLayout(buttons);
    setPurchaseListGrid();
    // Room for a few purchase lines however low the window is.
    msgPurchaseDetail->setMinimumHeight(twipsToPixels(1800));
    // Hidden directly, since showPurchaseList(false) would also switch the frames and move the
    // focus to msgItem.
    fraPurchaseList->hide();
}

void PurchaseReturnWindow::setGridLayout()
{
    // Laying out the grid also drops every line, so call this before lines are filled in, not to
    // refresh the widths of a document on screen.
    m_lines->clear();
    const GridSettings settings = GridSettings::fromGlobals();
    const QVector<ReturnColumn>& columns = m_lines->columns();
    for (int c = 0; c < columns.size(); ++c) msgItem->setColWidth(c, twipsToPixels(columns[c].width(settings)));
}

void PurchaseReturnWindow::setPurchaseListGrid()
{
    // The picker starts with its heading only; fillPurchaseList supplies the lines for an item
    // later.
    m_picker->setLines({});
    const QVector<OpenPurchaseLineModel::Column>& columns = OpenPurchaseLineModel::columns();
    for (int c = 0; c < columns.size(); ++c) msgPurchaseDetail->setColWidth(c, twipsToPixels(columns[c].widthTwips));
}

void PurchaseReturnWindow::fixFirstRow()
{
    // The grid cursor never stands on the heading row.
    if (msgItem->row() < 1 && m_lines->rowCount() > 0) msgItem->setRow(1);
}

// ---- The three row buttons

void PurchaseReturnWindow::addItem() { m_lines->appendBlankRows(5); }

void PurchaseReturnWindow::removeItem()
{
    const int row = msgItem->row();
    if (row < 1 || row > m_lines->rowCount()) return;
    if (!askYesNo(QStringLiteral("Remove this item"), QString(), MsgAnswer::No)) return;
    m_lines->removeGridRow(row - 1);
    // The removed line may have carried an amount, so the totals are worked out again.
    calculateTotal();
}

void PurchaseReturnWindow::insertBlankRow()
{
    const int row = msgItem->row();
    if (row < 1 || row > m_lines->rowCount()) return;
    m_lines->insertBlankRow(row - 1);
}

// ---- Line entry

bool PurchaseReturnWindow::mayEdit(int row, int col) const
{
    // Outside editing no cell opens, even though the grid itself may be enabled.
    if (!form->editing() || row < 1 || col < 0 || col >= m_lines->columnCount()) return false;
    return m_lines->columns().at(col).editable();
}

void PurchaseReturnWindow::cellEdited(int row, int col)
{
    if (!form->editing() || row < 1 || row > m_lines->rowCount() || col < 0 || col >= m_lines->columnCount()) return;
    const ReturnCol c = m_lines->columnAt(col);
    // An item code needs a lookup, so its text is stored first and itemTyped reads it back from
    // the line. Other columns go through commitEdit, which gets the column and the text. The
    // totals follow in both cases.
    if (c == ReturnCol::ItemCodeText) {
        m_lines->updateLine(row - 1, [&](ReturnLine& l) { l.itemCodeText = msgItem->textMatrix(row, col); });
        itemTyped(row - 1);
    } else {
        m_lines->commitEdit(row - 1, c, msgItem->textMatrix(row, col));
    }
    calculateTotal();
}

void PurchaseReturnWindow::itemTyped(int line)
{
    // An emptied cell stays empty; the rest of the line stays as it was.
    if (m_lines->line(line).itemCodeText.trimmed().isEmpty()) return;
    // Finds the item by the code the user typed; itemListed instead reads by the code the help
    // list returns.
    const auto read = pr::readItemByOwnCode(g_cnnMain, m_lines->line(line).itemCodeText);
    showFailure(read.failure);
    const auto& item = read.value;
    if (!item) {
        // With no item read, only the code cell is emptied; the description and quantities already
        // on the line stay.
        m_lines->updateLine(line, [](ReturnLine& l) { l.itemCodeText.clear(); }, ReturnCol::ItemCodeText);
        return;
    }
    m_lines->updateLine(line, [&](ReturnLine& l) { pr::applyTypedItem(l, *item); }, ReturnCol::ItemCodeText);
    offerPurchaseLines(item->code, item->isService);
}

// The help list writes to a code box and a name box, so txtCode and txtName serve as its landing
// place. They are cleared before, so that a list closed without a choice reads as empty, and again
// after, so that nothing lingers.
void PurchaseReturnWindow::itemListed(int line, int key)
{
    txtCode->clear();
    txtName->clear();
    showHelpList(key, QStringLiteral("MItemMaster"), txtCode, txtName, QString(), QString(), QStringLiteral("Name"));
    const QString chosen = txtCode->text().trimmed();
    txtCode->clear();
    txtName->clear();
    // No choice leaves the line exactly as it was and opens no picker.
    if (chosen.isEmpty()) return;
    const auto read = pr::readItem(g_cnnMain, chosen);
    showFailure(read.failure);
    const auto& item = read.value;
    if (!item) return;
    m_lines->updateLine(line, [&](ReturnLine& l) { pr::applyListedItem(l, *item); }, ReturnCol::Description);
    offerPurchaseLines(item->code, item->isService);
}

void PurchaseReturnWindow::offerPurchaseLines(const QString& itemCode, bool isService)
{
    // A service item is never stocked: it has no purchase lines to return against.
    if (isService) return;
    // The row is remembered now because the line is taken later, on a double-click in the other
    // grid. The list is filled before it is shown, so that showPurchaseList finds a first row to
    // select.
    m_pickRow = msgItem->row();
    fillPurchaseList(itemCode);
    showPurchaseList(true);
}

// Number columns pass the key through a filter, pick-list columns open the item list, and other
// columns leave the key as it is.
void PurchaseReturnWindow::cellKey(int row, int col, int& key, bool& endEdit)
{
    if (row < 1 || col < 0 || col >= m_lines->columnCount()) return;
    const ReturnColumn& column = m_lines->columns().at(col);
    if (column.keys == ColumnKeys::Number) {
        key = checkForNumber(key);
        return;
    }
    if (column.keys != ColumnKeys::PickList) return;
    // Asks the grid to drop the open editor's text; otherwise the text could be committed over the
    // description that itemListed has just written. The zero key keeps the character itself out.
    endEdit = true;
    itemListed(row - 1, key);
    key = 0;
}

void PurchaseReturnWindow::deleteKey()
{
    const int row = msgItem->row();
    if (!form->editing() || row < 1 || row > m_lines->rowCount()) return;
    // Delete acts only on the return quantity, which goes through commitEdit just like a typed
    // "0.00", so the line and the totals follow.
    if (msgItem->col() != m_lines->columnOf(ReturnCol::RetQty)) return;
    m_lines->commitEdit(row - 1, ReturnCol::RetQty, QStringLiteral("0.00"));
    calculateTotal();
}

// ---- The purchase-line picker

void PurchaseReturnWindow::fillPurchaseList(const QString& itemCode)
{
    const Fetched<QVector<pr::OpenPurchaseLine>> listed = pr::openPurchaseLines(g_cnnMain, itemCode);
    showFailure(listed.failure);
    // Replaces whatever an earlier item left in the list.
    m_picker->setLines(listed.value);
}

void PurchaseReturnWindow::showPurchaseList(bool show)
{
    // While the picker is open, the frames and the line grid are locked, so the target row cannot
    // change under it. Closing unlocks the frames only during editing; msgItem is enabled either
    // way, and mayEdit still refuses changes outside editing.
    fraDetail->setEnabled(!show && form->editing());
    fraDetailAmount->setEnabled(!show && form->editing());
    fraPurchaseList->setVisible(show);
    msgItem->setEnabled(!show);
    if (show) {
        // Qt gives no focus to a disabled widget, so the enabling and showing above must come
        // before either setFocus.
        msgPurchaseDetail->setFocus();
        // With one row there is just the heading, so nothing is selected.
        if (msgPurchaseDetail->rows() > 1) msgPurchaseDetail->setRow(1);
    } else {
        msgItem->setFocus();
    }
}

void PurchaseReturnWindow::takePickedLine(int pickerRow)
{
    const int target = m_pickRow >= 1 ? m_pickRow : msgItem->row();
    if (!m_picker->valid(pickerRow - 1)) return;
    // Points into the picker's model, so it holds only until setLines is called again. The
    // validity test has to come first.
    const pr::OpenPurchaseLine* open = &m_picker->line(pickerRow - 1);
    if (target < 1 || target > m_lines->rowCount()) return;
    // The picker row supplies just the key: code, serial and item together name the purchase line,
    // which is read from the database in full.
    const auto read = pr::readPurchaseLine(g_cnnMain, open->code, open->slNo, open->itemCode);
    showFailure(read.failure);
    const auto& picked = read.value;
    // Without a stored line the document row stays untouched.
    if (!picked) return;
    // The row keeps the code the user typed; the picker stays open and the totals wait
    // for the next edit.
    m_lines->updateLine(target - 1, [&](ReturnLine& l) {
        // The assignment replaces the whole line, including any quantity entered before, so the
        // typed code is set aside first and put back.
        const QString typedCode = l.itemCodeText;
        l = *picked;
        l.itemCodeText = typedCode;
    });
}
