#pragma once
// frmWineEntry: the wine register (Transaction > Wine Entry). The header is one outlet on
// one date, numbered at its first save and rewritten in place; below it the category
// list, and for the chosen category its sheet of items in three pack sizes with the
// expense heads. The category's Modify makes the sheet editable; its Save recomputes
// the sheet and replaces the category's rows. Openings come from the outlet's entry
// before this one. Delete does nothing.
#include "core/ui/walkedwindow.h"
#include "trades/winestore.h"

#include <array>

class DateBox;
class FlexGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmWineEntry : public WalkedWindow {
    Q_OBJECT
public:
    explicit frmWineEntry(QWidget* parent = nullptr);

    // Shows the entry with that Code and the sheet of the first category; an empty
    // window for a blank or unknown code.
    void getDetail(const QString& strRegistrationCode) override;
    // Enters or leaves the editing of the shown category's sheet.
    void setCategoryEdit(bool editing);
    bool categoryEditing() const { return m_categoryEditing; }

    const trades::ShownWineSheet& sheet() const { return m_sheet; }

    QGroupBox* fraDetail;
    // 0 Code (hidden), 1 number, 2 party code (hidden), 8 party name, 9 to 11 address.
    std::array<QLineEdit*, 12> txtFields{};
    DateBox* dtpDate;
    FlexGrid* msgCategory;
    FlexGrid* msgItem;
    QGroupBox* fraDetailAmount;
    FlexGrid* msgExpenses;
    QPushButton* cmdModifyCategory;
    QPushButton* cmdSaveCategory;
    QPushButton* cmdCancelCategory;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load() override;
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
    void onAdd() override;
    void onSave() override;
    void setCategoryGrid();
    void setExpensesGrid();
    void setItemGrid();
    void loadCategory(int row);
    void computeWineGrid();
    void showHeads();
    void showSheet();
    trades::WineEntry shownEntry() const;
    void emptyHeader();
    void saveCategory();
    void cancelCategory();
    void focusSheetReason(const Reason& reason);
    void pickParty(int& keyAscii);
    void refreshButtons();

    QVector<trades::WineExpense> m_heads;
    trades::ShownWineSheet m_sheet;
    bool m_categoryEditing = false;
    int m_categoryRow = 0;  // the category row whose sheet is shown
};
