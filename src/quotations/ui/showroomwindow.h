#pragma once
// frmQuotationDunmora: the showroom quotation. A priced offer to a client: the client's
// details, item lines by area with discounts and VAT (chosen from pick lists), the amounts
// with a concession, VAT and a round-off, the firm's terms ticked for the client and the
// executive who served. Quotations belong to the working period, are walked by number and
// modified as new versions under the same number; never deleted here.
#include "core/ui/walkedwindow.h"
#include "quotations/showroomlines.h"
#include "quotations/showroomstore.h"

#include <QWidget>
#include <array>

class DateBox;
class FlexGrid;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

class frmQuotationDunmora : public WalkedWindow {
    Q_OBJECT
public:
    explicit frmQuotationDunmora(QWidget* parent = nullptr);
    ~frmQuotationDunmora() override;

    // Shows the in-use version with this Code; a blank, unknown or retired code clears
    // the window. The mode is the caller's.
    void getDetail(const QString& code) override;

    // "&Print with Area" (false) and "P&rint" (true): the shown quotation in a new print
    // window; nothing while no quotation is shown.
    void printShown(bool withoutAreas);
    void cmdSaveAndPrint_Click();
    void navigate(Walk move) { walk(move); }  // First, Previous, Next or Last, as their buttons walk
    void cmdAddItem_Click();
    void cmdRemoveItem_Click();
    void Command1_Click();  // "Insert &Blank Row"

    // Both grids laid out afresh, each with its heading row only.
    void setItemGrid();
    // The amount boxes worked out again from the lines and each other.
    void calcTotals();
    double getGridTotal() const;

    // The item grid's edit hooks.
    void msgItem_BeforeEdit(int row, int col, bool& cancel);
    void msgItem_AfterEdit(int row, int col);
    void msgItem_KeyPressEdit(int row, int col, int& keyAscii);
    void msgItem_KeyDown(QKeyEvent* event, bool& handled);

    // Leaving a header box (its number) or the executive box.
    void txtFields_Validate(int index);
    void txtExecutive_KeyPress(int& keyAscii);
    void txtExecutive_Validate();
    // A double-click on a term: ticks or unticks it while a quotation is being entered.
    void toggleTermTick(int row);

    quotations::ShowroomLineModel& lines() { return m_lines; }

    QGroupBox* fraDetail;
    QGroupBox* fraDetailAmount;
    std::array<QLineEdit*, quotations::kShowroomFields> txtFields{};  // no box 12: the date
    DateBox* dtpDate;
    QLineEdit* txtExecutive;
    QCheckBox* chkSameClientNewQuotation;
    FlexGrid* msgItem;
    FlexGrid* msgTermsAndConditions;
    QLineEdit* txtCode;  // hidden: what a pick list chose
    QLineEdit* txtName;
    QPushButton* cmdAddItem;
    QPushButton* cmdRemoveItem;
    QPushButton* Command1;
    QPushButton* cmdSaveAndPrint;
    QPushButton* cmdPrint;
    QPushButton* cmdPrintSimple;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load() override;
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
    void onAdd() override;
    void onSave() override;
    // An edit left open in the grid is dropped, not committed, before the shown one returns.
    void onCancel() override;
    GoToFailure goToFailure() const override { return GoToFailure::AsFound; }
    QWidget* buildDetail();
    QWidget* buildAmounts();
    void buildGrids();
    QLayout* buildButtons();
    void lock(bool editing);
    void clearHeader();
    quotations::ShownShowroom quotationOnScreen() const;
    quotations::ShowroomAmountTexts amountBoxes() const;
    void showAmounts(const quotations::ShowroomAmountTexts& amounts);

    // Entry: the pick lists behind the list columns and the item fill.
    void pickCode(int row, quotations::ShowroomCol col, int keyAscii);
    void pickItemCode(int row, int keyAscii);
    void pickDescription(int row, int keyAscii);
    void pickModel(int row, int keyAscii);
    std::optional<quotations::ShowroomItem> itemOf(const QString& key);
    void moveTo(int row, int col);

    quotations::ShowroomLineModel m_lines;
};
