#pragma once
// The purchase return windows: frmPurchaseReturnGST, goods sent back to a supplier under
// GST, and frmPurchaseReturn, the same without GST (one VAT rate per line, always against
// one whole purchase, its number kept in the header only). One return at a time:
// a header (number, date, supplier, the purchase returned against, totals) and a grid
// of lines, each drawing on one purchase line (batch) with its tax split. Lines come
// from a whole purchase typed by number, or, with g_blnPurchaseReturnWithoutPurchaseNo,
// item by item through the purchase-line picker fraPurchaseList.
//
// The lines live in a ReturnLineModel; the grid msgItem shows it. Mode, record and
// walking buttons, Go to, the walk, caption, Esc and the arrows are the walked window's.
#include "core/saveresult.h"
#include "core/ui/walkedwindow.h"
#include "purchases/purchasereturn.h"
#include "purchases/purchasereturnstore.h"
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
class OpenPurchaseLineModel;
class ReturnLineModel;
}

class PurchaseReturnWindow : public WalkedWindow {
    Q_OBJECT
public:
    ~PurchaseReturnWindow() override;

    // Shows the in-use return with that Code; a blank code empties the window with Cash
    // ticked, an unknown one with Cash unticked. Opens the window first when needed.
    void getDetail(const QString& code) override;
    void setGridLayout();
    void setPurchaseListGrid();
    void calculateTotal();

    // The record steps under their buttons' names, run as the buttons run them but
    // without asking the rights.
    void cmdAdd_Click() { onAdd(); }
    void cmdModify_Click() { onModify(); }
    void cmdSave_Click() { onSave(); }
    void cmdCancel_Click() { onCancel(); }

    // The three row buttons.
    void addItem();
    void removeItem();
    void insertBlankRow();

    // The header and every in-use line of the purchase with that number.
    void fillFromPurchase(const QString& number);
    // The picker: the item's open purchase lines; shown or hidden; a picker row taken
    // into the row the item was entered in.
    void fillPurchaseList(const QString& itemCode);
    void showPurchaseList(bool show);
    void takePickedLine(int pickerRow);

    purchases::ReturnLineModel* lines() const { return m_lines; }

    std::array<QLineEdit*, 16> txtFields{};  // null at 12 and 14
    std::array<QDateEdit*, 16> dtpDate{};    // 12 and 14 only
    QCheckBox* chkIsCash;
    QCheckBox* chkIsCashFromParty;
    FlexGrid* msgItem;
    QPushButton* cmdAddItem;
    QPushButton* cmdRemoveItem;
    QPushButton* cmdInsertBlankRow;
    QGroupBox* fraDetail;
    QGroupBox* fraDetailAmount;
    QGroupBox* fraPurchaseList;
    FlexGrid* msgPurchaseDetail;
    QPushButton* cmdOk;
    QPushButton* cmdClosePurchaseList;

protected:
    PurchaseReturnWindow(purchasereturns::ReturnKind kind, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isPlain() const { return m_kind == purchasereturns::ReturnKind::Plain; }
    // Whether lines are built item by item (the row buttons and the picker) rather than
    // only from a whole purchase.
    bool byItem() const;
    void buildHeader();
    void buildPicker();
    void load() override;
    Fetched<QString> walkTarget(Walk move) override;
    // The plain window compares the typed number as text, so "05" finds no return 5.
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
    GoToFailure goToFailure() const override { return GoToFailure::AsFound; }
    void onAdd() override;
    void onSave() override;
    // Cancel empties the picker too.
    void onCancel() override;
    void clearHeader(bool cash);
    void showReturn(const purchases::PurchaseReturn& ret);
    purchases::ReturnHeader shownHeader() const;
    void cashClicked();
    purchasesui::PartyBoxes partyBoxes() const;
    void headerLeft(int box);
    void cellEdited(int row, int col);
    bool mayEdit(int row, int col) const;
    void cellKey(int row, int col, int& key, bool& endEdit);
    void itemTyped(int line);
    void itemListed(int line, int key);
    void offerPurchaseLines(const QString& itemCode, bool isService);
    void deleteKey();
    void fixFirstRow();

    purchasereturns::ReturnKind m_kind;
    purchases::ReturnLineModel* m_lines;
    QString m_filledPurchaseNo;  // the purchase number the grid was last filled from
    int m_pickRow = -1;          // the grid row a picked purchase line goes into
    purchases::OpenPurchaseLineModel* m_picker = nullptr;  // what msgPurchaseDetail shows
    QLineEdit* txtCode;          // a pick's chosen key
    QLineEdit* txtName;          // and its shown value
};

class frmPurchaseReturnGST : public PurchaseReturnWindow {
    Q_OBJECT
public:
    explicit frmPurchaseReturnGST(QWidget* parent = nullptr)
        : PurchaseReturnWindow(purchasereturns::ReturnKind::GST, parent)
    {
    }
};

class frmPurchaseReturn : public PurchaseReturnWindow {
    Q_OBJECT
public:
    explicit frmPurchaseReturn(QWidget* parent = nullptr)
        : PurchaseReturnWindow(purchasereturns::ReturnKind::Plain, parent)
    {
    }
};
