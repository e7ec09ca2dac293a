#pragma once
// Income and expense vouchers: a header (number, date, the party as typed, the account
// it is booked against, an optional cheque) with head-wise lines. Both kinds have the
// same shape over their own two tables; a modification retires the version shown and
// writes header and lines again under a new Code with the same number.
#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace accounts {

enum class IncomeExpenseKind { Income, Expense };

// What a kind chooses, once, when its window loads.
struct IncomeExpenseTables {
    QString header;      // IncomeMain or ExpenseMain
    QString lines;       // IncomeSub or ExpenseSub
    QString stem;        // the caption stem: "Income " or "Expense "
    QString headCaption; // the grid's head column: "Income" or "Expense"
};
IncomeExpenseTables incomeExpenseTables(IncomeExpenseKind kind);

// The window's boxes, numbered as its txtFields and dtpDate controls (reasons name them).
enum IncomeExpenseField {
    IECode = 0,
    IEName = 1,
    IEPartyCode = 2,
    IETotal = 3,
    IEPartyName = 8,
    IEAddress1 = 9,
    IEAddress2 = 10,
    IEAddress3 = 11,
    IEDate = 12,
    IEAccountCode = 13,
    IEChequeNo = 14,
    IEChequeDate = 15,
    IEChequeBank = 16,
    IEChequeCity = 17,
};

// The lines grid's columns.
enum class IECol { SN = 0, Head = 1, Description = 2, Amount = 3, HeadCode = 4 };
inline constexpr int kIEColumns = 5;

// One grid row. A blank row has no head and no amount.
struct IncomeExpenseLine {
    qint64 headCode = 0;  // Code of the head in MIncomeExpense; 0 for none
    QString headName;
    QString description;
    std::optional<double> amount;  // none: the cell is empty
};

struct IncomeExpenseVoucher {
    QString code;  // the version shown; "" for a new voucher
    QString name;  // the voucher number; "" until a new voucher is saved
    QString partyCode;  // never set here; kept as stored
    QString partyName;
    QString address1, address2, address3;
    QDate date;
    QString accountCode;
    QString chequeNo;
    QDate chequeDate;
    QString chequeBank;
    QString chequeCity;
    QVector<IncomeExpenseLine> lines;
};

// The sum of the amounts of every line.
double linesTotal(const QVector<IncomeExpenseLine>& lines);

// A new voucher's header: "Cash", address line 1 the place of that day (""
// when none), both dates that day.
IncomeExpenseVoucher newIncomeExpense(const QDate& today, const QString& placeOfToday);

}  // namespace accounts
