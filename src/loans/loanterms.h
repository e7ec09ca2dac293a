#pragma once
// The terms worked out while an account is typed: the first due date that a picked
// repayment method gives, and the instalment of amount over years.
#include <QDate>
#include <QString>
#include <optional>

namespace loans {

// Method 1 (read as a number, so "01" too) is scheduled yearly, every other monthly.
bool isYearlyMethod(const QString& methodCode);

// The first due date of a loan disbursed on `disbursed`: yearly, 30 April of the next
// financial year's end (the same year before 1 April, the next year from 1 April on);
// monthly, the last day of the month, or of the next month from the 25th on. None
// without a method code.
std::optional<QDate> firstDueDate(const QString& methodCode, const QDate& disbursed);

struct Instalment {
    QString period;                      // the period box: "1" when it was blank
    std::optional<QString> instalment;  // the instalment box; none: left as it is
};

// Amount sanctioned over the period in years, as a whole number (halves away from
// zero). A period that reads as 0 leaves the instalment as it is.
Instalment instalmentOf(const QString& amountSanctioned, const QString& period);

}  // namespace loans
