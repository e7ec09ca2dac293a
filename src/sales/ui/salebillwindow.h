#pragma once
// What both sale bill windows (frmSaleGST, frmSale) hold beside the document window base:
// the widgets of their header, item and totals panels under the names the opener and the
// tests reach them by, the numbered boxes across the header and the totals, and the
// guard of the text prints. Each window makes its own panels and names them here.
#include "core/reprintguard.h"
#include "core/ui/walkedwindow.h"
#include "sales/salebill.h"
#include "sales/ui/saleheaderframe.h"

#include <array>
#include <functional>

class FlexGrid;
class QPushButton;
class QVBoxLayout;

namespace sales::ui {

class SaleItemPanel;
class SaleTotalsPanel;

// The record buttons go by their own names too (w->cmdSave), as the windows' callers reach them.
class SaleBillWindow : public WalkedWindow, public RecordButtons {
public:
    using WalkedWindow::form;

    // The numbered boxes of the header and the totals panels (there is no box 12: the
    // date is dtpDate).
    QLineEdit* txtFields(SaleField f) const { return m_txtFields[size_t(f)]; }
    QLineEdit* txtFields(int index) const { return m_txtFields[size_t(index)]; }
    // The load, run once: the opener runs it before it shows a bill.
    void Form_Load() { ensureLoaded(); }

    // Guards the text prints of the firms that take the guard: one print per 15 seconds.
    ReprintGuard m_printGuard{this};

    QDateTimeEdit* dtpDate = nullptr;
    QCheckBox* chkIsCash = nullptr;
    QCheckBox* chkIsCashToParty = nullptr;
    QCheckBox* chkIsBankTransaction = nullptr;
    QLabel* lblMemberID = nullptr;  // on the GST bill its "Tag" property holds the member code
    QLineEdit* txtCashReceived = nullptr;
    QLineEdit* txtAmountToReturn = nullptr;
    QLineEdit* txtCode = nullptr;  // hand-over boxes of the grid's pick lists
    QLineEdit* txtName = nullptr;
    QGroupBox* fraDetail = nullptr;
    QGroupBox* fraDetailAmount = nullptr;
    FlexGrid* msgItem = nullptr;
    FlexGrid* msgPurchaseDetail = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdReceipt = nullptr;
    QPushButton* cmdAddItem = nullptr;
    QPushButton* cmdRemoveItem = nullptr;
    QPushButton* Command1 = nullptr;  // "Insert &Blank Row"

protected:
    // The arrows walk from each window's own key filter, which sees every key first; the
    // bills keep their minimize and maximize boxes.
    SaleBillWindow(const QString& objectName, QWidget* parent);

    // The record buttons captioned "Sales " and the mode, Go to and the captioned walking
    // buttons, under the window's names; `lock` is what else a mode enables.
    void makeBillButtons(std::function<void(FormMode mode, bool editing)> lock);
    // A failed Go to look-up is shown as the database gave it, the bill staying shown.
    GoToFailure goToFailure() const override { return GoToFailure::AsFoundKeepingShown; }

    // The item panel's grids and row buttons under the window's names.
    void nameItemWidgets(const SaleItemPanel* items);
    // The header's frame, date and ticks, and its member label.
    void nameHeaderWidgets(SaleHeaderFrame* header, QLabel* memberId);
    // The totals' frame and cash boxes, and the numbered boxes of both panels.
    void nameTotalsWidgets(const SaleHeaderFrame* header, const SaleTotalsPanel* totals);
    // txtCode and txtName, hidden.
    void makeHandOverBoxes();
    // The header beside the commands, over the items and the totals.
    QVBoxLayout* layOut(QWidget* header, QWidget* commands, QWidget* items, QWidget* totals);

private:
    std::array<QLineEdit*, 16> m_txtFields{};
};

}  // namespace sales::ui
