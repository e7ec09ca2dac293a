#include "core/ui/flexgrid.h"
#include "stock/ui/listlook.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/datagrid.h"

#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

class RightAligned : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

}  // namespace

void setupNameList(DataGrid* grid, int nameWidth)
{
    const int serialWidth = boxes::twips(400) + 16;
    if (!grid->itemDelegateForColumn(0)) grid->setItemDelegateForColumn(0, new RightAligned(grid));
    if (grid->cols() >= 3) {
        grid->setColWidth(0, serialWidth);
        grid->setColWidth(1, nameWidth);
        grid->setColWidth(2, 0);
        grid->setCol(1);
    }
    grid->setFixedWidth(serialWidth + nameWidth + 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width());
}

void layOutColumns(FlexGrid* grid, const QVector<QPair<QString, int>>& columns, bool fitWidth)
{
    grid->setFixedRows(1);
    grid->setCols(int(columns.size()));
    grid->clearRows();
    int width = 2 * grid->frameWidth() + 40;
    for (int c = 0; c < columns.size(); ++c) {
        grid->setTextMatrix(0, c, columns[c].first);
        grid->setColWidth(c, columns[c].second ? boxes::twips(columns[c].second) : 0);
        width += grid->colWidth(c);
    }
    if (fitWidth) grid->setMinimumWidth(width);
}
