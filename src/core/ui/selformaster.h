#pragma once
// Tick-mark selection over a master table: the report choosers list a table's rows in a
// FlexGrid with a tick column, and every tick is stored in the row's Tag, so the next
// chooser over the same table starts from the same ticks.
//
// Tick grid: column 0 the tick (a check mark), column 1 the description, column 2 the
// id (hidden). Entry grid: column 0 the description, column 1 the id (hidden).
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVector>

class FlexGrid;

class clsSelForMasterCon {
public:
    // Fills a tick grid from `strTable` (bare condition and sort list, written by code;
    // values as "?" in `binds`), row 0 current; clears selectedAll.
    void fillSelection(const QString& strTable, const QString& strFieldDescription, const QString& strFieldID,
                       FlexGrid* msgGrid, const QSqlDatabase& cn, const QString& strOrderByCondition = QString(),
                       const QString& strCondition = QString(), const QVariantList& binds = {});
    // Fills an entry grid; condition and order are whole clauses with their keywords.
    void fillSelectionForEntry(const QString& strTable, const QString& strFieldDescription, const QString& strFieldID,
                               FlexGrid* msgGrid, const QSqlDatabase& cn, const QString& strOrderByCondition = QString(),
                               const QString& strCondition = QString(), const QVariantList& binds = {});

    // A condition restricting a query to the ticked rows of an entry grid (ticked[row]):
    // " WHERE " and `strWhereCondition` + "?" per ticked row joined by " OR ", with the ids
    // as values. Empty when selectedAll, when every row or when no row is ticked.
    struct Condition {
        QString sql;
        QVariantList binds;
    };
    Condition selectedItemCondition(const QVector<bool>& ticked, FlexGrid* msg, const QString& strWhereCondition) const;

    bool selectedAll() const { return m_selectedAll; }
    void setSelectedAll(bool v) { m_selectedAll = v; }

    // Marks (or clears) every row; sets selectedAll.
    void selectAll(bool blnAll, FlexGrid* msg);
    // Turns the current row's mark on or off.
    void SelectItem(FlexGrid* msg);
    // Marks (or clears) rows dblFrom..dblTo when blnSelect, else the grid's selected block.
    void selectSelRow(bool blnSel, FlexGrid* msg, bool blnSelect = false, int dblFrom = 0, int dblTo = 0);
    // Writes Tag = blnSelected for the table rows behind grid rows from..to (either order),
    // all of them or none. False (after the error box) on a failure.
    bool selectToPrint(bool blnSelected, const QString& strCodeField, int dblSelectedFrom, int dblSelectedTo,
                       FlexGrid* msgGrid, const QString& strTableName, const QSqlDatabase& cn);
    // Moves to the first row whose description begins with the text.
    void searchDescription(const QString& strString, FlexGrid* msgGrid);
    // Moves to the first row whose cell in the column begins with the number's text.
    void searchCode(double dblCode, FlexGrid* msgGrid, int intColToSearch);
    // Clears Tag on every row of the table.
    bool SelectNoneToPrint(const QString& strTableName, const QSqlDatabase& cn);

private:
    bool m_selectedAll = false;
};
