/*
 * Builds a loan's statement as rows of ready-made text. loanStatementRows reads the account's
 * in-use receipts in Name order and, for each one, the dues lines stored under that receipt's
 * name. Each kept dues line goes through lineRow, and receiptRow then closes the group with what
 * was due and paid. A Running value passes from line to line, so the arrears cells depend on the
 * order in which lines are read. The Column positions, the headings and the widths describe the
 * same 19 columns and have to change together.
 */
#include "loans/loanstatement.h"

#include "core/db.h"
#include "core/money.h"
#include "core/text.h"

namespace loans {

namespace {

// Cell positions from 0 to 18, in the order of statementHeadings and statementWidths;
// kStatementColumns has to equal their number, since rows are created at that size and then filled
// by index.
enum Column {
    SN, DueDate, Particular, IntArrears, IntCurrent, PriArrears, PriCurrent, PenaltyDue, RCDue, ColDate,
    AmountPaid, PenaltyPaid, RCPaid, InterestPaid, DemandPrincipalPaid, AdvancePrincipal, BalancePrincipal,
    BalanceInterest, OutstandingPrincipal
};

double amount(const QVariant& v) { return v.isNull() ? 0 : v.toDouble(); }
QString date(const QVariant& v) { return v.isNull() ? QString() : dateText(parseDate(v.toString())); }

enum class LineKind { Interest, Penalty, RecoveryCharge, Other };
LineKind kindOf(qint64 interestType)
{
    switch (interestType) {
    case 1:
    case 5: return LineKind::Interest;
    case 2: return LineKind::Penalty;
    case 3:
    case 4: return LineKind::RecoveryCharge;
    default: return LineKind::Other;
    }
}

// Running values of one statement: the interest since the last receipt, and the demand
// principal, which carries across receipts.
struct Running {
    double interest = 0;
    double demandPrincipal = 0;
};

// Makes one dues line and moves `run` on. An arrears cell shows the running value before this line
// is added: with overdue interest lines of 100 and then 50, the first shows 0.00 and 100.00, the
// second 100.00 and 50.00.
QStringList lineRow(int r, const QSqlQuery& q, Running& run)
{
    const double interest = amount(q.value(QStringLiteral("Interest")));
    const double toAdd = amount(q.value(QStringLiteral("DemandPrincipalToAdd")));
    const QString dateTo = date(q.value(QStringLiteral("DateTo")));
    QStringList row(kStatementColumns);
    row[SN] = QString::number(r);
    row[DueDate] = dateTo;
    row[Particular] = date(q.value(QStringLiteral("DateFrom"))) + u'-' + dateTo + u'-'
                      + q.value(QStringLiteral("Particular")).toString();
    switch (kindOf(q.value(QStringLiteral("InterestType")).toLongLong())) {
    case LineKind::Interest: {
        const bool current =
            q.value(QStringLiteral("DueStatus")).toString().compare(QLatin1String("Current"), Qt::CaseInsensitive) == 0;
        // A current line shows no arrears, yet its interest still joins the running sum below.
        row[IntArrears] = current ? QString() : money(run.interest);
        row[IntCurrent] = money(interest);
        run.interest += interest;
        break;
    }
    case LineKind::Penalty: row[PenaltyDue] = money(interest); break;
    case LineKind::RecoveryCharge: row[RCDue] = money(interest); break;
    case LineKind::Other: break;
    }
    // Principal is shown only on a line that also carries interest; a line kept for its
    // PrincipalAmount alone leaves both cells empty and the running principal unchanged.
    if (toAdd > 0 && interest > 0) {
        row[PriArrears] = money(run.demandPrincipal);
        row[PriCurrent] = money(toAdd);
        run.demandPrincipal += toAdd;
    }
    for (int c = ColDate; c < kStatementColumns; ++c) row[c] = QStringLiteral(" ");
    return row;
}

QStringList receiptRow(int r, const QSqlQuery& q)
{
    const auto v = [&q](const char* column) { return amount(q.value(QLatin1String(column))); };
    QStringList row(kStatementColumns);
    row[SN] = QString::number(r);
    row[DueDate] = date(q.value(QStringLiteral("Date")));
    row[IntArrears] = money(v("InterestDueTillDate"));
    row[IntCurrent] = money(v("CurrentInterestDueTillDate"));
    row[PriArrears] = money(v("DemandPrincipalDueTillDate"));
    row[PriCurrent] = money(v("CurrentDemandPrincipalDueTillDate"));
    row[PenaltyDue] = money(v("PenaltyDueTillDate"));
    row[RCDue] = money(v("RecoveryChargesDueTillDate"));
    row[ColDate] = row[DueDate];
    row[AmountPaid] = money(v("Amount"));
    row[PenaltyPaid] = money(v("PenaltyPaid"));
    row[RCPaid] = money(v("RecoveryChargesPaid"));
    row[InterestPaid] = money(v("InterestPaid"));
    row[DemandPrincipalPaid] = money(v("DemandPrincipalPaid"));
    // What was paid beyond the demand: 500 of principal with 300 of demand principal paid gives
    // 200.00 in advance.
    row[AdvancePrincipal] = money(v("PrincipalPaid") - v("DemandPrincipalPaid"));
    row[BalancePrincipal] = money(v("PrincipalDueTillDate") - v("PrincipalPaid"));
    // Arrears and current interest are netted together: 40 and 100 due, less 90 and 30 paid,
    // leaves 20.00.
    row[BalanceInterest] = money(v("CurrentInterestDueTillDate") + v("InterestDueTillDate") - v("InterestPaid")
                                 - v("CurrentInterestPaid"));
    row[OutstandingPrincipal] = row[BalancePrincipal];
    return row;
}

}  // namespace

const QStringList& statementHeadings()
{
    static const QStringList list = {"SN",         "Due Date",  "Particular", "Int. Arr.", "Int. Cur.",
                                     "Pri. Arr.",  "Pri. Cur.", "Penalty",    "RC",        "Col. Date",
                                     "Amount Paid", "Penalty",  "RC",         "Int. ",     "Dem. Pri.",
                                     "Adv. Pri.",  "Bal. Pri.", "Bal. Int.",  "Outstanding Pri."};
    return list;
}

const QVector<int>& statementWidths()
{
    static const QVector<int> list = {400,  1000, 4000, 1200, 1200, 1200, 1200, 1000, 1000, 1000,
                                      1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200};
    return list;
}

Fetched<QVector<QStringList>> loanStatementRows(const QSqlDatabase& db, const QString& loanCode,
                                                const QString& exhibitionCode, int lastRow)
{
    QVector<QStringList> rows;
    if (loanCode.trimmed().isEmpty()) return rows;
    const QVariant code = Val(loanCode);
    const QVariant period = Val(exhibitionCode);
    db::Result receipts = db::exec(db,
                                   QStringLiteral("SELECT * FROM LoanRepayment WHERE IsInUse <> 0 AND LoanCode = ? "
                                                  "AND ExhibitionCode = ? ORDER BY Name"),
                                   {code, period});
    // Captures `rows` by reference, so a failure at a later point carries the rows appended by
    // then.
    const auto fail = [&rows](const QSqlError& e) { return fetchFailed(plainFailure(e.text()), rows); };
    if (!receipts) {
        return fail(receipts.error);
    }
    // Prepared once and rebound for each receipt; a query apart from `receipts`, whose cursor has
    // to stay on the current receipt while the lines are read.
    QSqlQuery lines(db);
    if (!lines.prepare(QStringLiteral("SELECT * FROM LoanInterestAmount WHERE LoanRepaymentName = ? AND LoanCode = ? "
                                      "AND ExhibitionCode = ? ORDER BY DueStatus DESC, SlNo"))) {
        return fail(lines.lastError());
    }
    int r = lastRow;
    Running run;
    while (receipts.query.next()) {
        const QSqlQuery& receipt = receipts.query;
        lines.bindValue(0, receipt.value(QStringLiteral("Name")));
        lines.bindValue(1, code);
        lines.bindValue(2, period);
        if (!lines.exec()) {
            return fail(lines.lastError());
        }
        while (lines.next()) {
            // Skipped before the number is raised, so dropped lines leave no gap in SN.
            if (amount(lines.value(QStringLiteral("Interest"))) <= 0
                && amount(lines.value(QStringLiteral("PrincipalAmount"))) <= 0)
                continue;
            rows.append(lineRow(++r, lines, run));
        }
        rows.append(receiptRow(++r, receipt));
        // Interest starts again at 0 for the next receipt, while this receipt's current demand
        // principal joins the arrears shown from the next receipt on.
        run.interest = 0;
        run.demandPrincipal += amount(receipt.value(QStringLiteral("CurrentDemandPrincipalDueTillDate")));
    }
    return rows;
}

}  // namespace loans
