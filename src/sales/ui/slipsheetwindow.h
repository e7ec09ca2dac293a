#pragma once
// frmSaleShortcutMethod: the slip entry sheet. The rows and the save live in the
// SlipSheet; the window shows it, opens the pick lists and hands typed cells back. Its
// Save makes sale bills only for a user who may add them (mnuTransactionSale).
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"
#include "sales/slipsheet.h"

#include <QWidget>

class FlexGrid;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;

class frmSaleShortcutMethod : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmSaleShortcutMethod(QWidget* parent = nullptr);
    explicit frmSaleShortcutMethod(sales::PlainSaleSettings settings, QWidget* parent = nullptr);
    ~frmSaleShortcutMethod() override;

    sales::SlipSheet& sheet() { return m_sheet; }

    QDateTimeEdit* dtpDate = nullptr;
    QLineEdit* txtPartyName = nullptr;  // txtFields(8)
    QLineEdit* txtAddress = nullptr;    // txtFields(9)
    QLineEdit* txtSlipNoStart = nullptr;
    QLineEdit* txtCode = nullptr;
    QLineEdit* txtName = nullptr;
    FlexGrid* msgItem = nullptr;
    QPushButton* cmdFillSlipNo = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdRemoveItem = nullptr;
    QPushButton* cmdAddItem = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

    // Runs the load once, shown or not.
    void Form_Load() { m_loadOnce.ensure(); }
    void cmdSave_Click();
    void cmdRemoveItem_Click();
    void msgItem_AfterEdit(int row, int col);
    void msgItem_KeyPressEdit(int row, int col, int& keyAscii);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void showSheet();
    void pullHeader();

    sales::SlipSheet m_sheet;
    LoadOnce m_loadOnce{[this] { load(); }};
};
