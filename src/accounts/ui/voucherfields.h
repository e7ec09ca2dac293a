#pragma once
// The entry fields of the receipt and payment windows (fraDetail): the boxes numbered as
// the stored columns, the party and account pick lists and the amount due. The window
// around it owns the mode, the buttons and the walking; this panel only shows a
// document and reads it back.
#include "accounts/voucher.h"
#include "core/saveresult.h"
#include "core/ui/documentwalk.h"
#include "core/ui/recordmode.h"

#include <QGroupBox>
#include <array>
#include <functional>
#include <optional>

class DateBox;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class QToolButton;
class QVBoxLayout;
enum class Walk;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class VoucherFields : public QGroupBox {
    Q_OBJECT
public:
    enum class Use {
        ReceiptsPayments,  // the receipt and payment window: students, typed party, amount due
        FromSale,          // the receipt of a sale bill: parties only, no amount due
    };
    VoucherFields(Use use, QWidget* parent);

    // Elements 4 and 8 are the date pickers dtpDate; their txtFields entries are null.
    std::array<QLineEdit*, 16> txtFields{};
    std::array<DateBox*, 9> dtpDate{};
    QLineEdit* txtPartyName;
    QPlainTextEdit* txtAddress;
    QLineEdit* txtAccount;
    QLabel* lblPartyName;
    QLabel* lblAmountDue;

    bool isPayment = false;  // the window's m_blnIsPayment

    // Add's fields: everything empty, the amount "0.00", both dates today.
    void clearForAdd();
    // A stored version into the boxes (getDetail); none empties every box, the amount
    // too, and sets both dates to today. Returns false with `error` on a failed look-up.
    void showVoucher(const std::optional<accounts::Voucher>& doc);
    // The boxes as a document.
    accounts::Voucher voucher() const;

    QString code() const;
    // Puts the focus on the field of the first reason.
    void focusReasons(const Reasons& reasons);

    // The pick lists of the party and account boxes, for the key typed into them.
    void pickParty(int& keyAscii);
    void pickAccount(int& keyAscii);

private:
    void showParty(const QString& name, const QString& address);
    bool typedParty() const;

    Use m_use;
};
