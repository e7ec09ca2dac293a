#pragma once
// The one file with the SQL of IncomeMain, IncomeSub, ExpenseMain and ExpenseSub:
// loading a version with its lines, walking the vouchers of a working period, Go to,
// validation, the versioned save of header and lines, and the search by text.
#include "accounts/incomeexpense.h"
#include "core/documentstore.h"
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QStringList>
#include <optional>

namespace accounts {

// The in-use version with that Code (compared as a number) and its lines in the order
// of their serials, each with its head's name; nothing for a replaced version, an
// unknown code, or the failure.
Fetched<std::optional<IncomeExpenseVoucher>> loadIncomeExpense(const QSqlDatabase& db, IncomeExpenseKind kind,
                                                               const QString& code);

// The Code of the voucher First, Last, Next or Previous finds among the in-use vouchers
// of the period, ordered by number; "" when there is none. Next and Previous compare
// with the number shown, 0 when none is shown.
Fetched<QString> walkIncomeExpense(const QSqlDatabase& db, IncomeExpenseKind kind, const QString& period, Walk move,
                                   const QString& shownNumber);

// The Code of the in-use voucher of the period whose number is the typed number
// (compared as a number); "" for none.
Fetched<QString> incomeExpenseCodeByNumber(const QSqlDatabase& db, IncomeExpenseKind kind, const QString& period,
                                           const QString& typed);

// The reasons a save is refused: "Name cannot be blank" (the party name is empty;
// blanks count as a name), "Head cannot be blank" on the first line with an amount
// but no head (its line and the head column), so the stored total is always the sum
// of the stored lines.
Reasons validateIncomeExpense(const IncomeExpenseVoucher& doc);

struct IncomeExpenseContext {
    IncomeExpenseKind kind = IncomeExpenseKind::Income;
    QString exhibitionCode;  // the working period
    QString userCode;        // g_strUserCode; 9999 is stored when it is blank
};

// Checks and writes one version with its lines, all or nothing. A voucher with a Code
// is a modification: that version must still be in use (else the reason "This voucher
// has been saved again in another window"); it and its lines are retired and the new
// version keeps its number. A new voucher takes the next number of the period. The
// total stored is the sum of the lines; only lines with a head are stored, with their
// grid serials. The result's `code` is the new Code and `number` the voucher's number.
SaveResult saveIncomeExpense(const QSqlDatabase& db, const IncomeExpenseVoucher& doc, const IncomeExpenseContext& ctx);

// One row of the search's result grid.
struct FoundVoucherRow {
    bool income = true;
    QString number;
    QString date;         // dd/MM/yyyy
    QString description;  // the line's description, or the party's name and address
    QString amount;       // as stored, without a fixed number of decimals
    QString code;         // the voucher's Code
};

struct IncomeExpenseFound {
    QVector<FoundVoucherRow> lines;     // income lines, then expense lines
    QVector<FoundVoucherRow> vouchers;  // income vouchers, then expense vouchers
};

// In-use lines whose description contains the text and in-use vouchers whose party name
// contains it, of every working period, the greater period first, then the greater
// number (lines then by serial). A text of blanks, or none, finds everything. The text
// is matched literally ("%" finds a "%"), trimmed, without regard to letter case. On a
// failure, the rows found before it with the failure.
Fetched<IncomeExpenseFound> searchIncomeExpense(const QSqlDatabase& db, const QString& text);

// The grid's rows under its caption row: SN, kind, number, date, description, amount,
// Code. The lines first, then the "Party Name" sub-heading (it takes a position but
// shows no number), then the vouchers.
QVector<QStringList> foundGridRows(const IncomeExpenseFound& found);

}  // namespace accounts
