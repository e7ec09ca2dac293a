#pragma once
// A list grid bound to a row set: a QTableView that reads rows as it scrolls, addressed
// like a FlexGrid (rows and columns from 0, current cell, top row). Lists over large
// tables (pick lists, master lists) use it; the list procedures drive it as a ListGrid.
#include "core/ui/navigation.h"

#include <QTableView>

class RowSet;

class DataGrid : public QTableView, public ListGrid {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    // Binds the grid to a row set under a data member; only "Primary" gives rows.
    void setDataSource(RowSet* source, const QString& dataMember = QStringLiteral("Primary"));
    RowSet* dataSource() const { return m_source; }

    int rows() const;
    int cols() const;
    QString textMatrix(int row, int col) const;
    int row() const;
    void setRow(int row);
    int col() const;
    void setCol(int col);
    int topRow() const;
    void setTopRow(int row);
    bool rowIsVisible(int row) const;
    void setColWidth(int col, int width);  // 0 hides the column

    // ListGrid.
    int gridRows() const override { return rows(); }
    int gridFixedRows() const override { return 0; }
    QString gridText(int row, int col) const override { return textMatrix(row, col); }
    int gridRow() const override { return row(); }
    void setGridRow(int r) override { setRow(r); }
    void setGridCol(int c) override { setCol(c); }
    int gridTopRow() const override { return topRow(); }
    void setGridTopRow(int r) override { setTopRow(r); }
    bool gridRowIsVisible(int r) const override { return rowIsVisible(r); }
    bool gridEnsureRow(int row) override;
    int gridFindPrefix(int col, const QString& text, int from) override;

signals:
    void rowColChanged();

private:
    RowSet* m_source = nullptr;
    // The last search: a longer text that begins with it can only match at or after its
    // row, which keeps type-ahead on a long list to one pass over the rows.
    struct LastFind {
        int col = -1;
        QString text;
        int row = -1;
    } m_lastFind;
};
