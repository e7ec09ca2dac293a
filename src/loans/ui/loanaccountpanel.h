#pragma once
// fraDetail of the loan account window: the account's boxes, its four movement grids,
// and the co-borrower panel that opens over them. It fills its boxes from an account
// and reads them back into one; the window decides when.
#include "core/ui/recordmode.h"
#include "loans/loanaccount.h"

#include <QGroupBox>
#include <array>

class CoBorrowerPanel;
class DateBox;
class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class LoanAccountPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit LoanAccountPanel(QWidget* parent = nullptr);

    // The five grids with their headings only.
    void setGrids();
    void fillAccount(const loans::LoanAccount& a);
    // No account: the boxes emptied (the caste kept) and the dates today.
    void emptyAccount();
    // A new account: the boxes emptied, the address defaults of the company, "KHS.NO. ",
    // today's dates and "Male".
    void startAccount(const QString& sessionCode, const QString& companyCode);
    loans::LoanAccount readAccount() const;
    // The movements and co-borrowers of the account in the code box.
    void showMovements();
    // Its movement grids alone, read again; the co-borrowers being typed stay.
    void showMovementGrids();
    // The boxes take input only while editing; the mode decides what opening the
    // co-borrowers brings in.
    void lock(FormMode mode, bool editing);
    void showPanel(bool shown);
    void cmdMulti_Click();

    std::array<QLineEdit*, 37> txtFields{};  // by the box's index; null where none
    std::array<DateBox*, 38> dtpDate{};    // 32, 33, 34 and 37
    QCheckBox* chkSanctioned;                // dtpDate(37) holds a date
    QCheckBox* chkMinority;
    QComboBox* cboSex;
    QLineEdit* txtCaste;
    QLineEdit* txtCategory;
    QLineEdit* txtMethodOfRepayment;
    QLabel* lblAccountClosed;
    FlexGrid* msgInterestRate;
    FlexGrid* msgShareCapital;
    FlexGrid* msgLoanGiven;
    FlexGrid* msgInsurance;
    QPushButton* cmdMulti;
    CoBorrowerPanel* fraMulti;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTerms();
    QWidget* buildGrids();
    // The movement grids emptied under their headings.
    void layMovementGrids();
    loans::CoBorrower holder() const;
    void pickCode(QLineEdit* nameBox, int keyAscii);
    void setDueDate();
    void setInstalment();

    QStackedWidget* m_pages;
    FormMode m_mode = FormMode::View;
    bool m_editing = false;
};
