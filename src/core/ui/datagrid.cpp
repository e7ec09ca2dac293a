/*
 * A table view that shows a row set's model and reads further rows on demand. Moving to a row or
 * scrolling to it first goes through gridEnsureRow, which has the source fetch up to that row and
 * brings the scroll range up to date. Prefix searches go to the source and remember their last
 * result, which is dropped as soon as the model reports a change.
 */
#include "core/ui/datagrid.h"

#include "core/rowset.h"

#include <QHeaderView>
#include <QScrollBar>

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With scrolling per item the scroll bar's value is a row number, which setTopRow relies on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The list procedures decide the top row themselves.
    setAutoScroll(false);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    setAlternatingRowColors(true);
}

void DataGrid::setDataSource(RowSet* source, const QString& dataMember)
{
    // A data member without a model leaves m_source null too, so the other methods never fetch
    // from a source whose rows are not shown.
    QAbstractItemModel* model = source ? source->dataSource(dataMember) : nullptr;
    m_source = model ? source : nullptr;
    if (selectionModel()) disconnect(selectionModel(), nullptr, this, nullptr);
    if (QAbstractItemModel* old = QTableView::model()) disconnect(old, nullptr, this, nullptr);
    setModel(model);
    m_lastFind = LastFind{};
    if (model) {
        // The remembered result is a row number, or the knowledge that no row matched; changed
        // rows can make either wrong.
        const auto forget = [this]() { m_lastFind = LastFind{}; };
        connect(model, &QAbstractItemModel::modelReset, this, forget);
        connect(model, &QAbstractItemModel::dataChanged, this, forget);
        connect(model, &QAbstractItemModel::rowsInserted, this, forget);
        connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
    }
    // Setting a different model installs a new selection model, so this connection has to follow
    // setModel.
    if (selectionModel())
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this]() { emit rowColChanged(); });
}

int DataGrid::rows() const { return model() ? model()->rowCount() : 0; }

int DataGrid::cols() const { return model() ? model()->columnCount() : 0; }

QString DataGrid::textMatrix(int row, int col) const
{
    return model() ? model()->index(row, col).data().toString() : QString();
}

int DataGrid::row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void DataGrid::setRow(int row)
{
    if (!model() || !const_cast<DataGrid*>(this)->gridEnsureRow(row)) return;
    // Keeps the current column; without a current cell column() is -1 and column 0 is taken.
    setCurrentIndex(model()->index(row, std::max(0, currentIndex().column())));
}

int DataGrid::col() const { return std::max(0, currentIndex().column()); }

void DataGrid::setCol(int col)
{
    if (!model() || col < 0 || col >= cols()) return;
    setCurrentIndex(model()->index(std::max(0, row()), col));
}

int DataGrid::topRow() const
{
    // rowAt gives -1 when no row lies at the top edge, as in an empty grid; callers then get 0.
    const int r = rowAt(0);
    return r < 0 ? 0 : r;
}

void DataGrid::setTopRow(int row)
{
    if (!gridEnsureRow(row)) return;
    // The scroll bar limits the value to its maximum, so near the end of the list the top row can
    // be smaller than `row`.
    verticalScrollBar()->setValue(row);
}

bool DataGrid::rowIsVisible(int row) const
{
    if (row < 0 || row >= rows()) return false;
    const int y = rowViewportPosition(row);
    // The whole row must fit: in a viewport 100 pixels high, a 20 pixel row counts at y = 80 but
    // not at y = 81.
    return y >= 0 && y + rowHeight(row) <= viewport()->height();
}

void DataGrid::setColWidth(int col, int width)
{
    setColumnHidden(col, width <= 0);
    if (width > 0) setColumnWidth(col, width);
}

bool DataGrid::gridEnsureRow(int row)
{
    if (row < 0) return false;
    if (m_source) {
        m_source->ensureFetched(row);
        // The scroll range follows the rows read.
        if (row >= verticalScrollBar()->maximum()) updateGeometries();
    }
    // Counted after the fetch, so false means that the row is still not there once the source has
    // been asked for it.
    return row < rows();
}

int DataGrid::gridFindPrefix(int col, const QString& text, int from)
{
    if (!m_source) return ListGrid::gridFindPrefix(col, text, from);
    // If "s" was first found at row 40, no earlier row can begin with "sm", so that search starts
    // at row 40. This holds only for the same column and a search from the top.
    const bool narrows = from == 0 && col == m_lastFind.col && !m_lastFind.text.isEmpty()
                         && text.startsWith(m_lastFind.text, Qt::CaseInsensitive);
    // No row began with the shorter text (all rows were read to learn it): none begins with this one.
    if (narrows && m_lastFind.row < 0) return -1;
    const int r = m_source->findRow(col, text, true, narrows ? m_lastFind.row : from);
    // Only searches from row 0 are kept, since a later start says nothing about the rows before
    // it. Storing after findRow also keeps the result if reading rows set off `forget` during the
    // search.
    if (from == 0) m_lastFind = LastFind{col, text, r};
    // The search may have read more rows, and the caller may scroll to the match next.
    if (r >= 0) updateGeometries();
    return r;
}
