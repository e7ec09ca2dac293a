#pragma once
// The GST sale and purchase register (frmViewRegister): one row per bill of a date
// range, its amounts and its taxable amount and tax at every rate. The opener ticks
// sales or purchases; a double-click opens the bill read-only, Excel copies the grid.
#include "registers/gstregister.h"
#include "registers/ui/viewlists.h"

class QCheckBox;

class frmViewRegister : public ViewListWindow {
    Q_OBJECT
public:
    explicit frmViewRegister(QWidget* parent = nullptr);

    // The register's kind, never shown: the opener ticks one.
    QCheckBox* chkSales;
    QCheckBox* chkPurchase;

    // The two heading rows over the item master's rates, without bills.
    void setRegisterGrid();
    void cmdShow_Click() override;
    void msgItem_DblClick() override;
    void exportToExcelFile() override;

    const registers::GstRegister& shown() const { return m_register; }

private:
    void layOut(const registers::GstRegister& heading);

    registers::GstRegister m_register;
};
