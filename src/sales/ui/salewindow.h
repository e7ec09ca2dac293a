#pragma once
// frmSale: the plain (VAT) sale bill window, composed of the header panel (fraDetail),
// the item panel (msgItem with the batch grid and the row buttons) and the totals panel
// (fraDetailAmount with the cash boxes). Every rule of the bill lives in the
// PlainSaleBill it shows; the window reads the panels into the bill's header before a
// step and has them show the header and totals again after it.
#include "sales/plainsalebill.h"
#include "sales/ui/salebillwindow.h"

class QKeyEvent;

namespace sales::ui {
class PlainHeaderPanel;
class SaleItemPanel;
class SaleTotalsPanel;
}  // namespace sales::ui

// The rights are those of "mnuTransactionSale", set by the opener; a window another
// window opens to show a bill gets none, so it offers no Add, Modify or Delete.
class frmSale : public sales::ui::SaleBillWindow {
    Q_OBJECT
public:
    explicit frmSale(QWidget* parent = nullptr);
    explicit frmSale(sales::PlainSaleSettings settings, QWidget* parent = nullptr);
    ~frmSale() override;

    sales::PlainSaleBill& bill() { return m_bill; }

    // The steps the buttons run, under their buttons' names for the opener and tests.
    void getDetail(const QString& code) override;
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdCancel_Click() { onCancel(); }
    void cmdSave_Click();
    void cmdFirst_Click() { walk(Walk::First); }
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildButtons();
    void load() override;
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
    void onAdd() override { cmdAdd_Click(); }
    void onModify() override { cmdModify_Click(); }
    void onSave() override { cmdSave_Click(); }
    void connectPanels();
    bool partyKeyPress(sales::SaleField field, QKeyEvent* event);
    void openCodeList(int row, sales::SaleCol col, int keyAscii);
    void openItemList(int row, int keyAscii);
    void openModelList(int row, int keyAscii);
    void pullHeader();
    // The bill's header and totals into the boxes; `replaced`: the bill was started,
    // loaded or cleared, so the typed concession percent gives way too.
    void showHeader(bool replaced = false);
    void cashRule();

    sales::PlainSaleBill m_bill;
    sales::ui::SaleItemPanel* m_items = nullptr;
    sales::ui::PlainHeaderPanel* m_header = nullptr;
    sales::ui::SaleTotalsPanel* m_totals = nullptr;
    bool m_showing = false;  // boxes being filled from the bill: no rules run
};
