#pragma once
// The frame of the loan document windows (rate changes, loan vouchers, member fees): one
// document of one table at a time, the modes and buttons of the voucher windows, the
// walk through the current period's in-use documents by number, Go to, and Save as a
// new version. A window adds its fields to fraDetail and supplies the steps below.
#include "core/saveresult.h"
#include "core/ui/recordmode.h"
#include "loans/loandocument.h"

#include <QWidget>
#include <array>

class DateBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
enum class Walk;

class LoanDocFrame : public QWidget, public WindowRights {
    Q_OBJECT
public:
    // The opener sets these before the window shows.
    QString m_strFormCaption;
    QString m_strTableName;

    // Shows the version with that Code, whatever its period or use; a blank code changes
    // nothing; a code of no row empties the fields and sets the dates to today.
    virtual void getDetail(const QString& strRegistrationCode);
    void setForm(int intMode, bool blnEnableVisible);
    // Runs the window's load (View, the period's last document) once, shown or not: a
    // window driven without being shown is loaded before its buttons are pressed.
    void ensureLoaded();

    QGroupBox* fraDetail;
    // Boxes numbered as the stored fields; 0 (Code) and 2 (the loan or member code) are
    // hidden, 1 (the number) is never typed. Date pickers are in dtpDate.
    std::array<QLineEdit*, 9> txtFields{};
    std::array<DateBox*, 9> dtpDate{};
    QLineEdit* txtPartyName;
    QPlainTextEdit* txtAddress;
    QPushButton* cmdGoTo;
    QToolButton* cmdFirst;
    QToolButton* cmdPrevious;
    QToolButton* cmdNext;
    QToolButton* cmdLast;
    RecordMode* form;

protected:
    explicit LoanDocFrame(const QString& objectName, QWidget* parent);

    // The steps a window supplies.
    virtual loans::LoanDocTable table() const = 0;
    // Shows a stored version, or (none) empties the fields and sets the dates to today.
    virtual void showDocument(const QString& code) = 0;
    // Add's fields; the frame has emptied the Code, number and loan boxes already.
    virtual void clearForAdd() = 0;
    virtual void focusFirstField() = 0;
    // Saves the fields (a blank Code for Add) as one version.
    virtual SaveResult saveDocument(const QString& code) = 0;
    // False when Modify is refused (the window has said why).
    virtual bool mayModify() { return true; }
    // Delete; the loan documents other than the receipts delete nothing.
    virtual void removeDocument() {}
    // False, after "Loan Cleared. Cannot be modified.", when the loan in txtFields(2) is
    // cleared.
    bool loanOpenForModify();
    virtual void focusReasons(const Reasons& reasons);
    // Lays the fields out: row 0 holds the number and the date, row 1 the loan (or
    // member) box, row 2 the address; a window adds its rows below.
    QGridLayout* fieldGrid() const { return m_grid; }
    // The column under fraDetail (fraDetail, then the arrows) and the button column.
    QVBoxLayout* bodyLayout() const { return m_body; }
    QVBoxLayout* buttonColumn() const { return m_buttons; }
    // A hidden or entry box of fraDetail, named txtFields<index>.
    QLineEdit* addBox(int index);
    DateBox* addDate(int index);
    // Entry order of the fields, then the window's layout is complete.
    void finishFields(std::initializer_list<QWidget*> order);
    // A further button at the top of the button column, above Add.
    void addButtonOnTop(QPushButton* button);

    // The boxes of a voucher under the loan: the amount (row 3, its right half left to
    // the window), the cash or bank account (row 4), the cheque (row 5) and the remark
    // (row 6), with "Loan No. :" before the loan box. Answers the account box
    // (txtCashBank).
    QLineEdit* addVoucherFields();
    // The window's cash or bank account box (its code is txtFields(6)); reasons about
    // the account focus it.
    void setAccountBox(QLineEdit* box) { m_accountBox = box; }
    // Empties every box (the account box too) and sets the date pickers to today.
    void emptyFields();
    // The pick list of the cash and bank accounts (MParty of type 1 or 2) into
    // txtFields(6) and the account box.
    void pickCashBankAccount(int& keyAscii, bool offerNewAndModify = false);

    // The voucher fields (amount, dates, remark, cash or bank account, cheque) of the
    // loan vouchers and the receipts: read from the boxes for a save under `code`,
    // shown from a stored version (the loan's address with its FH line), and set for Add.
    loans::LoanVoucher readVoucher(const QString& code) const;
    void showVoucher(const loans::LoanVoucher& v);
    void clearVoucherForAdd();

    QString shownCode() const;
    // The loan box and address block from the loan in txtFields(2); both emptied when
    // it is blank.
    void showLoanHolder(bool withFHName);
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void walk(Walk move);
    void onAdd();
    void onModify();
    void onSave();
    void onCancel();
    void onGoTo();

    QGridLayout* m_grid;
    QLineEdit* m_accountBox = nullptr;
    QVBoxLayout* m_body;
    QVBoxLayout* m_buttons;
    bool m_loaded = false;
    bool m_addPressed = false;  // after the first Add the arrow keys no longer walk
    QString m_rememberedCode;
};

// The table a loan window was opened on; an unknown name falls back to `fallback`.
loans::LoanDocTable loanTableOf(const QString& name, loans::LoanDocTable fallback);
