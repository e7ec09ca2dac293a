#include "core/ui/selformaster.h"

#include "core/db.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/tickstore.h"
#include "core/ui/flexgrid.h"
#include "core/ui/navigation.h"

namespace {

constexpr int kTickWidth = 22;

void reportFailure(const QSqlError& e, const char* procedure)
{
    showError(db::errorNumber(e), e.text(), QString::fromLatin1(procedure));
}

// Rows first..last in either order, both included.
QVector<int> runOf(int first, int last)
{
    QVector<int> rows;
    const int step = first <= last ? 1 : -1;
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
    for (int r = 0; r < grid->rows(); ++r)
        if (grid->textMatrix(r, col).trimmed().startsWith(text, Qt::CaseInsensitive)) return r;
    return -1;
}

}  // namespace

void clsSelForMasterCon::fillSelection(const QString& strTable, const QString& strFieldDescription,
                                       const QString& strFieldID, FlexGrid* msgGrid, const QSqlDatabase& cn,
                                       const QString& strOrderByCondition, const QString& strCondition,
                                       const QVariantList& binds)
{
    if (!msgGrid) return;
    QString clauses;
    if (!strCondition.trimmed().isEmpty()) clauses += QStringLiteral(" WHERE ") + strCondition.trimmed();
    if (!strOrderByCondition.trimmed().isEmpty()) clauses += QStringLiteral(" ORDER BY ") + strOrderByCondition.trimmed();
    QVector<TickRow> rows;
    QSqlError error;
    const bool ok = readTickRows(cn, strTable, strFieldDescription, strFieldID, clauses, binds, &rows, &error);

    msgGrid->setFixedRows(0);
    msgGrid->clearRows();
    msgGrid->setCols(3);
    msgGrid->setColWidth(0, kTickWidth);
    msgGrid->setColWidth(1, twipsToPixels(3000));
    msgGrid->setColWidth(2, 0);
    msgGrid->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    msgGrid->setRows(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        msgGrid->setCellChecked(r, 0, rows[r].ticked);
        msgGrid->setTextMatrix(r, 1, rows[r].description);
        msgGrid->setTextMatrix(r, 2, rows[r].id);
    }
    if (!rows.isEmpty()) {
        msgGrid->setRow(0);
        msgGrid->setCol(1);
    }
    m_selectedAll = false;
    if (!ok) reportFailure(error, "fillSelection");
}

void clsSelForMasterCon::fillSelectionForEntry(const QString& strTable, const QString& strFieldDescription,
                                               const QString& strFieldID, FlexGrid* msgGrid, const QSqlDatabase& cn,
                                               const QString& strOrderByCondition, const QString& strCondition,
                                               const QVariantList& binds)
{
    if (!msgGrid) return;
    QVector<TickRow> rows;
    QSqlError error;
    const bool ok = readTickRows(cn, strTable, strFieldDescription, strFieldID,
                                 u' ' + strCondition.trimmed() + u' ' + strOrderByCondition, binds, &rows, &error);
    msgGrid->setFixedRows(0);
    msgGrid->clearRows();
    msgGrid->setCols(2);
    msgGrid->setColWidth(0, twipsToPixels(2200));
    msgGrid->setColWidth(1, 0);
    msgGrid->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (const TickRow& row : rows) msgGrid->addRow({row.description, row.id});
    if (!ok) reportFailure(error, "fillSelectionForEntry");
}

clsSelForMasterCon::Condition clsSelForMasterCon::selectedItemCondition(const QVector<bool>& ticked, FlexGrid* msg,
                                                                        const QString& strWhereCondition) const
{
    Condition out;
    if (m_selectedAll || !msg) return out;
    QStringList terms;
    for (int r = 0; r < msg->rows(); ++r) {
        if (!ticked.value(r)) continue;
        terms << strWhereCondition + QStringLiteral("?");
        out.binds << msg->textMatrix(r, 1).trimmed();
    }
    if (terms.isEmpty() || terms.size() == msg->rows()) return Condition{};
    out.sql = QStringLiteral(" WHERE ") + terms.join(QLatin1String(" OR "));
    return out;
}

void clsSelForMasterCon::selectAll(bool blnAll, FlexGrid* msg)
{
    if (!msg) return;
    for (int r = 0; r < msg->rows(); ++r) msg->setCellChecked(r, 0, blnAll);
    m_selectedAll = blnAll;
}

void clsSelForMasterCon::SelectItem(FlexGrid* msg)
{
    if (!msg || msg->row() < 0) return;
    msg->setCellChecked(msg->row(), 0, !msg->cellChecked(msg->row(), 0));
}

void clsSelForMasterCon::selectSelRow(bool blnSel, FlexGrid* msg, bool blnSelect, int dblFrom, int dblTo)
{
    if (!msg) return;
    int from = dblFrom, to = dblTo;
    if (!blnSelect) {
        from = to = msg->row();
        if (from < 0) return;
        // The selection's other end: the far end of the largest selected block holding the current row.
        int span = 0;
        for (const QTableWidgetSelectionRange& range : msg->selectedRanges()) {
            const int top = range.topRow() + msg->fixedRows(), bottom = range.bottomRow() + msg->fixedRows();
            if (from < top || from > bottom || bottom - top < span) continue;
            span = bottom - top;
            to = from == top ? bottom : top;
        }
    }
    for (int r : runOf(from, to))
        if (r >= 0 && r < msg->rows()) msg->setCellChecked(r, 0, blnSel);
}

bool clsSelForMasterCon::selectToPrint(bool blnSelected, const QString& strCodeField, int dblSelectedFrom,
                                       int dblSelectedTo, FlexGrid* msgGrid, const QString& strTableName,
                                       const QSqlDatabase& cn)
{
    if (!msgGrid || msgGrid->rows() == 0) return true;
    QStringList ids;
    for (int r : runOf(dblSelectedFrom, dblSelectedTo))
        if (r >= 0 && r < msgGrid->rows()) ids << msgGrid->textMatrix(r, 2);
    QSqlError error;
    if (!writeTicks(cn, strTableName, strCodeField, ids, blnSelected, &error)) {
        reportFailure(error, "selectToPrint");
        return false;
    }
    return true;
}

void clsSelForMasterCon::searchDescription(const QString& strString, FlexGrid* msgGrid)
{
    if (!msgGrid) return;
    const int r = firstRowBeginning(msgGrid, 1, strString.trimmed());
    if (r >= 0) moveTo(msgGrid, r, 1);
}

void clsSelForMasterCon::searchCode(double dblCode, FlexGrid* msgGrid, int intColToSearch)
{
    if (!msgGrid) return;
    const int r = firstRowBeginning(msgGrid, intColToSearch, numberText(dblCode).trimmed());
    if (r >= 0) moveTo(msgGrid, r, intColToSearch);
}

bool clsSelForMasterCon::SelectNoneToPrint(const QString& strTableName, const QSqlDatabase& cn)
{
    QSqlError error;
    if (!clearTicks(cn, strTableName, &error)) {
        reportFailure(error, "SelectNoneToPrint");
        return false;
    }
    return true;
}
