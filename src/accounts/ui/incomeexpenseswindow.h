#pragma once
// Income and expense vouchers (frmIncomeExpenses): one child window over IncomeMain
// and IncomeSub, or ExpenseMain and ExpenseSub, chosen once by m_blnIsIncome when it
// loads. One voucher of the working period at a time, with its head-wise lines in the
// grid; Add and Modify write a new version on Save; the walking buttons, the arrow keys
// (from any control) and Go to move through the period's vouchers by number.
#include "accounts/incomeexpense.h"
#include "core/saveresult.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QWidget>

class FlexGrid;
class IncomeExpenseFields;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
enum class Walk;
namespace accounts {
class IncomeExpenseLineModel;
}

class frmIncomeExpenses : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmIncomeExpenses(QWidget* parent = nullptr);

    // The kind: set by the opener before the window loads; read once, at load.
    bool m_blnIsIncome = false;

    // Shows the in-use version with that Code and its lines; a blank code only empties
    // the grid; a code of no in-use version empties the header but for the account and
    // cheque boxes. A window whose first use is this call loads first.
    void getDetail(const QString& strRegistrationCode);
    void setForm(int intMode, bool blnEnableVisible);
    // Writes the sum of the lines into the total box.
    void calculateTotal();

    IncomeExpenseFields* fraDetail;
    QGroupBox* fraDetailAmount;
    FlexGrid* msgItem;
    QLineEdit* txtCode;  // the head pick list's choice, before it goes into the grid
    QLineEdit* txtName;
    QPushButton* cmdGoTo;
    QToolButton* cmdFirst;
    QToolButton* cmdPrevious;
    QToolButton* cmdNext;
    QToolButton* cmdLast;
    RecordMode* form;

    accounts::IncomeExpenseLineModel* lines() const { return m_lines; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void walk(Walk move);
    void onAdd();
    void onModify();
    void onSave();
    void onCancel();
    void onGoTo();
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
    LoadOnce m_loadOnce{[this] { load(); }};
    bool m_addPressed = false;  // after the first Add the arrow keys no longer walk
    QString m_rememberedCode;
};
