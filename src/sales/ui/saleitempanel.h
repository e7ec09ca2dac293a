#pragma once
// The item panel both sale bill windows share: the item grid msgItem over the bill's line
// model, the batch grid msgPurchaseDetail over its batches, the row buttons (Add Item,
// Remove Item, Insert Blank Row) and, on the GST bill, the four labels of the item under
// the cursor. The panel frames the item grid; the window lays the row buttons, the
// labels and the batch grid where the bill shows them. Line entry stays with the window:
// it needs the header and the totals.
#include "core/ui/flexgrid.h"
#include "sales/saleentry.h"

#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;

namespace sales {
class SaleBatchModel;
class SaleLineModel;
}  // namespace sales

namespace sales::ui {

// How the item grid's columns are sized from their twip widths.
enum class ItemWidths {
    AtLeastCaption,  // each shown column at least as wide as its bold caption
    WidenToTexts,    // as given, then widened to the captions' texts
};

struct ItemPanelShape {
    bool itemLabels = false;  // lblItemName, lblItemBarCode, lblBalanceQty, lblPurchasePrice
    ItemWidths widths = ItemWidths::AtLeastCaption;
    int rowButtonSpacing = -1;  // -1: the style's
};

class SaleItemPanel : public QWidget {
    Q_OBJECT
public:
    SaleItemPanel(SaleLineModel& lines, SaleBatchModel& batches, const ItemPanelShape& shape, QWidget* parent);

    FlexGrid* const msgItem;
    FlexGrid* const msgPurchaseDetail;
    QPushButton* cmdAddItem = nullptr;
    QPushButton* cmdRemoveItem = nullptr;
    QPushButton* Command1 = nullptr;  // "Insert &Blank Row"
    QLabel* lblItemName = nullptr;
    QLabel* lblItemBarCode = nullptr;
    QLabel* lblBalanceQty = nullptr;
    QLabel* lblPurchasePrice = nullptr;

    // The row buttons in one row, for the header frame's last row.
    QWidget* rowButtons() const { return m_rowButtons; }
    // The item labels one under another (none without labels).
    QWidget* itemLabels() const { return m_itemLabels; }

    // Both grids shown over their models, with fixed heading rows.
    void bind();
    // The item grid's edit hooks into the window's line entry.
    template <class Window>
    void connectEntry(Window* window)
    {
        connect(msgItem, &FlexGrid::beforeEdit, window, &Window::msgItem_BeforeEdit);
        connect(msgItem, &FlexGrid::keyPressEdit, window, &Window::msgItem_KeyPressEdit);
        connect(msgItem, &FlexGrid::keyDownGrid, window, &Window::msgItem_KeyDown);
        connect(msgItem, &FlexGrid::afterEdit, window, &Window::msgItem_AfterEdit);
    }
    // The grid takes typing while the bill is edited; the labels start empty either way.
    void setEditing(bool editing);
    void showItemLabels(const std::optional<ItemLabels>& labels);
    void emptyItemLabels();
    // The item grid's widths from the lines' settings.
    void applyWidths();
    // The batch grid's widths and alignment from its column table.
    void sizeBatchColumns();

signals:
    // Remove Item and Insert Blank Row change the bill: the window runs them.
    void removeItemClicked();
    void insertBlankRowClicked();

private:
    SaleLineModel& m_lines;
    SaleBatchModel& m_batches;
    const ItemPanelShape m_shape;
    QWidget* m_rowButtons = nullptr;
    QWidget* m_itemLabels = nullptr;
};

}  // namespace sales::ui
