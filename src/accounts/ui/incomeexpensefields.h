#pragma once
// The header fields of the income and expense voucher window (fraDetail): the boxes
// numbered as the stored columns, the account pick list over every party, and the line
// buttons. The window around it owns the mode, the grid and the walking; this panel
// only shows a header and reads it back.
#include "accounts/incomeexpense.h"

#include <QGroupBox>
#include <array>

class DateBox;
class QLineEdit;
class QPushButton;

class IncomeExpenseFields : public QGroupBox {
    Q_OBJECT
public:
    explicit IncomeExpenseFields(QWidget* parent);

    // Elements as IncomeExpenseField numbers them; 3 (the total) is laid out by the
    // window, 12 and 15 are the date pickers dtpDate and have no txtFields entry.
    std::array<QLineEdit*, 18> txtFields{};
    std::array<DateBox*, 18> dtpDate{};
    QLineEdit* txtAccountName;
    QLineEdit* txtAccountAddress;
    QPushButton* cmdAddItem;
    QPushButton* cmdRemoveItem;
    QPushButton* Command1;

    QString code() const;
    // A stored header into the boxes (getDetail), the account's name and address too.
    void showHeader(const accounts::IncomeExpenseVoucher& doc);
    // The boxes as a header (the lines are the grid's).
    accounts::IncomeExpenseVoucher header() const;
    // No voucher found: Code, number, party code, total, name and address empty, the
    // date today; the account and cheque boxes keep their texts unless `all`.
    void emptyHeader(bool all);

    // The account pick list, on every key typed into the account box.
    void pickAccount(int& keyAscii);

private:
    void showAccount(const QString& code);
};
