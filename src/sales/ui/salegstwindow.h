#pragma once
// frmSaleGST: the GST sale bill window, composed of the header panel (fraDetail), the
// item panel (msgItem with the batch grid, the row buttons and the item labels) and the
// totals panel (fraDetailAmount with the cash boxes). The window keeps the record mode,
// the commands that walk, save and print, and the line entry that needs all three. The
// bill's lines live in a SaleLineModel; the grid only shows it and hands typed cells
// back to it.
#include "core/reprintguard.h"
#include "core/ui/recordmode.h"
#include "sales/salebatches.h"
#include "sales/salebill.h"
#include "sales/salebillrules.h"
#include "sales/saleentry.h"
#include "sales/salelines.h"

#include <QWidget>
#include <array>

class FlexGrid;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sales::ui {
class GstHeaderPanel;
class SaleItemPanel;
class SaleTotalsPanel;
}  // namespace sales::ui

// The rights (m_blnView ...) are those of "mnuTransactionSale", set by the opener;
// a window another window opens to show a bill gets none, so it offers no Add,
// Modify or Delete.
class frmSaleGST : public QWidget, public WindowRights, public RecordButtons {
    Q_OBJECT
public:
    explicit frmSaleGST(QWidget* parent = nullptr);
    ~frmSaleGST() override;

    // Guards the text prints of the firms that take the guard: one print per 15 seconds.
    ReprintGuard m_printGuard{this};

    // Shows the version in use whose Code is the key; empties the window otherwise.
    void getDetail(const QString& strRegistrationCode);

    // The numbered boxes of the header and the totals panels (there is no box 12: the
    // date is dtpDate). The members below are the panels' widgets, named as the tests
    // and the opener reach them.
    QLineEdit* txtFields(sales::SaleField f) const { return m_txtFields[size_t(f)]; }
    QLineEdit* txtFields(int index) const { return m_txtFields[size_t(index)]; }
    QDateTimeEdit* dtpDate = nullptr;
    QCheckBox* chkIsCash = nullptr;
    QCheckBox* chkIsCashToParty = nullptr;
    QCheckBox* chkIsBankTransaction = nullptr;
    QCheckBox* chkIsSaleOutsideState = nullptr;
    QCheckBox* chkToMembers = nullptr;
    QCheckBox* chkHideGST = nullptr;
    QLabel* lblMemberID = nullptr;  // its "Tag" property holds the member code
    QLabel* lblReference = nullptr;
    QLineEdit* txtMemberDiscount = nullptr;
    QLineEdit* txtCashReceived = nullptr;
    QLineEdit* txtAmountToReturn = nullptr;
    QLineEdit* txtCode = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblItemName = nullptr;
    QLabel* lblItemBarCode = nullptr;
    QLabel* lblBalanceQty = nullptr;
    QLabel* lblPurchasePrice = nullptr;
    QGroupBox* fraDetail = nullptr;
    QGroupBox* fraDetailAmount = nullptr;
    FlexGrid* msgItem = nullptr;
    FlexGrid* msgPurchaseDetail = nullptr;

    QPushButton* cmdGoTo = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdReceipt = nullptr;
    QPushButton* cmdPrintGSTBill = nullptr;
    QPushButton* cmdFirst = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdLast = nullptr;
    QPushButton* cmdAddItem = nullptr;
    QPushButton* cmdRemoveItem = nullptr;
    QPushButton* Command1 = nullptr;  // "Insert &Blank Row"

    sales::SaleLineModel& lines() { return m_lines; }
    sales::SaleBatchModel& batches() { return m_batches; }
    sales::SaleMode mode() const;
    QString memberCode() const;

    // Steps the buttons and boxes run; public so that the opener and tests drive them.
    void Form_Load();
    void setForm(sales::SaleMode mode, bool editing);
    void setGrid();
    void fillBatchDetail();
    void calculateTotal();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdCancel_Click();
    void cmdDelete_Click() {}
    // Save: the checks, the client and receipt steps, then the one save; the saved
    // bill is shown again in View.
    void cmdSave_Click();
    void sendSaleSMS();
    void cmdFirst_Click() { walk(Walk::First); }
    void cmdPrevious_Click() { walk(Walk::Previous); }
    void cmdNext_Click() { walk(Walk::Next); }
    void cmdLast_Click() { walk(Walk::Last); }
    void cmdGoTo_Click();
    void cmdAddItem_Click() { m_lines.addItemRows(); }
    void Command1_Click();
    void cmdRemoveItem_Click();
    void txtFields_Validate(int index);
    // Printing, the change for cash and the receipt of a shown bill.
    void cmdPrint_Click();
    void cmdPrintGSTBill_Click();
    void cmdReceipt_Click();
    void txtCashReceived_Change();

    // Line entry on the item grid: its four hooks, the sum of the lines and what entry
    // reads of the window.
    void msgItem_BeforeEdit(int row, int col, bool& cancel);
    void msgItem_KeyPressEdit(int row, int col, int& keyAscii);
    void msgItem_KeyDown(QKeyEvent* event, bool& handled);
    void msgItem_AfterEdit(int row, int col);
    double getGridTotal() const;
    sales::SaleEntryContext entryContext() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildButtons();
    void connectPanels();

    void walk(Walk which);
    void showBill(const sales::SaleBill& bill);
    void emptyWindow();
    void lockForMode(bool editing);
    bool saveVisible() const;
    void toMembersRule();
    void showReceiptButton();
    sales::SaleBill billFromWindow() const;
    void registerClient(sales::SaleBill& bill);

    // Line entry (saleentrywindow.cpp).
    void entryDone(const sales::SaleEditOutcome& out, int col);
    void openCodeList(int row, sales::SaleCol col, int keyAscii);
    void openItemList(int row, int keyAscii);
    void openModelList(int row, int keyAscii);

    sales::SaleLineModel m_lines;
    sales::SaleBatchModel m_batches;
    sales::ui::SaleItemPanel* m_items = nullptr;
    sales::ui::GstHeaderPanel* m_header = nullptr;
    sales::ui::SaleTotalsPanel* m_totals = nullptr;
    std::array<QLineEdit*, 16> m_txtFields{};
    QString m_returnCode;
    bool m_addedOnce = false;
    bool m_loaded = false;
};
