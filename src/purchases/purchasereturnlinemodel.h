#pragma once
// The lines of the purchase return on screen: the one working copy that entry edits, the
// grid shows and the save reads. Row i of the model is line row i + 1 of the grid (row 0
// there holds the captions); "S.N." is always the row's position.
#include "core/linemodel.h"
#include "purchases/purchasereturn.h"
#include "purchases/purchasereturncolumns.h"

#include <functional>

namespace purchases {

// The return's grid: its columns in their order, each grid column showing one line member.
struct ReturnGrid {
    using Line = ReturnLine;
    using Col = int;  // the grid column
    static constexpr int kFirstRow = 0;
    // Insert may open a row after the last.
    static constexpr BlankRowAt kBlankRowAt = BlankRowAt::OrAtTheEnd;

    QVector<ReturnColumn> columns;

    int columnCount() const { return int(columns.size()); }
    QString caption(int gridCol) const { return QString::fromLatin1(columns.at(gridCol).caption); }
    bool rightAligned(int gridCol) const { return columns.at(gridCol).col == ReturnCol::SN; }
    bool editable(int gridCol, const ReturnLine&) const { return columns.at(gridCol).editable(); }
    QString text(const ReturnLine& line, int gridCol, int row) const { return cellText(line, columns.at(gridCol).col, row); }
    static QString cellText(const ReturnLine& line, ReturnCol c, int row);
};

// Rows count from 0; removing or inserting a row moves every column but "S.N.".
class ReturnLineModel : public LineModel<ReturnGrid> {
public:
    // The grid's columns, in their order: the GST return's unless a window names others.
    explicit ReturnLineModel(QObject* parent = nullptr, const QVector<ReturnColumn>& columns = gstReturnColumns())
        : LineModel({columns}, parent)
    {
    }

    const QVector<ReturnColumn>& columns() const { return grid().columns; }
    // The line member of grid column `gridCol`; the grid column showing `c` (-1 for none).
    ReturnCol columnAt(int gridCol) const { return columns().at(gridCol).col; }
    int columnOf(ReturnCol c) const;

    QString text(int row, ReturnCol c) const { return ReturnGrid::cellText(line(row), c, row); }

    // A committed edit: the typed text goes into the cell, then the bound and the line.
    void commitEdit(int row, ReturnCol c, const QString& text);
    // Any other change of one line (an item, a picked purchase line), then the line again
    // as an edit of column `recomputeAs` would, unless that is S.N.
    void updateLine(int row, const std::function<void(ReturnLine&)>& change, ReturnCol recomputeAs = ReturnCol::SN);

    // Every line again from its cells, before a save.
    void recomputeAll();
    double total() const;
};

}  // namespace purchases
