#pragma once
// The one file with the SQL of the loan repayments: a receipt (LoanRepayment, one row
// per version), the principal it left (LoanPrincipalAmount) and the dues rows it was
// taken against (LoanInterestAmount), with the loan's cleared state. A save and a
// delete each write all of their rows or none.
#include "core/documentstore.h"
#include "core/saveresult.h"
#include "loans/loandocument.h"
#include "loans/loandues.h"
#include "loans/loanrepayment.h"

#include <QSqlDatabase>
#include <optional>

namespace loans {

// The receipt version with that Code (compared as a number), in use or not, of any
// working period; nothing when there is none. A failure carries the database's words.
Fetched<std::optional<LoanReceipt>> loadLoanReceipt(const QSqlDatabase& db, const QString& code);

// The dues rows stored with the receipt number, in SlNo order, as the interest grid
// shows them: 12 texts, numbered 1, 2, 3 ... whatever their SlNo; the days worked out
// from the dates; nulls as empty cells.
Fetched<QVector<QStringList>> storedDuesRows(const QSqlDatabase& db, const QString& receiptName);

// The reasons a receipt is refused, in the window's order: "Customer Name cannot be
// blank" or "Loan Cleared. Cannot save." (field LoanCode), "Cash/Bank cannot be blank"
// (Party), then the amount's reason (Amount): zero, not a number, negative.
Fetched<Reasons> validateLoanReceipt(const QSqlDatabase& db, const LoanReceipt& receipt);

struct ReceiptSaveResult : SaveResult {
    bool loanCleared = false;  // the receipt cleared its loan
    bool invalidData = false;  // the loan had no schedule row: read as instalment 0
};

// Checks and writes one version of the receipt with the dues rows it was taken against
// (`rows`: the interest grid's rows as receiptDuesRows reads them), all or nothing. A
// receipt with a Code is a modification: that version must still be in use (else "This
// receipt has been saved again in another window"), is retired, its principal
// and dues rows go and its loan is no longer cleared; the new version keeps its number.
// A new receipt takes the table's largest number + 1. Every version takes a new Code.
// A receipt that leaves no principal on the schedule's last instalment clears the loan
// as of the receipt date.
ReceiptSaveResult saveLoanReceipt(const QSqlDatabase& db, const LoanReceipt& receipt,
                                  const QVector<ReceiptDuesRow>& rows, const LoanDocContext& ctx);

inline const QString kLaterReceiptText = QStringLiteral("A later receipt of this loan exists");

// Removes the receipt with that number: every version, its principal and dues rows,
// and its loan is no longer cleared. Only the loan's latest in-use receipt of its
// period may go (later receipts carry balances that count it): for an earlier one the
// reason kLaterReceiptText. A number of no in-use receipt removes nothing and is not ok.
SaveResult deleteLoanReceipt(const QSqlDatabase& db, const QString& receiptName);

}  // namespace loans
