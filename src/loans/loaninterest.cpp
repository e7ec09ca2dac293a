/*
 * Works out simple interest on a loan across its rate changes and answers single-value questions
 * about its vouchers, schedule and receipts. For interest, readRateHistory fetches the starting
 * rate and the dated changes, interestOver walks them without touching the database, and
 * calcInterest joins the two for a single span. The other functions mostly run one SELECT for a
 * loan and a working period through the helpers below and turn a missing row into 0, false or
 * none. A failed read travels out inside the Fetched result with a filler value, so the caller has
 * to test ok() before using the number.
 */
#include "loans/loaninterest.h"

#include "core/db.h"
#include "core/keptstatements.h"
#include "core/lookup.h"
#include "core/money.h"
#include "core/storedvalues.h"
#include "core/text.h"

#include <cmath>

namespace loans {

namespace {

// One statement's rows; a failure is set under the procedure's name.
db::Result run(const QSqlDatabase& db, const QString& sql, const QVariantList& binds, const QString& procedure,
               Failure& failure)
{
    // `failure` is written only when the statement fails, so callers pass a fresh Failure and test
    // that instead of the result.
    db::Result r = db::exec(db, sql, binds);
    if (!r) failure = sqlFailure(r.error, procedure);
    return r;
}

// A sum or a single value of the first row; Null when there is no row.
Fetched<QVariant> first(const QSqlDatabase& db, const QString& sql, const QVariantList& binds, const QString& procedure)
{
    // Null stands both for no row and for a Null in the row. SUM or MAX over no rows yields one
    // row holding Null, so the callers below read either case as 0 or false.
    Failure failure;
    db::Result r = run(db, sql, binds, procedure, failure);
    if (failure) return fetchFailed(failure, QVariant());
    if (!r.query.next()) return fetched(QVariant());
    return fetched(r.query.value(0));
}

// Whole rupees, halves away from zero. Away from a half the binary value rounds as its
// decimal text does, so only a near-half (or a huge amount) needs the decimal rounding;
// a schedule rounds thousands of segments.
double wholeRupees(double x)
{
    // A product meant to be 2.5 may be held as 2.4999999999, which std::round would take to 2; a
    // fraction within 0.000001 of a half therefore goes to roundHalfAway. 12.3 lies far from a
    // half and takes the short way to 12.
    if (std::fabs(x) < 1e9) {
        const double fraction = std::fabs(x - std::trunc(x));
        if (std::fabs(fraction - 0.5) > 1e-6) return std::round(x);
    }
    return roundHalfAway(x, 0);
}

// The order matches "LoanCode = ? AND ExhibitionCode = ?" in the statements; a third condition has
// to come after these two, with its bind appended.
QVariantList loanAndPeriod(const QString& loanCode, const QString& exhibitionCode)
{
    return {Val(loanCode), Val(exhibitionCode)};
}

// The loan's in-use Amount of a voucher table in the period; 0 without a row.
Fetched<double> inUseAmount(const QSqlDatabase& db, const QString& table, const QString& exhibitionCode,
                            const QString& loanCode, const QString& procedure)
{
    // A placeholder cannot stand for a table name, so `table` goes into the SQL text itself and
    // has to be a fixed name from the code, as it is in both callers.
    const Fetched<QVariant> v =
        first(db,
              QStringLiteral("SELECT SUM(Amount) FROM %1 WHERE LoanCode = ? AND ExhibitionCode = ? AND IsInUse <> 0")
                  .arg(table),
              loanAndPeriod(loanCode, exhibitionCode), procedure);
    if (!v.ok()) return fetchFailed(v.failure, 0.0);
    return fetched(v.value().toDouble());
}

}  // namespace

// The result is a valid date whatever is stored, so date comparisons downstream need no check. A
// rate change with a Null date becomes the empty date and counts as already in force for a span
// that starts later.
QDate storedLoanDate(const QVariant& stored)
{
    const QDate d = readDate(stored, StoredDateForm::IsoOrTyped);
    return d.isValid() ? d : kEmptyDate;
}

Fetched<RateHistory> readRateHistory(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode)
{
    // A missing loan or a Null rate starts at 0.
    const QString procedure = QStringLiteral("calcInterest");
    RateHistory rates;
    // This statement and the next are kept for reuse; finish() resets each once its values are
    // copied, so that it holds no read open on its table.
    db::Kept start =
        db::execKept(db, QStringLiteral("SELECT RateOfInterest FROM MLoanAccount WHERE Code = ?"), {Val(loanCode)});
    if (!start) return fetchFailed(sqlFailure(start.error, procedure), RateHistory{});
    if (start.query->next()) rates.startRate = start.query->value(0).toDouble();
    start.query->finish();
    // interestOver relies on ascending dates. Code settles equal dates: the change with the higher
    // Code comes last and its rate wins.
    db::Kept changes = db::execKept(db,
                                    QStringLiteral("SELECT DateFrom, RateOfInterest FROM LoanInterestRate WHERE "
                                                   "LoanCode = ? AND ExhibitionCode = ? AND IsInUse <> 0 "
                                                   "ORDER BY DateFrom, Code"),
                                    loanAndPeriod(loanCode, exhibitionCode));
    if (!changes) return fetchFailed(sqlFailure(changes.error, procedure), RateHistory{});
    while (changes.query->next())
        rates.changes.append({storedLoanDate(changes.query->value(0)), changes.query->value(1).toDouble()});
    changes.query->finish();
    return fetched(std::move(rates));
}

double interestOver(const RateHistory& rates, double principal, const QDate& from, const QDate& to)
{
    // 10000 at 12 percent from 1 April to 1 July is 91 days: 100 * 12 * 91 / 365 = 299.18, rounded
    // to 299. The `to` day itself earns nothing.
    const auto segment = [principal](const QDate& a, const QDate& b, double rate) {
        return wholeRupees(principal / 100 * rate * double(a.daysTo(b)) / 365);
    };
    QDate start = from;
    double rate = rates.startRate;
    double total = 0;
    for (const auto& [date, changed] : rates.changes) {
        // With that loan changing to 10 percent on 1 June, the first 61 days give 201 and the last
        // 30 give 82, in all 283. A change on the start date closes a segment of zero days and
        // merely replaces the rate.
        if (start <= date && to > date) {
            total += segment(start, date, rate);
            start = date;
            rate = changed;
        } else if (start >= date) {
            rate = changed;
        }
    }
    // The stretch after the last change that fell inside the span, or the whole span when none
    // did. It adds 0 when no days are left.
    return total + segment(start, to, rate);
}

Fetched<double> calcInterest(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                             double principal, const QDate& from, const QDate& to)
{
    // The rates are read on every call, which costs two queries; a loop over many spans of one
    // loan can read them once and call interestOver itself.
    const Fetched<RateHistory> rates = readRateHistory(db, exhibitionCode, loanCode);
    if (!rates.ok()) return fetchFailed(rates.failure, 0.0);
    return fetched(interestOver(rates.value(), principal, from, to));
}

QDate getMonthEnd(const QDate& date)
{
    if (!date.isValid()) return date;
    // Counting from the first of the month keeps addMonths from clipping the day and carries
    // December into the next year. For February 2024 the count from 1 February to 1 March is 29,
    // which is the last day.
    const QDate firstDay(date.year(), date.month(), 1);
    return QDate(date.year(), date.month(), int(firstDay.daysTo(firstDay.addMonths(1))));
}

Fetched<bool> hasRecoveryChargeOnPrincipal(const QSqlDatabase& db, const QString& exhibitionCode,
                                           const QString& loanCode, qint32 instalmentNo)
{
    QVariantList binds = loanAndPeriod(loanCode, exhibitionCode);
    binds << instalmentNo;
    // Only the presence of a row matters. The 3 is kTypeRecoveryOnPrincipal of loandues.h written
    // out in the SQL, so the two have to change together.
    const Fetched<QVariant> v =
        first(db,
              QStringLiteral("SELECT 1 FROM LoanInterestAmount WHERE LoanCode = ? AND ExhibitionCode = ? AND "
                             "InstalmentNo = ? AND InterestType = 3 LIMIT 1"),
              binds, QStringLiteral("hasRecoveryChargeOnPrincipal"));
    if (!v.ok()) return fetchFailed(v.failure, false);
    return fetched(!v.value().isNull());
}

Fetched<std::optional<QDate>> getInstalmentDueDate(const QSqlDatabase& db, const QString& exhibitionCode,
                                                   const QString& loanCode, qint32 instalmentNo)
{
    QVariantList binds = loanAndPeriod(loanCode, exhibitionCode);
    binds << instalmentNo;
    Failure failure;
    // This uses run instead of first because the two Null cases differ here: no row gives none,
    // while a row without a readable DateTo gives kEmptyDate.
    db::Result r = run(db,
                       QStringLiteral("SELECT DateTo FROM LoanRepaymentSchedule WHERE LoanCode = ? AND ExhibitionCode "
                                      "= ? AND InstalmentNo = ? ORDER BY DateFrom, rowid LIMIT 1"),
                       binds, QStringLiteral("getInstalmentDueDate"), failure);
    if (failure) return fetchFailed(failure, std::optional<QDate>());
    if (!r.query.next()) return fetched(std::optional<QDate>());
    return fetched(std::optional<QDate>(storedLoanDate(r.query.value(0))));
}

Fetched<std::optional<qint32>> getLastInstalmentNo(const QSqlDatabase& db, const QString& exhibitionCode,
                                                   const QString& loanCode)
{
    Failure failure;
    // The last row is found by date, not by the highest InstalmentNo; rowid settles rows that
    // start on the same day.
    db::Result r = run(db,
                       QStringLiteral("SELECT InstalmentNo FROM LoanRepaymentSchedule WHERE LoanCode = ? AND "
                                      "ExhibitionCode = ? ORDER BY DateFrom DESC, rowid DESC LIMIT 1"),
                       loanAndPeriod(loanCode, exhibitionCode), QStringLiteral("getLastInstalmentNo"), failure);
    if (failure) return fetchFailed(failure, std::optional<qint32>());
    if (!r.query.next()) return fetched(std::optional<qint32>());
    return fetched(std::optional<qint32>(r.query.value(0).toInt()));
}

Fetched<double> getLoanAmountGiven(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode)
{
    return inUseAmount(db, QStringLiteral("LoanAmountGiven"), exhibitionCode, loanCode,
                       QStringLiteral("getLoanAmountGiven"));
}

Fetched<double> getShareCapital(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode)
{
    // The cleared flag is read first, so a cleared loan gives 0 without its vouchers being summed.
    // getLoanAmountGiven makes no such check.
    const Fetched<Value> cleared = searchInConnection(QStringLiteral("MLoanAccount"), db, QStringLiteral("Code"),
                                                      loanCode, QStringLiteral("IsLoanCleared"), QString(), true);
    if (!cleared.ok()) return fetchFailed(cleared.failure, 0.0);
    if (cleared.value().toBool()) return fetched(0.0);
    return inUseAmount(db, QStringLiteral("LoanShareCapital"), exhibitionCode, loanCode,
                       QStringLiteral("getShareCapital"));
}

Fetched<qint32> getLastPaidInstalmentNo(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode)
{
    // A loan without dues rows gives 0, so fillDueList treats an instalment numbered 1 or more as
    // still unpaid.
    const Fetched<QVariant> v = first(
        db,
        QStringLiteral("SELECT MAX(InstalmentNo) FROM LoanInterestAmount WHERE LoanCode = ? AND ExhibitionCode = ?"),
        loanAndPeriod(loanCode, exhibitionCode), QStringLiteral("getLastPaidInstalmentNo"));
    if (!v.ok()) return fetchFailed(v.failure, qint32(0));
    return fetched(qint32(v.value().toInt()));
}

Fetched<double> getPrincipalPaidTillReceipt(const QSqlDatabase& db, const QString& exhibitionCode,
                                            const QString& loanCode, double receiptNo)
{
    // The receipt's number is held in Name, and the bind for it comes third, after the loan and
    // the period.
    QVariantList binds = loanAndPeriod(loanCode, exhibitionCode);
    binds << receiptNo;
    const Fetched<QVariant> v = first(db,
                                      QStringLiteral("SELECT SUM(PrincipalPaid) FROM LoanRepayment WHERE LoanCode = ? "
                                                     "AND ExhibitionCode = ? AND IsInUse <> 0 AND Name <= ?"),
                                      binds, QStringLiteral("getPrincipalPaidTillReceipt"));
    if (!v.ok()) return fetchFailed(v.failure, 0.0);
    return fetched(v.value().toDouble());
}

}  // namespace loans
