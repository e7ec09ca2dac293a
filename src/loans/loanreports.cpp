/*
 * Builds the rows of two loan reports, the repayment schedule and the loan statement, and stores
 * them as report rows under a report type and a user code. The schedule is one grouped query with
 * a row for each instalment and end date. The statement walks the receipts in use and, for each,
 * puts the lines of the dues it was taken against before the line of the payment itself, one
 * running number covering both kinds. The write functions read everything first and hand the rows
 * on only if the whole read succeeded.
 */
#include "loans/loanreports.h"

#include "core/money.h"
#include "core/text.h"

#include <QSqlQuery>

namespace loans {

namespace {

const QString kScheduleProcedure = QStringLiteral("printRepaymentSchedule");
const QString kStatementProcedure = QStringLiteral("printLoanStatement");

// Reads the column by name from the query's current row, so the query must stand on a row and its
// SELECT must carry that column.
double amount(const QSqlQuery& q, const char* column)
{
    const QVariant v = q.value(QLatin1String(column));
    return v.isNull() ? 0 : v.toDouble();
}

// Whole rupees, halves away from zero.
QString rupees(double value) { return fixed(value, 0); }
QString rupeesIfAbove0(double value) { return value > 0 ? rupees(value) : QString(); }
QString shortDate(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }
QString shortDate(const QVariant& v) { return v.isNull() ? QString() : shortDate(parseDate(v.toString())); }

reports::CrptRow emptyRow()
{
    reports::CrptRow r;
    r.insert(QStringLiteral("Group"), QString());
    r.insert(QStringLiteral("SubGroup"), QString());
    return r;
}

// Gives both kinds of statement line the same set of columns: 1-10 and 21-30 as empty texts, 11-13
// as zero numbers. The line builders then overwrite only their own cells, due dates in 1-5 and
// payments in 6-10 and 21-26.
reports::CrptRow statementRow(int code)
{
    reports::CrptRow r = emptyRow();
    r.insert(QStringLiteral("Code"), code);
    for (int c = 1; c <= 10; ++c) r.insert(QStringLiteral("Col%1").arg(c), QString());
    for (int c = 21; c <= 30; ++c) r.insert(QStringLiteral("Col%1").arg(c), QString());
    for (int c = 11; c <= 13; ++c) r.insert(QStringLiteral("Col%1").arg(c), 0.0);
    return r;
}

// The four sums of one due date's dues rows.
struct DueDateSums {
    double interest = 0, demandPrincipal = 0, penal = 0, recovery = 0;
    // The demand principal is added whatever the row's type; the interest amount goes by type: 1
    // and 5 to interest, 2 to penal, 3 and 4 to recovery. With another type the amount is left out
    // of the sums.
    void add(const QSqlQuery& q)
    {
        demandPrincipal += amount(q, "DemandPrincipalToAdd");
        const double interestAmount = amount(q, "Interest");
        switch (q.value(QStringLiteral("InterestType")).toInt()) {
        case 1:
        case 5: interest += interestAmount; break;
        case 2: penal += interestAmount; break;
        case 3:
        case 4: recovery += interestAmount; break;
        default: break;
        }
    }
    bool anyAbove0() const { return interest > 0 || demandPrincipal > 0 || penal > 0 || recovery > 0; }
};

reports::CrptRow dueDateLine(int code, const QString& date, const DueDateSums& s)
{
    reports::CrptRow r = statementRow(code);
    r[QStringLiteral("Col1")] = date;
    r[QStringLiteral("Col2")] = rupeesIfAbove0(s.interest);
    r[QStringLiteral("Col3")] = rupeesIfAbove0(s.demandPrincipal);
    r[QStringLiteral("Col4")] = rupeesIfAbove0(s.penal);
    r[QStringLiteral("Col5")] = rupeesIfAbove0(s.recovery);
    return r;
}

// The receipt's figures as paid, followed by what stays due after it: each balance is the due till
// date less the part paid. Unlike the due-date lines, zeros are printed here.
reports::CrptRow paymentLine(int code, const QSqlQuery& q)
{
    const double demandPaid = amount(q, "DemandPrincipalPaid") + amount(q, "CurrentDemandPrincipalPaid");
    const double interestPaid = amount(q, "InterestPaid") + amount(q, "CurrentInterestPaid");
    const double principalPaid = amount(q, "PrincipalPaid");
    reports::CrptRow r = statementRow(code);
    r[QStringLiteral("Col6")] = shortDate(q.value(QStringLiteral("Date")));
    r[QStringLiteral("Col7")] = rupees(amount(q, "Amount"));
    r[QStringLiteral("Col8")] = rupees(amount(q, "PenaltyPaid"));
    r[QStringLiteral("Col9")] = rupees(amount(q, "RecoveryChargesPaid"));
    r[QStringLiteral("Col10")] = rupees(interestPaid);
    r[QStringLiteral("Col21")] = rupees(demandPaid);
    // Principal paid of 5000 with demand parts of 1500 and 500 gives 2000 in Col21 and 3000 in
    // Col22. When no principal was paid Col22 is a plain "0", whatever the demand parts hold.
    r[QStringLiteral("Col22")] = principalPaid > 0 ? rupees(principalPaid - demandPaid) : QStringLiteral("0");
    r[QStringLiteral("Col23")] = rupees(amount(q, "DemandPrincipalDueTillDate")
                                        + amount(q, "CurrentDemandPrincipalDueTillDate") - demandPaid);
    r[QStringLiteral("Col24")] =
        rupees(amount(q, "InterestDueTillDate") + amount(q, "CurrentInterestDueTillDate") - interestPaid);
    r[QStringLiteral("Col25")] = rupees(amount(q, "PrincipalDueTillDate") - principalPaid);
    r[QStringLiteral("Col26")] = q.value(QStringLiteral("Name")).toString();
    return r;
}

// Appends the due-date lines of one receipt's dues rows, numbering on from `code`.
bool addDueDateLines(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                     const QVariant& receiptName, QVector<reports::CrptRow>& rows, int& code, QSqlError* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT DateTo, InterestType, Interest, DemandPrincipalToAdd FROM LoanInterestAmount "
                             "WHERE LoanRepaymentName = ? AND LoanCode = ? AND ExhibitionCode = ? "
                             "ORDER BY DateTo, SlNo"));
    q.addBindValue(receiptName);
    q.addBindValue(loanCode);
    q.addBindValue(exhibitionCode);
    if (!q.exec()) {
        *error = q.lastError();
        return false;
    }
    // A run is the consecutive rows of one calendar day.
    QDate runDay;
    // A separate flag is needed because an invalid date is itself a possible day, that of rows
    // with a null DateTo, and so can't mark that no run has begun.
    bool inRun = false;
    DueDateSums sums;
    // The number goes up only when a line is written, so a day whose four sums are all zero or
    // less leaves no gap in the numbering.
    auto closeRun = [&] {
        if (inRun && sums.anyAbove0()) rows << dueDateLine(++code, shortDate(runDay), sums);
    };
    while (q.next()) {
        const QDate day = q.value(0).isNull() ? QDate() : parseDate(q.value(0).toString());
        if (!inRun || day != runDay) {
            closeRun();
            inRun = true;
            sums = {};
            runDay = day;
        }
        sums.add(q);
    }
    // The loop closes a run only when the next day begins, so the last one is closed here; with no
    // dues rows this does nothing.
    closeRun();
    return true;
}

}  // namespace

Fetched<QVector<reports::CrptRow>> repaymentScheduleReportRows(const QSqlDatabase& db, const QString& exhibitionCode,
                                                               const QString& loanCode)
{
    // Only this working period's schedule: a build replaces that period's rows alone, so
    // another period's rows would add a stale schedule into the same instalments.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Several schedule rows of one instalment with the same end date merge into one line; the same
    // instalment with two end dates gives two.
    q.prepare(QStringLiteral("SELECT InstalmentNo, DateTo, SUM(DemandPrincipal), SUM(DemandInterest) "
                             "FROM LoanRepaymentSchedule WHERE LoanCode = ? AND ExhibitionCode = ? "
                             "GROUP BY InstalmentNo, DateTo ORDER BY InstalmentNo, DateTo"));
    q.addBindValue(loanCode);
    q.addBindValue(exhibitionCode);
    if (!q.exec()) return fetchFailed<QVector<reports::CrptRow>>(sqlFailure(q.lastError(), kScheduleProcedure));
    QVector<reports::CrptRow> rows;
    while (q.next()) {
        // SUM gives null when every value in the group is null; such a group counts as 0, so Col13
        // still adds up.
        const double principal = q.value(2).isNull() ? 0 : q.value(2).toDouble();
        const double interest = q.value(3).isNull() ? 0 : q.value(3).toDouble();
        reports::CrptRow r = emptyRow();
        r.insert(QStringLiteral("Col1"), q.value(0).toString());
        r.insert(QStringLiteral("Col2"), q.value(1).isNull() ? QString() : dateText(parseDate(q.value(1).toString())));
        r.insert(QStringLiteral("Col11"), principal);
        r.insert(QStringLiteral("Col12"), interest);
        r.insert(QStringLiteral("Col13"), principal + interest);
        rows << r;
    }
    return rows;
}

Fetched<QVector<reports::CrptRow>> loanStatementReportRows(const QSqlDatabase& db, const QString& exhibitionCode,
                                                           const QString& loanCode)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A receipt's Name is also the key its dues rows are found by, through LoanRepaymentName.
    q.prepare(QStringLiteral("SELECT * FROM LoanRepayment WHERE IsInUse <> 0 AND LoanCode = ? AND ExhibitionCode = ? "
                             "ORDER BY Name"));
    q.addBindValue(loanCode);
    q.addBindValue(exhibitionCode);
    if (!q.exec()) return fetchFailed<QVector<reports::CrptRow>>(sqlFailure(q.lastError(), kStatementProcedure));
    QVector<reports::CrptRow> rows;
    int code = 0;
    while (q.next()) {
        QSqlError error;
        // The dues are read by a second query while the receipts query is still open. Both share
        // `code`: a receipt with two due-date lines takes 1 and 2 for them and 3 for its payment,
        // and the next receipt starts at 4. A failure here drops the rows gathered so far instead
        // of returning half a statement.
        if (!addDueDateLines(db, exhibitionCode, loanCode, q.value(QStringLiteral("Name")), rows, code, &error))
            return fetchFailed<QVector<reports::CrptRow>>(sqlFailure(error, kStatementProcedure));
        rows << paymentLine(++code, q);
    }
    return rows;
}

namespace {

Failure replacePartition(const QSqlDatabase& db, const Fetched<QVector<reports::CrptRow>>& rows, int reportType,
                         const QString& userCode, const QString& procedure)
{
    // Returning before the replacement leaves the stored rows untouched after a failed read. A
    // read that succeeds with no rows does go on to the replacement.
    if (!rows.ok()) return rows.failure;
    return inProcedure(reports::replaceCrptFields(db, reportType, userCode, rows.value()), procedure);
}

}  // namespace

Failure writeRepaymentSchedule(const QSqlDatabase& db, const QString& exhibitionCode, const QString& userCode,
                               const QString& loanCode, int reportType)
{
    return replacePartition(db, repaymentScheduleReportRows(db, exhibitionCode, loanCode), reportType, userCode,
                            kScheduleProcedure);
}

Failure writeLoanStatement(const QSqlDatabase& db, const QString& exhibitionCode, const QString& userCode,
                           const QString& loanCode, int reportType)
{
    return replacePartition(db, loanStatementReportRows(db, exhibitionCode, loanCode), reportType, userCode,
                            kStatementProcedure);
}

}  // namespace loans
