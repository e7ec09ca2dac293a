#pragma once
// The item master window (frmItem), a child window of the main window: the list of
// items with its filter and type-ahead on the left, one item's record on the right,
// the item-code search and the deletions below the list, and the record buttons.
#include "masters/ui/childrecordwindow.h"

namespace items {
struct ItemRecord;
}

class DataGrid;
class ItemListPanel;
class ItemRecordPanel;
class QLineEdit;
class QPushButton;

class frmItem : public ChildRecordWindow {
    Q_OBJECT
public:
    explicit frmItem(QWidget* parent = nullptr);

    ItemListPanel* fraName;
    ItemRecordPanel* fraDetail;
    QLineEdit* txtItemCodeForSearch;
    QPushButton* cmdSearch;
    QPushButton* cmdDeleteSelectedItem;
    QPushButton* cmdDeleteUnusedItem;

protected:
    // The list tools keep their room; the list opens in View mode.
    void load() override;

private:
    QLayout* buildButtons();
    void loadCurrentItem();
    void findAndLoad(const QString& name);
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    // An item with CGST or SGST but no IGST would be billed to another state with no tax:
    // asks to set IGST to their sum (Yes), to save without it (No), or to go back to the
    // IGST box (Cancel, false: nothing is saved).
    bool settleIgst(items::ItemRecord& record);
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdClose_Click();
    void cmdSearch_Click();
    void cmdDeleteSelectedItem_Click();
    void cmdDeleteUnusedItem_Click();
    // Deletes the item shown unless stored rows name it; says why when it is kept.
    void deleteShownItem();

    QString m_rememberedName;
};
