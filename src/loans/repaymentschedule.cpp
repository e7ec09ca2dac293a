/*
 * Works out a loan's repayment schedule in memory and replaces the stored one of the working
 * period with it. buildRepaymentSchedule reads the loan once, lets ScheduleBuilder make the rows
 * and stores them in one transaction; a refusal or a failed read leaves the stored rows untouched.
 * The builder needs its calls in order: instalmentsAndDemandPrincipal fixes the number and size of
 * the instalments, then build runs an interest-only phase, an instalment phase and a closing
 * phase. The phases hand over through members, chiefly the period m_s to m_e and the running
 * principal m_p. Each row is kept twice, as grid texts and as numbers to store.
 */
#include "loans/repaymentschedule.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/keptstatements.h"
#include "core/money.h"
#include "core/text.h"
#include "loans/loaninterest.h"

#include <QSqlDriver>
#include <cmath>
#include <sqlite3.h>

namespace loans {

namespace {

const QString kProcedure = QStringLiteral("buildRepaymentSchedule");

// The loan's terms as the schedule reads them.
struct LoanFigures {
    qint32 category = 0;
    QDate firstDueDate = kEmptyDate;
    qint32 method = 0;
    double rate = 0;
    // Stays 0 when the loan's category is not found.
    double monthsWithoutPrincipal = 0;  // M
    double years = 0;
};

struct Lent {
    double amount = 0;
    QDate date;
};

// Everything a build reads, read once before the rows are worked out.
struct LoanData {
    LoanFigures figures;
    RateHistory rates;
    QVector<Lent> disbursements;  // by date
    QVector<Lent> insurance;      // by date
};

Fetched<LoanFigures> readFigures(const QSqlDatabase& db, const QString& loanCode)
{
    db::Kept r = db::execKept(db,
                              QStringLiteral("SELECT LoanCategoryCode, DueDate, MethodOfRepayment, RateOfInterest, "
                                             "PeriodOfRepayment FROM MLoanAccount WHERE Code = ?"),
                              {Val(loanCode)});
    if (!r) return fetchFailed(sqlFailure(r.error, kProcedure), LoanFigures{});
    LoanFigures f;
    const bool found = r.query->next();
    if (found) {
        f.category = qint32(r.query->value(0).toLongLong());
        f.firstDueDate = storedLoanDate(r.query->value(1));
        f.method = qint32(Val(r.query->value(2).toString()));
        f.rate = r.query->value(3).toDouble();
        f.years = r.query->value(4).toDouble();
    }
    r.query->finish();
    // An unknown loan is not a failure here. Its method stays 0, which
    // instalmentsAndDemandPrincipal refuses.
    if (!found) return fetched(f);
    db::Kept m = db::execKept(
        db, QStringLiteral("SELECT CalDemandPrincipalAfterMonth FROM MLoanCategory WHERE Code = ?"), {f.category});
    if (!m) return fetchFailed(sqlFailure(m.error, kProcedure), LoanFigures{});
    if (m.query->next()) f.monthsWithoutPrincipal = m.query->value(0).toDouble();
    m.query->finish();
    return fetched(f);
}

Fetched<QVector<Lent>> readLent(const QSqlDatabase& db, const QString& table, const QString& exhibitionCode,
                                const QString& loanCode)
{
    // A table name cannot be bound as a value, so it is put into the text; the callers pass fixed
    // names. The order by date matters: the builder takes the first entry as the start of the loan
    // and walks the rest forward.
    db::Kept r = db::execKept(db,
                              QStringLiteral("SELECT Amount, Date FROM %1 WHERE LoanCode = ? AND ExhibitionCode = ? "
                                             "AND IsInUse <> 0 ORDER BY Date, Code")
                                  .arg(table),
                              {Val(loanCode), Val(exhibitionCode)});
    if (!r) return fetchFailed(sqlFailure(r.error, kProcedure), QVector<Lent>());
    QVector<Lent> out;
    while (r.query->next()) out.append({r.query->value(0).toDouble(), storedLoanDate(r.query->value(1))});
    r.query->finish();
    return fetched(out);
}

Fetched<LoanData> readLoan(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode)
{
    LoanData data;
    Fetched<LoanFigures> figures = readFigures(db, loanCode);
    if (!figures.ok()) return fetchFailed(figures.failure, LoanData{});
    data.figures = figures.value();
    Fetched<RateHistory> rates = readRateHistory(db, exhibitionCode, loanCode);
    if (!rates.ok()) return fetchFailed(rates.failure, LoanData{});
    data.rates = rates.value();
    Fetched<QVector<Lent>> given = readLent(db, QStringLiteral("LoanAmountGiven"), exhibitionCode, loanCode);
    if (!given.ok()) return fetchFailed(given.failure, LoanData{});
    data.disbursements = given.value();
    Fetched<QVector<Lent>> insurance = readLent(db, QStringLiteral("LoanInsurance"), exhibitionCode, loanCode);
    if (!insurance.ok()) return fetchFailed(insurance.failure, LoanData{});
    data.insurance = insurance.value();
    return fetched(std::move(data));
}

// dd/MM/yyyy (or yyyy-MM-dd) written digit by digit: a build writes thousands of dates,
// and the locale's formatter is the slowest part of it.
QString digitsOf(const QDate& d, bool iso)
{
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    // The digit writing below fits four-digit years only; an invalid date or another year goes
    // through the common formatters.
    if (!d.isValid() || year < 1000 || year > 9999) return iso ? isoDate(d) : dateText(d);
    const auto two = [](QChar* at, int v) {
        at[0] = QChar(u'0' + v / 10);
        at[1] = QChar(u'0' + v % 10);
    };
    // The text starts as ten separators and only the digit places are overwritten. 5 March 2024
    // becomes 05/03/2024, with the year from place 6, or 2024-03-05, with the month at 5 and the
    // day at 8.
    QString out(10, iso ? u'-' : u'/');
    QChar* c = out.data();
    QChar* y = iso ? c : c + 6;
    two(y, year / 100);
    two(y + 2, year % 100);
    two(iso ? c + 5 : c + 3, month);
    two(iso ? c + 8 : c, day);
    return out;
}

QString dayText(const QDate& d)
{
    return digitsOf(d, false);
}

// "0.00" text of an interest; interests are whole rupees, written without the rounding.
QString interestText(double v)
{
    // Below this limit a double holds whole numbers exactly and the cast cannot overflow.
    // Fractions and larger values take the rounding path.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return QString::number(qint64(v)) + QStringLiteral(".00");
    return money(v);
}

QString spanText(const QDate& from, const QDate& to)
{
    // The first day is not counted: 31/03/2024 - 30/04/2024 reads as 30 days.
    return dayText(from) + QStringLiteral(" - ") + dayText(to) + QStringLiteral(" ( ") +
           QString::number(from.daysTo(to)) + QStringLiteral(" days )");
}

// A row as the table stores it: the numbers its texts show.
struct StoredRow {
    qint32 instalmentNo = 0;
    QDate from, to;
    double demandPrincipal = 0, demandInterest = 0, balance = 0, principal = 0, rate = 0;
    // True for the rows of a single disbursed or insured amount, false for the instalment rows,
    // which run on the whole principal.
    bool usePrincipalOfThisRow = false;
    double addInPrincipal = 0;
};

// Works the rows out over the loan's data; one method per step of the build.
class ScheduleBuilder {
public:
    explicit ScheduleBuilder(const LoanData& data)
        : m_data(data), m_f(data.figures), m_rateText(numberText(data.figures.rate))
    {}

    // The refusal of a loan that cannot be scheduled, else "".
    QString instalmentsAndDemandPrincipal();
    // The rows, or the refusal of a loan that met more disbursements than it has
    // instalments before the first demand (no instalment is left to spread one over).
    QString build(const QDate& asOf);
    // Empties the builder's text rows, so it is meant to be called once; stored() is a separate
    // list and keeps its contents.
    QVector<QStringList> takeRows() { return std::move(m_rows); }
    const QVector<StoredRow>& stored() const { return m_stored; }

private:
    void firstPass();
    bool interestOnlyPhase();
    void instalmentPhase();
    void closingAndExtension(const QDate& asOf);

    int addInsuranceInterestRows(const QDate& a, const QDate& b, double& out, bool earlier, bool demand);
    int addDisbursementInterestRows(const QDate& a, const QDate& b, double& out, const QDate& end = QDate());
    void addAmountGivenRow(double amount, const QDate& d, const QDate& e, const QString& text);
    // An interest row of one amount; what it adds in is written with two decimals for
    // an amount dated inside its period, plain for a disbursement met for the first time.
    void addInterestRow(double amount, const QDate& start, const QDate& end, double demand, double addIn,
                        bool addInTwoDecimals);
    void addInstalmentRow(const QDate& from, const QDate& to, double interest, double balance, double demand,
                          double addIn);
    // Insurance rows (and their amounts into P) over a span.
    void insuranceOver(const QDate& a, const QDate& b, bool earlier, bool demand);
    QStringList newRow(const QDate& end);
    void push(const QStringList& row, const StoredRow& stored);
    QDate nextEnd(const QDate& start) const;
    QDate periodStart(const QDate& end) const;
    bool isCategory4() const { return m_f.category == 4; }

    // References, not copies: the loaded data has to outlive the builder.
    const LoanData& m_data;
    const LoanFigures& m_f;
    const QString m_rateText;
    double m_n = 0;                  // N: the number of instalments
    double m_dp = 0;                 // DP: demand principal of one instalment
    double m_p = 0;                  // P: principal the next instalment's interest runs on
    QDate m_firstLent = kEmptyDate;  // F
    QDate m_s, m_e;                  // the period
    qint32 m_period = 0;
    // First-demand rows written by the interest-only phase; the instalment loop starts counting
    // after them.
    qint32 m_demandRows = 0;
    bool m_onLastEndUnmet = false;  // a disbursement dated on the last interest-only end waits
    qsizetype m_pending = 0;        // category 4: next disbursement whose demand principal is not counted
    QVector<bool> m_met;
    QVector<QStringList> m_rows;
    QVector<StoredRow> m_stored;
};

QString ScheduleBuilder::instalmentsAndDemandPrincipal()
{
    if (m_f.method != 1 && m_f.method != 2) return kScheduleMethodText;
    firstPass();
    // Five years with 6 months free of principal leave 54 monthly instalments.
    m_n = m_f.years * 12 - m_f.monthsWithoutPrincipal;
    if (m_n <= 0) return kScheduleTooShortText;
    if (isCategory4()) {
        // Category 4 sizes its instalment on the first disbursement alone, and each later one
        // raises it when its period comes. The other categories divide the sum of all
        // disbursements from the start.
        if (!m_data.disbursements.isEmpty()) {
            m_dp = roundHalfAway(m_data.disbursements.first().amount / m_n, 2);
            m_pending = 1;
        }
    } else {
        m_dp = roundHalfAway(m_p / m_n, 2);
    }
    if (m_f.method == 1) {
        // Turns monthly terms into yearly ones. 108000 over 54 months is 2000 a month, so 24000 a
        // year, and 54 / 12 = 4.5 rounds to 5 instalments. Four of them demand 96000 and the
        // closing row takes the remaining 12000.
        m_dp = roundHalfAway(m_dp * 12, 0);
        m_n = roundHalfAway(m_n / 12, 0);
        // A yearly loan of less than half a year's instalments has none at all.
        if (m_n <= 0) return kScheduleTooShortText;
    } else {
        m_dp = roundHalfAway(m_dp, 0);
    }
    return QString();
}

void ScheduleBuilder::firstPass()
{
    if (!m_data.disbursements.isEmpty()) m_firstLent = m_data.disbursements.first().date;
    // The sum serves only to size the instalment, which category 4 does not derive from it.
    if (!isCategory4())
        for (const Lent& l : m_data.disbursements) m_p += l.amount;
}

QString ScheduleBuilder::build(const QDate& asOf)
{
    m_s = m_firstLent;
    m_e = getMonthEnd(m_f.firstDueDate);
    m_met = QVector<bool>(m_data.disbursements.size(), false);
    // firstPass left the sum of the disbursements here. From now on the principal grows only as
    // the rows meet each amount, so a leftover would count them twice.
    m_p = 0;
    if (!interestOnlyPhase()) return kScheduleTooShortText;
    instalmentPhase();
    closingAndExtension(asOf);
    return QString();
}

QDate ScheduleBuilder::nextEnd(const QDate& start) const
{
    // Going to the month's end again keeps short months from sticking: 29 February plus a month is
    // 29 March, which becomes 31 March.
    return getMonthEnd(start.addMonths(m_f.method == 1 ? 12 : 1));
}

QDate ScheduleBuilder::periodStart(const QDate& end) const
{
    return m_f.method == 1 ? end.addMonths(-12) : getMonthEnd(end.addMonths(-1));
}

bool ScheduleBuilder::interestOnlyPhase()
{
    // A fraction of a month is cut off.
    const QDate lastWithoutPrincipal = m_firstLent.addMonths(int(m_f.monthsWithoutPrincipal));  // L
    while (m_s <= lastWithoutPrincipal) {
        ++m_period;
        for (qsizetype k = 0; k < m_data.disbursements.size(); ++k) {
            const Lent& l = m_data.disbursements[k];
            if (l.date >= m_e) continue;  // a later period's
            // The disbursements are in date order, so those already met come before the new ones.
            // m_s is therefore still the start of the period here, before the assignment below
            // moves it.
            if (m_met[k]) {
                addInterestRow(l.amount, m_s, m_e, 0, 0, false);
                continue;
            }
            m_s = l.date;
            m_met[k] = true;
            m_p += l.amount;
            // Raises the instalment for a disbursement dated in what is left of this period. It is
            // found either while an earlier one of the same period is being met or at its own
            // turn. With 54 instalments of 1000, a second amount of 26500 found at k = 0 adds
            // 490.74, giving 1491.
            if (isCategory4() && m_pending < m_data.disbursements.size()) {
                const QDate d = m_data.disbursements[m_pending].date;
                if (m_s <= d && d < m_e) {
                    if (m_n - double(k) <= 0) return false;
                    m_dp = roundHalfAway(m_dp + m_data.disbursements[m_pending].amount / (m_n - double(k)), 0);
                    ++m_pending;
                }
            }
            addInterestRow(l.amount, l.date, m_e, 0, l.amount, false);
        }
        if (m_period == 1) {
            // The span leaves out its first day, so it starts a day early to take in insurance
            // dated on the day of the first disbursement.
            insuranceOver(m_firstLent.addDays(-1), m_e, false, false);
        } else {
            // Meeting a disbursement may have moved m_s to its date. The real start is worked back
            // from the end, since insurance from before this period earns interest over all of it.
            m_s = periodStart(m_e);
            insuranceOver(m_s, m_e, true, false);
            insuranceOver(m_s, m_e, false, false);
        }
        if (m_e >= lastWithoutPrincipal) {
            // The first demand: nothing of interest (E to E), the first instalment due.
            addInstalmentRow(m_e, m_e, 0, m_p - m_dp, m_dp, m_period == 1 ? m_p : 0);
            // Lowered only after the row is made, because the row records the principal before the
            // demand next to the balance after it.
            m_p -= m_dp;
            ++m_demandRows;
        }
        m_s = m_e;
        m_e = nextEnd(m_s);
    }
    return true;
}

void ScheduleBuilder::instalmentPhase()
{
    // A disbursement dated on the last interest-only period's end was not met there:
    // the first instalment period takes it from that day on.
    m_onLastEndUnmet = !isCategory4();
    // Stops one short of the number of instalments: the closing row is the last and demands
    // whatever is left. With 54 instalments and one first demand, this loop runs from 2 to 53.
    for (qint32 i = m_demandRows + 1; i <= m_n - 1; ++i) {
        ++m_period;
        double newPrincipal = 0;
        while (isCategory4() && m_pending < m_data.disbursements.size()) {
            const Lent& l = m_data.disbursements[m_pending];
            // Relies on the date order: the first disbursement outside the period ends the search,
            // and m_pending keeps the place for the next period.
            if (!(m_s <= l.date && l.date < m_e)) break;
            addAmountGivenRow(l.amount, l.date, m_e, QStringLiteral("Amount Given"));
            newPrincipal += l.amount;
            // The divisor is the number of instalments after this one, never below 1 because the
            // loop ends at N - 1. The raised demand already applies to this period's instalment
            // row.
            m_dp = roundHalfAway(m_dp + l.amount / (m_n - double(i)), 0);
            ++m_pending;
        }
        addInstalmentRow(m_s, m_e, interestOver(m_data.rates, m_p, m_s, m_e), m_p - m_dp, m_dp,
                         m_period == 1 ? m_p : 0);
        // The new principal joins only now. Its interest for this period stands in its own row, so
        // adding it before the instalment row would charge it twice.
        m_p = m_p - m_dp + newPrincipal;
        insuranceOver(m_s, m_e, false, false);
        if (!isCategory4()) {
            double out = 0;
            // The search leaves out the start day, so stepping back one day lets in a disbursement
            // dated exactly on it. Later periods must not do this, as the period before has
            // already taken that day.
            if (addDisbursementInterestRows(m_onLastEndUnmet ? m_s.addDays(-1) : m_s, m_e, out) > 0) m_p += out;
            m_onLastEndUnmet = false;
        }
        m_s = m_e;
        m_e = nextEnd(m_s);
    }
}

void ScheduleBuilder::closingAndExtension(const QDate& asOf)
{
    // An invalid date, or one up to 1 January 1900, asks for no periods beyond the closing one.
    const bool extend = asOf.isValid() && asOf > QDate(1900, 1, 1);
    for (;;) {
        ++m_period;
        if (m_onLastEndUnmet) {
            // No instalment period ran: the closing one takes that disbursement and demands it.
            double out = 0;
            if (addDisbursementInterestRows(m_s.addDays(-1), m_s, out, m_e) > 0) m_p += out;
            m_onLastEndUnmet = false;
        }
        insuranceOver(m_s, m_e, false, true);
        addInstalmentRow(m_s, m_e, interestOver(m_data.rates, m_p, m_s, m_e), 0, m_p, 0);
        // With the principal demanded in full, further rounds only carry the periods on, and
        // insurance dated in them can still raise it again.
        m_dp = 0;
        m_p = 0;
        // A closing period ending 31 March with monthly periods and an asOf of 15 May adds the
        // ends 30 April and 31 May, so the last period reaches past that date.
        if (!(extend && asOf >= m_e)) break;
        m_s = m_e;
        m_e = nextEnd(m_s);
    }
}

void ScheduleBuilder::insuranceOver(const QDate& a, const QDate& b, bool earlier, bool demand)
{
    double out = 0;
    if (addInsuranceInterestRows(a, b, out, earlier, demand) > 0) m_p += out;
}

int ScheduleBuilder::addInsuranceInterestRows(const QDate& a, const QDate& b, double& out, bool earlier, bool demand)
{
    out = 0;
    int count = 0;
    for (const Lent& l : m_data.insurance) {
        // The two modes split the insurance at `a`. Over 31 March to 30 April, an amount of 31
        // March is an earlier one and one of 1 April lies inside, so calling both over the same
        // span gives no amount two rows.
        if (earlier ? l.date > a : (l.date <= a || l.date > b)) continue;
        const double demanded = demand ? l.amount : 0;
        // An earlier amount earns interest over the whole span and adds nothing to the principal.
        // One dated inside earns from its own date and goes into `out`, which insuranceOver adds
        // to the principal.
        if (earlier) {
            addInterestRow(l.amount, a, b, demanded, 0, false);
        } else {
            addInterestRow(l.amount, l.date, b, demanded, l.amount, true);
            out += l.amount;
        }
        ++count;
    }
    return count;
}

int ScheduleBuilder::addDisbursementInterestRows(const QDate& a, const QDate& b, double& out, const QDate& end)
{
    out = 0;
    int count = 0;
    for (const Lent& l : m_data.disbursements) {
        if (l.date <= a || l.date > b) continue;
        // `b` limits which disbursements are taken, while `end` can carry their interest further.
        // The closing phase searches a single day but charges up to the end of its period.
        addInterestRow(l.amount, l.date, end.isValid() ? end : b, 0, l.amount, true);
        out += l.amount;
        ++count;
    }
    return count;
}

QStringList ScheduleBuilder::newRow(const QDate& end)
{
    QStringList r(kScheduleColumns);
    // Numbered from the rows pushed so far, so each row has to be pushed before the next is begun.
    r[SchSN] = QString::number(m_rows.size() + 1);
    r[SchDate] = dayText(end);
    r[SchInstalmentNo] = QString::number(m_period);
    r[SchDateTo] = dayText(end);
    return r;
}

void ScheduleBuilder::addInterestRow(double amount, const QDate& start, const QDate& end, double demand, double addIn,
                                     bool addInTwoDecimals)
{
    const double interest = interestOver(m_data.rates, amount, start, end);
    // The rounded value goes into both the text and the stored row, so that the table agrees with
    // the grid.
    const double added = addInTwoDecimals ? roundHalfAway(addIn, 2) : addIn;
    QStringList r = newRow(end);
    const QString lent = numberText(amount);
    r[SchParticular] = QStringLiteral("Interest on Rs. ") + lent + u' ' + spanText(start, end);
    r[SchPrincipalBalance] = QStringLiteral("0");
    r[SchDemandPrincipal] = numberText(demand);
    r[SchDemandInterest] = interestText(interest);
    r[SchDateFrom] = dayText(start);
    r[SchPrincipal] = lent;
    r[SchRate] = m_rateText;
    r[SchUsePrincipalOfThisRow] = QStringLiteral("True");
    r[SchAddInPrincipal] = addInTwoDecimals ? money(added) : numberText(added);
    // The values are matched to StoredRow by position; a field moved there has to be moved here
    // and in the two other row makers.
    push(r, {m_period, start, end, demand, interest, 0, amount, m_f.rate, true, added});
}

void ScheduleBuilder::addAmountGivenRow(double amount, const QDate& d, const QDate& e, const QString& text)
{
    const double interest = interestOver(m_data.rates, amount, d, e);
    QStringList r = newRow(e);
    const QString lent = numberText(amount);
    r[SchParticular] = text;
    r[SchPrincipalBalance] = QStringLiteral("0");
    r[SchDemandPrincipal] = QStringLiteral("0");
    r[SchDemandInterest] = numberText(interest);
    r[SchDateFrom] = dayText(d);
    r[SchPrincipal] = lent;
    r[SchUsePrincipalOfThisRow] = QStringLiteral("True");
    r[SchAddInPrincipal] = lent;
    // The rate is stored as 0 and its cell left empty, although the interest itself comes from the
    // rate history.
    push(r, {m_period, d, e, 0, interest, 0, amount, 0, true, amount});
}

void ScheduleBuilder::addInstalmentRow(const QDate& from, const QDate& to, double interest, double balance,
                                       double demand, double addIn)
{
    QStringList r = newRow(to);
    r[SchParticular] = spanText(from, to);
    r[SchPrincipalBalance] = numberText(balance);
    r[SchDemandPrincipal] = numberText(demand);
    r[SchDemandInterest] = interestText(interest);
    r[SchDateFrom] = dayText(from);
    // Taken from the running principal at the time of the call, so callers must add this row
    // before they change m_p.
    r[SchPrincipal] = numberText(m_p);
    r[SchRate] = m_rateText;
    r[SchUsePrincipalOfThisRow] = QStringLiteral("False");
    r[SchAddInPrincipal] = numberText(addIn);
    push(r, {m_period, from, to, demand, interest, balance, m_p, m_f.rate, false, addIn});
}

void ScheduleBuilder::push(const QStringList& row, const StoredRow& stored)
{
    // Both lists grow only here, so the same index is the same row in each.
    m_rows.append(row);
    m_stored.append(stored);
}

// The schedule's inserts, straight on the connection's SQLite handle inside the
// caller's transaction: binding a few thousand values through Qt costs more than
// writing the rows.
class ScheduleWriter {
public:
    explicit ScheduleWriter(const QSqlDatabase& db)
    {
        const QVariant v = db.driver()->handle();
        // The type name is checked before the cast because another driver's handle would be read
        // as a wrong pointer. The variant's data holds the pointer, hence the extra dereference.
        // Without a match the handle stays null and prepare() refuses.
        if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0) m_handle = *static_cast<sqlite3* const*>(v.data());
    }
    ~ScheduleWriter() { sqlite3_finalize(m_insert); }
    // Two writers sharing one statement would both finalize it, so copying is ruled out.
    ScheduleWriter(const ScheduleWriter&) = delete;
    ScheduleWriter& operator=(const ScheduleWriter&) = delete;

    bool prepare()
    {
        if (!m_handle) return false;
        return sqlite3_prepare_v2(
                   m_handle,
                   "INSERT INTO LoanRepaymentSchedule (LoanCode, InstalmentNo, DateFrom, DateTo, "
                   "DemandPrincipal, DemandInterest, PrincipalBalanceAfterThisDate, Principal, "
                   "RateOfInterest, UsePrincipalOfThisRow, PrincipalToAddInPrincipalDue, ExhibitionCode) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   -1, &m_insert, nullptr) == SQLITE_OK;
    }

    bool write(double loan, double period, const StoredRow& r)
    {
        const QByteArray from = digitsOf(r.from, true).toLatin1();
        const QByteArray to = digitsOf(r.to, true).toLatin1();
        // The parameter numbers follow the column list in prepare(), with the working period last;
        // a column added there shifts them here.
        sqlite3_bind_double(m_insert, 1, loan);
        sqlite3_bind_int(m_insert, 2, r.instalmentNo);
        // SQLite makes its own copy of the text, because the byte arrays end with this call while
        // the bindings outlast it.
        sqlite3_bind_text(m_insert, 3, from.constData(), int(from.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(m_insert, 4, to.constData(), int(to.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(m_insert, 5, r.demandPrincipal);
        sqlite3_bind_double(m_insert, 6, r.demandInterest);
        sqlite3_bind_double(m_insert, 7, r.balance);
        sqlite3_bind_double(m_insert, 8, r.principal);
        sqlite3_bind_double(m_insert, 9, r.rate);
        sqlite3_bind_int(m_insert, 10, r.usePrincipalOfThisRow ? 1 : 0);
        sqlite3_bind_double(m_insert, 11, r.addInPrincipal);
        sqlite3_bind_double(m_insert, 12, period);
        const int rc = sqlite3_step(m_insert);
        // Needed after success and failure alike before the statement can be bound for the next
        // row. The step's result is kept beforehand, as it decides what is returned.
        sqlite3_reset(m_insert);
        return rc == SQLITE_DONE;
    }

    Failure failure() const
    {
        // SQLite keeps only the message of the connection's latest call, so this has to be asked
        // right after the call that failed.
        const QString why = m_handle ? QString::fromUtf8(sqlite3_errmsg(m_handle))
                                     : QStringLiteral("The data file's connection is not SQLite");
        return numberedFailure(db::kErrGeneral, why, kProcedure);
    }

private:
    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_insert = nullptr;
};

// Replaces the loan's rows of the period with the built ones, all or nothing.
Failure storeScheduleOnce(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                          const QVector<StoredRow>& rows)
{
    const double loan = Val(loanCode);
    const double period = Val(exhibitionCode);
    // Opened before the delete, and each return above the commit leaves it uncommitted, so the old
    // rows are not lost to a failed insert.
    db::Transaction tx(db);
    if (!tx.isActive()) return sqlFailure(tx.lastError(), kProcedure);
    db::Kept removed =
        db::execKept(db, QStringLiteral("DELETE FROM LoanRepaymentSchedule WHERE LoanCode = ? AND ExhibitionCode = ?"),
                     {loan, period});
    if (!removed) return sqlFailure(removed.error, kProcedure);
    removed.query->finish();
    // Works on the same connection as the delete, which puts its inserts inside the same
    // transaction.
    ScheduleWriter writer(db);
    if (!writer.prepare()) return writer.failure();
    for (const StoredRow& r : rows)
        if (!writer.write(loan, period, r)) return writer.failure();
    if (!tx.commit()) return sqlFailure(tx.lastError(), kProcedure);
    return Failure{};
}

Failure storeSchedule(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                      const QVector<StoredRow>& rows)
{
    // The delete and the inserts are repeated as one unit with a transaction of their own, so a
    // second try does not add the rows twice.
    return rerunWhileBusy([&] { return storeScheduleOnce(db, exhibitionCode, loanCode, rows); });
}

}  // namespace

const QStringList& scheduleHeadings()
{
    static const QStringList list = {"SN",           "Date",    "Particular", "Pri. Bal.", "Dem. Pri.",
                                     "Dem. Int.",    "I. No.",  "D. From",    "D. To",     "Principal",
                                     "Rate of Int.", QString(), "Add In Pri."};
    return list;
}

const QVector<int>& scheduleWidths()
{
    // One width for each of the 13 headings, matched by position.
    static const QVector<int> list = {500, 1000, 5000, 1000, 1000, 1000, 300, 1000, 1000, 1000, 500, 500, 1000};
    return list;
}

RepaymentScheduleModel::RepaymentScheduleModel(QObject* parent)
    : TextGridModel(scheduleHeadings(), {{SchDate, Qt::AlignLeft | Qt::AlignVCenter}}, parent)
{}

ScheduleOutcome buildRepaymentSchedule(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                                       const QDate& asOf)
{
    ScheduleOutcome out;
    // A blank code is answered without reading or storing anything, and without a failure or a
    // refusal.
    if (loanCode.trimmed().isEmpty()) return out;
    const Fetched<LoanData> data = readLoan(db, exhibitionCode, loanCode);
    if (!data.ok()) {
        out.failure = data.failure;
        return out;
    }
    ScheduleBuilder builder(data.value());
    // Has to come before build(), which divides by the instalment count and demands the instalment
    // amount set here.
    out.refusal = builder.instalmentsAndDemandPrincipal();
    if (!out.refusal.isEmpty()) return out;
    out.refusal = builder.build(asOf);
    if (!out.refusal.isEmpty()) return out;
    out.failure = storeSchedule(db, exhibitionCode, loanCode, builder.stored());
    if (out.failure) return out;
    // The grid rows are handed over only after the store succeeded, so a caller never gets rows
    // from here that the table does not hold.
    out.rows = builder.takeRows();
    out.ok = true;
    return out;
}

}  // namespace loans
