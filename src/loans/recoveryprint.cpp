/*
 * Turns the amounts of a recovery document into a print record, then writes that record and the
 * borrower's details into the text boxes of a loaded report layout. recoveryPrint settles the
 * printed amounts without touching the database; fillRecoveryReport later reads the borrower by
 * the record's loan code and hands both to the filler for its kind. Boxes are addressed by name,
 * so the loaded layout has to be the one recoveryLayoutName gives for the same kind.
 */
#include "loans/recoveryprint.h"

#include "core/db.h"
#include "core/text.h"
#include "loans/borrowerprint.h"

namespace loans {

std::optional<RecoveryPrint> recoveryPrint(int kind, double loanCode, const QString& companyName,
                                           const RecoveryAmounts& amounts, double total, const QDate& calDate)
{
    const std::optional<RecoveryKindInfo> info = recoveryKindInfo(kind);
    if (!info) return std::nullopt;
    RecoveryPrint p;
    p.loanCode = loanCode;
    p.reportType = kind;
    p.heading = companyName;
    p.subHeading = QLatin1String(info->subHeading);
    // A document stored with a head below 0 still prints no negative demand; its total is
    // then the sum of what it demands.
    const RecoveryAmounts demanded = demandedAmounts(amounts);
    p.interest = demanded.interest;
    p.principal = demanded.principal;
    p.penalty = demanded.penalty;
    p.rc = demanded.rc;
    // Equal sums mean no head was changed, so the caller's total prints even where it differs from
    // the sum. With heads of 200 and -50 the sums are 200 and 150, and 200 prints.
    p.total = demanded.total() == amounts.total() ? total : demanded.total();
    // Stays an invalid date for the other kinds; fillOrder is the one filler that reads it.
    if (kind == kLoanOrder) p.date = calDate;
    return p;
}

QString recoveryLayoutName(int kind)
{
    switch (kind) {
    case kLoanNotice: return QStringLiteral("crptLoanNotice");
    case kLoanOrder: return QStringLiteral("crptLoanOrder");
    case kLoanWarrant: return QStringLiteral("crptLoanWarrant");
    default: return {};
    }
}

namespace {

void fillNotice(const RecoveryPrint& p, const PrintedBorrower& b, reports::Report* r)
{
    r->setText(QStringLiteral("txtLoanNo"), b.loanNo);
    setInItsFont(r, QStringLiteral("txtHindiNames"), joinedNames(b));
    const BorrowerText* lines[] = {&b.add1, &b.add2, &b.add3};
    // The array counts from 0 and the boxes from 1: lines[0] goes to txtHindiAddress1 and
    // txtBodyAddress1.
    for (int i = 0; i < 3; ++i) {
        setInItsFont(r, QStringLiteral("txtHindiAddress%1").arg(i + 1), *lines[i]);
        setInItsFont(r, QStringLiteral("txtBodyAddress%1").arg(i + 1), *lines[i]);
    }
    setInItsFont(r, QStringLiteral("txtBodyHindiName"), b.name);
    setInItsFont(r, QStringLiteral("txtBodyHindiFHName"), b.fhName);
    r->setText(QStringLiteral("txtBodyCaste"), b.casteInHindi);
    r->setText(QStringLiteral("txtPrincipal"), numberText(p.principal));
    r->setText(QStringLiteral("txtInterest"), numberText(p.interest));
    r->setText(QStringLiteral("txtPenalty"), numberText(p.penalty));
    r->setText(QStringLiteral("txtRC"), numberText(p.rc));
    r->setText(QStringLiteral("txtTotal"), numberText(p.total));
}

void fillWarrant(const RecoveryPrint& p, const PrintedBorrower& b, reports::Report* r)
{
    setInItsFont(r, QStringLiteral("txtBodyHindiName"), b.name);
    setInItsFont(r, QStringLiteral("txtSecondHindiName"), b.name);
    setInItsFont(r, QStringLiteral("txtBodyHindiFHName"), b.fhName);
    for (const char* o : {"txtPrincipal", "txtSecondPrincipal"}) r->setText(QLatin1String(o), numberText(p.principal));
    for (const char* o : {"txtInterest", "txtSecondInterest"}) r->setText(QLatin1String(o), numberText(p.interest));
    // The warrant shows its demand as two sums taken from the record's numbers; p.total is not
    // written on it.
    r->setText(QStringLiteral("txtPrincipalPlusInterest"), numberText(p.interest + p.principal));
    r->setText(QStringLiteral("txtPenaltyPlusRC"), numberText(p.rc + p.penalty));
}

void fillOrder(const RecoveryPrint& p, const PrintedBorrower& b, reports::Report* r)
{
    for (int i = 1; i <= 7; ++i) {
        setInItsFont(r, QStringLiteral("txtHindiName%1").arg(i), b.name);
        setInItsFont(r, QStringLiteral("txtHindiFHName%1").arg(i), b.fhName);
    }
    setInItsFont(r, QStringLiteral("txtHindiAdd1"), b.add1);
    setInItsFont(r, QStringLiteral("txtHindiAdd2"), b.add2);
    setInItsFont(r, QStringLiteral("txtHindiAdd3"), b.add3);
    // The order carries its figures and date twice, under box names ending in 1 and 2, so both
    // sets must be filled from the same record.
    for (int set = 1; set <= 2; ++set) {
        r->setText(QStringLiteral("txtPrincipal%1").arg(set), numberText(p.principal));
        r->setText(QStringLiteral("txtInterest%1").arg(set), numberText(p.interest));
        r->setText(QStringLiteral("txtPenalty%1").arg(set), numberText(p.penalty));
        r->setText(QStringLiteral("txtRC%1").arg(set), numberText(p.rc));
        r->setText(QStringLiteral("txtDate%1").arg(set), dateText(p.date));
    }
}

}  // namespace

Failure fillRecoveryReport(const QSqlDatabase& db, const RecoveryPrint& print, reports::Report* report)
{
    const Fetched<PrintedBorrower> read = readPrintedBorrower(db, print.loanCode);
    if (!read.ok()) return plainFailure(read.failure.description);
    // An unknown loan counts as no failure: the caller gets the same empty result as after a
    // complete fill.
    if (!read.value().found) return {};
    switch (print.reportType) {
    case kLoanNotice: fillNotice(print, read.value(), report); break;
    case kLoanOrder: fillOrder(print, read.value(), report); break;
    case kLoanWarrant: fillWarrant(print, read.value(), report); break;
    default: break;
    }
    return {};
}

}  // namespace loans
