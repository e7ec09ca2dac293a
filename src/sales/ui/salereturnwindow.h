#pragma once
// The two sale return windows: frmSaleReturnGST (GST firms, the tax split per line) and
// frmSaleReturn (one VAT rate per line, with the row buttons). The header panel (fraDetail) with the
// sold-bill box, the line grid msgItem over a SaleReturnLineModel (the model is the
// truth; the grid shows it) and the totals panel (fraDetailAmount). The record and
// walking buttons, Go to, the walk, the load and Modify and Cancel are the kit's
// (core/ui/walkedwindow.h); the save is sales/salereturnstore's.
#include "core/ui/walkedwindow.h"
#include "sales/salereturn.h"
#include "sales/salereturnlines.h"
#include "sales/salestore.h"

#include <array>

class FlexGrid;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

enum class SaleReturnKind { GST, Plain };

// The rights (m_blnView ...) are those of "mnuTransactionSaleReturn", set by the opener.
// The record buttons go by their own names too (w->cmdSave), as the window's callers reach them.
class SaleReturnWindow : public WalkedWindow, public RecordButtons {
    Q_OBJECT
public:
    SaleReturnWindow(SaleReturnKind kind, QWidget* parent);
    ~SaleReturnWindow() override;
    SaleReturnKind kind() const { return m_kind; }
    using WalkedWindow::form;

    // Shows the version in use whose Code is the key; clears the window otherwise.
    void getDetail(const QString& strRegistrationCode) override;

    QLineEdit* txtFields(sales::SaleReturnField f) const { return m_txtFields[size_t(f)]; }
    QLineEdit* txtFields(int index) const { return m_txtFields[size_t(index)]; }
    QDateTimeEdit* dtpDate = nullptr;
    QCheckBox* chkIsCash = nullptr;
    QCheckBox* chkIsCashToParty = nullptr;
    QLabel* lblMemberID = nullptr;  // the sold-bill box's label; its "Tag" holds the member code
    QLineEdit* txtCode = nullptr;   // what a pick list hands over
    QLineEdit* txtName = nullptr;
    QGroupBox* fraDetail = nullptr;
    QGroupBox* fraDetailAmount = nullptr;
    FlexGrid* msgItem = nullptr;

    // The plain window's row buttons in fraDetail; null in the GST window.
    QPushButton* cmdAddItem = nullptr;
    QPushButton* cmdRemoveItem = nullptr;
    QPushButton* Command1 = nullptr;  // "Insert &Blank Row"

    sales::SaleReturnLineModel& lines() { return m_lines; }
    FormMode mode() const { return form->mode(); }
    QString memberCode() const;

    void setGridLayout();
    void calculateTotal();
    void txtFields_Validate(int index);
    void cmdAddItem_Click();
    void cmdRemoveItem_Click();
    void Command1_Click();

    // The line grid's hooks.
    void msgItem_BeforeEdit(int row, int col, bool& cancel);
    void msgItem_KeyPressEdit(int row, int col, int& keyAscii);
    void msgItem_KeyDown(QKeyEvent* event, bool& handled);
    void msgItem_AfterEdit(int row, int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load() override;
    QString shownCode() const override;
    Fetched<QString> walkTarget(Walk move) override;
    // Go to finds the number as typed ("05" is not return 5); a failed look-up leaves the
    // return shown.
    Fetched<QString> codeOfNumber(const QString& typed) override;
    GoToFailure goToFailure() const override { return GoToFailure::AsFoundKeepingShown; }
    void onAdd() override;
    void onSave() override;

    QWidget* buildHeader();
    QWidget* buildButtons();
    QWidget* buildTotals();
    void bindGrid();
    void lockForMode(bool editing);
    bool saveVisible() const;

    void showReturn(const sales::SaleReturn& r, bool withNumbers);
    void showTotals(const sales::SaleReturn& r);
    sales::SaleReturn returnFromWindow() const;
    void setMemberCode(const QString& code);
    void cashRule();
    bool headerKeyPress(int index, QKeyEvent* event);
    void loadSoldBill();
    sales::SaleReturnEntryContext entryContext() const;
    void openCodeList(int row, sales::SaleReturnCol col, int keyAscii);
    void openItemList(int row, sales::SaleReturnCol col, int keyAscii);

    QWidget* buildRowButtons();
    int columnCount() const;

    SaleReturnKind m_kind;
    std::array<QLineEdit*, 14> m_txtFields{};
    sales::SaleReturnLineModel m_lines;
    QString m_shownBill;  // the sold-bill number the lines were loaded for
};

class frmSaleReturnGST : public SaleReturnWindow {
    Q_OBJECT
public:
    explicit frmSaleReturnGST(QWidget* parent = nullptr) : SaleReturnWindow(SaleReturnKind::GST, parent) {}
};

class frmSaleReturn : public SaleReturnWindow {
    Q_OBJECT
public:
    explicit frmSaleReturn(QWidget* parent = nullptr) : SaleReturnWindow(SaleReturnKind::Plain, parent) {}
};
