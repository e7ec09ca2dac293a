#pragma once
// The selling prices of the working period, set for the items of one brand at a time:
// typed item by item or worked out from each item's MRP or NLC.
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"
#include "stock/salerates.h"

#include <QDialog>

class BrandListFrame;
class QPushButton;
class RateGridPanel;

class frmCategoryItemRate : public QDialog, public WindowRights {
    Q_OBJECT
public:
    explicit frmCategoryItemRate(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    QString strFormCaption;
    QString strTableCategoryName = QStringLiteral("MBrand");
    QString strTableSubcategoryName = QStringLiteral("MItemMaster");

    BrandListFrame* fraRemarkCategory;
    RateGridPanel* fraRemark;
    QPushButton* cmdSetSPOfAnItem;
    RecordMode* form;  // rate View (View) and rate Modify (Edit)

    void setGrid();
    void getData();
    void Form_Load();
    // The items of the current brand from the data file.
    void showItems();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdSetSPOfAnItem_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void takeStoredChanges();

    QVector<stock::RateItem> m_stored;  // the rows as last read
    LoadOnce m_loadOnce{[this] { load(); }};
};
