#pragma once
// The stock in hand of each item, or (the opener's choice) each item's sales over a
// date range: narrowed to a brand and a category, closed by a total row, exported to a
// workbook, and opening the item ledger of a double-clicked item.
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"
#include "registers/stockviews.h"

#include <QWidget>

class DateBox;
class FlexGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmViewStock : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmViewStock(QWidget* parent = nullptr);

    // Set by the opener before the window is shown; fixed for its life.
    bool m_blnViewSaleAnalysis = false;

    QLabel* sknBrand;
    QLineEdit* txtBrand;
    QLineEdit* txtBrandCode;  // hidden
    QLabel* sknCategory;
    QLineEdit* txtCategory;
    QLineEdit* txtCategoryCode;  // hidden
    QCheckBox* chkHideItemWithZeroQty;
    QLabel* lblDateFrom;
    DateBox* dtpFrom;
    QLabel* lblDateTo;
    DateBox* dtpTo;
    QCheckBox* chkShowStock;
    QPushButton* cmdShow;
    QPushButton* cmdExcel;
    QPushButton* cmdClose;
    FlexGrid* msgItem;

    // The dates and Show Stock, which only the Sale Analysis opener shows.
    void showAnalysisControls();
    void Form_Load();
    void cmdShow_Click();
    // Writes the shown columns to a new workbook file; "" when it could not (the
    // failure shown). The Excel button opens the file.
    QString exportToFile();
    void msgItem_DblClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void setGrid();
    void fillStockList();
    void fillSaleAnalysis();
    void finishFill(int items, int totalQtyCol, const QString& totalQty, const QString& totalAmount);
    void choose(int keyAscii, bool brand);

    LoadOnce m_loadOnce{[this] { load(); }};
};
