/*
 * Builds the panel's grids, buttons and labels in the constructor, over line and batch models that
 * it holds by reference and that must outlive it. After that the window calls bind() to attach the
 * models and the two width methods to size the columns. Data runs from models to grids. An Add
 * Item click goes straight to the line model, while the other two buttons are passed on as signals
 * for the window to answer.
 */
#include "sales/ui/saleitempanel.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/navigation.h"
#include "sales/salebatches.h"
#include "sales/salelines.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales::ui {

namespace {

FlexGrid* makeGrid(QWidget* parent, const char* name)
{
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
}

}  // namespace

SaleItemPanel::SaleItemPanel(SaleLineModel& lines, SaleBatchModel& batches, const ItemPanelShape& shape,
                             QWidget* parent)
    : QWidget(parent),
      msgItem(makeGrid(this, "msgItem")),
      msgPurchaseDetail(makeGrid(this, "msgPurchaseDetail")),
      m_lines(lines),
      m_batches(batches),
      m_shape(shape)
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(msgItem);

    // A child of this panel but in none of its layouts: the window puts it into its header's
    // layout, and Qt then gives it the parent that layout belongs to.
    m_rowButtons = new QWidget(this);
    cmdAddItem = boxes::windowButton(m_rowButtons, "cmdAddItem", QStringLiteral("Add &Item"));
    cmdRemoveItem = boxes::windowButton(m_rowButtons, "cmdRemoveItem", QStringLiteral("&Remove Item"));
    Command1 = boxes::windowButton(m_rowButtons, "Command1", QStringLiteral("Insert &Blank Row"));
    auto* row = new QHBoxLayout(m_rowButtons);
    row->setContentsMargins(0, 0, 0, 0);
    // Zero is a real spacing, so the test is for negative values, which leave the style's own.
    if (shape.rowButtonSpacing >= 0) row->setSpacing(shape.rowButtonSpacing);
    for (QPushButton* b : {cmdAddItem, cmdRemoveItem, Command1}) row->addWidget(b);
    row->addStretch(1);
    connect(cmdAddItem, &QPushButton::clicked, this, [this] { m_lines.addItemRows(); });
    connect(cmdRemoveItem, &QPushButton::clicked, this, &SaleItemPanel::removeItemClicked);
    connect(Command1, &QPushButton::clicked, this, &SaleItemPanel::insertBlankRowClicked);

    // Without labels m_itemLabels and the four label pointers stay null, which is why
    // showItemLabels() and emptyItemLabels() test m_itemLabels first. Anything meant for both
    // bills has to be built above this return.
    if (!shape.itemLabels) return;
    m_itemLabels = new QWidget(this);
    auto* column = new QVBoxLayout(m_itemLabels);
    column->setContentsMargins(0, 0, 0, 0);
    // The labels show bare values; say what each is.
    const std::array<std::tuple<QLabel**, const char*, QString>, 4> labels{
        {{&lblItemName, "lblItemName", QStringLiteral("Item")},
         {&lblItemBarCode, "lblItemBarCode", QStringLiteral("Item code")},
         {&lblBalanceQty, "lblBalanceQty", QStringLiteral("Stock in hand")},
         {&lblPurchasePrice, "lblPurchasePrice", QStringLiteral("Last purchase cost")}}};
    // Each entry carries the address of a member pointer, so the loop fills the member itself as
    // well as laying out the label.
    for (const auto& [label, name, tip] : labels) {
        *label = new QLabel(m_itemLabels);
        (*label)->setObjectName(QString::fromLatin1(name));
        (*label)->setToolTip(tip);
        (*label)->setMinimumWidth(twipsToPixels(2500));
        column->addWidget(*label);
    }
    column->addStretch(1);
}

void SaleItemPanel::bind()
{
    // The grids show the models; the lines are never read back from the grid.
    msgPurchaseDetail->setFixedRows(1);
    msgPurchaseDetail->mirror(&m_batches);
    msgItem->setFixedRows(1);
    msgItem->mirror(&m_lines);
}

void SaleItemPanel::setEditing(bool editing)
{
    // Model and grid are both told, since each holds its own editing state.
    m_lines.setEditing(editing);
    msgItem->setEditable(editing);
    emptyItemLabels();
}

void SaleItemPanel::showItemLabels(const std::optional<ItemLabels>& labels)
{
    if (!labels || !m_itemLabels) return;  // a service item leaves them as they were
    lblItemName->setText(labels->itemName);
    lblItemBarCode->setText(labels->itemBarCode);
    lblBalanceQty->setText(labels->balanceQty);
    lblPurchasePrice->setText(labels->purchasePrice);
}

void SaleItemPanel::emptyItemLabels()
{
    if (!m_itemLabels) return;
    for (QLabel* l : {lblItemName, lblItemBarCode, lblBalanceQty, lblPurchasePrice}) l->clear();
}

void SaleItemPanel::applyWidths()
{
    // The settings are read from the line model on each call, so the widths need applying again
    // when those settings change.
    const SaleGridSettings& s = m_lines.settings();
    // Here readableColumnWidth() is given the width in twips; the other branch converts to pixels
    // itself before setting it.
    if (m_shape.widths == ItemWidths::AtLeastCaption) {
        for (int c = 0; c < kSaleColumnCount; ++c)
            msgItem->setColWidth(c, readableColumnWidth(msgItem, c, saleColumnWidth(SaleCol(c), s)));
        return;
    }
    for (int c = 0; c < msgItem->cols(); ++c) msgItem->setColWidth(c, twipsToPixels(saleColumnWidth(SaleCol(c), s)));
    // The twip widths clip some headings in today's fonts; none shrinks.
    msgItem->widenToTexts(0, 1);
}

void SaleItemPanel::sizeBatchColumns()
{
    // An entry's place in kBatchColumns is its column number in the grid, so the table and the
    // batch model must keep the same order.
    for (int c = 0; c < int(kBatchColumns.size()); ++c) {
        msgPurchaseDetail->setColWidth(c, readableColumnWidth(msgPurchaseDetail, c, kBatchColumns[size_t(c)].widthTwips));
        if (kBatchColumns[size_t(c)].rightAligned) msgPurchaseDetail->setColAlignment(c, Qt::AlignRight);
    }
}

}  // namespace sales::ui
