#pragma once
// The arithmetic base of the loan books: simple interest across a loan's rate changes,
// the month end, and the small read-only questions the schedule, the dues and the
// repayment window ask of the loan tables. Every function reads the rows of one working
// period (`exhibitionCode`); a loan is named by its code as text, bound as a number.
// A failed read comes back as the Fetched failure, under the function's name.
#include "core/failure.h"

#include <QDate>
#include <QSqlDatabase>
#include <QVector>
#include <optional>

namespace loans {

// The date a missing date stands for (the zero date).
inline const QDate kEmptyDate = QDate(1899, 12, 30);

// A date as the loan tables store it (ISO text); the empty date for a Null or an
// unreadable one.
QDate storedLoanDate(const QVariant& stored);

// What the window shows when a schedule question finds no schedule row.
inline const QString kInvalidDataText = QStringLiteral("Invalid data found");

// The rate a loan starts with and its in-use changes of the period, by DateFrom (two
// changes of one date: the one written later counts).
struct RateHistory {
    double startRate = 0;
    QVector<std::pair<QDate, double>> changes;
};
Fetched<RateHistory> readRateHistory(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode);

// Simple interest of `principal` from `from` to `to` (days = from.daysTo(to), a 365-day
// year), split at the changes that fall inside the span, each segment rounded to whole
// rupees (halves away from zero) before it is added. A change dated on or before `from`
// sets the starting rate; one dated on or after `to` plays no part.
double interestOver(const RateHistory& rates, double principal, const QDate& from, const QDate& to);

// interestOver with the loan's rates read afresh; a missing loan reads rate 0.
Fetched<double> calcInterest(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                             double principal, const QDate& from, const QDate& to);

// The last day of the date's month.
QDate getMonthEnd(const QDate& date);

// True when the instalment already has a recovery charge on demand principal (a
// LoanInterestAmount row of InterestType 3).
Fetched<bool> hasRecoveryChargeOnPrincipal(const QSqlDatabase& db, const QString& exhibitionCode,
                                           const QString& loanCode, qint32 instalmentNo);

// DateTo of the instalment's first schedule row (by DateFrom); none without a row (the
// caller shows kInvalidDataText and goes on with kEmptyDate).
Fetched<std::optional<QDate>> getInstalmentDueDate(const QSqlDatabase& db, const QString& exhibitionCode,
                                                   const QString& loanCode, qint32 instalmentNo);

// InstalmentNo of the loan's last schedule row (by DateFrom, then as written); none
// without a row (the caller shows kInvalidDataText and goes on with 0).
Fetched<std::optional<qint32>> getLastInstalmentNo(const QSqlDatabase& db, const QString& exhibitionCode,
                                                   const QString& loanCode);

// Every in-use disbursement of the loan in the period.
Fetched<double> getLoanAmountGiven(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode);

// The in-use share capital of the loan in the period; 0 once the loan is cleared.
Fetched<double> getShareCapital(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode);

// The highest instalment any receipt's dues rows carry; 0 without one.
Fetched<qint32> getLastPaidInstalmentNo(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode);

// Principal paid by the loan's in-use receipts numbered up to and including `receiptNo`.
Fetched<double> getPrincipalPaidTillReceipt(const QSqlDatabase& db, const QString& exhibitionCode,
                                            const QString& loanCode, double receiptNo);

}  // namespace loans
