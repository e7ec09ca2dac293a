#include "core/ui/flexgrid.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// The editor of a FlexGrid cell: a line box whose keys go through the grid's
// keyPressEdit hook first, and whose text, once written, fires afterEdit.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->installEventFilter(const_cast<FlexGridDelegate*>(this));
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        emit m_grid->afterEdit(index.row() + m_grid->offset(), index.column());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            if (text.size() == 1 && (text.at(0).unicode() >= 32 || text.at(0).unicode() == 8)) {
                int keyAscii = text.at(0).unicode();
                emit m_grid->keyPressEdit(m_grid->row(), m_grid->col(), keyAscii);
                if (keyAscii == 0) return true;
                if (keyAscii != text.at(0).unicode()) {
                    if (auto* box = qobject_cast<QLineEdit*>(watched)) box->insert(QString(QChar(keyAscii)));
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    FlexGrid* m_grid;
};

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    setAlternatingRowColors(true);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { emit rowColChanged(); });
    setItemDelegate(new FlexGridDelegate(this));
}

void FlexGrid::setEditable(bool on)
{
    m_editable = on;
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::EditKeyPressed
                       : QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void FlexGrid::editCell()
{
    if (currentIndex().isValid()) edit(currentIndex(), QAbstractItemView::EditKeyPressed, nullptr);
}

bool FlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (trigger != QAbstractItemView::NoEditTriggers && trigger != QAbstractItemView::CurrentChanged) {
        if (!m_editable || !index.isValid()) return false;
        bool cancel = false;
        emit beforeEdit(index.row() + offset(), index.column(), cancel);
        if (cancel) return false;
        // The cell may have no item yet; the editor writes into one.
        itemAt(index.row() + offset(), index.column(), true);
    }
    return QTableWidget::edit(index, trigger, event);
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    emit keyDownGrid(event, handled);
    if (handled) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

namespace {

QWidget* openEditor(const FlexGrid* grid, QWidget* indexed)
{
    if (!grid->isEditing()) return nullptr;
    QWidget* editor = indexed ? indexed : grid->focusWidget();
    return editor && editor != grid && grid->isAncestorOf(editor) ? editor : nullptr;
}

}  // namespace

void FlexGrid::discardEdit()
{
    if (QWidget* editor = openEditor(this, indexWidget(currentIndex())))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void FlexGrid::commitEdit()
{
    if (QWidget* editor = openEditor(this, indexWidget(currentIndex()))) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void FlexGrid::mirror(QAbstractItemModel* model)
{
    if (m_model) disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (!model) return;
    auto whole = [this] { mirrorRows(); };
    connect(model, &QAbstractItemModel::modelReset, this, whole);
    connect(model, &QAbstractItemModel::rowsInserted, this, whole);
    connect(model, &QAbstractItemModel::rowsRemoved, this, whole);
    connect(model, &QAbstractItemModel::layoutChanged, this, whole);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& tl, const QModelIndex& br) { mirrorCells(tl.row(), br.row()); });
    mirrorRows();
}

void FlexGrid::mirrorRows()
{
    const int columns = m_model->columnCount();
    if (cols() != columns) setCols(columns);
    for (int c = 0; c < columns; ++c) {
        const QVariant a = m_model->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
        if (a.isValid()) setColAlignment(c, a.value<Qt::Alignment>());
        if (m_fixedRows > 0) {
            setTextMatrix(0, c, m_model->headerData(c, Qt::Horizontal).toString());
            if (a.isValid()) itemAt(0, c, true)->setTextAlignment(a.value<Qt::Alignment>());
        }
    }
    setRows(m_fixedRows + m_model->rowCount());
    mirrorCells(0, m_model->rowCount() - 1);
}

void FlexGrid::mirrorCells(int firstRow, int lastRow)
{
    const QSignalBlocker quiet(this);
    const int columns = std::min(cols(), m_model->columnCount());
    for (int r = std::max(0, firstRow); r <= lastRow && r < m_model->rowCount(); ++r)
        for (int c = 0; c < columns; ++c) {
            const QModelIndex i = m_model->index(r, c);
            QTableWidgetItem* it = itemAt(r + m_fixedRows, c, true);
            it->setText(i.data().toString());
            const Qt::ItemFlags f = m_model->flags(i);
            it->setFlags(f & (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
        }
    viewport()->update();
}

void FlexGrid::setRows(int n)
{
    setRowCount(std::max(0, n - offset()));
}

void FlexGrid::setCols(int n) { setColumnCount(std::max(0, n)); }

void FlexGrid::setFixedRows(int n)
{
    n = std::max(0, n);
    if (n == m_fixedRows) return;
    const int total = rows();
    const int previous = m_fixedRows;
    const bool wasHeading = offset() == 1;
    const bool heading = n == 1;
    if (wasHeading && !heading && n > 1) {
        // The heading row becomes the table's first row.
        QStringList texts;
        for (int c = 0; c < columnCount(); ++c) texts << textMatrix(0, c);
        insertRow(0);
        m_fixedRows = n;
        for (int c = 0; c < columnCount(); ++c) setTextMatrix(0, c, texts[c]);
    } else if (!wasHeading && heading && m_fixedRows > 1 && rowCount() > 0) {
        // The first table row becomes the heading row.
        m_fixedRows = n;
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = takeItem(0, c);
            setHorizontalHeaderItem(c, it ? it : new QTableWidgetItem);
        }
        removeRow(0);
    } else {
        m_fixedRows = n;
    }
    horizontalHeader()->setVisible(heading);
    setRows(std::max(total, n));
    restyleFixedCells(previous, m_fixedCols);
}

void FlexGrid::setFixedCols(int n)
{
    const int previous = m_fixedCols;
    m_fixedCols = std::max(0, n);
    restyleFixedCells(m_fixedRows, previous);
}

namespace {
// The flags a cell had before it was shaded as fixed, kept so that unfixing restores them.
constexpr int kFixedRole = Qt::UserRole + 0x46;
}  // namespace

void FlexGrid::shadeFixed(QTableWidgetItem* it, int tableRow, int col) const
{
    const bool fixed = tableRow + offset() < m_fixedRows || col < m_fixedCols;
    const QVariant kept = it->data(kFixedRole);
    if (fixed && !kept.isValid()) {
        it->setData(kFixedRole, int(it->flags()));
        it->setBackground(palette().button());
        it->setFlags(Qt::ItemIsEnabled);
    } else if (!fixed && kept.isValid()) {
        it->setData(kFixedRole, QVariant());
        it->setBackground(QBrush());
        it->setFlags(Qt::ItemFlags(kept.toInt()));
    }
}

void FlexGrid::restyleFixedCells(int previousRows, int previousCols)
{
    // Only cells that are or were fixed can need a change.
    const int rowsToLook = std::min(rowCount(), std::max(previousRows, m_fixedRows));
    const int colsToLook = std::min(columnCount(), std::max(previousCols, m_fixedCols));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < (r < rowsToLook ? columnCount() : colsToLook); ++c)
            if (QTableWidgetItem* it = item(r, c)) shadeFixed(it, r, c);
}

void FlexGrid::setMergeCells(Merge merge)
{
    m_merge = merge;
    for (int row : std::as_const(m_mergeRows)) mergeTexts(row);
}

void FlexGrid::setMergeRow(int row, bool on)
{
    if (on)
        m_mergeRows.insert(row);
    else
        m_mergeRows.remove(row);
    mergeTexts(row);
}

int FlexGrid::mergedSpan(int row, int col) const
{
    const int r = row - offset();
    if (r < 0 || r >= rowCount() || col < 0 || col >= columnCount()) return 1;
    return columnSpan(r, col);
}

void FlexGrid::mergeTexts(int row)
{
    const int r = row - offset();
    if (r < 0 || r >= rowCount()) return;
    // Spans change only at their first cell: undo the row's old ones, then lay new ones.
    for (int left : m_spans.take(row))
        if (left < columnCount() && columnSpan(r, left) > 1) setSpan(r, left, 1, 1);
    if (!m_mergeRows.contains(row) || m_merge != Merge::FixedOnly || row >= m_fixedRows) return;
    QVector<int> lefts;
    int c = 0;
    while (c < columnCount()) {
        const QString text = textMatrix(row, c);
        int end = c + 1;
        if (!text.isEmpty())
            while (end < columnCount() && textMatrix(row, end) == text) ++end;
        if (end - c > 1) {
            setSpan(r, c, 1, end - c);
            lefts.append(c);
        }
        c = end;
    }
    if (!lefts.isEmpty()) m_spans.insert(row, lefts);
}

int FlexGrid::rowHeightOf(int row) const
{
    const int r = row - offset();
    if (r < 0) return horizontalHeader()->height();
    return r < rowCount() ? rowHeight(r) : 0;
}

void FlexGrid::setRowHeightOf(int row, int height)
{
    const int r = row - offset();
    if (r >= 0 && r < rowCount()) setRowHeight(r, height);
}

QTableWidgetItem* FlexGrid::itemAt(int row, int col, bool create)
{
    if (col < 0 || col >= columnCount()) return nullptr;
    if (row < offset()) {
        QTableWidgetItem* h = horizontalHeaderItem(col);
        if (!h && create) {
            h = new QTableWidgetItem;
            setHorizontalHeaderItem(col, h);
        }
        return h;
    }
    const int r = row - offset();
    if (r < 0 || r >= rowCount()) return nullptr;
    QTableWidgetItem* it = item(r, col);
    if (!it && create) {
        it = new QTableWidgetItem;
        if (m_align.contains(col)) it->setTextAlignment(m_align.value(col));
        if (row < m_fixedRows || col < m_fixedCols) shadeFixed(it, r, col);
        setItem(r, col, it);
    }
    return it;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    auto* self = const_cast<FlexGrid*>(this);
    QTableWidgetItem* it = self->itemAt(row, col, false);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (QTableWidgetItem* it = itemAt(row, col, true)) it->setText(text);
    if (!m_mergeRows.isEmpty() && m_mergeRows.contains(row)) mergeTexts(row);
}

QFont FlexGrid::cellFont(int row, int col) const
{
    auto* self = const_cast<FlexGrid*>(this);
    QTableWidgetItem* it = self->itemAt(row, col, false);
    return it ? it->font() : font();
}

void FlexGrid::setCellFont(int row, int col, const QFont& font)
{
    if (QTableWidgetItem* it = itemAt(row, col, true)) it->setFont(font);
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    QFont f = cellFont(row, col);
    f.setBold(bold);
    setCellFont(row, col, f);
}

void FlexGrid::setCellFontSize(int row, int col, double points)
{
    QFont f = cellFont(row, col);
    f.setPointSizeF(points);
    setCellFont(row, col, f);
}

Qt::Alignment FlexGrid::cellAlignment(int row, int col) const
{
    auto* self = const_cast<FlexGrid*>(this);
    QTableWidgetItem* it = self->itemAt(row, col, false);
    return it ? Qt::Alignment(it->textAlignment()) : Qt::Alignment();
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment a)
{
    if (QTableWidgetItem* it = itemAt(row, col, true)) it->setTextAlignment(a);
}

int FlexGrid::addRow(const QStringList& texts)
{
    const int r = rows();
    setRows(r + 1);
    for (int c = 0; c < texts.size() && c < cols(); ++c) setTextMatrix(r, c, texts[c]);
    return r;
}

void FlexGrid::setColWidth(int col, int width)
{
    if (width <= 0) {
        setColumnHidden(col, true);
    } else {
        setColumnHidden(col, false);
        setColumnWidth(col, width);
    }
}

void FlexGrid::widenToTexts(int firstRow, int count)
{
    const int last = std::min(rows(), firstRow + count);
    for (int c = 0; c < cols(); ++c) {
        if (colHidden(c)) continue;
        int width = colWidth(c);
        for (int r = std::max(0, firstRow); r < last; ++r) {
            const QString text = textMatrix(r, c);
            if (text.isEmpty() || mergedSpan(r, c) > 1) continue;
            width = std::max(width, QFontMetrics(cellFont(r, c)).horizontalAdvance(text) + 12);
        }
        if (width != colWidth(c)) setColumnWidth(c, width);
    }
}

void FlexGrid::setColAlignment(int col, Qt::Alignment a)
{
    m_align[col] = a;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col)) it->setTextAlignment(a);
}

int FlexGrid::row() const
{
    const int r = currentRow();
    return r < 0 ? m_fixedRows > 0 ? 0 : -1 : r + offset();
}

void FlexGrid::setRow(int row)
{
    const int r = row - offset();
    if (r < 0 || r >= rowCount()) return;
    setCurrentCell(r, std::max(0, currentColumn()));
}

int FlexGrid::col() const { return std::max(0, currentColumn()); }

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= columnCount()) return;
    setCurrentCell(std::max(0, currentRow()), col);
}

int FlexGrid::topRow() const
{
    const int r = rowAt(0);
    return (r < 0 ? 0 : r) + offset();
}

void FlexGrid::setTopRow(int row)
{
    const int r = row - offset();
    if (r < 0 || r >= rowCount()) return;
    verticalScrollBar()->setValue(r);
}

bool FlexGrid::rowIsVisible(int row) const
{
    if (row < m_fixedRows) return true;
    const int r = row - offset();
    if (r < 0 || r >= rowCount()) return false;
    const int y = rowViewportPosition(r);
    return y >= 0 && y + rowHeight(r) <= viewport()->height();
}

bool FlexGrid::cellChecked(int row, int col) const
{
    auto* self = const_cast<FlexGrid*>(this);
    QTableWidgetItem* it = self->itemAt(row, col, false);
    return it && it->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void FlexGrid::setCellChecked(int row, int col, bool checked)
{
    if (QTableWidgetItem* it = itemAt(row, col, true)) {
        it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
        it->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
    }
}
