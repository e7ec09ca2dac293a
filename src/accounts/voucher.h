#pragma once
// Receipts and payments: one document shape over two tables of the same columns. A
// stored document is never changed: a modification retires the version shown and
// writes a new one under a new Code with the same number (Name).
#include <QDate>
#include <QString>

#include <optional>

namespace accounts {

enum class VoucherTable { Receipts, Payments };

// "Receipts" or "Payments".
QString voucherTableName(VoucherTable table);
// The table a window was opened on: "Payments" (letter case ignored) or receipts.
VoucherTable voucherTableFromName(const QString& name);

// The window's fields, numbered as its txtFields boxes (validation reasons name them).
enum VoucherField {
    CodeField = 0,
    NameField = 1,
    PartyCodeField = 2,
    AmountField = 3,
    DateField = 4,
    RemarkField = 5,
    AccountCodeField = 6,
    ChequeNoField = 7,
    ChequeDateField = 8,
    ChequeBankField = 9,
    ChequeCityField = 10,
    SaleNameField = 11,
    SalePartyNameField = 12,
    SaleAddress1Field = 13,
    SaleAddress2Field = 14,
    SaleAddress3Field = 15,
};

// One version of a receipt or payment as the window edits it.
struct Voucher {
    QString code;    // the version shown; "" for a new document
    QString name;    // the document number; "" until a new document is saved
    QString partyCode;
    QString partyName;  // shown only; stored for a receipt whose party is typed
    std::optional<double> amount;  // nothing when what was typed does not read as a number
    QDate date;
    QString remark;
    QString accountCode;
    QString chequeNo;
    QDate chequeDate;
    QString chequeBank;
    QString chequeCity;
    // The sale bill a receipt was taken from (receipts only).
    QString saleName;
    QString salePartyName;
    QString saleAddress1, saleAddress2, saleAddress3;
    // As stored; not written from here.
    bool isInUse = false;
    QString exhibitionCode;
    QString userCode;
};

// How a save numbers and checks the document.
enum class Numbering {
    WithinPeriod,  // the largest number of the working period + 1
    WholeTable,    // the largest number of the whole table + 1 (receipts of a sale bill)
};

struct VoucherContext {
    VoucherTable table = VoucherTable::Receipts;
    QString exhibitionCode;  // the working period
    QString userCode;        // stored as it is
    Numbering numbering = Numbering::WithinPeriod;
    bool partyRequired = true;  // a sale bill's receipt needs only its account
    // A receipt whose party is typed, not picked: the name must be given and is stored
    // in SalePartyName; no party code is needed.
    bool typedParty = false;
};

// The context of the receipt taken from a sale bill: numbered over the whole table, the
// party not required (the bill's name and address travel in the sale link columns).
VoucherContext saleReceiptContext(const QString& exhibitionCode, const QString& userCode);

// The fields of a document that is added: everything empty, the amount 0, both dates
// `today`.
Voucher newVoucher(const QDate& today);

// The amount a typed text holds: nothing when the text, blanks aside, does not read as
// a number (an empty box included).
std::optional<double> typedAmount(const QString& text);

}  // namespace accounts
