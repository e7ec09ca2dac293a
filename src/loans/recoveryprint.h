#pragma once
// What a recovery document's print is handed: the loan, the kind, the headings, the four
// amounts with their total and, for the order only, the calculation date.
#include "core/failure.h"
#include "loans/recoverydues.h"
#include "reports/engine/report.h"

#include <QSqlDatabase>

#include <QDate>
#include <QString>

namespace loans {

struct RecoveryPrint {
    double loanCode = 0;
    int reportType = 0;  // 1003, 1004 or 1005
    QString heading;     // the firm's name
    QString subHeading;  // "Loan Notice", "Loan Order", "Loan Warrant"
    double interest = 0, principal = 0, penalty = 0, rc = 0, total = 0;
    RecoveryAmounts amounts() const { return {principal, interest, penalty, rc}; }
    QDate date;  // the order's calculation date; none for the notice and the warrant
};

// The print of a kind with those amounts; nothing for a number of no kind. `total` is
// the opener's own (the window sums its boxes, the account window its figures). A head
// below 0 prints as 0, and the total as the sum of the heads then.
std::optional<RecoveryPrint> recoveryPrint(int kind, double loanCode, const QString& companyName,
                                           const RecoveryAmounts& amounts, double total, const QDate& calDate);

// "crptLoanNotice", "crptLoanOrder", "crptLoanWarrant"; "" for no kind.
QString recoveryLayoutName(int kind);

// Fills the loaded layout of the print's kind from the print and the loan's borrower
// (borrowerprint.h). A code of no loan fills nothing: the layout's own texts show. A
// failed read is reported in the database's words.
Failure fillRecoveryReport(const QSqlDatabase& db, const RecoveryPrint& print, reports::Report* report);

}  // namespace loans
