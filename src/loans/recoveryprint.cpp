#include "loans/recoveryprint.h"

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
    p.interest = amounts.interest;
    p.principal = amounts.principal;
    p.penalty = amounts.penalty;
    p.rc = amounts.rc;
    p.total = total;
    if (kind == kLoanOrder) p.date = calDate;
    return p;
}

}  // namespace loans
