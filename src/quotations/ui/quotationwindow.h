#pragma once
// frmQuotation: the letter quotation. One quotation at a time: its number, reference,
// customer and address, subject and date; its item lines with free quantity, rate and
// amount texts; every term of the terms master with a tick; and the columns the exported
// letter shows. Letters are walked by their Code, found by number, added and modified;
// never deleted.
#include "core/ui/walkedwindow.h"
#include "quotations/letterlines.h"
#include "quotations/letterstore.h"
#include "quotations/ui/letterdocument.h"

#include <QWidget>
#include <array>
#include <functional>

class DateBox;
class FlexGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmQuotation : public WalkedWindow {
    Q_OBJECT
public:
    explicit frmQuotation(QWidget* parent = nullptr);

    void cmdExportToWord_Click();
    void cmdAddItem_Click();
    void cmdRemoveItem_Click();

    // Lays the three grids out empty; the column chooser ticks every column again.
    void setItemGrid();
    // Shows the letter with that Code; an unknown or blank code empties the window.
    void getDetail(const QString& code) override;
    void showQuotation(const QString& code) { getDetail(code); }  // the letter's own name for it
    // Takes an item line out; the lines below move up and keep their numbers.
    void removeItemRow(int row);

    // The item grid's key handler in Edit and Add (character codes, 13 for Enter); a key
    // it uses becomes 0.
    void msgItem_KeyPress(int& keyAscii);
    // Moves the cursor one cell on; from Amount to the next line's Brand, adding a line
    // after the last.
    void cursorStep();
    bool getWhetherSubItemExist(const QString& itemCode);
    void addSubItem(const QString& itemCode);
    bool blnSubItemNotFound(const QString& itemCode) const;
    void toggleTermTick(int row);
    void toggleColumnTick(int row);

    // The item lines the grid shows and the save stores.
    quotations::LetterLineModel& lines() { return m_lines; }

    // What opens the exported letter (the desktop's program; tests record the path
    // instead).
    std::function<bool(const QString&)> openExported;

    QGroupBox* fraDetail;
    std::array<QLineEdit*, 9> txtFields{};  // Code (hidden), Q. No., Ref. No., Party Name, 4 address lines, Sub
    DateBox* dtpDate;
    FlexGrid* msgItem;
    FlexGrid* msgTermsAndConditions;
    FlexGrid* msgSelColToPrint;
    QLineEdit* txtItemCode;  // hidden: what a pick list chose
    QLineEdit* txtItemName;
    QPushButton* cmdExportToWord;
    QPushButton* cmdAddItem;
    QPushButton* cmdRemoveItem;

private:
    void load() override;
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
    void onAdd() override;
    void onSave() override;
    GoToFailure goToFailure() const override { return GoToFailure::AsFound; }
    void buildDetail();
    void buildGrids();
    QLayout* buildButtons();
    void lock(bool editing);
    void emptyHeader();
    int appendItemRow();
    void fillLine(int row, const quotations::ItemForLine& item);
    void pickMaster(int& keyAscii, const QString& table, const QString& master, int nameCol, int codeCol);
    void pickItem(int& keyAscii);
    void chooseSubItems(const QString& mainItemCode);
    quotations::LetterQuotation readQuotation() const;
    quotations::LetterDocument letterOnScreen() const;

    quotations::LetterLineModel m_lines;
};
