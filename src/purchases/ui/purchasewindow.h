#pragma once
// The purchase bill window, in its two kinds: frmPurchaseGST (the tax split into CGST,
// SGST, IGST and cess) and frmPurchase (one VAT rate per line). One design; the plain
// window's differences are data (its columns, no other-state box).
//
// The lines live in a PurchaseLineModel; the grid msgItem shows it and hands each
// committed edit back to it. Mode, record and walking buttons, Go to, the walk, caption,
// Escape and the arrows are the walked window's.
#include "core/saveresult.h"
#include "core/ui/walkedwindow.h"
#include "purchases/purchase.h"
#include "purchases/purchaseentry.h"
#include "purchases/ui/documentparts.h"

#include <QWidget>
#include <array>

class FlexGrid;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace purchases {
class PurchaseLineModel;
}

class PurchaseWindow : public WalkedWindow {
    Q_OBJECT
public:
    ~PurchaseWindow() override;
    // Shows the stored version whose Code is given; a blank or unknown code empties the
    // window. Loads the window first when it has not been shown yet.
    void getDetail(const QString& code) override;
    void setGridLayout();
    void calculateTotal();

    // "Export To &Excel": the bill on screen as a new workbook, opened for the user.
    void exportToExcelFile();

    // The three row buttons.
    void addItem();
    void removeItem();
    void insertBlank();

    purchases::PurchaseKind kind() const { return m_kind; }
    purchases::PurchaseLineModel* lines() const { return m_lines; }

    std::array<QLineEdit*, 16> txtFields{};  // null at 12 and 14
    std::array<QDateEdit*, 16> dtpDate{};    // 12 and 14 only
    QCheckBox* chkIsCash;
    QCheckBox* chkIsCashFromParty;
    QCheckBox* chkIsFromOtherState = nullptr;  // GST window only
    FlexGrid* msgItem;
    QPushButton* cmdAddItem;
    QPushButton* cmdRemoveItem;
    QPushButton* Command1;  // "Insert &Blank Row"
    QPushButton* cmdExportToExcel = nullptr;  // GST window only
    QGroupBox* fraDetail;
    QGroupBox* fraDetailAmount;

    // The window's own size, or more where its layout needs it: opened in the work area
    // (which holds it to its own size), the line grid gets the height left over.
    QSize sizeHint() const override;

protected:
    PurchaseWindow(purchases::PurchaseKind kind, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void load() override;
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
    GoToFailure goToFailure() const override { return GoToFailure::AsFound; }
    void onAdd() override;
    // Refused, with the reason, for a bill of another period or, in the plain window, one
    // saved with GST.
    void onModify() override;
    // Save: the bill on screen checked and stored as a new version, then shown again.
    void onSave() override;
    void clearHeader();
    void showBill(const purchases::PurchaseBill& bill);
    purchases::PurchaseHeader shownHeader() const;
    void cashClicked();
    purchasesui::PartyBoxes partyBoxes() const;
    void cellEdited(int row, int col, const QString& text);
    bool mayEdit(int row, int col) const;
    void cellKey(int row, int col, int& key, bool& endEdit);
    void deleteKey();
    void fixRows();
    purchases::EntryContext entryContext() const;

    purchases::PurchaseKind m_kind;
    purchases::PurchaseLineModel* m_lines;
    QLineEdit* txtCode;  // a pick's chosen key
    QLineEdit* txtName;  // and its shown value
};

class frmPurchaseGST : public PurchaseWindow {
    Q_OBJECT
public:
    explicit frmPurchaseGST(QWidget* parent = nullptr);
};

class frmPurchase : public PurchaseWindow {
    Q_OBJECT
public:
    explicit frmPurchase(QWidget* parent = nullptr);
};
