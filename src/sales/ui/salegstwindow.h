#pragma once
// frmSaleGST: the GST sale bill window, composed of the header panel (fraDetail), the
// item panel (msgItem with the batch grid, the row buttons and the item labels) and the
// totals panel (fraDetailAmount with the cash boxes). The window keeps the record mode,
// the commands that walk, save and print, and the line entry that needs all three. The
// bill's lines live in a SaleLineModel; the grid only shows it and hands typed cells
// back to it.
#include "sales/salebatches.h"
#include "sales/salebill.h"
#include "sales/salebillrules.h"
#include "sales/saleentry.h"
#include "sales/salelines.h"
#include "sales/ui/salebillwindow.h"

class QCheckBox;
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
class frmSaleGST : public sales::ui::SaleBillWindow {
    Q_OBJECT
public:
    explicit frmSaleGST(QWidget* parent = nullptr);
    ~frmSaleGST() override;

    // Shows the version in use whose Code is the key; empties the window otherwise.
    void getDetail(const QString& strRegistrationCode) override;

    // The GST bill's own widgets beside those both bills name (SaleBillWindow).
    QCheckBox* chkIsSaleOutsideState = nullptr;
    QCheckBox* chkToMembers = nullptr;
    QCheckBox* chkHideGST = nullptr;
    QLabel* lblReference = nullptr;
    QLineEdit* txtMemberDiscount = nullptr;
    QLabel* lblItemName = nullptr;
    QLabel* lblItemBarCode = nullptr;
    QLabel* lblBalanceQty = nullptr;
    QLabel* lblPurchasePrice = nullptr;
    QPushButton* cmdPrintGSTBill = nullptr;

    sales::SaleLineModel& lines() { return m_lines; }
    sales::SaleBatchModel& batches() { return m_batches; }
    QString memberCode() const;

    // Steps the buttons and boxes run; public so that the opener and tests drive them.
    void setGrid();
    void fillBatchDetail();
    void calculateTotal();
    // Save: the checks, the client and receipt steps, then the one save; the saved
    // bill is shown again in View.
    void cmdSave_Click();
    void sendSaleSMS();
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildButtons();
    void connectPanels();

    void load() override;
    void onAdd() override;
    // Modify is refused for a bill of another working period.
    void onModify() override;
    void onSave() override { cmdSave_Click(); }
    // The bills in use of the working period, by their numbers.
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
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
};
