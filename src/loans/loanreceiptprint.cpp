/*
 * Fills both copies of a receipt from two separate reads, the loan's borrower and one receipt row,
 * passing each value through setBoth so that the copies stay alike. fillLoanReceipt sets the Hindi
 * font first, then the branch line, the borrower and the amounts, and stops at the first read that
 * fails. A row that isn't found counts as success; a failed read comes back as false with its
 * text, which ends up in one numbered failure.
 */
#include "loans/loanreceiptprint.h"

#include "core/db.h"
#include "core/text.h"
#include "core/textlayout.h"
#include "loans/borrowerprint.h"

namespace loans {

namespace {

const QString kSecondCopy = QStringLiteral("Copy2");

void setBoth(reports::Report* report, const QString& object, const QString& text)
{
    report->setText(object, text);
    report->setText(object + kSecondCopy, text);
}

// Texts that may be in Hindi or in English come this way, so the font is settled for each object;
// the overload above passes on the text alone.
void setBoth(reports::Report* report, const QString& object, const BorrowerText& text)
{
    setInItsFont(report, object, text);
    setInItsFont(report, object + kSecondCopy, text);
}

bool fillBorrower(const QSqlDatabase& db, double loanCode, reports::Report* report, QString* error)
{
    const Fetched<PrintedBorrower> read = readPrintedBorrower(db, loanCode);
    if (!read.ok()) {
        if (error) *error = read.failure.description;
        return false;
    }
    const PrintedBorrower& b = read.value;
    // Returning true keeps a missing borrower apart from a failed read, so the receipt's own
    // figures are still filled in afterwards.
    if (!b.found) return true;
    setBoth(report, QStringLiteral("txtLoanNo"), b.loanNo);
    setBoth(report, QStringLiteral("txtHindiName"), b.name);
    setBoth(report, QStringLiteral("txtHindiFHName"), b.fhName);
    if (b.hasNameRow) setBoth(report, QStringLiteral("txtCaste"), b.casteInHindi);
    setBoth(report, QStringLiteral("txtHindiAddress1"), b.add1);
    setBoth(report, QStringLiteral("txtHindiAddress2"), b.add2);
    setBoth(report, QStringLiteral("txtHindiAddress3"), b.add3);
    return true;
}

bool fillParts(const QSqlDatabase& db, double receiptCode, reports::Report* report, QString* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Amount, Date, Name, DemandPrincipalPaid, InterestPaid, PenaltyPaid, "
                                           "RecoveryChargesPaid, PrincipalPaid, CurrentInterestPaid FROM LoanRepayment "
                                           "WHERE Code = ?"),
                            {receiptCode});
    if (!r) {
        if (error) *error = r.error.text();
        return false;
    }
    if (!r.query.next()) return true;
    // A null part reads 0.
    const auto number = [&r](int c) { return r.query.value(c).toDouble(); };
    // The numbers are positions in the SELECT above: a column added or moved there has to be
    // matched here and in the date read below.
    const double amount = number(0);
    const double overduePrincipal = number(3), overdueInterest = number(4), penalty = number(5),
                 recovery = number(6), principal = number(7), currentInterest = number(8);
    // The principal paid counts the overdue part; the current part is what lies beyond it.
    const double currentPrincipal = principal - overduePrincipal;
    const QString amountText = numberText(amount) + QStringLiteral("/- ");
    // Only the first ten characters, the yyyy-MM-dd part, are parsed, so a stored time of day
    // doesn't spoil the date.
    setBoth(report, QStringLiteral("txtReceiptDate"),
            dateText(QDate::fromString(r.query.value(1).toString().left(10), Qt::ISODate)));
    setBoth(report, QStringLiteral("txtAmount"), amountText);
    setBoth(report, QStringLiteral("txtTotalPaid"), amountText);
    setBoth(report, QStringLiteral("txtReceiptNo"), numberText(number(2)));
    setBoth(report, QStringLiteral("txtOverduePrincipal"), numberText(overduePrincipal));
    setBoth(report, QStringLiteral("txtOverdueInterest"), numberText(overdueInterest));
    setBoth(report, QStringLiteral("txtPenalty"), numberText(penalty));
    setBoth(report, QStringLiteral("txtRecoveryCharges"), numberText(recovery));
    setBoth(report, QStringLiteral("txtCurrentPrincipal"), numberText(currentPrincipal));
    setBoth(report, QStringLiteral("txtCurrentInterest"), numberText(currentInterest));
    // With 5000 principal paid, 2000 of it overdue, 300 overdue interest, 50 penalty, 20 recovery
    // and 400 current interest, this total comes to 2370 and the current one to 3400.
    setBoth(report, QStringLiteral("txtOverdueTotal"), numberText(overduePrincipal + overdueInterest + penalty + recovery));
    setBoth(report, QStringLiteral("txtCurrentTotal"), numberText(currentPrincipal + currentInterest));
    setBoth(report, QStringLiteral("txtAmountInWords"), NumberToWords(amount) + QStringLiteral(" Only"));
    return true;
}

}  // namespace

Failure fillLoanReceipt(const QSqlDatabase& db, double loanCode, double receiptCode, const LoanReceiptPrintContext& ctx,
                        reports::Report* report)
{
    useHindiFont(report, ctx.hindiFontName);
    if (hindiFontUsable(ctx.hindiFontName)) {
        setBoth(report, QStringLiteral("txtBranch"), kBranchCaption + ctx.branchNameInHindi);
    } else {
        const QString branch = ctx.branchName.trimmed().isEmpty() ? ctx.branchNameInHindi : ctx.branchName;
        setBoth(report, QStringLiteral("txtBranch"), BorrowerText{kEnglishBranchCaption + branch, false});
    }
    QString error;
    // A failed borrower read skips the receipt read, so `error` holds the first failure's text.
    // Objects set before a failure keep their new texts, leaving the report partly filled.
    if (fillBorrower(db, loanCode, report, &error) && fillParts(db, receiptCode, report, &error)) return {};
    return numberedFailure(db::kErrGeneral, error, QString());
}

}  // namespace loans
