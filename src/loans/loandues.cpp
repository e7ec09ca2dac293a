/*
 * Works out what a loan owes at a date as a list of dues rows, and turns those rows into grid
 * texts and summed figures. duesAt builds the repayment schedule first, then runs the calculator,
 * writes its rows as text and lets sumDues add up those texts. Inside the calculator, run reads
 * the account, rates, schedule, latest principal and stored dues rows, then carries over the last
 * receipt's unpaid balances, charges the carried instalment and walks the schedule. These steps
 * share running totals for principal, interest and demand principal, so their order is fixed. The
 * fallback runs when the walk took no schedule row. A database failure stops the run and is kept
 * in the outcome.
 */
#include "loans/loandues.h"

#include "core/db.h"
#include "core/keptstatements.h"
#include "core/money.h"
#include "core/text.h"
#include "loans/loaninterest.h"
#include "loans/repaymentschedule.h"

#include <algorithm>
#include <optional>

#include <QSqlQuery>

namespace loans {

namespace {

const QString kProcedure = QStringLiteral("calculateLoanDues");
const QString kDemandInterest = QStringLiteral("Demand Interest");
// The rate as shown at the end of a charge's particular. charge() holds the same 3 as a number, so
// the two have to change together.
const QString kChargeRate = QStringLiteral("3");

double whole(double x)
{
    return roundHalfAway(x, 0);
}

// The constants a repayment method chooses: yearly (1) or any other.
struct MethodSettings {
    // Days after a period's end before it counts as overdue. The test is strict: with 61 days a
    // period ending 31 March is overdue from 1 June, with 0 from the day after its end.
    qint64 graceDays = 0;
    // Days before a period's end from which the walk takes its row, again strictly: with 10, a
    // period ending 31 March is taken from 22 March.
    qint64 leadDays = 10;
    // Divides base * 3 in charge(), so a base of 10000 gives 25 here and 300 with the yearly 100.
    double divisor = 1200;
    // Step from one period's end to the next, used to decide on extra interest.
    int months = 1;
};

// Method 0, which is also what an account without a row leaves behind, gets the default settings
// like any other method that is not 1.
MethodSettings settingsOf(qint32 method)
{
    if (method == 1) return {61, 90, 100, 12};
    return {};
}

// One period of the schedule. demandPrincipal falls due with the row, principalToAdd raises the
// outstanding principal when the walk reaches it, and usePrincipalOfThisRow makes interest run on
// the row's own principal instead of the running balance.
struct ScheduleRow {
    qint32 instalmentNo = 0;
    QDate from, to;
    double principal = 0, demandPrincipal = 0, principalToAdd = 0;
    bool usePrincipalOfThisRow = false;
};

// A dues row a receipt stored.
struct StoredDuesRow {
    qint32 instalmentNo = 0;
    qint32 type = 0;
    double principal = 0;
    QDate from, to;
    double demandPrincipalToAdd = 0;
};

// The principal as last recorded, with the number of the receipt that recorded it; a receipt
// number of 0 means there is no receipt to carry balances from.
struct PrincipalRow {
    double amount = 0;
    QDate from = kEmptyDate;
    double receiptNo = 0;
};

// Works one loan's dues out; one method per step.
class DuesCalculator {
public:
    DuesCalculator(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                   const QDate& duesDate)
        : m_db(db), m_period(exhibitionCode), m_loan(loanCode), m_d(duesDate),
          m_binds({Val(loanCode), Val(exhibitionCode)}),
          m_bindsAtDate({Val(loanCode), Val(exhibitionCode), isoDate(duesDate)})
    {}

    DuesOutcome run();

private:
    bool readAccount(bool& cleared, qint32& method);
    bool readSchedule();
    bool readLatestPrincipal(std::optional<PrincipalRow>& out);
    bool readStoredRows();
    bool hasRecoveryChargeOnPrincipal(qint32 instalmentNo) const;
    bool previousBalances();
    bool carriedInstalment();
    bool walkSchedule();
    bool fallBack();

    std::optional<QDate> dueDateOf(qint32 instalmentNo);
    bool principalPaidCredit(const ScheduleRow& r, const QDate& f, const QDate& e, const QString& status);
    void overdueCharges(const ScheduleRow& r, const QDate& f, const QString& status, double ri);
    double charge(double base) const { return whole(base * 3 / m_set.divisor); }
    double interest(double principal, const QDate& from, const QDate& to) const
    {
        return whole(interestOver(m_rates, principal, from, to));
    }
    // The values fill DuesRow by position, so this order has to follow the order of its fields.
    void append(double principal, const QDate& from, const QDate& to, double days, double interest,
                const QString& particular, qint32 type, double principalToAdd, const QString& status,
                double demandPrincipal, qint32 instalmentNo)
    {
        m_out.rows.append({principal, from, to, days, interest, particular, type, principalToAdd, status,
                           demandPrincipal, instalmentNo});
    }
    // A charge row shows its base in the principal column and has no days, no principal to add and
    // no demand principal. The rate is joined to the particular: "RC on DP @ " becomes "RC on DP @
    // 3".
    void appendCharge(const QString& particular, qint32 type, double base, double amount, const QDate& from,
                      const QDate& to, const QString& status, qint32 instalmentNo)
    {
        append(base, from, to, 0, amount, particular + kChargeRate, type, 0, status, 0, instalmentNo);
    }
    // Returns false so that a step can end with "return fail(...)"; run then hands back the
    // outcome with the failure and whatever rows were appended before it.
    bool fail(const QSqlError& error)
    {
        m_out.failure = sqlFailure(error, kProcedure);
        return false;
    }
    bool fail(const Failure& failure)
    {
        m_out.failure = failure;
        return false;
    }
    // One read of the loan's rows: `row` takes each row in order (or only the first);
    // false, the failure kept, when the read failed.
    enum class Rows { All, First };
    template <typename Row>
    bool readRows(const QString& sql, const QVariantList& binds, Rows which, Row row)
    {
        db::Kept r = db::execKept(m_db, sql, binds);
        if (!r) return fail(r.error);
        while (r.query->next()) {
            row(*r.query);
            if (which == Rows::First) break;
        }
        // Ends the read, so that the kept statement holds no open cursor when it is next used.
        r.query->finish();
        return true;
    }

    // A reference: the calculator must not outlive the caller's database object.
    const QSqlDatabase& m_db;
    const QString m_period, m_loan;
    const QDate m_d;
    // The order follows the placeholders in the SQL: loan first, then period.
    const QVariantList m_binds;
    // Dues at a date stand on what was paid up to it: the principal rows and dues rows of
    // receipts dated after it are not read.
    const QVariantList m_bindsAtDate;
    MethodSettings m_set;
    RateHistory m_rates;
    QVector<ScheduleRow> m_schedule;  // by DateFrom, DateTo
    QVector<StoredDuesRow> m_stored;  // the loan's stored dues rows, as written
    DuesOutcome m_out;

    qint32 m_q = 0;              // Q: the first principal instalment
    double m_r = 0;              // R: the last receipt's number
    qint32 m_k = 0;              // K: the last paid instalment
    double m_p = 0;              // P: principal outstanding
    QDate m_b = kEmptyDate;      // B: the previous period end
    double m_i = 0;              // I: interest total
    double m_dp = 0;             // DP: demand principal total
    double m_dc = 0, m_dcc = 0;  // the last receipt's unpaid demand and current demand principal
    bool m_x = false;            // X: the extra-interest flag, shared by the carried instalment and the walk
    // Still 0 after the walk means that run turns to fallBack.
    int m_count = 0;             // schedule rows taken

    // The instalment in hand.
    qint32 m_n = 0;
    // m_pen and m_rc are the penalty and recovery charge already made for this instalment, so a
    // later row of it is charged just the difference. m_is is the interest total as it stood when
    // this instalment began.
    double m_pen = 0, m_rc = 0, m_is = 0;
    // The principal paid till the last receipt as a negative amount, and the negative interest on
    // it, which is the credit.
    double m_cp = 0, m_ci = 0;
    // Set once the credit has been worked out for this instalment.
    bool m_cflag = false;
    // Kept after the first read, so that the query runs at most once however many instalments need
    // the credit.
    std::optional<double> m_paidTillReceipt;
};

// An account that is not found leaves both outputs as the caller set them, so run goes on with a
// loan that is not cleared and method 0.
bool DuesCalculator::readAccount(bool& cleared, qint32& method)
{
    return readRows(QStringLiteral("SELECT IsLoanCleared, MethodOfRepayment FROM MLoanAccount WHERE Code = ?"),
                    {Val(m_loan)}, Rows::First, [&](const QSqlQuery& q) {
                        cleared = q.value(0).toLongLong() != 0;
                        method = qint32(Val(q.value(1).toString()));
                    });
}

// Fills m_schedule in date order, which walkSchedule needs because it carries balances from row to
// row, and sets m_q. If instalments 1 and 2 demand no principal and 3 does, m_q is 3; it stays 0
// when none does.
bool DuesCalculator::readSchedule()
{
    const bool read = readRows(QStringLiteral("SELECT InstalmentNo, DateFrom, DateTo, Principal, DemandPrincipal, "
                                              "UsePrincipalOfThisRow, PrincipalToAddInPrincipalDue FROM "
                                              "LoanRepaymentSchedule WHERE LoanCode = ? AND ExhibitionCode = ? "
                                              "ORDER BY DateFrom, DateTo, rowid"),
                               m_binds, Rows::All, [this](const QSqlQuery& q) {
                                   ScheduleRow s;
                                   s.instalmentNo = q.value(0).toInt();
                                   s.from = storedLoanDate(q.value(1));
                                   s.to = storedLoanDate(q.value(2));
                                   s.principal = q.value(3).toDouble();
                                   s.demandPrincipal = q.value(4).toDouble();
                                   s.usePrincipalOfThisRow = q.value(5).toLongLong() != 0;
                                   s.principalToAdd = q.value(6).toDouble();
                                   m_schedule.append(s);
                               });
    if (!read) return false;
    // Q: the lowest instalment that demands principal.
    for (const ScheduleRow& s : m_schedule)
        if (s.demandPrincipal > 0 && (m_q == 0 || s.instalmentNo < m_q)) m_q = s.instalmentNo;
    return true;
}

// A row without a date qualifies too, but SQLite sorts nulls last in descending order, so it is
// used just when no dated row fits. Comparing the first ten characters ignores a time of day, so a
// row dated on the dues date itself counts.
bool DuesCalculator::readLatestPrincipal(std::optional<PrincipalRow>& out)
{
    out.reset();
    return readRows(QStringLiteral("SELECT PrincipalAmount, DateFrom, LoanRepaymentName FROM "
                                   "LoanPrincipalAmount WHERE LoanCode = ? AND ExhibitionCode = ? "
                                   "AND (DateFrom IS NULL OR substr(DateFrom, 1, 10) <= ?) "
                                   "ORDER BY DateFrom DESC, rowid DESC LIMIT 1"),
                    m_bindsAtDate, Rows::First, [&out](const QSqlQuery& q) {
                        out = PrincipalRow{q.value(0).toDouble(), storedLoanDate(q.value(1)), q.value(2).toDouble()};
                    });
}

// Takes the remainders of the receipt numbered m_r, each as due less paid, into the running totals
// and appends a row for each positive one. It needs m_stored and m_k, so readStoredRows must have
// run.
bool DuesCalculator::previousBalances()
{
    // Receipt numbers run over the whole table, so the loan's own receipt of that number
    // is the one; naming the loan lets the look-up use the loan's index.
    db::Kept r = db::execKept(
        m_db,
        QStringLiteral("SELECT Date, PenaltyDueTillDate - PenaltyPaid, RecoveryChargesDueTillDate - "
                       "RecoveryChargesPaid, InterestDueTillDate - InterestPaid, CurrentInterestDueTillDate - "
                       "CurrentInterestPaid, DemandPrincipalDueTillDate - DemandPrincipalPaid, "
                       "CurrentDemandPrincipalDueTillDate - CurrentDemandPrincipalPaid, PrincipalDueTillDate, "
                       "PrincipalPaid FROM LoanRepayment WHERE LoanCode = ? AND ExhibitionCode = ? AND Name = ? AND "
                       "IsInUse <> 0 ORDER BY Date, rowid LIMIT 1"),
        {Val(m_loan), Val(m_period), m_r});
    if (!r) return fail(r.error);
    // No receipt in use with that number is not a failure: the principal and date taken from the
    // latest principal row then stand.
    if (!r.query->next()) {
        r.query->finish();
        return true;
    }
    // A Null amount reads 0.
    const auto amount = [&r](int c) { return r.query->value(c).toDouble(); };
    const QDate date = storedLoanDate(r.query->value(0));
    const double penalty = amount(1), recovery = amount(2), interest = amount(3), current = amount(4);
    m_dc = amount(5);
    m_dcc = amount(6);
    const double principalPaid = amount(8);
    // Replaces the amount run took from the principal row: 50000 due with 8000 paid leaves 42000
    // outstanding.
    m_p = amount(7) - principalPaid;
    r.query->finish();

    const auto carried = [&](double value, const char* particular, qint32 type) {
        if (value > 0)
            append(0, date, date, 0, value, QString::fromLatin1(particular), type, 0, kStatusOver, 0, 0);
    };
    carried(penalty, "Penal Interest - Previous", kTypePenalInterest);
    carried(recovery, "RC - Previous", kTypeRecoveryOnInterest);
    // Added even when negative: overpaid interest gets no row but lowers the total on which the
    // recovery charge on interest is worked out.
    m_i += interest;
    carried(interest, "Interest - Previous", kTypeInterest);
    m_i += current;
    carried(current, "Current Interest - Previous", kTypeInterest);
    // The amount goes into the demand principal column with no interest. Since the status is over,
    // sumDues puts both carried amounts, the current one included, under demandPrincipal and adds
    // nothing to the interest.
    const auto carriedPrincipal = [&](double value, const char* particular) {
        m_dp += value;
        if (value > 0)
            append(value, date, date, 0, 0, QString::fromLatin1(particular), kTypeCarriedAndExtra, 0, kStatusOver,
                   value, m_k);
    };
    carriedPrincipal(m_dc, "Demand Pricipal - Previous");
    carriedPrincipal(m_dcc, "Current Demand Pricipal - Previous");

    // Interest was paid to the end of the latest interest row on the principal then due.
    const double due = principalPaid + m_p;
    // Looks for the stored interest row on exactly the principal due before the receipt's payment,
    // with the latest start date; of rows with the same start the first written wins. Without a
    // match m_b serves as the date.
    const StoredDuesRow* latest = nullptr;
    for (const StoredDuesRow& row : m_stored)
        if (row.type == kTypeInterest && row.principal == due && (!latest || row.from > latest->from)) latest = &row;
    const QDate paidTo = latest ? latest->to : m_b;
    // The outstanding principal travels in the principal-to-add column, where sumDues picks it up
    // for totalPrincipal. The row bears no interest itself.
    if (m_p > 0)
        append(0, paidTo, paidTo, 0, 0, QStringLiteral("Principal - Previous"), kTypeInterest, m_p, kStatusOver, 0,
               0);
    return true;
}

// A row is left out when an in-use receipt with its number is dated after the dues date; a row
// with no such receipt stays.
bool DuesCalculator::readStoredRows()
{
    // Read once: the last paid instalment, the interest-paid-to date, the carried
    // instalment and its recovery charge all come from these rows.
    return readRows(QStringLiteral("SELECT InstalmentNo, InterestType, PrincipalAmount, DateFrom, DateTo, "
                                   "DemandPrincipalToAdd FROM LoanInterestAmount a WHERE LoanCode = ? AND "
                                   "ExhibitionCode = ? AND NOT EXISTS (SELECT 1 FROM LoanRepayment r "
                                   "WHERE r.Name = a.LoanRepaymentName AND r.IsInUse <> 0 AND "
                                   "substr(r.Date, 1, 10) > ?) ORDER BY rowid"),
                    m_bindsAtDate, Rows::All, [this](const QSqlQuery& q) {
                        m_stored.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(),
                                         storedLoanDate(q.value(3)), storedLoanDate(q.value(4)),
                                         q.value(5).toDouble()});
                    });
}

// A stored row of this type means the recovery charge was already made when a receipt was saved,
// so carriedInstalment passes the instalment over.
bool DuesCalculator::hasRecoveryChargeOnPrincipal(qint32 instalmentNo) const
{
    for (const StoredDuesRow& row : m_stored)
        if (row.instalmentNo == instalmentNo && row.type == kTypeRecoveryOnPrincipal) return true;
    return false;
}

// The end of the instalment's first schedule row in date order. When there is none the outcome is
// marked as having invalid data, but the calculation goes on.
std::optional<QDate> DuesCalculator::dueDateOf(qint32 instalmentNo)
{
    for (const ScheduleRow& s : m_schedule)
        if (s.instalmentNo == instalmentNo) return s.to;
    m_out.invalidData = true;
    return std::nullopt;
}

// Charges penalty and recovery on the demand principal and interest the last receipt left unpaid,
// using the stored rows of the last paid instalment. It also leaves m_x for the walk, so it has to
// run before it.
bool DuesCalculator::carriedInstalment()
{
    // Nothing is charged, and m_x stays false, when the last receipt left no demand principal
    // unpaid.
    if (!(m_dc + m_dcc > 0)) return true;
    QVector<StoredDuesRow> stored;
    for (const StoredDuesRow& row : m_stored)
        if (row.instalmentNo == m_k) stored.append(row);
    // A stable sort keeps rows with the same start date in the order they were written.
    std::stable_sort(stored.begin(), stored.end(),
                     [](const StoredDuesRow& a, const StoredDuesRow& b) { return a.from < b.from; });

    for (const StoredDuesRow& s : stored) {
        // Cleared for each row, so the last row looked at decides the value the walk starts with.
        m_x = false;
        if (!(s.demandPrincipalToAdd > 0)) continue;
        if (hasRecoveryChargeOnPrincipal(s.instalmentNo)) continue;
        // An instalment without a schedule row has no due date: it is not charged.
        const std::optional<QDate> due = dueDateOf(s.instalmentNo);
        const bool overdue = due && due->addDays(m_set.graceDays) < m_d;
        // True when the schedule says overdue, or when the stored row's own end plus the grace
        // days has not yet passed; the two ends can differ because one comes from the schedule and
        // the other from the stored row.
        m_x = overdue || !(s.to.addDays(m_set.graceDays) < m_d);
        if (!overdue) continue;
        // The same amount is charged twice, as penalty and as recovery. With a divisor of 1200,
        // 4000 of carried demand principal gives two rows of 10.
        const double onPrincipal = charge(m_dp);
        if (onPrincipal != 0) {
            appendCharge(QStringLiteral("Penalty on DP @ "), kTypePenalInterest, m_dp, onPrincipal, s.from, s.to,
                         kStatusCurrent, s.instalmentNo);
            appendCharge(QStringLiteral("RC on DP @ "), kTypeRecoveryOnPrincipal, m_dp, onPrincipal, s.from, s.to,
                         kStatusOver, s.instalmentNo);
        }
        const double onInterest = charge(m_i);
        if (onInterest != 0)
            appendCharge(QStringLiteral("RC on DI @ "), kTypeRecoveryOnInterest, m_i, onInterest, s.from, s.to,
                         m_d <= s.to.addDays(m_set.graceDays) ? kStatusCurrent : kStatusOver, s.instalmentNo);
        // The charges were made on the whole carried totals, so a second row would charge the same
        // balances again.
        break;
    }
    return true;
}

// Gives back the interest on principal already paid, over the same span f to e as the schedule row
// in hand. It sets m_cp and m_ci, which the rest of the walk's step reads.
bool DuesCalculator::principalPaidCredit(const ScheduleRow& r, const QDate& f, const QDate& e,
                                         const QString& status)
{
    // Applies when there is a last receipt, once for each instalment, and up to the first
    // instalment that demands principal: with m_q at 3, instalments 1 to 3 can get it.
    if (!(m_r > 0 && !m_cflag && m_n <= m_q)) return true;
    if (!m_paidTillReceipt) {
        const Fetched<double> paid = getPrincipalPaidTillReceipt(m_db, m_period, m_loan, m_r);
        if (!paid.ok()) return fail(paid.failure);
        m_paidTillReceipt = paid.value();
    }
    // Made negative whichever sign the read gives: 5000 paid becomes -5000, so that the interest
    // on it is a credit.
    m_cp = *m_paidTillReceipt > 0 ? -*m_paidTillReceipt : *m_paidTillReceipt;
    m_ci = interest(m_cp, f, e);
    if (m_ci != 0)
        append(m_cp, f, e, double(f.daysTo(e)), m_ci, kDemandInterest, kTypeInterest, 0, status, 0, r.instalmentNo);
    m_i += m_ci;
    m_cflag = true;
    return true;
}

// Charges an overdue row. It runs after the walk has added the row's demand principal to m_dp and
// its interest to m_i, since both are bases here.
void DuesCalculator::overdueCharges(const ScheduleRow& r, const QDate& f, const QString& status, double ri)
{
    // The demand principal, but no more than the principal outstanding.
    const double base = m_p > m_dp ? m_dp : m_p;
    // Less what this instalment was already charged: with a divisor of 1200, a first row on 4000
    // is charged 10, and a second on 6000 is charged 15 - 10 = 5.
    const double penal = charge(base) - m_pen;
    if (penal != 0)
        appendCharge(QStringLiteral("Penalty on DP @ "), kTypePenalInterest, base, penal, f, r.to, status,
                     r.instalmentNo);
    m_pen += penal;
    const double recovery = charge(base) - m_rc;
    if (recovery != 0)
        appendCharge(QStringLiteral("RC on DP @ "), kTypeRecoveryOnPrincipal, base, recovery, f, r.to, status,
                     r.instalmentNo);
    m_rc += recovery;
    // A row with its own principal is charged on the interest up to the previous instalment plus
    // its own; other rows on the running total.
    double interestBase = r.usePrincipalOfThisRow ? m_is + ri : m_i;
    // Cleared so that a later row of the same instalment does not take the earlier interest into
    // its base again.
    m_is = 0;
    if (m_cflag) {
        interestBase += m_ci;
        // Cleared so that the credit enters no later base. This also lets a following row add its
        // principalToAdd, which walkSchedule does when m_ci is 0.
        m_ci = 0;
    }
    // A period of a single day carries no recovery charge on interest.
    const double onInterest = r.from == r.to ? 0 : charge(interestBase);
    if (onInterest != 0)
        appendCharge(QStringLiteral("RC on DI @ "), kTypeRecoveryOnInterest, interestBase, onInterest, f, r.to,
                     status, r.instalmentNo);
}

// Takes the schedule rows that have come due since m_b and, for each, works out the span, the
// credit, the interest, the demand principal, the extra interest and the overdue charges, in that
// order. Rows with the same instalment number share the charges made so far; a new number starts
// them afresh.
bool DuesCalculator::walkSchedule()
{
    bool first = true;
    QDate e;  // the period end of the row last taken
    for (const ScheduleRow& r : m_schedule) {
        const QDate demandFrom = r.to.addDays(-m_set.leadDays);
        // Skips a row not yet within the lead days of its end, one that belongs before m_b, and
        // the last paid instalment, which carriedInstalment handles. m_b moves forward during the
        // walk, so the lower limit moves with it.
        if (!(demandFrom > m_b && demandFrom < m_d && r.instalmentNo != m_k)) continue;
        // A period that starts after the date (money lent after it) owes nothing yet.
        if (r.from > m_d) continue;
        if (m_n == 0) {
            m_n = r.instalmentNo;
        } else if (r.instalmentNo != m_n) {
            // A new instalment keeps the interest total so far, starts where the previous one
            // ended, and may be credited and charged anew.
            m_is = m_i;
            m_n = r.instalmentNo;
            m_b = e;
            m_cflag = false;
            m_pen = 0;
            m_rc = 0;
        }
        const bool overdue = r.to.addDays(m_set.graceDays) < m_d;
        if (overdue) {
            const QDate next = r.to.addMonths(m_set.months);
            // Extra interest covers the gap until the next period's row is taken. A monthly row
            // ending 31 January has its next end on 28 February; on 10 February the gap is
            // charged, but from 19 February the February row enters the walk, so charging both
            // would count those days twice.
            m_x = next < m_d ? false : !(getMonthEnd(next).addDays(-m_set.leadDays) < m_d);
        } else if (m_d > r.to) {
            // Past the end but within the grace days. On or before the end the flag keeps its old
            // value, and the span from e to the date is then empty.
            m_x = true;
        }
        ++m_count;
        e = r.to < m_d ? r.to : m_d;
        const QString status = m_d <= r.to.addDays(m_set.graceDays) ? kStatusCurrent : kStatusOver;

        QDate f;
        // The first row after a known period end normally starts at that end, so that no days
        // since then go without interest. A one-day row keeps its own date, and a row that adds
        // principal starts at m_b only while no instalment is paid. The first state lasts until a
        // one-day row is met, so several rows can start at m_b.
        if (first && m_b > QDate(1900, 1, 1)) {
            if (r.to == r.from) {
                f = r.from;
                first = false;
            } else if (r.principalToAdd > 0) {
                f = m_k == 0 ? m_b : r.from;
            } else {
                f = m_b;
            }
        } else {
            // Starts no earlier than m_b, so days already covered are not charged again.
            f = r.from > m_b ? r.from : m_b;
            first = false;
        }

        // Has to come before the row's own interest, because the steps below test m_ci and
        // m_cflag.
        if (!principalPaidCredit(r, f, e, status)) return false;

        double a = 0;
        if (r.usePrincipalOfThisRow) {
            a = r.principal;
            // The new principal joins the balance when there is no credit in hand and the row does
            // not start at m_b.
            if (m_ci == 0 && f != m_b) m_p += r.principalToAdd;
        } else {
            // A one-day row without its own principal bears no interest.
            a = r.to == r.from ? 0 : m_p;
        }
        const double ri = interest(a, f, e);
        m_i += ri;

        if (r.demandPrincipal > 0 || ri > 0 || r.usePrincipalOfThisRow) {
            double m = r.demandPrincipal;
            // Caps the demand at what is outstanding: with 10000 outstanding, 8000 already
            // demanded and 3000 on the row, the row shows 2000 and m_dp becomes 10000.
            if (r.demandPrincipal + m_dp > m_p) {
                m = m_p - m_dp;
                m_dp = m_p;
            } else {
                m_dp += r.demandPrincipal;
            }
            // Shown just for a row with its own principal and no credit in hand; sumDues adds this
            // column to the total principal.
            const double t = m_ci != 0 ? 0 : (r.principalToAdd != 0 && r.usePrincipalOfThisRow ? r.principalToAdd : 0);
            append(a, f, e, double(f.daysTo(e)), ri, kDemandInterest, kTypeInterest, t, status, m, r.instalmentNo);
        }

        if (m_x) {
            if (m_cflag) {
                // m_cp is not positive, so this takes the paid principal out of the base. It is
                // cleared afterwards so that a later row does not take it off again.
                a += m_cp;
                m_cp = 0;
            }
            const double extra = interest(a, e, m_d);
            if (extra != 0) {
                const double days = double(e.daysTo(m_d));
                append(a, e, m_d, days, extra, QStringLiteral("Extra Interest on Principal for ") + numberText(days),
                       kTypeCarriedAndExtra, 0, kStatusCurrent, 0, r.instalmentNo);
            }
        }

        if (overdue) overdueCharges(r, f, status, ri);
    }
    return true;
}

// Finds dues when the walk took no row, in up to three steps: interest since the latest principal
// row, the first instalment when none is paid, and last, unpaid instalments already past their
// end.
bool DuesCalculator::fallBack()
{
    std::optional<PrincipalRow> latest;
    // Read again because previousBalances may have replaced m_p with the receipt's balance.
    if (!readLatestPrincipal(latest)) return false;
    if (latest) {
        m_p = latest->amount;
        m_b = latest->from;
        const double days = double(m_b.daysTo(m_d));
        if (days != 0 && m_p > 0) {
            append(m_p, m_b, m_d, days, interest(m_p, m_b, m_d), kDemandInterest, kTypeInterest, 0, kStatusCurrent,
                   0, m_k);
            m_count = 1;
        }
    }
    // With no instalment paid, rows of instalment 1 that start after m_b and not after the date
    // bear interest on their own principal up to the date. A row with neither interest nor
    // principal to add is skipped and not counted.
    if (m_k < 1) {
        for (const ScheduleRow& r : m_schedule) {
            if (r.instalmentNo != 1 || !(r.from > m_b) || r.from.daysTo(m_d) < 0) continue;
            const double amount = interest(r.principal, r.from, m_d);
            if (!(r.principalToAdd > 0 || amount != 0)) continue;
            append(r.principal, r.from, m_d, double(r.from.daysTo(m_d)), amount, kDemandInterest, kTypeInterest,
                   r.principalToAdd, kStatusCurrent, r.demandPrincipal, m_k);
            ++m_count;
        }
    }
    if (m_count != 0) return true;
    for (const ScheduleRow& r : m_schedule) {
        if (!(r.instalmentNo > m_k && r.to < m_d)) continue;
        // Interest runs on the row's own principal from its own start, or else on the demand
        // principal the last receipt left unpaid, from m_b.
        const double a = r.usePrincipalOfThisRow ? r.principal : m_dc;
        const QDate f = r.usePrincipalOfThisRow ? r.from : m_b;
        if (f.daysTo(m_d) < 0) continue;
        append(a, f, m_d, double(f.daysTo(m_d)), interest(a, f, m_d), kDemandInterest, kTypeInterest,
               r.principalToAdd, kStatusCurrent, r.demandPrincipal, r.instalmentNo);
        ++m_count;
    }
    return true;
}

// Moves m_out out on every return, so a calculator can be run once.
DuesOutcome DuesCalculator::run()
{
    bool cleared = false;
    qint32 method = 0;
    if (!readAccount(cleared, method)) return std::move(m_out);
    // A cleared loan returns no rows, and neither the rates nor the schedule are read.
    if (cleared) {
        m_out.cleared = true;
        return std::move(m_out);
    }
    m_set = settingsOf(method);
    Fetched<RateHistory> rates = readRateHistory(m_db, m_period, m_loan);
    if (!rates.ok()) {
        fail(rates.failure);
        return std::move(m_out);
    }
    m_rates = std::move(rates.value());
    if (!readSchedule()) return std::move(m_out);
    std::optional<PrincipalRow> latest;
    if (!readLatestPrincipal(latest)) return std::move(m_out);
    if (latest) {
        m_p = latest->amount;
        m_b = latest->from;
        m_r = latest->receiptNo;
    }
    if (!readStoredRows()) return std::move(m_out);
    // The highest instalment number among the stored rows, or 0 when there are none.
    // previousBalances and carriedInstalment both use it, so it is set before them.
    for (const StoredDuesRow& row : m_stored) m_k = std::max(m_k, row.instalmentNo);
    if (!previousBalances() || !carriedInstalment() || !walkSchedule()) return std::move(m_out);
    // The result needs no test here: a failure is already in m_out.
    if (m_count == 0) fallBack();
    return std::move(m_out);
}

}  // namespace

const QStringList& interestGridHeadings()
{
    // The order has to match the Ig column constants, which address the cells of these rows.
    static const QStringList list = {"S.N.",      "Principal",      "Date From",      "Date To",
                                     "Days",      "Interest",       "Particular",     "Int. Type",
                                     "PrincipalToAdd", "Due Status", "Dem. Prin.",    "Inst. No."};
    return list;
}

const QVector<int>& interestGridWidths()
{
    static const QVector<int> list = {400, 1200, 1200, 1200, 500, 1200, 2800, 500, 700, 500, 700, 300};
    return list;
}

// An empty alignment means that none is set; interestGridAlignments leaves such columns out of its
// map.
Qt::Alignment interestGridAlignment(int column)
{
    if (column == IgSN) return Qt::AlignRight | Qt::AlignVCenter;
    if (column >= IgPrincipal && column <= IgInterest) return Qt::AlignLeft | Qt::AlignVCenter;
    return {};
}

// sumDues reads these texts back as numbers, so the way a cell is written here also decides the
// value that is summed.
QStringList duesRowTexts(const DuesRow& row, qint32 rowNo)
{
    QStringList t(kInterestGridColumns);
    t[IgSN] = QString::number(rowNo);
    t[IgPrincipal] = money(row.principal);
    t[IgDateFrom] = dateText(row.from);
    t[IgDateTo] = dateText(row.to);
    t[IgInterest] = money(row.interest);
    t[IgDays] = numberText(row.days);
    t[IgIntType] = QString::number(row.type);
    t[IgPrincipalToAdd] = numberText(row.principalToAdd);
    t[IgDemPrin] = numberText(row.demandPrincipal);
    t[IgInstNo] = QString::number(row.instalmentNo);
    t[IgParticular] = row.particular;
    t[IgDueStatus] = row.status;
    return t;
}

// Turns the grid's texts back into values. A blank number cell becomes no value rather than 0,
// except for the principal, which has no such state here; a date that does not parse is invalid,
// and a short row reads as blank cells. The days are not read, as receiptDuesRowTexts works them
// out from the dates.
QVector<ReceiptDuesRow> receiptDuesRows(const QVector<QStringList>& gridRows)
{
    const auto number = [](const QString& cell) {
        return cell.trimmed().isEmpty() ? std::nullopt : std::optional<double>(Val(cell));
    };
    const auto date = [](const QString& cell) { return QDate::fromString(cell.trimmed(), kDateFormat); };
    QVector<ReceiptDuesRow> rows;
    rows.reserve(gridRows.size());
    for (const QStringList& cells : gridRows) {
        const auto cell = [&cells](int c) { return cells.value(c); };
        rows.append({number(cell(IgSN)), Val(cell(IgPrincipal)), date(cell(IgDateFrom)), date(cell(IgDateTo)),
                     number(cell(IgInterest)), cell(IgParticular), number(cell(IgIntType)),
                     number(cell(IgPrincipalToAdd)), cell(IgDueStatus), number(cell(IgDemPrin)),
                     number(cell(IgInstNo))});
    }
    return rows;
}

QStringList receiptDuesRowTexts(const ReceiptDuesRow& row, qint32 rowNo)
{
    const auto number = [](const std::optional<double>& v) { return v ? numberText(*v) : QString(); };
    QStringList t(kInterestGridColumns);
    t[IgSN] = QString::number(rowNo);
    t[IgPrincipal] = number(row.principal);
    t[IgDateFrom] = dateText(row.from);
    t[IgDateTo] = dateText(row.to);
    // Counted from the two dates; blank when either is invalid.
    t[IgDays] = row.from.isValid() && row.to.isValid() ? QString::number(row.from.daysTo(row.to)) : QString();
    t[IgInterest] = row.interest ? money(*row.interest) : QString();
    t[IgParticular] = row.particular;
    t[IgIntType] = number(row.type);
    t[IgPrincipalToAdd] = number(row.principalToAdd);
    t[IgDueStatus] = row.status;
    t[IgDemPrin] = number(row.demandPrincipal);
    t[IgInstNo] = number(row.instalmentNo);
    return t;
}

namespace {

QHash<int, Qt::Alignment> interestGridAlignments()
{
    QHash<int, Qt::Alignment> out;
    for (int c = 0; c < kInterestGridColumns; ++c)
        if (const Qt::Alignment a = interestGridAlignment(c)) out.insert(c, a);
    return out;
}

}  // namespace

InterestGridModel::InterestGridModel(QObject* parent)
    : TextGridModel(interestGridHeadings(), interestGridAlignments(), parent)
{}

// Reads the schedule as LoanRepaymentSchedule holds it, so the schedule has to be built for this
// date beforehand, as duesAt does.
DuesOutcome calculateLoanDues(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                              const QDate& duesDate)
{
    return DuesCalculator(db, exhibitionCode, loanCode, duesDate).run();
}

// A figure nothing was added to gives an empty text, which differs from one whose sum is 0.
QString DueFigure::text() const
{
    return set ? numberText(value) : QString();
}

void DueFigure::add(double amount)
{
    // A box holds the ordinary text of its sum, and the next addition reads that text.
    value = Val(numberText(value + amount));
    set = true;
}

// Adds to what dues already holds without clearing it, so it expects fresh figures. The status
// chooses between overdue and current demand principal, and the type decides where the interest
// goes.
void sumDues(LoanDues& dues, const QVector<QStringList>& rows)
{
    for (const QStringList& row : rows) {
        const QString& status = row.value(IgDueStatus);
        const double demand = Val(row.value(IgDemPrin));
        const double amount = Val(row.value(IgInterest));
        (status == kStatusOver ? dues.demandPrincipal : dues.currentDemandPrincipal).add(demand);
        switch (qint32(Val(row.value(IgIntType)))) {
        case kTypePenalInterest:
            dues.penalInterest.add(amount);
            break;
        case kTypeRecoveryOnPrincipal:
        case kTypeRecoveryOnInterest:
            dues.recoveryCharges.add(amount);
            break;
        case kTypeInterest:
            // Comes from interest rows alone, among them "Principal - Previous", which brings in
            // the balance left by the last receipt.
            dues.totalPrincipal.add(Val(row.value(IgPrincipalToAdd)));
            if (status == kStatusOver)
                dues.demandInterest.add(amount);
            else if (status == kStatusCurrent)
                dues.currentInterest.add(amount);
            break;
        // Extra interest counts as current interest; the carried principal rows share this type
        // but have an interest of 0.
        case kTypeCarriedAndExtra:
            dues.currentInterest.add(amount);
            break;
        default:
            break;
        }
    }
    // The demand principal never exceeds the principal outstanding.
    const double p = dues.totalPrincipal.value, o = dues.demandPrincipal.value, c = dues.currentDemandPrincipal.value;
    // Cuts the current part first: 10000 outstanding with 8000 overdue and 3000 current leaves
    // 2000 current. With 12000 overdue the overdue part itself falls to 10000 and the current part
    // is unset. With no rows 0 >= 0 holds, so the current part becomes a set 0.
    if (o + c >= p) {
        dues.currentDemandPrincipal = {Val(numberText(p - o)), true};
        if (p - o < 0) {
            dues.demandPrincipal = {Val(numberText(o + (p - o))), true};
            dues.currentDemandPrincipal = {};
        }
    }
    // The total principal is not part of the sum; it serves as the limit above.
    const double total = dues.penalInterest.value + dues.recoveryCharges.value + dues.demandInterest.value +
                         dues.currentInterest.value + dues.demandPrincipal.value + dues.currentDemandPrincipal.value;
    dues.total = fixed(total, 0);
}

// Gathers what a window shows for one loan at a date. ok is set at the very end, so a result
// without it may hold the name, address or rows read before the stop.
LoanDues duesAt(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode, const QDate& date)
{
    LoanDues dues;
    // A blank code returns the empty result with neither a failure nor a refusal.
    if (loanCode.trimmed().isEmpty()) return dues;
    db::Kept account = db::execKept(db,
                                    QStringLiteral("SELECT Name, ContactPerson, FHName, Add1, Add2, Add3, City, "
                                                   "State FROM MLoanAccount WHERE Code = ?"),
                                    {Val(loanCode)});
    if (!account) {
        dues.failure = sqlFailure(account.error, QStringLiteral("duesAt"));
        return dues;
    }
    if (account.query->next()) {
        dues.name = account.query->value(0).toString();
        // ContactPerson is taken as the first line even when blank; the later parts are added on
        // new lines and left out when blank.
        dues.address = account.query->value(1).toString();
        for (int c = 2; c <= 7; ++c) {
            const QString line = account.query->value(c).toString();
            if (!line.trimmed().isEmpty()) dues.address += QStringLiteral("\r\n") + line;
        }
    }
    account.query->finish();

    // Comes before the dues because the calculator reads the schedule table. A refusal is passed
    // on beside the failure, so the caller can tell the two apart.
    const ScheduleOutcome schedule = buildRepaymentSchedule(db, exhibitionCode, loanCode, date);
    if (!schedule.ok) {
        dues.refusal = schedule.refusal;
        dues.failure = schedule.failure;
        return dues;
    }
    const DuesOutcome outcome = calculateLoanDues(db, exhibitionCode, loanCode, date);
    // Copied before the failure test, so the mark reaches the caller in either case.
    dues.invalidData = outcome.invalidData;
    if (outcome.failure) {
        dues.failure = outcome.failure;
        return dues;
    }
    for (const DuesRow& row : outcome.rows) dues.rows.append(duesRowTexts(row, qint32(dues.rows.size() + 1)));
    sumDues(dues, dues.rows);
    const Fetched<double> share = getShareCapital(db, exhibitionCode, loanCode);
    if (!share.ok()) {
        dues.failure = share.failure;
        return dues;
    }
    dues.shareCapital = share.value();
    dues.shareCapitalText = QStringLiteral("SC ") + numberText(share.value());
    dues.ok = true;
    return dues;
}

}  // namespace loans
