#pragma once
// The list grid the windows use: a QTableWidget addressed the way the windows think of
// a grid, rows counted from 0 with the fixed (heading) row first. A grid with one fixed
// row shows it as the column headings; row 1 is then the first data row. A grid with
// several fixed rows (a list's title block and captions) keeps them as its first rows,
// shaded as headings and never selected; there, rows switched to merging show equal
// neighbouring texts as one wide cell. Those fixed rows, and fixed columns, stay in view
// while the data scrolls under them (frozen bands laid over the grid's corner and edges).
#include <QPair>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>
#include <QTableWidget>
#include <functional>

class QAbstractItemModel;
class QTableView;

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Counts include the fixed row.
    int rows() const { return rowCount() + offset(); }
    void setRows(int n);
    int cols() const { return columnCount(); }
    void setCols(int n);
    int fixedRows() const { return m_fixedRows; }
    // Grid rows above the table's first row: the heading of a one-fixed-row grid.
    int offset() const { return m_fixedRows == 1 ? 1 : 0; }
    void setFixedRows(int n);
    // Fixed columns are shaded as headings.
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    // Merging: equal neighbouring texts of a row switched on show as one cell, in fixed
    // rows only (the list title block).
    enum class Merge { Never, FixedOnly };
    void setMergeCells(Merge merge);
    void setMergeRow(int row, bool on);
    bool mergeRow(int row) const { return m_mergeRows.contains(row); }
    // The columns the cell's merged run spans (1 when not merged).
    int mergedSpan(int row, int col) const;

    // A row's height in pixels, by grid row (the heading row of a one-fixed-row grid
    // keeps its own).
    int rowHeightOf(int row) const;
    void setRowHeightOf(int row, int height);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Appends a data row with the given texts; returns its grid row.
    int addRow(const QStringList& texts);
    // The texts of many rows from `firstRow` on, one list a row (texts beyond the last
    // column left out), the grid grown to hold them: as setTextMatrix cell by cell, but
    // without a notice to every view of the grid for each cell.
    void setTextRows(int firstRow, const QVector<QStringList>& rows);
    // Removes every data row, keeping the headings.
    void clearRows() { setRows(m_fixedRows); }

    int colWidth(int col) const { return columnWidth(col); }
    // 0 hides the column; a shown one gets at least its readable width.
    void setColWidth(int col, int width);
    bool colHidden(int col) const { return isColumnHidden(col); }
    void setColHidden(int col, bool hidden);
    // The width, at least `width` pixels, at which a column shows its heading whole (drawn
    // bold by the skins, inside the style's padding) and, where it holds dates, a date.
    // Every shown column keeps to it as its heading, its texts and the style change, so a
    // width only grows. The heading is the heading row's caption, or in a grid of several
    // fixed rows the lowest caption of the column that no merged run spans.
    int readableColumnWidth(int col, int width) const;
    // A column holds dates once a data cell shows one ("05/01/2026"), until its heading
    // changes; a column can also be told so before it has any.
    void setColHoldsDates(int col);
    bool colHoldsDates(int col) const { return m_dateCols.contains(col); }
    // The width that shows every shown column without scrolling sideways, room for the
    // vertical scroll bar included.
    int fullWidth() const;
    void setColAlignment(int col, Qt::Alignment a);
    // Every shown column grows, where needed, to show whole the texts of `count` rows
    // from `firstRow` (merged runs aside); none shrinks and hidden ones stay hidden.
    void widenToTexts(int firstRow, int count);
    // A shown column of names grows, where needed, to show whole the longest name of
    // `count` rows from `firstRow`, up to `maxWidth` pixels (a longer name shows cut);
    // it never shrinks.
    void widenToNames(int col, int firstRow, int count, int maxWidth);
    // Every shown column grows, where needed, to show whole each figure of `count` rows
    // from `firstRow` in the font its cell is drawn in: whole numbers and decimals, with or
    // without a minus ("111000186", "11100018.6", "-2500.00"). Other texts (names, dates,
    // codes with letters) widen nothing; none shrinks and hidden ones stay hidden.
    void widenToFigures(int firstRow, int count);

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
    void setCellFontBold(int row, int col, bool bold);
    void setCellFontSize(int row, int col, double points);
    Qt::Alignment cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment a);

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
    // its display texts and editability from its flags, kept up to date as the model changes.
    // The model stays the truth: an edit the user commits is announced by afterEdit, and
    // the model decides the text.
    void mirror(QAbstractItemModel* model);

    // The height of the frozen title block (several fixed rows) and the width of the frozen
    // fixed columns laid over the data; 0 when there is none.
    int frozenHeight() const;
    int frozenWidth() const;

signals:
    void rowColChanged();
    void beforeEdit(int row, int col, bool& cancel);
    void keyPressEdit(int row, int col, int& keyAscii);
    void keyDownGrid(QKeyEvent* event, bool& handled);
    void afterEdit(int row, int col);

protected:
    void changeEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Only the editor open now is written and closed: the delegate's own late request for
    // an editor closed meanwhile (a step run on its commit moved the cursor) is dropped.
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    friend class FlexGridBandMouse;
    friend class FlexGridDelegate;
    void updateBands();
    void placeBands();
    QTableView* makeBand(const char* name);
    QList<QTableView*> bands() const;
    void spanCell(int tableRow, int col, int columns);
    QTableView* m_rowBand = nullptr;     // the fixed rows, across the top
    QTableView* m_colBand = nullptr;     // the fixed columns, down the left
    QTableView* m_cornerBand = nullptr;  // where both meet
    ScrollMode m_horizontalMode = ScrollPerItem;
    QObject* m_bandMouse = nullptr;

    void mirrorRows();
    void mirrorHeadings();
    void mirrorCells(int firstRow, int lastRow);
    QTableWidgetItem* itemAt(int row, int col, bool create);
    QTableWidgetItem* newItem(int tableRow, int col) const;
    void shadeFixed(QTableWidgetItem* it, int tableRow, int col) const;
    void restyleFixedCells(int previousRows, int previousCols);
    void mergeTexts(int row);
    QString headingOf(int col, QFont* font) const;
    void fitColumn(int col);
    void fitColumns();
    void noteDate(int tableRow, int col, const QString& text);
    class CellFigureFonts;
    // A mirrored cell's text: an amount its column shows whole.
    void noteNumber(int col, const QString& text, CellFigureFonts& fonts, const QTableWidgetItem* cell);
    QSet<int> m_dateCols;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    Merge m_merge = Merge::Never;
    QSet<int> m_mergeRows;
    QHash<int, QVector<int>> m_spans;  // grid row: first columns of its merged runs
    bool m_editable = false;
    // The cell editor opened last and its cell; it is open while the view still holds it there.
    QWidget* openEditor() const;
    QPointer<QWidget> m_editor;
    QPersistentModelIndex m_editorIndex;
    QHash<int, Qt::Alignment> m_align;
    QAbstractItemModel* m_model = nullptr;
};

// The widest a column of names grows to show its names whole (FlexGrid::widenToNames),
// in twips: as wide as the item window's list of names.
constexpr int kNameColumnMaxTwips = 4200;

// A shown column's readable width in pixels for `twips`; 0 keeps the column hidden.
int readableColumnWidth(FlexGrid* grid, int col, int twips);

// A list grid's heading row and column widths in twips (0 hides a column): the grid is
// emptied to its headings. With `fitWidth`, the grid is at least as wide as its columns.
void layOutColumns(FlexGrid* grid, const QVector<QPair<QString, int>>& columns, bool fitWidth = false);
