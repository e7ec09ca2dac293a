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
