#pragma once
// The receipt of a sale bill (frmReciptsPaymentsFromSale): a modal dialog, shown only
// in Add or Edit, filled from the bill with its party and amount locked. Its two uses:
// - the bill's save (bank transfer): Save checks the account and hands the receipt's
//   values back; the bill's save writes them inside its own transaction, so a bill
//   that fails leaves no receipt (askBankTransferReceipt);
// - the bill's Receipt command: Save writes a further receipt of the bill at once
//   (takeReceiptForBill).
// Save ticks the hidden chkReceiptSaved; Cancel, Esc and the close box leave it clear.
// In View mode it walks the receipts of the working period by Code, goes to a number,
// modifies and prints as the receipts window does; a receipt changed through its own
// Modify is written by its Save at once and shown again in View, and is never taken
// for the bill's receipt.
#include "accounts/ui/voucherviewcommands.h"
#include "accounts/voucher.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class VoucherFields;

namespace accounts {

// What a sale bill hands to its receipt.
struct SaleHandOff {
    QString partyCode;  // may be empty
    QString partyName;
    QString address1, address2, address3;
    QString saleName;   // the bill's number
    QString netAmount;
};

}  // namespace accounts

class frmReciptsPaymentsFromSale : public QDialog, public WindowRights, public VoucherViewButtons {
    Q_OBJECT
public:
    enum class Use { BillSave, ReceiptCommand };
    explicit frmReciptsPaymentsFromSale(QWidget* parent = nullptr);

    QString m_strFormCaption = QStringLiteral("Receipts ");
    QString m_strTableName = QStringLiteral("Receipts");
    bool m_blnIsPayment = false;
    Use use = Use::BillSave;

    // As the receipt window's: a blank code becomes "0".
    void getDetail(QString& strRegistrationCode);
    void setForm(int intMode, bool blnEnableVisible);
    // Add: the fields cleared, the flag cleared; the focus stays where it was.
    void cmdAdd_Click();

    // The bill's values into the boxes, replacing what was loaded; the party is locked,
    // and the amount too when `lockAmount`. The bill-save use also gives the narration
    // "Bank Transfer".
    void fillFromSale(const accounts::SaleHandOff& bill, bool lockAmount);

    // After the dialog closed: whether Save went through, and the receipt's values (the
    // bill-save use writes them itself).
    bool receiptSaved() const;
    accounts::Voucher receipt() const;
    QString savedCode() const { return m_savedCode; }

    VoucherFields* fraDetail;
    QCheckBox* chkReceiptSaved;
    RecordMode* form;
    VoucherViewCommands* commands;  // walking, Go to, Modify's check, Print

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void showCode(const QString& code);
    void onModify();
    void onSave();
    void onCancel();
    void onClose();

    LoadOnce m_loadOnce{[this] { load(); }};
    bool m_addPressed = false;  // after the first Add the arrow keys no longer walk
    bool m_ownEdit = false;     // Edit entered through this window's Modify
    QString m_rememberedCode;
    QString m_savedCode;
};

namespace accounts {

// The bill-save use: finds the bill's one in-use receipt (two or more: "Error : Only one
// record should be found", then as if none), opens it in Edit or a new one in Add,
// filled from the bill with the narration "Bank Transfer", party and amount locked.
// The receipt's values when the user saved; nothing when the bill's save must stop.
std::optional<Voucher> askBankTransferReceipt(const SaleHandOff& bill, QWidget* parent);

// The Receipt command of a shown bill: a new receipt of the bill, the amount open to
// change, written by its own Save.
void takeReceiptForBill(const SaleHandOff& bill, QWidget* parent);

}  // namespace accounts
