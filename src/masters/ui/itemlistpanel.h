#pragma once
// The list side of the item window: the brand and category filter above the master
// list (find box and item names). Every change of the list's current row is announced,
// so the window shows that item.
#include <QWidget>

class DataGrid;
class MasterListPanel;
class QCheckBox;
class QComboBox;
class QLineEdit;

class ItemListPanel : public QWidget {
    Q_OBJECT
public:
    explicit ItemListPanel(QWidget* parent = nullptr);

    // Fills both drop-down lists (nothing chosen) and lists every item.
    void open();
    // Reads the list again with the filter in force.
    void requery();
    // Moves the list to the first name that begins with the text (case ignored).
    void findName(const QString& text);
    // Moves the list to the item of that name and key: among items of the same name,
    // the one with the key (the first of the name when none has it).
    void findItem(const QString& name, const QString& key);

    int rows() const;
    QString currentCode() const;
    QString currentName() const;
    // The brand and category chosen in the filter ("" when none or its box is clear).
    QString chosenBrandCode() const;
    QString chosenBrandName() const;
    QString chosenCategoryCode() const;
    QString chosenCategoryName() const;

    QCheckBox* chkSelectBrand;
    QComboBox* dbcboBrand;
    QCheckBox* chkSelectCategory;
    QComboBox* dbcboCategory;
    MasterListPanel* list;
    QLineEdit* txtFind;
    DataGrid* msgName;

signals:
    void currentItemChanged();
    void listFailed(const QString& error);

private:
    void fillBrands(bool all);
    void fillCategories(bool ticked, bool opening);
    void applyFilter();
};
