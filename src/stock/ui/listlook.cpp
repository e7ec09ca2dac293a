/*
 * Gives the rate windows' name lists and the ledger windows a common look. The two functions are
 * independent and keep no state: one sizes a list that is already bound, the other places widgets
 * made by the caller and connects closing.
 */
#include "core/ui/flexgrid.h"
#include "stock/ui/listlook.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/datagrid.h"
#include "core/ui/datebox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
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
        // Set after the base class has filled the option, which would otherwise put the model's
        // alignment back.
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

}  // namespace

void setupNameList(DataGrid* grid, int nameWidth)
{
    const int serialWidth = boxes::twips(400) + 16;
    // A list set up a second time keeps its first delegate. The view does not own delegates, so
    // the grid is made its parent to delete it.
    if (!grid->itemDelegateForColumn(0)) grid->setItemDelegateForColumn(0, new RightAligned(grid));
    // A grid not yet bound has no such columns to size.
    if (grid->cols() >= 3) {
        grid->setColWidth(0, serialWidth);
        grid->setColWidth(1, nameWidth);
        grid->setColWidth(2, 0);
        grid->setCol(1);
    }
    grid->setFixedWidth(serialWidth + nameWidth + 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width());
}

QGridLayout* layOutLedger(QWidget* window, const LedgerFace& face)
{
    face.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (DateBox* d : {face.from, face.to}) d->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // a whole date wide
    for (QPushButton* b : {face.print, face.show, face.close}) b->setMinimumWidth(boxes::twips(1215));

    auto* layout = new QGridLayout(window);
    layout->addWidget(face.name, 0, 0);
    layout->addWidget(face.nameBox, 0, 1, 1, 3);
    layout->addWidget(face.print, 0, 4);
    layout->addWidget(face.show, 0, 5);
    layout->addWidget(face.dateFrom, 1, 0);
    layout->addWidget(face.from, 1, 1);
    layout->addWidget(face.dateTo, 1, 2, Qt::AlignRight);
    layout->addWidget(face.to, 1, 3, Qt::AlignLeft);
    layout->addWidget(face.close, 1, 5);
    layout->addWidget(face.grid, 2, 0, 1, 6);
    // Spare width goes to column 3 and spare height to the grid's row; a caller's own rows start
    // at 3.
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(2, 1);
    window->resize(boxes::twips(9120), boxes::twips(9165));

    QObject::connect(face.close, &QPushButton::clicked, window, [window] { boxes::closeChildWindow(window); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // Esc works only while the focus is inside this window, so other child windows of the same
    // main window do not react.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, face.close, &QPushButton::click);
    return layout;
}
