#pragma once
// Income and expense vouchers (frmIncomeExpenses): one child window over IncomeMain
// and IncomeSub, or ExpenseMain and ExpenseSub, chosen once by m_blnIsIncome when it
// loads. One voucher of the working period at a time, with its head-wise lines in the
// grid; Add and Modify write a new version on Save; the walking buttons, the arrow keys
// (from any control) and Go to move through the period's vouchers by number.
#include "accounts/incomeexpense.h"
#include "core/saveresult.h"
#include "core/ui/walkedwindow.h"

class FlexGrid;
class IncomeExpenseFields;
class QGroupBox;
class QLineEdit;
namespace accounts {
class IncomeExpenseLineModel;
}

class frmIncomeExpenses : public WalkedWindow {
    Q_OBJECT
public:
    explicit frmIncomeExpenses(QWidget* parent = nullptr);

    // The kind: set by the opener before the window loads; read once, at load.
    bool m_blnIsIncome = false;

    // Shows the in-use version with that Code and its lines; a blank code only empties
    // the grid; a code of no in-use version empties the header but for the account and
    // cheque boxes. A window whose first use is this call loads first.
    void getDetail(const QString& strRegistrationCode) override;
    // Writes the sum of the lines into the total box.
    void calculateTotal();

    IncomeExpenseFields* fraDetail;
    QGroupBox* fraDetailAmount;
    FlexGrid* msgItem;
    QLineEdit* txtCode;  // the head pick list's choice, before it goes into the grid
    QLineEdit* txtName;

    accounts::IncomeExpenseLineModel* lines() const { return m_lines; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load() override;
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
    void onAdd() override;
    void onModify() override;
    void onSave() override;
    // Go to a number of no voucher, and Cancel where none was shown before Add, empty the
    // whole window, so Modify finds nothing to store rather than the last header without
    // its lines.
    void showChosen(const QString& code) override;
    // An empty window: no header, no lines.
    void showNoVoucher();
    void addItem();
    void removeItem();
    void insertBlank();
    void pickHead(int row, int& key);
    void gridKey(QKeyEvent* event, bool& handled);
    void focusReasons(const Reasons& reasons);
    accounts::IncomeExpenseKind kind() const;

    accounts::IncomeExpenseLineModel* m_lines;
};
