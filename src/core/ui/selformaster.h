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
#include <utility>

class FlexGrid;

class clsSelForMasterCon {
public:
    // Fills a tick grid from `table` (bare condition and sort list, written by code;
    // values as "?" in `binds`), row 0 current; clears selectedAll.
    void fillSelection(const QString& table, const QString& descriptionField, const QString& idField,
                       FlexGrid* grid, const QSqlDatabase& cn, const QString& orderBy = QString(),
                       const QString& condition = QString(), const QVariantList& binds = {});
    // Fills an entry grid; condition and order are whole clauses with their keywords.
    void fillSelectionForEntry(const QString& table, const QString& descriptionField, const QString& idField,
                               FlexGrid* grid, const QSqlDatabase& cn, const QString& orderBy = QString(),
                               const QString& condition = QString(), const QVariantList& binds = {});

    // A condition restricting a query to the ticked rows of an entry grid (ticked[row]):
    // " WHERE " and `whereTerm` + "?" per ticked row joined by " OR ", with the ids
    // as values. Empty when selectedAll, when every row or when no row is ticked.
    struct Condition {
        QString sql;
        QVariantList binds;
    };
    Condition selectedItemCondition(const QVector<bool>& ticked, FlexGrid* grid, const QString& whereTerm) const;

    bool selectedAll() const { return m_selectedAll; }
    void setSelectedAll(bool v) { m_selectedAll = v; }

    // Marks (or clears) every row; sets selectedAll.
    void selectAll(bool tick, FlexGrid* grid);
    // Turns the current row's mark on or off.
    void SelectItem(FlexGrid* grid);
    // The grid's selected block as (current row, its other end), the store of Select and
    // unselect walks the same rows as the marks; (-1, -1) without a current row.
    std::pair<int, int> selectedBlock(FlexGrid* grid) const;
    // Marks (or clears) rows fromRow..toRow when byRange, else the grid's selected block.
    void selectSelRow(bool tick, FlexGrid* grid, bool byRange = false, int fromRow = 0, int toRow = 0);
    // Writes Tag = tick for the table rows behind grid rows from..to (either order),
    // all of them or none. False (after the error box) on a failure.
    bool selectToPrint(bool tick, const QString& codeField, int fromRow, int toRow,
                       FlexGrid* grid, const QString& table, const QSqlDatabase& cn);
    // Moves to the first row whose description begins with the text.
    void searchDescription(const QString& text, FlexGrid* grid);
    // Moves to the first row whose cell in the column begins with the number's text.
    void searchCode(double code, FlexGrid* grid, int col);
    // Clears Tag on every row of the table.
    bool SelectNoneToPrint(const QString& table, const QSqlDatabase& cn);

private:
    bool m_selectedAll = false;
};
