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

    // A cell's own font (the co-borrowers' Hindi cells); other cells keep the grid's.
    QFont cellFont(int row, int col) const;
    void setCellFont(int row, int col, const QFont& font);

    // Tick marks are a check state, not a glyph.
    bool cellChecked(int row, int col) const;
    void setCellChecked(int row, int col, bool checked);

    // Cell editing. Off by default; while on, a key or a double-click opens the current
    // cell's editor unless a beforeEdit handler cancels. The hooks are those of a grid
    // that edits in place: before the editor opens (cancel to keep it shut), every key
    // pressed in the open editor (set the key to 0 to drop it), every key pressed on the
    // grid itself (set handled to stop the grid's own move), and after the typed text
    // was written into the cell.
    void setEditable(bool on);
    bool isEditable() const { return m_editable; }
    // Opens the editor of the current cell (the beforeEdit hook may still refuse).
    void editCell();
    // True while a cell's editor is open.
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Closes an open editor without writing its text (a pick list wrote the cells itself).
    void discardEdit();
    // Writes an open editor's text into its cell and closes it, as leaving the cell does
    // (a Save pressed by its key while a cell is being typed).
    void commitEdit();

    // Shows a model's rows under the fixed row: headings from its header data, cells from
    // its display texts, kept up to date as the model changes. The model stays the truth;
    // an edit the user commits is announced by afterEdit, and the model decides the text.
    void mirror(QAbstractItemModel* model);

signals:
    void rowColChanged();
    void beforeEdit(int row, int col, bool& cancel);
    void keyPressEdit(int row, int col, int& keyAscii);
    void keyDownGrid(QKeyEvent* event, bool& handled);
    void afterEdit(int row, int col);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void mirrorRows();
    void mirrorCells(int firstRow, int lastRow);
    QTableWidgetItem* itemAt(int row, int col, bool create);
    int m_fixedRows = 0;
    bool m_editable = false;
    QHash<int, Qt::Alignment> m_align;
    QAbstractItemModel* m_model = nullptr;
};
