#pragma once
// Receipts and payments (frmReciptsPayments): one child window over Receipts or
// Payments, showing one document of the working period at a time. Add and Modify write
// a new version on Save; the walking buttons, the arrow keys and Go to move through
// the in-use documents of the period by number; Print (receipts) shows the receipt
// print.
#include "accounts/ui/voucherviewcommands.h"
#include "accounts/voucher.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QWidget>

class VoucherFields;

class frmReciptsPayments : public QWidget, public WindowRights, public VoucherViewButtons {
    Q_OBJECT
public:
    explicit frmReciptsPayments(QWidget* parent = nullptr);

    // Set by the opener before the window is shown or getDetail is called.
    QString m_strFormCaption;
    QString m_strTableName;
    bool m_blnIsPayment = false;

    // Shows the version with that Code (any period, in use or not); a blank code reads
    // as "0", and a code of no row empties the window. A window whose first use is this
    // call loads first, so the requested document is what it shows.
    void getDetail(const QString& strRegistrationCode);

    void setForm(int intMode, bool blnEnableVisible);

    VoucherFields* fraDetail;
    RecordMode* form;
    VoucherViewCommands* commands;  // walking, Go to, Modify's check, Print

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void onAdd();
    void onModify();
    void onSave();
    void onCancel();
    accounts::VoucherTable table() const;

    LoadOnce m_loadOnce{[this] { load(); }};
    bool m_addPressed = false;  // after the first Add the arrow keys no longer walk
    QString m_rememberedCode;
};
