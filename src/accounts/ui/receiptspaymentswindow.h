#pragma once
// Receipts and payments (frmReciptsPayments): one child window over Receipts or
// Payments, showing one document of the working period at a time. Add and Modify write
// a new version on Save; the walking buttons, the arrow keys and Go to move through
// the in-use documents of the period by number; Print (receipts) shows the receipt
// print.
#include "accounts/voucher.h"
#include "core/ui/recordmode.h"

#include <QWidget>

class QPushButton;
class QToolButton;
class VoucherFields;
enum class Walk;

class frmReciptsPayments : public QWidget, public WindowRights {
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
    QPushButton* cmdGoTo;
    QPushButton* cmdPrint;
    QToolButton* cmdFirst;
    QToolButton* cmdPrevious;
    QToolButton* cmdNext;
    QToolButton* cmdLast;
    RecordMode* form;

protected:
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
    void onPrint();
    accounts::VoucherTable table() const;

    bool m_loaded = false;
    bool m_addPressed = false;  // after the first Add the arrow keys no longer walk
    QString m_rememberedCode;
};
