#pragma once
// The lines of the purchase return on screen: the one working copy that entry edits, the
// grid shows and the save reads. Row i of the model is line row i + 1 of the grid (row 0
// there holds the captions); "S.N." is always the row's position.
#include "purchases/purchasereturn.h"
#include "purchases/purchasereturncolumns.h"

#include <QAbstractTableModel>
#include <functional>

namespace purchases {

class ReturnLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The grid's columns, in their order: the GST return's unless a window names others.
    explicit ReturnLineModel(QObject* parent = nullptr, const QVector<ReturnColumn>& columns = gstReturnColumns());

    const QVector<ReturnColumn>& columns() const { return m_columns; }
    // The line member of grid column `gridCol`; the grid column showing `c` (-1 for none).
    ReturnCol columnAt(int gridCol) const { return m_columns.at(gridCol).col; }
    int columnOf(ReturnCol c) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QVector<ReturnLine>& lines() const { return m_lines; }
    const ReturnLine& line(int row) const { return m_lines.at(row); }
    QString text(int row, ReturnCol c) const;

    void setLines(const QVector<ReturnLine>& lines);
    void clear() { setLines({}); }
    void appendBlankRows(int count);
    // Takes a row out; the rows below move up with every column but "S.N.".
    void removeGridRow(int row);
    // Puts a blank row at `row`; the rows from there move down.
    void insertBlankRow(int row);

    // A committed edit: the typed text goes into the cell, then the bound and the line.
    void commitEdit(int row, ReturnCol c, const QString& text);
    // Any other change of one line (an item, a picked purchase line), then the line again
    // as an edit of column `recomputeAs` would, unless that is S.N.
    void updateLine(int row, const std::function<void(ReturnLine&)>& change, ReturnCol recomputeAs = ReturnCol::SN);

    // Every line again from its cells, before a save.
    void recomputeAll();
    double total() const;

private:
    void rowChanged(int row);
    QVector<ReturnLine> m_lines;
    QVector<ReturnColumn> m_columns;
};

}  // namespace purchases
