#pragma once
// The loan receipt print: the layout crptLoanReceipt, two copies on one sheet, filled
// with one stored version of a repayment receipt and the loan's first borrower. Every
// value reaches the layout as the text of a named object; the second copy's objects
// carry the same names followed by "Copy2".
#include "core/failure.h"
#include "reports/engine/report.h"

#include <QSqlDatabase>
#include <QString>

namespace loans {

inline const QString kLoanReceiptLayout = QStringLiteral("crptLoanReceipt");

// The caption before the branch's name, written for the Hindi font; and the one that
// prints without that font.
inline const QString kBranchCaption = QStringLiteral("\u2019kk[kk % ");
inline const QString kEnglishBranchCaption = QStringLiteral("Branch : ");

struct LoanReceiptPrintContext {
    QString branchNameInHindi;
    QString hindiFontName;  // the font the Hindi texts print in; "" keeps the layout's
    QString branchName;     // the branch's own name; "" prints the Hindi one without its font
};

// Fills the report (its layout loaded) from the receipt version with that Code,
// whatever its use, and the loan's borrower (borrowerprint.h). Without a usable Hindi
// font the branch line prints in English. A missing loan or receipt leaves its objects as
// the layout has them. A failed read is reported in the database's words.
Failure fillLoanReceipt(const QSqlDatabase& db, double loanCode, double receiptCode, const LoanReceiptPrintContext& ctx,
                        reports::Report* report);

}  // namespace loans
