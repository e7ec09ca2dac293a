/*
 * Fills FlexGrid lists from a table, marks rows in them, writes ticks back to the table and finds
 * rows by their text. Marks in the grid and ticks in the table are separate: selectAll, SelectItem
 * and selectSelRow change the grid, while selectToPrint and SelectNoneToPrint change the table, so
 * a caller has to pair the calls to keep both alike. Ids come from column 2 in selectToPrint but
 * from column 1 in selectedItemCondition, so each needs its own kind of grid. The selected-all
 * flag is the one state kept between calls.
 */
#include "core/ui/selformaster.h"

#include "core/db.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/tickstore.h"
#include "core/ui/flexgrid.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"

namespace {

constexpr int kTickWidth = 22;

void reportFailure(const Failure& failure, const char* procedure)
{
    showFailure(inProcedure(failure, QString::fromLatin1(procedure)));
}

// Rows first..last in either order, both included.
QVector<int> runOf(int first, int last)
{
    QVector<int> rows;
    const int step = first <= last ? 1 : -1;
    // The end test follows the append, so the last row is included and equal ends give one row: 5
    // to 3 gives 5, 4, 3, and 4 to 4 gives 4.
    for (int r = first;; r += step) {
        rows << r;
        if (r == last) break;
    }
    return rows;
}

void moveTo(FlexGrid* grid, int row, int col)
{
    grid->setTopRow(row);
    grid->setRow(row);
    grid->setCol(col);
}

// First row whose cell, trimmed, begins with the text (case ignored); -1 for none.
int firstRowBeginning(FlexGrid* grid, int col, const QString& text)
{
    // An empty text matches the first row, since every string begins with an empty one; a grid
    // without rows gives -1.
    for (int r = 0; r < grid->rows(); ++r)
        if (grid->textMatrix(r, col).trimmed().startsWith(text, Qt::CaseInsensitive)) return r;
    return -1;
}

}  // namespace

void clsSelForMasterCon::fillSelection(const QString& table, const QString& descriptionField,
                                       const QString& idField, FlexGrid* grid, const QSqlDatabase& cn,
                                       const QString& orderBy, const QString& condition,
                                       const QVariantList& binds)
{
    if (!grid) return;
    // Each keyword is added only for a part that is not blank: condition "Active = ?" with order
    // "Name" gives " WHERE Active = ? ORDER BY Name".
    QString clauses;
    if (!condition.trimmed().isEmpty()) clauses += QStringLiteral(" WHERE ") + condition.trimmed();
    if (!orderBy.trimmed().isEmpty()) clauses += QStringLiteral(" ORDER BY ") + orderBy.trimmed();
    const Fetched<QVector<TickRow>> read = readTickRows(cn, table, descriptionField, idField, clauses, binds);
    const QVector<TickRow>& rows = read.value();

    grid->setFixedRows(0);
    grid->clearRows();
    grid->setCols(3);
    grid->setColWidth(0, kTickWidth);
    grid->setColWidth(1, twipsToPixels(3000));
    // Width 0 hides the id but leaves it readable through textMatrix, which selectToPrint relies
    // on.
    grid->setColWidth(2, 0);
    grid->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setRows(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        grid->setCellChecked(r, 0, rows[r].ticked);
        grid->setTextMatrix(r, 1, rows[r].description);
        grid->setTextMatrix(r, 2, rows[r].id);
    }
    if (!rows.isEmpty()) {
        grid->setRow(0);
        grid->setCol(1);
    }
    // The marks now come from the table row by row, so a flag left by an earlier selectAll no
    // longer describes them.
    m_selectedAll = false;
    reportFailure(read.failure, "fillSelection");
}

void clsSelForMasterCon::fillSelectionForEntry(const QString& table, const QString& descriptionField,
                                               const QString& idField, FlexGrid* grid, const QSqlDatabase& cn,
                                               const QString& orderBy, const QString& condition,
                                               const QVariantList& binds)
{
    if (!grid) return;
    const Fetched<QVector<TickRow>> read =
        readTickRows(cn, table, descriptionField, idField, u' ' + condition.trimmed() + u' ' + orderBy, binds);
    const QVector<TickRow>& rows = read.value();
    grid->setFixedRows(0);
    grid->clearRows();
    grid->setCols(2);
    grid->setColWidth(0, twipsToPixels(2200));
    grid->setColWidth(1, 0);
    grid->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (const TickRow& row : rows) grid->addRow({row.description, row.id});
    reportFailure(read.failure, "fillSelectionForEntry");
}

clsSelForMasterCon::Condition clsSelForMasterCon::selectedItemCondition(const QVector<bool>& ticked, FlexGrid* grid,
                                                                        const QString& whereTerm) const
{
    Condition out;
    if (m_selectedAll || !grid) return out;
    QStringList terms;
    for (int r = 0; r < grid->rows(); ++r) {
        // value() gives false past the end of the vector, so a row without an entry counts as not
        // ticked.
        if (!ticked.value(r)) continue;
        terms << whereTerm + QStringLiteral("?");
        out.binds << grid->textMatrix(r, 1).trimmed();
    }
    // A fresh Condition is returned because out.binds may already hold every id, and values
    // without a matching "?" must not reach the query. With three rows, ids A and C ticked and
    // whereTerm "Code = ", the result is " WHERE Code = ? OR Code = ?" with A and C as values.
    if (terms.isEmpty() || terms.size() == grid->rows()) return Condition{};
    out.sql = QStringLiteral(" WHERE ") + terms.join(QLatin1String(" OR "));
    return out;
}

void clsSelForMasterCon::selectAll(bool tick, FlexGrid* grid)
{
    if (!grid) return;
    for (int r = 0; r < grid->rows(); ++r) grid->setCellChecked(r, 0, tick);
    m_selectedAll = tick;
}

void clsSelForMasterCon::SelectItem(FlexGrid* grid)
{
    if (!grid || grid->row() < 0) return;
    grid->setCellChecked(grid->row(), 0, !grid->cellChecked(grid->row(), 0));
}

void clsSelForMasterCon::selectSelRow(bool tick, FlexGrid* grid, bool byRange, int fromRow, int toRow)
{
    if (!grid) return;
    int from = fromRow, to = toRow;
    if (!byRange) {
        // The block may come back in descending order, which runOf accepts; a negative start means
        // there is no current row to mark.
        std::tie(from, to) = selectedBlock(grid);
        if (from < 0) return;
    }
    for (int r : runOf(from, to))
        if (r >= 0 && r < grid->rows()) grid->setCellChecked(r, 0, tick);
}

std::pair<int, int> clsSelForMasterCon::selectedBlock(FlexGrid* grid) const
{
    const int from = grid ? grid->row() : -1;
    if (from < 0) return {-1, -1};
    // The selection's other end: the far end of the largest selected block holding the current row.
    int to = from, span = 0;
    for (const QTableWidgetSelectionRange& range : grid->selectedRanges()) {
        const int top = range.topRow() + grid->fixedRows(), bottom = range.bottomRow() + grid->fixedRows();
        if (from < top || from > bottom || bottom - top < span) continue;
        span = bottom - top;
        // In a block 3..7, current row 3 gives 7 and current row 7 gives 3; a current row inside
        // it, such as 5, gives the top, 3.
        to = from == top ? bottom : top;
    }
    return {from, to};
}

bool clsSelForMasterCon::selectToPrint(bool tick, const QString& codeField, int fromRow,
                                       int toRow, FlexGrid* grid, const QString& table,
                                       const QSqlDatabase& cn)
{
    if (!grid || grid->rows() == 0) return true;
    QStringList ids;
    // Rows outside the grid are dropped, so ids may be shorter than the range or even empty.
    for (int r : runOf(fromRow, toRow))
        if (r >= 0 && r < grid->rows()) ids << grid->textMatrix(r, 2);
    if (const Failure failure = writeTicks(cn, table, codeField, ids, tick)) {
        reportFailure(failure, "selectToPrint");
        return false;
    }
    return true;
}

void clsSelForMasterCon::searchDescription(const QString& text, FlexGrid* grid)
{
    if (!grid) return;
    const int r = firstRowBeginning(grid, 1, text.trimmed());
    if (r >= 0) moveTo(grid, r, 1);
}

void clsSelForMasterCon::searchCode(double code, FlexGrid* grid, int col)
{
    if (!grid) return;
    // Only the beginning has to match: for the text 12, a cell 120 above a cell 12 is found first.
    const int r = firstRowBeginning(grid, col, numberText(code).trimmed());
    if (r >= 0) moveTo(grid, r, col);
}

bool clsSelForMasterCon::SelectNoneToPrint(const QString& table, const QSqlDatabase& cn)
{
    if (const Failure failure = clearTicks(cn, table)) {
        reportFailure(failure, "SelectNoneToPrint");
        return false;
    }
    return true;
}
