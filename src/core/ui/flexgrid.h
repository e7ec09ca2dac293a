#pragma once
// The list grid the windows use: a QTableWidget addressed the way the windows think of
// a grid, rows counted from 0 with the fixed (heading) row first. A grid with one fixed
// row shows it as the column headings; row 1 is then the first data row.
#include <QTableWidget>
#include <functional>

class QAbstractItemModel;

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Counts include the fixed row.
    int rows() const { return rowCount() + m_fixedRows; }
    void setRows(int n);
    int cols() const { return columnCount(); }
    void setCols(int n);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);  // 0 or 1

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Appends a data row with the given texts; returns its grid row.
    int addRow(const QStringList& texts);
    // Removes every data row, keeping the headings.
    void clearRows() { setRows(m_fixedRows); }

    int colWidth(int col) const { return columnWidth(col); }
    void setColWidth(int col, int width);  // 0 hides the column
    bool colHidden(int col) const { return isColumnHidden(col); }
    void setColHidden(int col, bool hidden) { setColumnHidden(col, hidden); }
    void setColAlignment(int col, Qt::Alignment a);

    // Current cell, in grid rows.
    int row() const;
    void setRow(int row);
    int col() const;
    void setCol(int col);

    int topRow() const;
    void setTopRow(int row);
    bool rowIsVisible(int row) const;

    // Tick marks are a check state, not a glyph.
    bool cellChecked(int row, int col) const;
    void setCellChecked(int row, int col, bool checked);

    // Cell editing, for grids whose cells the user types into. Off by default; on, a typed
    // key, F2 or a double-click opens a cell's editor where the hook below allows it.
    void setEditable(bool editable);
    bool editable() const { return m_editable; }
    // True while a cell's editor is open.
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Asked before an editor opens on a cell (grid row and column); false keeps it shut.
    std::function<bool(int row, int col)> beforeEdit;
    // A key typed while a cell is edited: `key` is its character code (8 for backspace);
    // set it to 0 to drop the key. Set `endEdit` to close the editor, dropping its text
    // (a pick list wrote the cells itself).
    std::function<void(int row, int col, int& key, bool& endEdit)> keyPressEdit;

    // Shows a model's rows under the fixed row: headings from its header data, cells from
    // its display texts, kept up to date as the model changes. The model stays the truth;
    // an edit the user commits is announced by afterEdit, and the model decides the text.
    void mirror(QAbstractItemModel* model);

signals:
    void rowColChanged();
    // The user committed an edit of a cell (grid row and column) with this text.
    void afterEdit(int row, int col, const QString& text);

private:
    void mirrorRows();
    void mirrorCells(int firstRow, int lastRow);
    QTableWidgetItem* itemAt(int row, int col, bool create);
    int m_fixedRows = 0;
    QHash<int, Qt::Alignment> m_align;
    bool m_editable = false;
    bool m_hooked = false;
    QAbstractItemModel* m_model = nullptr;
};
