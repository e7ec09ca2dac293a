#pragma once
// frmSale: the plain (VAT) sale bill window, composed of the header panel (fraDetail),
// the item panel (msgItem with the batch grid and the row buttons) and the totals panel
// (fraDetailAmount with the cash boxes). Every rule of the bill lives in the
// PlainSaleBill it shows; the window reads the panels into the bill's header before a
// step and has them show the header and totals again after it.
#include "core/reprintguard.h"
#include "core/ui/recordmode.h"
#include "sales/plainsalebill.h"

#include <QWidget>
#include <array>

class FlexGrid;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sales::ui {
class PlainHeaderPanel;
class SaleItemPanel;
class SaleTotalsPanel;
}  // namespace sales::ui

// The rights are those of "mnuTransactionSale", set by the opener; a window another
// window opens to show a bill gets none, so it offers no Add, Modify or Delete.
class frmSale : public QWidget, public WindowRights, public RecordButtons {
    Q_OBJECT
public:
    explicit frmSale(QWidget* parent = nullptr);
    explicit frmSale(sales::PlainSaleSettings settings, QWidget* parent = nullptr);
    ~frmSale() override;

    sales::PlainSaleBill& bill() { return m_bill; }

    // The numbered boxes of the header and the totals panels (no box 12: the date is
    // dtpDate). The members below are the panels' widgets, named as the tests and the
    // opener reach them.
    QLineEdit* txtFields(sales::SaleField f) const { return m_txtFields[size_t(f)]; }
    QDateTimeEdit* dtpDate = nullptr;
    QCheckBox* chkIsCash = nullptr;
    QCheckBox* chkIsCashToParty = nullptr;
    QCheckBox* chkIsBankTransaction = nullptr;
    QLineEdit* txtCashReceived = nullptr;
    QLineEdit* txtAmountToReturn = nullptr;
    QLineEdit* txtCode = nullptr;  // hand-over boxes of the grid's pick lists
    QLineEdit* txtName = nullptr;
    QLabel* lblMemberID = nullptr;
    QGroupBox* fraDetail = nullptr;
    QGroupBox* fraDetailAmount = nullptr;
    FlexGrid* msgItem = nullptr;
    FlexGrid* msgPurchaseDetail = nullptr;

    QPushButton* cmdGoTo = nullptr;
    QPushButton* cmdFirst = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdLast = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdReceipt = nullptr;
    QPushButton* cmdAddItem = nullptr;
    QPushButton* cmdRemoveItem = nullptr;
    QPushButton* Command1 = nullptr;  // "Insert &Blank Row"

    // The guarded text bill prints at most once per 15 seconds from this window.
    ReprintGuard m_printGuard{this};

    void Form_Load();
    void getDetail(const QString& code);
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdCancel_Click();
    void cmdDelete_Click() {}
    void cmdSave_Click();
    void cmdFirst_Click() { walk(Walk::First); }
    void cmdPrevious_Click() { walk(Walk::Previous); }
    void cmdNext_Click() { walk(Walk::Next); }
    void cmdLast_Click() { walk(Walk::Last); }
    void cmdGoTo_Click();
    void goTo(const QString& typedNumber);
    void cmdAddItem_Click();
    void cmdRemoveItem_Click();
    void Command1_Click();
    void txtFields_Validate(sales::SaleField field);

    // The line grid's edit hooks (salewindowentry.cpp).
    void msgItem_BeforeEdit(int row, int col, bool& cancel);
    void msgItem_KeyPressEdit(int row, int col, int& keyAscii);
    void msgItem_KeyDown(QKeyEvent* event, bool& handled);
    void msgItem_AfterEdit(int row, int col);
    void txtCashReceived_Change();
    void cmdPrint_Click();
    void cmdReceipt_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildButtons();
    void connectPanels();
    bool partyKeyPress(sales::SaleField field, QKeyEvent* event);
    void openCodeList(int row, sales::SaleCol col, int keyAscii);
    void openItemList(int row, int keyAscii);
    void openModelList(int row, int keyAscii);
    void setForm(sales::SaleMode mode);
    void walk(Walk which);
    void pullHeader();
    // The bill's header and totals into the boxes; `replaced`: the bill was started,
    // loaded or cleared, so the typed concession percent gives way too.
    void showHeader(bool replaced = false);
    void cashRule();

    sales::PlainSaleBill m_bill;
    sales::ui::SaleItemPanel* m_items = nullptr;
    sales::ui::PlainHeaderPanel* m_header = nullptr;
    sales::ui::SaleTotalsPanel* m_totals = nullptr;
    std::array<QLineEdit*, 14> m_txtFields{};
    QString m_returnCode;
    bool m_addedOnce = false;
    bool m_loaded = false;
    bool m_showing = false;  // boxes being filled from the bill: no rules run
};
