#pragma once
// The selling prices of the working period, set for the items of one brand at a time:
// typed item by item or worked out from each item's MRP or NLC.
#include "stock/salerates.h"
#include "stock/ui/rategridpanel.h"

class frmCategoryItemRate : public BrandRateWindow {
    Q_OBJECT
public:
    explicit frmCategoryItemRate(QWidget* parent = nullptr);

    void setGrid() override;
    void showItems() override;
    void cmdModify_Click() override;
    void cmdSave_Click() override;
    void cmdSetSPOfAnItem_Click() override;

protected:
    void load() override;

private:
    void takeStoredChanges();

    QVector<stock::RateItem> m_stored;  // the rows as last read
};
