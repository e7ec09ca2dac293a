#pragma once
// Recovery notices, orders and warrants: the three kinds, and the dues they name, worked
// out at 30 April of the current year through the dues service.
#include "core/failure.h"
#include "loans/loandocument.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace loans {

// The kinds, numbered as their prints.
enum RecoveryKind : qint16 { kLoanNotice = 1003, kLoanOrder = 1004, kLoanWarrant = 1005 };

struct RecoveryKindInfo {
    RecoveryKind kind;
    LoanDocTable table;
    const char* stem;        // the caption stem; its trailing blank stays
    const char* tableName;
    const char* subHeading;  // of the print
    const char* menuName;    // the rights entry
};
// Nothing for a number of no kind.
std::optional<RecoveryKindInfo> recoveryKindInfo(int kind);

// 30 April of the date's year: a document prepared in February or June of a year is
// worked out at the same day.
QDate recoveryDuesDate(const QDate& today);

// The four amounts of a recovery document and their sum.
struct RecoveryAmounts {
    double principal = 0;  // overdue plus current demand principal
    double interest = 0;   // overdue demand interest plus current interest
    double penalty = 0;
    double rc = 0;         // recovery charges
    double total() const { return principal + interest + penalty + rc; }
    // Every amount 0: the document demands nothing.
    bool nothingDue() const { return principal <= 0 && interest <= 0 && penalty <= 0 && rc <= 0; }
};

// The amounts with each head below 0 taken as 0: a document demands, and a credit under
// a head (interest on principal repaid early) demands nothing.
RecoveryAmounts demandedAmounts(const RecoveryAmounts& amounts);

// What a window says instead of a demand when a loan owes nothing at the dues date:
// "Nothing is due from this loan on 30/04/2026."
QString nothingDueText(const QDate& duesDate);

// The loan's dues at `date`; its schedule is rebuilt (and stored) at that date. A loan
// code of no loan account gives 0s; a schedule refusal gives 0s too (nothing is due
// that can be shown); a failure is handed back. No amount is below 0 (demandedAmounts).
Fetched<RecoveryAmounts> recoveryAmountsAt(const QSqlDatabase& db, const QString& exhibitionCode,
                                           const QString& loanCode, const QDate& date);

}  // namespace loans
