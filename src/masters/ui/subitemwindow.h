#pragma once
// Sub-items of a main item (frmSubItem), a child window: the main item is chosen through
// its category and brand, its sub-items show in a grid, and in Edit lines are added,
// picked (brand, category, item) and removed, then saved as one list.
#include "masters/ui/childrecordwindow.h"

#include <array>

class FlexGrid;
class QLineEdit;
class QPushButton;

class frmSubItem : public ChildRecordWindow {
    Q_OBJECT
public:
    explicit frmSubItem(QWidget* parent = nullptr);

    // Columns of msgItem; the last three hold codes and are not shown.
    enum Column { SlNoCol, BrandCol, CategoryCol, ItemCol, ModelCol, CategoryCodeCol, BrandCodeCol, ItemCodeCol };

    QLineEdit* txtCategory;
    QLineEdit* txtBrand;
    QLineEdit* txtItem;
    std::array<QLineEdit*, 3> txtFields{};  // hidden: category, brand and main item codes
    QLineEdit* txtItemCode;                 // hidden: what a pick from the grid chose
    QLineEdit* txtItemName;
    FlexGrid* msgItem;
    QPushButton* cmdAddItem;
    QPushButton* cmdRemoveItem;

    // Fills the grid with the stored lines of a main item (none for a blank
    // code).
    void showSubItems(const QString& mainItemCode);
    // Removes one line; the lines below move up and keep serial numbers 1 to n.
    void removeGridRow(int row);

    // The record steps.
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildButtons();
    void setItemGrid();
    void appendLine(const QStringList& texts);
    void pickMain(const QString& table, QLineEdit* codeBox, QLineEdit* nameBox, int& keyAscii);
    void pickIntoLine(int& keyAscii);
    void moveCursor();
    void cmdAddItem_Click();
    void cmdRemoveItem_Click();
};
