#pragma once
// The item master window (frmItem), a child window of the main window: the list of
// items with its filter and type-ahead on the left, one item's record on the right,
// the item-code search and the deletions below the list, and the record buttons.
#include "admin/ui/formmode.h"
#include "masters/ui/masterbuttons.h"

#include <QWidget>

class DataGrid;
class ItemListPanel;
class ItemRecordPanel;
class QLineEdit;
class QPushButton;

class frmItem : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmItem(QWidget* parent = nullptr);

    ItemListPanel* fraName;
    ItemRecordPanel* fraDetail;
    QLineEdit* txtItemCodeForSearch;
    QPushButton* cmdSearch;
    QPushButton* cmdDeleteSelectedItem;
    QPushButton* cmdDeleteUnusedItem;
    QPushButton* cmdAdd;
    QPushButton* cmdModify;
    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;

    FormMode mode() const { return m_mode; }
    bool editing() const { return m_editing; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* buildButtons();
    void load();
    void setForm(FormMode mode, bool editing);
    void loadCurrentItem();
    void findAndLoad(const QString& name);
    void onAdd();
    void onModify();
    void onSave();
    void onCancel();
    void onDelete();
    void onClose();
    void onSearch();
    void onDeleteSelectedItem();
    void onDeleteUnusedItem();

    MasterButtons m_buttons;
    FormMode m_mode = FormMode::View;
    bool m_editing = false;
    bool m_loaded = false;
    QString m_rememberedName;
};
