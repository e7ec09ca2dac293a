/*
 * Works out loan terms from typed text: the first due date and the instalment, without reading or
 * storing anything.
 */
#include "loans/loanterms.h"

#include "core/money.h"
#include "core/text.h"

namespace loans {

bool isYearlyMethod(const QString& methodCode)
{
    return Val(methodCode.trimmed()) == 1;
}

std::optional<QDate> firstDueDate(const QString& methodCode, const QDate& disbursed)
{
    if (methodCode.trimmed().isEmpty() || !disbursed.isValid()) return std::nullopt;
    if (isYearlyMethod(methodCode)) {
        // Month and day as one number: 31 March is 331, 1 April 401.
        const bool fromApril = disbursed.month() * 100 + disbursed.day() >= 401;
        return QDate(disbursed.year() + (fromApril ? 1 : 0), 4, 30);
    }
    const QDate firstOfMonth(disbursed.year(), disbursed.month(), 1);
    // Counted from the month's first day: 24 January 2026 gives 31 January, the 25th gives 28
    // February.
    return firstOfMonth.addMonths(disbursed.day() >= 25 ? 2 : 1).addDays(-1);
}

Instalment instalmentOf(const QString& amountSanctioned, const QString& period)
{
    Instalment out;
    out.period = period.trimmed().isEmpty() ? QStringLiteral("1") : period;
    const double years = Val(out.period);
    if (years == 0) return out;
    out.instalment = fixed(Val(amountSanctioned) / years, 0);
    return out;
}

}  // namespace loans
