#pragma once
// "Bar Code": the list of items and blank rows from which Preview makes a sheet of
// labels (report 3 of the user) and opens the label viewer.
#include "core/globals.h"

#include <QWidget>

class FlexGrid;
class QLineEdit;
class QPushButton;
class QKeyEvent;

namespace printing::ui {

class frmRptViewBarCode : public QWidget {
    Q_OBJECT
public:
    // The list's columns.
    enum Column { ColSN = 0, ColItemName, ColBarCode, ColQty, ColMRP, ColSP, ColCode, ColumnCount };

    explicit frmRptViewBarCode(QWidget* parent = nullptr);

    bool m_blnView = false, m_blnAdd = false, m_blnModify = false, m_blnDelete = false;

    QLineEdit* txtItemName;
    QLineEdit* txtItemCode;
    QLineEdit* txtQuantity;
    QPushButton* cmdAddToList;
    QPushButton* cmdInsertBlankRow;
    QPushButton* Command1;
    QPushButton* cmdPreview;
    QPushButton* cmdRemoveItem;
    FlexGrid* msgItem;
    QLineEdit* txtCode;
    QLineEdit* txtName;

    void cmdAddToList_Click();
    void cmdInsertBlankRow_Click();
    void Command1_Click();
    void cmdPreview_Click();
    void cmdRemoveItem_Click();
    // The bar code typed or scanned into a row's Bar Code cell (its edit ended).
    void barCodeEntered(int row);
    // Delete in the Item Name or Bar Code column: the row becomes blank, keeping its Qty.
    void clearItemOfRow(int row);

private:
    void setGridLayout();
    void pickItemInGrid(int row, int keyAscii);
    void fillRowWithItem(int row, const QString& code);
    void insertBlankRow(int row);
    void removeGridRow(int row);
    void copyRow(int from, int to);
    void clearRow(int row);
    int appendRow();
    bool hasDataRow() const;
};

}  // namespace printing::ui
