#pragma once
// The frame of the loan document windows (rate changes, loan vouchers, member fees): one
// document of one table at a time, the modes and buttons of the voucher windows, the
// walk through the current period's in-use documents by number, Go to, and Save as a
// new version. A window adds its fields to fraDetail and supplies the steps below.
#include "core/ui/documentframe.h"
#include "loans/loandocument.h"

#include <array>

class DateBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;

class LoanDocFrame : public DocumentFrame {
    Q_OBJECT
public:
    // Shows the version with that Code, whatever its period or use; a blank code changes
    // nothing; a code of no row empties the fields and sets the dates to today.
    void getDetail(const QString& strRegistrationCode) override;

    // Boxes numbered as the stored fields; 0 (Code) and 2 (the loan or member code) are
    // hidden, 1 (the number) is never typed. Date pickers are in dtpDate.
    std::array<QLineEdit*, 9> txtFields{};
    std::array<DateBox*, 9> dtpDate{};
    QLineEdit* txtPartyName;
    QPlainTextEdit* txtAddress;

signals:
    // A document was saved (its new version is shown).
    void documentSaved();

protected:
    // Who may modify a shown document: the vouchers and receipts of a cleared loan stay
    // as they were saved, for the loan's closing figures to hold.
    enum class Modify { Always, WhileLoanOpen };
    LoanDocFrame(const QString& objectName, QWidget* parent, Modify modify = Modify::Always);

    // The steps a window supplies.
    virtual loans::LoanDocTable table() const = 0;
    // Shows a stored version, or (none) empties the fields and sets the dates to today.
    virtual void showDocument(const QString& code) = 0;
    // A window's clearForAdd finds the Code, number and loan boxes emptied already.
    // With Modify::WhileLoanOpen, false after "Loan Cleared. Cannot be modified." when
    // the loan in txtFields(2) is cleared.
    bool mayModify() override;
    // The loan documents are typed from their date onwards.
    void focusFirstField() override;
    void focusReasons(const Reasons& reasons) override;
    // Lays the fields out: row 0 holds the number and the date, row 1 the loan (or
    // member) box, row 2 the address; a window adds its rows below.
    QGridLayout* fieldGrid() const { return m_grid; }
    // A hidden or entry box of fraDetail, named txtFields<index>.
    QLineEdit* addBox(int index);
    DateBox* addDate(int index);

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

    QString shownCode() const override;
    // The loan box and address block from the loan in txtFields(2); both emptied when
    // it is blank.
    void showLoanHolder(bool withFHName);

private:
    bool loanOpenForModify();
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    void emptyOnLoad() override { showDocument(QString()); }
    void clearHeaderForAdd() override;
    void showSaved(const QString& code, const QString& number) override;

    QGridLayout* m_grid;
    QLineEdit* m_accountBox = nullptr;
    Modify m_modify;
};

// The table a loan window was opened on; an unknown name falls back to `fallback`.
loans::LoanDocTable loanTableOf(const QString& name, loans::LoanDocTable fallback);
