#include "loans/loanreceiptprint.h"

#include "core/db.h"
#include "core/text.h"
#include "core/textlayout.h"

namespace loans {

namespace {

const QString kSecondCopy = QStringLiteral("Copy2");

// The objects written for the Hindi font.
const char* const kHindiObjects[] = {"txtBranch",        "txtHindiName",     "txtHindiFHName",  "txtCaste",
                                     "txtHindiAddress1", "txtHindiAddress2", "txtHindiAddress3"};

void setBoth(reports::Report* report, const QString& object, const QString& text)
{
    report->setText(object, text);
    report->setText(object + kSecondCopy, text);
}

void useHindiFont(reports::Report* report, const QString& family)
{
    if (family.trimmed().isEmpty()) return;
    for (const char* name : kHindiObjects)
        for (const QString& object : {QString::fromLatin1(name), QString::fromLatin1(name) + kSecondCopy}) {
            const reports::ReportObject* o = report->layout().object(object);
            if (!o) continue;
            reports::TextFont font = o->font;
            font.family = family;
            report->setFont(object, font);
        }
}

bool fillBorrower(const QSqlDatabase& db, double loanCode, reports::Report* report, QString* error)
{
    db::Result names = db::exec(db,
                                QStringLiteral("SELECT HindiName, HindiFHName, CasteCode, HindiAdd1, HindiAdd2, HindiAdd3, "
                                               "(SELECT Name FROM MLoanAccount WHERE Code = n.LoanCode), "
                                               "(SELECT NameHindi FROM MCasteSubCaste WHERE Code = n.CasteCode) "
                                               "FROM MLoanAccountMultipleName n WHERE LoanCode = ? "
                                               "ORDER BY SlNo, rowid LIMIT 1"),
                                {loanCode});
    if (!names) {
        if (error) *error = names.error.text();
        return false;
    }
    if (!names.query.next()) return true;
    const auto text = [&names](int c) { return names.query.value(c).toString(); };
    setBoth(report, QStringLiteral("txtLoanNo"), text(6));
    setBoth(report, QStringLiteral("txtHindiName"), text(0).trimmed());
    setBoth(report, QStringLiteral("txtHindiFHName"), text(1).trimmed());
    setBoth(report, QStringLiteral("txtCaste"), text(7));
    setBoth(report, QStringLiteral("txtHindiAddress1"), text(3));
    setBoth(report, QStringLiteral("txtHindiAddress2"), text(4));
    setBoth(report, QStringLiteral("txtHindiAddress3"), text(5));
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
    const double amount = number(0);
    const double overduePrincipal = number(3), overdueInterest = number(4), penalty = number(5),
                 recovery = number(6), principal = number(7), currentInterest = number(8);
    // The principal paid counts the overdue part; the current part is what lies beyond it.
    const double currentPrincipal = principal - overduePrincipal;
    const QString amountText = numberText(amount) + QStringLiteral("/- ");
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
    setBoth(report, QStringLiteral("txtOverdueTotal"), numberText(overduePrincipal + overdueInterest + penalty + recovery));
    setBoth(report, QStringLiteral("txtCurrentTotal"), numberText(currentPrincipal + currentInterest));
    setBoth(report, QStringLiteral("txtAmountInWords"), NumberToWords(amount) + QStringLiteral(" Only"));
    return true;
}

}  // namespace

Failure fillLoanReceipt(const QSqlDatabase& db, double loanCode, double receiptCode, const LoanReceiptPrintContext& ctx,
                        reports::Report* report)
{
    setBoth(report, QStringLiteral("txtBranch"), kBranchCaption + ctx.branchNameInHindi);
    useHindiFont(report, ctx.hindiFontName);
    QString error;
    if (fillBorrower(db, loanCode, report, &error) && fillParts(db, receiptCode, report, &error)) return {};
    return numberedFailure(db::kErrGeneral, error, QString());
}

}  // namespace loans
