/*
 * Builds the yearly demand, collection and balance statement and the monthly recovery statement as
 * rows of text, with their headings and default periods. Both public builders pass a row function
 * to fillStatement, which lists the uncleared loans, takes each loan's dues, reads its receipts
 * and appends the cells that function makes. LoanFigures gathers balance and collection,
 * sharedCells adds the two to get the demand, and addStatementTotals sums the finished texts, so
 * all of them depend on the same column numbers. Taking the dues also rebuilds and stores each
 * loan's schedule, so making a statement writes to the database.
 */
#include "loans/recoverystatements.h"

#include "core/db.h"
#include "core/keptstatements.h"
#include "core/text.h"
#include "loans/loandues.h"

#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace loans {

void correctNegativeCurrentInterest(DuesFigures& dues)
{
    if (dues.currentInterest >= 0) return;
    // The overdue principal must be copied before it is cleared below, and it replaces the current
    // principal rather than adding to it. Overdue 500, current 200 and current interest -30 become
    // current principal 500 with everything else 0.
    dues.currentPrincipal = dues.overduePrincipal;
    dues.overduePrincipal = 0;
    dues.overdueInterest = 0;
    dues.currentInterest = 0;
    dues.penalInterest = 0;
    dues.recoveryCharges = 0;
}

StatementDues getLoanDuesAtDate(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                                const QDate& date)
{
    StatementDues out;
    const LoanDues dues = duesAt(db, exhibitionCode, loanCode, date);
    if (dues.failure) {
        out.failure = dues.failure;
        return out;
    }
    if (!dues.ok) return out;  // refused by the schedule: nothing due
    // A reference into the result, so the assignments and the correction below change what is
    // returned.
    DuesFigures& f = out.figures;
    f.overduePrincipal = dues.demandPrincipal.value;
    f.overdueInterest = dues.demandInterest.value;
    f.currentPrincipal = dues.currentDemandPrincipal.value;
    f.currentInterest = dues.currentInterest.value;
    f.penalInterest = dues.penalInterest.value;
    f.recoveryCharges = dues.recoveryCharges.value;
    correctNegativeCurrentInterest(f);
    return out;
}

StatementPeriod defaultStatementPeriod(StatementKind kind, const QDate& today, const QDate& periodFrom,
                                       const QDate& periodTo)
{
    switch (kind) {
    case StatementKind::MonthlyProgress:
        return {today, today};
    case StatementKind::MonthlyRecovery:
        // The last day of the month before today's, found by stepping back from the 1st. A period
        // starting in 2023 and a today of 15 March 2024 give 1 July 2023 to 29 February 2024.
        return {QDate(periodFrom.year(), 7, 1), QDate(today.year(), today.month(), 1).addDays(-1)};
    case StatementKind::CashBankBook:
        return {periodFrom, periodTo};
    case StatementKind::DemandCollectionBalance: {
        // A May to April year that begins in the calendar year before the working period's. A
        // period starting in 2024 gives 1 May 2023 to 30 April 2024.
        const QDate from(periodFrom.year() - 1, 5, 1);
        return {from, from.addMonths(12).addDays(-1)};
    }
    }
    // Reached only by a value outside the enumeration; both dates are then invalid.
    return {};
}

namespace {

// Headings and widths of the columns both statements share.
const QStringList kSharedHeadings{
    "SN",         "Loan No",     "Name / F Name", "Address",   "OD Penalty", "OD Int.",    "OD Pri.",   "OD Total",
    "C. Int.",    "C. Pri.",     "C. Tot.",       "Date",      "Rec. Pen.",  "R. OD Int.", "R. OD P",   "R. OD T",
    "R. C. Int",  "R. C. Pri",   "R. C. T",       "B. OD. Pen.", "B. OD. Int", "B. OD. P", "B. OD. T",  "B. C. Int",
    "B. C. P",    "B. C. T",     "B. G. Pen",     "B. G. Int", "B. G. Pri",  "B. GT"};
// Columns 30 to 37, in the order in which fillMRSStatement appends its cells after the shared
// ones.
const QStringList kMonthHeadings{"OD",          "Curr.",         "OD Prev. M.",  "C. Prev. M.",
                                 "OD Curr. M.", "C. Curr. M.", "OD Total Rec.", "C. Total Rec."};

StatementLayout layout(const StatementInput& in, const QString& statement, int columns)
{
    StatementLayout l;
    const QString category = in.categoryName.trimmed().isEmpty() ? QStringLiteral("All") : in.categoryName;
    l.titles = {in.companyName, statement + QStringLiteral(" : ") + category,
                QStringLiteral("From ") + dateText(in.from) + QStringLiteral(" To ") + dateText(in.to)};
    l.headings = kSharedHeadings;
    // The headings have to come to `columns` in number: 30 shared ones, and 8 more for the monthly
    // statement.
    if (columns == kMRSColumns) l.headings += kMonthHeadings;
    l.widths = QVector<int>(columns, 1000);
    l.widths[0] = 600;
    l.widths[2] = l.widths[3] = 2000;
    return l;
}

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

struct StatementLoan {
    // Kept as the database returned it, so that it can be bound again in the receipt queries
    // without a conversion.
    QVariant code;
    QString name, borrower, address;
};

// The uncleared loans of the category by bond date, read whole before any schedule is
// rebuilt.
Fetched<QVector<StatementLoan>> uncleared(const QSqlDatabase& db, const StatementInput& in, const QString& procedure)
{
    // Decides the SQL and the bound values together: without a category there is no placeholder,
    // so the value list has to be empty too.
    const bool category = !in.categoryCode.trimmed().isEmpty();
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, ContactPerson, FHName, Add1, Add2, Add3, City, State "
                                           "FROM MLoanAccount WHERE IsLoanCleared = 0%1 ORDER BY DateOfBound, Code")
                                .arg(category ? QStringLiteral(" AND LoanCategoryCode = ?") : QString()),
                            category ? QVariantList{Val(in.categoryCode)} : QVariantList{});
    if (!r) return fetchFailed(sqlFailure(r.error, procedure), QVector<StatementLoan>{});
    r.query.setForwardOnly(true);
    QVector<StatementLoan> loans;
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        QStringList address;
        for (int c = 4; c <= 8; ++c) address << textOf(q.value(c));  // an empty part keeps its blank
        loans.append({q.value(0), textOf(q.value(1)), textOf(q.value(2)) + QStringLiteral(" / ") + textOf(q.value(3)),
                      address.join(u' ')});
    }
    return fetched(loans);
}

struct Receipt {
    QVariant name;
    QDate date;
    double amount = 0, demandPrincipal = 0, currentPrincipal = 0, interest = 0, currentInterest = 0, charges = 0;
};

// The loan's receipts in use of the working period dated from `first` to `last` (both
// days included, whatever time of day is stored), by date.
Fetched<QVector<Receipt>> receipts(const QSqlDatabase& db, const QString& exhibitionCode, const QVariant& loanCode,
                                   const QDate& first, const QDate& last, const QString& procedure)
{
    QVector<Receipt> out;
    if (first > last) return fetched(out);
    // The upper bound is the day after `last` and is itself excluded. For 30 June 2024 the test is
    // Date < 2024-07-01, so a receipt stored with an afternoon time on the 30th still counts.
    db::Kept q = db::execKept(
        db,
        QStringLiteral("SELECT Name, Date, Amount, DemandPrincipalPaid, CurrentDemandPrincipalPaid, InterestPaid, "
                       "CurrentInterestPaid, RecoveryChargesPaid, PenaltyPaid FROM LoanRepayment "
                       "WHERE LoanCode = ? AND ExhibitionCode = ? AND IsInUse <> 0 AND Date >= ? AND Date < ? "
                       "ORDER BY Date, Code"),
        {loanCode, Val(exhibitionCode), isoDate(first), isoDate(last.addDays(1))});
    if (!q) return fetchFailed(sqlFailure(q.error, procedure), out);
    while (q.query->next()) {
        const QSqlQuery& r = *q.query;
        Receipt p;
        p.name = r.value(0);
        // The first ten characters are the date part; a stored time of day is cut off before
        // parsing.
        p.date = parseDate(r.value(1).toString().left(10));
        p.amount = r.value(2).toDouble();
        p.demandPrincipal = r.value(3).toDouble();
        p.currentPrincipal = r.value(4).toDouble();
        p.interest = r.value(5).toDouble();
        p.currentInterest = r.value(6).toDouble();
        // Charges and penalty are taken as one figure because balance() joins the same two, and
        // sharedCells adds the two sides.
        p.charges = r.value(7).toDouble() + r.value(8).toDouble();
        out.append(p);
    }
    // Ends the read, so that this statement holds no cursor open while the next loan's schedule is
    // stored.
    q.query->finish();
    return fetched(out);
}

// One loan's figures: balance (b) at the dues date and collection (c).
struct LoanFigures {
    double Pb = 0, Ib = 0, Db = 0, CIb = 0, CPb = 0;
    double Pc = 0, Ic = 0, Dc = 0, CIc = 0, CPc = 0;
    QString lastDate;
    void balance(const DuesFigures& d)
    {
        Pb = d.penalInterest + d.recoveryCharges;
        Ib = d.overdueInterest;
        Db = d.overduePrincipal;
        CIb = d.currentInterest;
        CPb = d.currentPrincipal;
    }
    void collect(const Receipt& r)
    {
        Dc += r.demandPrincipal;
        CPc += r.currentPrincipal;
        Ic += r.interest;
        CIc += r.currentInterest;
        Pc += r.charges;
        // Receipts arrive by date, so the last one collected leaves the latest date. Without any
        // collected receipt the text stays empty.
        lastDate = dateText(r.date);
    }
};

QString amount(double v) { return numberText(v); }

// Columns 0 to 29 of a loan row; 7 and 10 add the cells as written.
QStringList sharedCells(int serial, const StatementLoan& loan, const LoanFigures& f)
{
    // The demand is not read from anywhere: it is what is still due plus what was collected. A
    // loan with 300 of overdue principal left and 200 collected shows 500 in column 6.
    QStringList c{QString::number(serial), loan.name, loan.borrower, loan.address,
                  amount(f.Pb + f.Pc), amount(f.Ic + f.Ib), amount(f.Db + f.Dc)};
    // Cells 4 to 6 must already be in the list to be read back here, and cells 8 and 9 for column
    // 10 below; hence the separate appends.
    c << amount(Val(c[4]) + Val(c[5]) + Val(c[6]));
    c << amount(f.CIb + f.CIc) << amount(f.CPb + f.CPc);
    c << amount(Val(c[8]) + Val(c[9]));
    // Columns 11 to 18, the collection: last date, three overdue parts and their sum, two current
    // parts and their sum. These sums add the figures, not the cells.
    c << f.lastDate << amount(f.Pc) << amount(f.Ic) << amount(f.Dc) << amount(f.Ic + f.Pc + f.Dc) << amount(f.CIc)
      << amount(f.CPc) << amount(f.CIc + f.CPc);
    // Columns 19 to 29, the balance: overdue parts with their sum in 22, current parts with theirs
    // in 25, then both joined by penalty, interest and principal, with the grand total in 29.
    c << amount(f.Pb) << amount(f.Ib) << amount(f.Db) << amount(f.Pb + f.Ib + f.Db) << amount(f.CIb) << amount(f.CPb)
      << amount(f.CPb + f.CIb) << amount(f.Pb) << amount(f.Ib + f.CIb) << amount(f.Db + f.CPb)
      << amount(f.Pb + f.Ib + f.CIb + f.Db + f.CPb);
    return c;
}

// The Total row: each summed column's cells read back and added; the derived columns
// from those sums.
void addStatementTotals(LoanList& list, int columns)
{
    // Column 11 is added up with the rest though it holds a date; its sum is never written and its
    // Total cell stays empty.
    QVector<double> t(columns, 0);
    for (const QStringList& row : list.rows)
        for (int c = 4; c < columns; ++c) t[c] += Val(row.value(c));
    QStringList total(columns, QString());
    total[1] = QStringLiteral("Total");
    const auto set = [&total](int c, double v) { total[c] = amount(v); };
    // These columns take their sums as they are. The ones set below are worked out again from the
    // sums, so that the Total row adds up across as well as down.
    for (int c : {4, 5, 6, 8, 9, 12, 13, 14, 16, 17, 19, 20, 21, 23, 24}) set(c, t[c]);
    set(7, t[4] + t[5] + t[6]);
    set(10, t[8] + t[9]);
    set(15, t[13] + t[12] + t[14]);
    set(18, t[16] + t[17]);
    set(22, t[19] + t[20] + t[21]);
    set(25, t[24] + t[23]);
    set(26, t[19]);
    set(27, t[20] + t[23]);
    set(28, t[21] + t[24]);
    set(29, t[19] + t[20] + t[23] + t[21] + t[24]);
    if (columns == kMRSColumns) {
        // Columns 36 and 37 follow the rule of the loan rows: earlier months plus the current
        // month, overdue in 36 and current in 37.
        for (int c = 30; c <= 35; ++c) set(c, t[c]);
        set(36, t[32] + t[34]);
        set(37, t[35] + t[33]);
    }
    list.totals = total;
    list.totalColumns = {1};
    for (int c = 4; c < columns; ++c) list.totalColumns << c;
}

// The cells of one loan's row from its figures (balanced already) and its receipts read;
// a failure stops the statement.
using StatementRow =
    std::function<Fetched<QStringList>(int serial, const StatementLoan& loan, LoanFigures& f,
                                       const QVector<Receipt>& read)>;

// A statement of every uncleared loan: its figures balanced from its dues at `duesDate`,
// its receipts from `first` to `last` read, and `row` making its cells of them; then the
// Total row of `columns`. A failure leaves the rows made before it.
LoanList fillStatement(const QSqlDatabase& db, const StatementInput& in, const QString& procedure,
                       const QDate& duesDate, const QDate& first, const QDate& last, int columns,
                       const StatementRow& row)
{
    LoanList list;
    const Fetched<QVector<StatementLoan>> loans = uncleared(db, in, procedure);
    if (!loans.ok()) {
        list.failure = loans.failure;
        return list;
    }
    for (const StatementLoan& loan : loans.value()) {
        LoanFigures f;
        const StatementDues dues = getLoanDuesAtDate(db, in.exhibitionCode, loan.code.toString(), duesDate);
        if (dues.failure) {
            list.failure = dues.failure;
            return list;
        }
        f.balance(dues.figures);
        const auto read = receipts(db, in.exhibitionCode, loan.code, first, last, procedure);
        if (!read.ok()) {
            list.failure = read.failure;
            return list;
        }
        // The serial follows from the rows already made. A loan that fails adds no row, so the
        // rows left behind are complete and numbered without a gap.
        const Fetched<QStringList> cells = row(int(list.rows.size()) + 1, loan, f, read.value());
        if (!cells.ok()) {
            list.failure = cells.failure;
            return list;
        }
        list.rows.append(cells.value());
    }
    // Also reached when no loan is listed: the Total row is then made of zero sums.
    addStatementTotals(list, columns);
    return list;
}

}  // namespace

StatementLayout layoutDCBGrid(const StatementInput& in)
{
    return layout(in, QStringLiteral("Demand Collection Balance"), kDCBColumns);
}

StatementLayout layoutMRSGrid(const StatementInput& in)
{
    return layout(in, QStringLiteral("Monthly Recovery Statement"), kMRSColumns);
}

Fetched<double> getReceiptExtraInterest(const QSqlDatabase& db, const QString& exhibitionCode,
                                        const QVariant& loanCode, const QVariant& receiptName)
{
    // Receipt numbers start again in each working period: the period tells them apart.
    db::Kept q = db::execKept(db,
                              QStringLiteral("SELECT TOTAL(Interest) FROM LoanInterestAmount WHERE LoanCode = ? AND "
                                             "ExhibitionCode = ? AND LoanRepaymentName = ? AND DueStatus = 'Current' "
                                             "AND InterestType = 5"),
                              {loanCode, Val(exhibitionCode), receiptName});
    if (!q) return fetchFailed(sqlFailure(q.error, QStringLiteral("getReceiptExtraInterest")), 0.0);
    // SQLite's TOTAL gives 0.0 over no rows, where SUM would give NULL, so a receipt without such
    // interest still yields a number.
    const double sum = q.query->next() ? q.query->value(0).toDouble() : 0;
    q.query->finish();
    return fetched(sum);
}

LoanList fillDCBStatement(const QSqlDatabase& db, const StatementInput& in)
{
    // Only the years of the period count here. With 2023 and 2024 the dues are taken at 30 April
    // 2024, the collection runs from 1 July 2023 to 30 June 2024, and the late months are May and
    // June of each year.
    const int yf = in.from.year(), yt = in.to.year();
    const QDate duesDate(yt, 4, 30);
    const QDate collectFrom(yf, 7, 1), collectTo(yt, 6, 30);
    const QDate lateToFrom(yt, 5, 1);
    const QDate lateFromFrom(yf, 5, 1), lateFromTo(yf, 6, 30);
    // One read covers May and June of the From year (late extra interest) and the
    // collection year that follows them.
    return fillStatement(
        db, in, QStringLiteral("fillDCBStatement"), duesDate, std::min(lateFromFrom, collectFrom),
        std::max(lateFromTo, collectTo), kDCBColumns,
        [&](int serial, const StatementLoan& loan, LoanFigures& f,
            const QVector<Receipt>& read) -> Fetched<QStringList> {
            double extraTo = 0, extraFrom = 0;
            for (const Receipt& r : read) {
                const bool collection = r.date >= collectFrom && r.date <= collectTo;
                // A receipt cannot be late for both years: this one lies inside the collection,
                // while the From year's late months end the day before the collection starts.
                const bool lateTo = collection && r.date >= lateToFrom;
                // These receipts are outside the collection, so only their extra interest enters
                // the row. The amount test applies to this side alone.
                const bool lateFrom = r.date >= lateFromFrom && r.date <= lateFromTo && r.amount > 1;
                if (collection) f.collect(r);
                // Spares a query for every receipt outside the late months.
                if (!lateTo && !lateFrom) continue;
                const Fetched<double> extra = getReceiptExtraInterest(db, in.exhibitionCode, loan.code, r.name);
                if (!extra.ok()) return fetchFailed(extra.failure, QStringList());
                if (lateTo) extraTo += extra.value();
                if (lateFrom) extraFrom += extra.value();
            }
            // Shifts extra interest between the years: that of the From year's May and June comes
            // in, that of the To year's goes out. A collection of 1000 with 40 coming in and 25
            // going out becomes 1015.
            f.CIc = f.CIc + extraFrom - extraTo;
            return sharedCells(serial, loan, f);
        });
}

// 31 March 2024 gives 29 February; 30 April gives 30 March, and the current month then begins on
// 31 March.
QDate recoveryBoundaryDay(const QDate& to) { return to.addMonths(-1); }

LoanList fillMRSStatement(const QSqlDatabase& db, const StatementInput& in)
{
    const QDate boundary = recoveryBoundaryDay(in.to);
    // One read covers the collection (From to To) and the current month (after the
    // boundary day to To), which may begin before From.
    return fillStatement(
        db, in, QStringLiteral("fillMRSStatement"), in.to, std::min(in.from, boundary.addDays(1)), in.to,
        kMRSColumns,
        [&](int serial, const StatementLoan& loan, LoanFigures& f,
            const QVector<Receipt>& read) -> Fetched<QStringList> {
            double odPrev = 0, cPrev = 0, odCurr = 0, cCurr = 0;
            for (const Receipt& r : read) {
                if (r.date >= in.from) f.collect(r);
                // Charges and penalty are left out of the monthly split, so columns 36 and 37 can
                // come to less than the whole collection.
                const double overdue = r.demandPrincipal + r.interest;
                const double current = r.currentPrincipal + r.currentInterest;
                // Tested before From on purpose. With From 15 March and To 31 March, a receipt of
                // 5 March counts in the current month although it was not collected above.
                if (r.date > boundary) {
                    odCurr += overdue;
                    cCurr += current;
                } else if (r.date >= in.from) {
                    odPrev += overdue;
                    cPrev += current;
                }
            }
            QStringList cells = sharedCells(serial, loan, f);
            // Columns 30 and 31 read back the demand cells of sharedCells by position, penalty
            // excluded. Moving a column there changes these sums too.
            cells << amount(Val(cells[6]) + Val(cells[5])) << amount(Val(cells[9]) + Val(cells[8])) << amount(odPrev)
                  << amount(cPrev) << amount(odCurr) << amount(cCurr) << amount(odPrev + odCurr)
                  << amount(cCurr + cPrev);
            return cells;
        });
}

}  // namespace loans
