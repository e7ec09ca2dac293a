#pragma once
// The purchase lines a return may be made against, as the return window's picker lists
// them: the picker shows this model and a double-click takes the line by its row here.
#include "core/columnspec.h"
#include "core/linemodel.h"
#include "purchases/purchasereturnstore.h"


namespace purchases {

struct OpenPurchaseGrid {
    using Line = purchasereturns::OpenPurchaseLine;
    using Col = int;
    using Column = ColumnSpec<int, Line>;
    static constexpr int kFirstRow = 0;
    static const QVector<Column>& columns();

    int columnCount() const { return int(columns().size()); }
    QString caption(int c) const { return columns().at(c).captionFor(); }
    bool rightAligned(int c) const { return columns().at(c).rightAligned; }
    QString text(const Line& line, int c, int row) const
    {
        const Column& column = columns().at(c);
        return column.text ? line.*(column.text) : QString::number(row + 1);
    }
};

// Rows count from 0; nothing is typed into them.
class OpenPurchaseLineModel : public LineModel<OpenPurchaseGrid> {
public:
    using Column = OpenPurchaseGrid::Column;
    static const QVector<Column>& columns() { return OpenPurchaseGrid::columns(); }

    using LineModel::LineModel;
};

}  // namespace purchases
