/*
 * Builds the loan lists as rows of ready cell texts with a totals row: vouchers, repayments,
 * notices, bonds, dues, and a search by name. Most lists take one path: a SELECT that starts with
 * the shared loan columns, readList to run it and number the rows, a lambda to turn each record
 * into cells, and addTotals to sum chosen columns. The due list works loan by loan instead, and
 * there the order counts, because each loan's schedule is rebuilt and stored at the To date before
 * anything reads it. A failure is put in the result, beside the rows gathered before it.
 */
#include "loans/loanlists.h"

#include "core/db.h"
#include "core/keptstatements.h"
#include "core/money.h"
#include "core/text.h"
#include "loans/loandues.h"
#include "loans/loaninterest.h"
#include "loans/repaymentschedule.h"

#include <QSqlQuery>
#include <functional>

namespace loans {

namespace {

// The loan account's particulars (columns 1 to 12 of every list), its Code first so a
// document of a deleted account is told apart. Names come by join: a code without a
// master row (a blank caste counts as 0, a blank method is not looked up) gives none.
const QString kLoanColumns = QStringLiteral(
    "a.Code, a.Name, a.ContactPerson, a.FHName, c.Name, a.Add1, a.Add2, a.Add3, a.City, a.State, a.Pin, "
    "a.AmountSanctioned, a.DateOfBound, a.DateOfDisbursement, a.RateOfInterest, m.Name, a.DueDate, g.Name");
// Has to equal the number of expressions in kLoanColumns, since each list reads its own columns
// from this index on. Adding a loan column means changing this count and the indexes in loanCells.
constexpr int kLoanValues = 18;
// The joins refer to the account by the alias `a`, so they have to follow it in the FROM clause.
// The closing space matters, because some statements append their next keyword directly. Val is
// called inside the SQL, so the connection has to provide a function of that name.
const QString kLoanJoins = QStringLiteral(
    " LEFT JOIN MCaste c ON c.Code = IFNULL(NULLIF(a.CasteCode, ''), 0)"
    " LEFT JOIN MRepaymentMethod m ON TRIM(IFNULL(a.MethodOfRepayment, '')) <> '' AND m.Code = "
    "Val(a.MethodOfRepayment)"
    " LEFT JOIN MLoanCategory g ON g.Code = a.LoanCategoryCode ");

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QString dateCell(const QVariant& v)
{
    // Stored dates may carry a time of day after the ISO day.
    return v.isNull() ? QString() : dateText(parseDate(v.toString().left(10)));
}

// A Null stays an empty cell here and in numberCell, so a missing amount can be told from a stored
// 0.
QString moneyCell(const QVariant& v) { return v.isNull() ? QString() : money(v.toDouble()); }

QString numberCell(const QVariant& v) { return v.isNull() ? QString() : numberText(v.toDouble()); }

// Columns 1 to 12 from the loan values starting at `first`; all empty without a loan.
QStringList loanCells(const QSqlQuery& q, int first = 0)
{
    // Code is Null only when a LEFT JOIN found no account, which can happen in the notice list.
    // Twelve empty texts keep the document's own cells in their columns.
    if (q.value(first).isNull()) return QStringList(12, QString());
    const auto v = [&q, first](int i) { return q.value(first + i); };
    QStringList address;
    // Values 5 to 10, from Add1 to Pin, share one cell. Blank parts are not dropped, so an empty
    // Add2 leaves two spaces between its neighbours.
    for (int i = 5; i <= 10; ++i) address << textOf(v(i));
    return {textOf(v(1)),  textOf(v(2)),      textOf(v(3)),     textOf(v(4)),      address.join(QLatin1Char(' ')),
            moneyCell(v(11)), dateCell(v(12)), dateCell(v(13)), numberCell(v(14)), textOf(v(15)),
            dateCell(v(16)), textOf(v(17))};
}

// Day bounds of the range: [from, the day after to), so a stored time of day plays no
// part at either end.
QVariantList rangeBinds(const LoanListInput& in)
{
    // For a To of 31/03/2024 the upper bound is 2024-04-01, so a row stored as 2024-03-31 with an
    // afternoon time is still taken. These two come first in the bind list, ahead of the period
    // and the category.
    return {isoDate(in.from), isoDate(in.to.addDays(1))};
}

// A blank category means all categories: the callers then leave out both the condition and its
// bind.
bool hasCategory(const LoanListInput& in) { return !in.categoryCode.trimmed().isEmpty(); }

// The totals row: each total column summed as its cells read, in `decimals` places.
void addTotals(LoanList& list, int columns, const QVector<int>& totalColumns, int decimals)
{
    // Column numbers count the serial number as column 0, and each one in `totalColumns` has to be
    // below `columns`. Summing the cell texts, not the stored values, makes the total agree with
    // what the rows show.
    list.totals = QStringList(columns, QString());
    list.totalColumns = totalColumns;
    for (int c : totalColumns) {
        double sum = 0;
        for (const QStringList& row : list.rows) sum += Val(row.value(c));
        list.totals[c] = fixed(sum, decimals);
    }
}

// Runs the list's query and turns each row into its cells after the serial number.
LoanList readList(const QSqlDatabase& db, const QString& sql, const QVariantList& binds, const QString& procedure,
                  const std::function<QStringList(const QSqlQuery&)>& cells)
{
    // On a failure the list comes back without rows; the callers still run addTotals on it, so a
    // failed list also carries a totals row.
    LoanList list;
    db::Result r = db::exec(db, sql, binds);
    if (!r) {
        list.failure = sqlFailure(r.error, procedure);
        return list;
    }
    r.query.setForwardOnly(true);
    // Numbering starts at 1. `cells` returns everything after the serial number, so its first text
    // lands in column 1.
    qint32 serial = 0;
    while (r.query.next()) list.rows.append(QStringList{QString::number(++serial)} + cells(r.query));
    return list;
}

// What sets one voucher list apart from another. `table` goes into the SQL text and has to be a
// fixed name of a table with the cheque, party, amount, date and period columns that voucherList
// reads. `followsCategory` false means that a category in the input is ignored.
struct VoucherList {
    const char* table;
    const char* procedure;
    bool followsCategory;
};

// Cheque number and date: the date shown is the cheque's own, and only beside a number.
QStringList chequeCells(const QVariant& number, const QVariant& date)
{
    // The number is trimmed only for the test; the cell keeps it as stored.
    const QString no = textOf(number);
    return {no, no.trimmed().isEmpty() ? QString() : dateCell(date)};
}

LoanList voucherList(const QSqlDatabase& db, const LoanListInput& in, const VoucherList& kind)
{
    // One flag decides both the extra condition and the extra bind, so the placeholders and the
    // values stay equal in number.
    const bool category = kind.followsCategory && hasCategory(in);
    // A voucher whose loan has no account row drops out through the inner join, while a missing
    // party only leaves its cell empty. The category condition stands last in the WHERE clause
    // because its value is bound last.
    const QString sql = QStringLiteral("SELECT %1, v.ChequeNo, v.ChequeDate, p.Name, v.Amount FROM %2 v "
                                       "JOIN MLoanAccount a ON a.Code = v.LoanCode %3"
                                       "LEFT JOIN MParty p ON p.Code = v.ToPartyCode "
                                       "WHERE v.Date >= ? AND v.Date < ? AND v.IsInUse <> 0 AND v.ExhibitionCode = ?%4 "
                                       "ORDER BY v.Date, v.Name")
                            .arg(kLoanColumns, QLatin1String(kind.table), kLoanJoins,
                                 category ? QStringLiteral(" AND a.LoanCategoryCode = ?") : QString());
    QVariantList binds = rangeBinds(in);
    binds << Val(in.exhibitionCode);
    if (category) binds << Val(in.categoryCode);
    // The voucher's own values start at index 18, right after the loan values: cheque number,
    // cheque date, party, amount. They fill columns 13 to 16.
    LoanList list = readList(db, sql, binds, QLatin1String(kind.procedure), [](const QSqlQuery& q) {
        const int k = kLoanValues;
        return loanCells(q) + chequeCells(q.value(k), q.value(k + 1)) + QStringList{textOf(q.value(k + 2))} +
               QStringList{moneyCell(q.value(k + 3))};
    });
    // Column 16 is the voucher's Amount: the serial number, 12 loan cells, two cheque cells and
    // the party come before it.
    addTotals(list, kVoucherListColumns, {16}, 2);
    return list;
}

}  // namespace

LoanList fillLoanAmountGivenList(const QSqlDatabase& db, const LoanListInput& in)
{
    return voucherList(db, in, {"LoanAmountGiven", "fillLoanAmountGivenList", true});
}

LoanList fillShareCapitalList(const QSqlDatabase& db, const LoanListInput& in)
{
    // The last value is false, so a category in the input does not narrow this list; the insurance
    // list below does the same.
    return voucherList(db, in, {"LoanShareCapital", "fillShareCapitalList", false});
}

LoanList fillInsuranceList(const QSqlDatabase& db, const LoanListInput& in)
{
    return voucherList(db, in, {"LoanInsurance", "fillInsuranceList", false});
}

LoanList fillRepaymentCollectedList(const QSqlDatabase& db, const LoanListInput& in)
{
    const bool category = hasCategory(in);
    // The columns after the party are read by position in the lambda below, so their order here
    // and the offsets there have to change together.
    const QString sql =
        QStringLiteral("SELECT %1, v.ChequeNo, v.ChequeDate, p.Name, v.Amount, v.PrincipalPaid, v.InterestPaid, "
                       "v.CurrentInterestPaid, v.RecoveryChargesPaid, v.PenaltyPaid, v.DemandPrincipalPaid, "
                       "v.CurrentDemandPrincipalPaid FROM LoanRepayment v "
                       "JOIN MLoanAccount a ON a.Code = v.LoanCode %2"
                       "LEFT JOIN MParty p ON p.Code = v.ToPartyCode "
                       "WHERE v.Date >= ? AND v.Date < ? AND v.IsInUse <> 0 AND v.ExhibitionCode = ?%3 "
                       "ORDER BY v.Date, v.Name")
            .arg(kLoanColumns, kLoanJoins, category ? QStringLiteral(" AND a.LoanCategoryCode = ?") : QString());
    QVariantList binds = rangeBinds(in);
    binds << Val(in.exhibitionCode);
    if (category) binds << Val(in.categoryCode);
    LoanList list = readList(db, sql, binds, QStringLiteral("fillRepaymentCollectedList"), [](const QSqlQuery& q) {
        const int k = kLoanValues;
        // Both interest parts go into one cell, which is empty only when both are Null; 120 beside
        // a Null shows as 120. The parts appear again on their own in the last two columns, so
        // adding up the whole row would count the interest twice.
        const QVariant overdueInterest = q.value(k + 5), currentInterest = q.value(k + 6);
        const QString interest = overdueInterest.isNull() && currentInterest.isNull()
                                     ? QString()
                                     : money(overdueInterest.toDouble() + currentInterest.toDouble());
        return loanCells(q) + chequeCells(q.value(k), q.value(k + 1)) +
               QStringList{textOf(q.value(k + 2)),   moneyCell(q.value(k + 3)), moneyCell(q.value(k + 4)),
                           interest,                 moneyCell(q.value(k + 7)), moneyCell(q.value(k + 8)),
                           moneyCell(q.value(k + 9)), moneyCell(q.value(k + 10)), moneyCell(overdueInterest),
                           moneyCell(currentInterest)};
    });
    // Only the receipt's Amount, column 16, is totalled; the split into principal, interest and
    // charges is not.
    addTotals(list, kRepaymentListColumns, {16}, 2);
    return list;
}

LoanList fillNoticeOrderWarrantList(const QSqlDatabase& db, const LoanListInput& in, LoanDocTable kind)
{
    // The kind of document only chooses the table; the three or more tables behind it are read
    // with the same columns. A category in the input plays no part here.
    const QString table = loanDocTableName(kind);
    // The document leads: one of a deleted account keeps its row.
    const QString sql = QStringLiteral("SELECT %1, d.Name, d.Date, d.Principal, d.Interest, d.Penalty, d.RC "
                                       "FROM %2 d LEFT JOIN MLoanAccount a ON a.Code = d.LoanCode %3"
                                       "WHERE d.Date >= ? AND d.Date < ? AND d.ExhibitionCode = ? AND d.IsInUse <> 0 "
                                       "ORDER BY d.Date, d.Name")
                            .arg(kLoanColumns, table, kLoanJoins);
    QVariantList binds = rangeBinds(in);
    binds << Val(in.exhibitionCode);
    // The document's name, date and four amounts fill columns 13 to 18. The amounts pass through
    // numberCell, not moneyCell.
    LoanList list = readList(db, sql, binds, QStringLiteral("fillNoticeOrderWarrantList"), [](const QSqlQuery& q) {
        const int k = kLoanValues;
        return loanCells(q) + QStringList{textOf(q.value(k)),       dateCell(q.value(k + 1)),
                                          numberCell(q.value(k + 2)), numberCell(q.value(k + 3)),
                                          numberCell(q.value(k + 4)), numberCell(q.value(k + 5))};
    });
    // Column 6 is the loan's sanctioned amount, not a figure of the document, so a loan with two
    // documents in the range is counted twice in this total.
    addTotals(list, kNoticeListColumns, {6}, 2);
    return list;
}

LoanList fillBondList(const QSqlDatabase& db, const LoanListInput& in)
{
    const bool category = hasCategory(in);
    // The account itself is the record here, so no period is bound and the loan cells make up the
    // whole row. An account without a bond date fails the comparison and is left out.
    const QString sql = QStringLiteral("SELECT %1 FROM MLoanAccount a %2"
                                       "WHERE a.DateOfBound >= ? AND a.DateOfBound < ?%3 ORDER BY a.DateOfBound")
                            .arg(kLoanColumns, kLoanJoins,
                                 category ? QStringLiteral(" AND a.LoanCategoryCode = ?") : QString());
    QVariantList binds = rangeBinds(in);
    if (category) binds << Val(in.categoryCode);
    LoanList list =
        readList(db, sql, binds, QStringLiteral("fillBondList"), [](const QSqlQuery& q) { return loanCells(q); });
    addTotals(list, kBondListColumns, {6}, 2);
    return list;
}

namespace {

// A loan picked for the due list: its code for the later queries, and its cells already turned
// into text so that the account need not be read again.
struct DueLoan {
    QString code;
    QStringList cells;  // columns 1 to 12
};

// The uncleared loans of the category by bond date, read whole before any schedule is
// rebuilt.
Fetched<QVector<DueLoan>> uncleared(const QSqlDatabase& db, const LoanListInput& in)
{
    const bool category = hasCategory(in);
    const QString sql = QStringLiteral("SELECT %1 FROM MLoanAccount a %2 WHERE a.IsLoanCleared = 0%3 "
                                       "ORDER BY a.DateOfBound, a.Code")
                            .arg(kLoanColumns, kLoanJoins,
                                 category ? QStringLiteral(" AND a.LoanCategoryCode = ?") : QString());
    // The category is the only possible bind, since neither the date range nor the period limits
    // which loans are looked at. The failure carries the name of the list that calls this.
    db::Result r = db::exec(db, sql, category ? QVariantList{Val(in.categoryCode)} : QVariantList{});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("fillDueList")), QVector<DueLoan>{});
    r.query.setForwardOnly(true);
    QVector<DueLoan> loans;
    while (r.query.next()) loans.append({r.query.value(0).toString(), loanCells(r.query)});
    return fetched(loans);
}

// `found` tells a missing schedule row from an instalment that is numbered 0.
struct DueInstalment {
    qint32 number = 0;
    QDate dueDate;
    bool found = false;
};

// The highest instalment of the period's schedule ending in the range (the latest
// start among equals).
Fetched<DueInstalment> instalmentDue(const QSqlDatabase& db, const LoanListInput& in, const QString& loanCode)
{
    // With instalment 2 ending on 30/09/2023 and 3 on 31/03/2024, a range from 01/04/2023 to
    // 31/03/2024 gives 3. The statement is kept because it runs once for each loan that could be
    // scheduled.
    db::Kept q = db::execKept(db,
                              QStringLiteral("SELECT InstalmentNo, DateTo FROM LoanRepaymentSchedule "
                                             "WHERE LoanCode = ? AND ExhibitionCode = ? AND DateTo >= ? AND DateTo < ? "
                                             "ORDER BY InstalmentNo DESC, DateFrom DESC LIMIT 1"),
                              QVariantList{Val(loanCode), Val(in.exhibitionCode)} + rangeBinds(in));
    if (!q) return fetchFailed(sqlFailure(q.error, QStringLiteral("fillDueList")), DueInstalment{});
    DueInstalment due;
    if (q.query->next()) {
        due.found = true;
        due.number = q.query->value(0).toInt();
        due.dueDate = parseDate(q.query->value(1).toString().left(10));
    }
    // Resets the kept statement, so that no read is open on the schedule table when the next
    // loan's schedule is rebuilt.
    q.query->finish();
    return fetched(due);
}

// Columns 16 to 24: the figures the dues service shows for a receipt at the date.
QStringList dueCells(const LoanDues& d)
{
    // Added from the shown texts, so that column 18 equals the sum of columns 23 and 24 as they
    // read.
    const double interest = Val(d.currentInterest.text()) + Val(d.demandInterest.text());
    return {d.total,
            d.totalPrincipal.text(),
            numberText(interest),
            d.recoveryCharges.text(),
            d.penalInterest.text(),
            d.demandPrincipal.text(),
            d.currentDemandPrincipal.text(),
            d.demandInterest.text(),
            d.currentInterest.text()};
}

}  // namespace

LoanList fillDueList(const QSqlDatabase& db, const LoanListInput& in)
{
    const QVector<int> dueColumns{16, 17, 18, 19, 20, 21, 22, 23, 24};
    LoanList list;
    const Fetched<QVector<DueLoan>> selected = uncleared(db, in);
    // If the loans could not be read, the loop has nothing to walk and the failure goes out with
    // the list.
    list.failure = selected.failure;
    for (const DueLoan& loan : selected.value()) {
        // This has to come before instalmentDue and calculateLoanDues, which both work from the
        // stored schedule and would otherwise see one built for some other date.
        const ScheduleOutcome schedule = buildRepaymentSchedule(db, in.exhibitionCode, loan.code, in.to);
        if (schedule.failure) {
            list.failure = schedule.failure;
            break;
        }
        if (!schedule.ok) continue;  // a loan that cannot be scheduled has nothing due
        const Fetched<qint32> lastPaid = getLastPaidInstalmentNo(db, in.exhibitionCode, loan.code);
        // The second query runs only if the first succeeded; the check below therefore looks at
        // `lastPaid` first to report the failure that really happened.
        const Fetched<DueInstalment> due = lastPaid.ok() ? instalmentDue(db, in, loan.code) : Fetched<DueInstalment>();
        if (!lastPaid.ok() || !due.ok()) {
            list.failure = lastPaid.ok() ? due.failure : lastPaid.failure;
            break;
        }
        // A loan is listed only if an instalment ends in the range and lies beyond the last one
        // that receipts carry. Last paid 2 with 3 due is listed; last paid 3 with 3 due is not.
        if (!due.value().found || lastPaid.value() >= due.value().number) continue;

        // The schedule was just rebuilt at To: the dues read it as the service would.
        const DuesOutcome outcome = calculateLoanDues(db, in.exhibitionCode, loan.code, in.to);
        if (outcome.failure) {
            list.failure = outcome.failure;
            break;
        }
        // Only the figures of `dues` are filled, by sumDues; its name, address and `ok` keep their
        // defaults and are not read here. The rows go through their texts because sumDues takes
        // them in that form, numbered from 1.
        LoanDues dues;
        QVector<QStringList> duesRows;
        for (const DuesRow& row : outcome.rows) duesRows.append(duesRowTexts(row, qint32(duesRows.size() + 1)));
        sumDues(dues, duesRows);

        // The serial number comes from the rows already listed, so skipped loans leave no gap.
        // Columns 13 to 15 hold the last paid instalment, the one due and its date, and dueCells
        // fills 16 to 24.
        list.rows.append(QStringList{QString::number(list.rows.size() + 1)} + loan.cells +
                         QStringList{QString::number(lastPaid.value()), QString::number(due.value().number),
                                     dateText(due.value().dueDate)} +
                         dueCells(dues));
    }
    // Also reached after a failure stopped the loop; the totals then cover just the loans listed
    // so far.
    addTotals(list, kDueListColumns, dueColumns, 0);
    return list;
}

namespace {

// The loan line of a search: the account and its terms, the clearing date once cleared.
Fetched<QStringList> searchedLoan(const QSqlDatabase& db, const QVariant& loanCode, qint32 serial)
{
    // The select list has its own order, without the Code and the caste, so the indexes of
    // loanCells do not apply here. The joins are the shared ones.
    db::Kept q = db::execKept(
        db, QStringLiteral("SELECT a.Name, a.ContactPerson, a.FHName, a.Add1, a.Add2, a.Add3, a.City, a.State, "
                           "a.Pin, a.AmountSanctioned, a.DateOfBound, a.DateOfDisbursement, a.RateOfInterest, m.Name, "
                           "a.DueDate, g.Name, a.IsLoanCleared, a.LoanClearedDate FROM MLoanAccount a %1"
                           "WHERE a.Code = ?")
                .arg(kLoanJoins),
        {loanCode});
    if (!q) return fetchFailed(sqlFailure(q.error, QStringLiteral("searchLoan")), QStringList{});
    // Stays empty when the code has no account, which searchLoans takes as the sign to add no loan
    // line.
    QStringList line;
    if (q.query->next()) {
        const QSqlQuery& r = *q.query;
        QStringList address;
        for (int i = 3; i <= 8; ++i) address << textOf(r.value(i));
        line = {QString::number(serial),  textOf(r.value(0)),     textOf(r.value(1)),  textOf(r.value(2)),
                address.join(u' '),       moneyCell(r.value(9)),  dateCell(r.value(10)), dateCell(r.value(11)),
                numberCell(r.value(12)),  textOf(r.value(13)),    dateCell(r.value(14)), textOf(r.value(15)),
                r.value(16).toInt() != 0 ? dateCell(r.value(17)) : QString()};
    }
    q.query->finish();
    return fetched(line);
}

// Every name line of the loan, by name: columns 2 to 4 only.
Fetched<QVector<QStringList>> nameLines(const QSqlDatabase& db, const QVariant& loanCode)
{
    db::Kept q = db::execKept(db,
                              QStringLiteral("SELECT Name, FHName, Add1, Add2, Add3 FROM MLoanAccountMultipleName "
                                             "WHERE LoanCode = ? ORDER BY Name"),
                              {loanCode});
    if (!q) return fetchFailed(sqlFailure(q.error, QStringLiteral("searchLoan")), QVector<QStringList>{});
    QVector<QStringList> lines;
    while (q.query->next()) {
        // The line has the full width of the list, with the name, FHName and address placed under
        // the same columns as in the loan line above it.
        QStringList line(kLoanSearchColumns, QString());
        line[2] = textOf(q.query->value(0));
        line[3] = textOf(q.query->value(1));
        line[4] = QStringList{textOf(q.query->value(2)), textOf(q.query->value(3)), textOf(q.query->value(4))}.join(
            u' ');
        lines.append(line);
    }
    q.query->finish();
    return fetched(lines);
}

}  // namespace

LoanSearchResult searchLoans(const QSqlDatabase& db, const LoanSearch& search)
{
    LoanSearchResult result;
    QStringList conditions;
    QVariantList binds;
    // Adds a condition and its bind together, so the two lists stay in step; "Ram" is bound as
    // %Ram%. Blank text adds nothing, and with all three blank every name line matches. The ESCAPE
    // character in the SQL has to be the one likeEscape puts in.
    const auto contains = [&](const QString& text, const char* field) {
        const QString t = text.trimmed();
        if (t.isEmpty()) return;
        conditions << QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(QLatin1String(field));
        binds << QString(u'%' + likeEscape(t) + u'%');
    };
    contains(search.name, "Name");
    contains(search.fhName, "FHName");
    contains(search.address, "Add1");
    // The search looks at the name lines, not at the account's own name. A loan with two matching
    // lines comes back twice, and its block of rows is then repeated.
    const QString sql = QStringLiteral("SELECT LoanCode FROM MLoanAccountMultipleName%1 ORDER BY Name")
                            .arg(conditions.isEmpty() ? QString()
                                                      : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")));
    db::Result matched = db::exec(db, sql, binds);
    if (!matched) {
        result.failure = sqlFailure(matched.error, QStringLiteral("searchLoan"));
        return result;
    }
    QVariantList loanCodes;
    while (matched.query.next()) loanCodes << matched.query.value(0);
    matched.query.finish();

    qint32 serial = 0;
    for (const QVariant& code : std::as_const(loanCodes)) {
        // The next number is offered here but used up only when a loan line is really added, so a
        // code without an account leaves no gap in the numbering.
        const Fetched<QStringList> loan = searchedLoan(db, code, serial + 1);
        const Fetched<QVector<QStringList>> names = loan.ok() ? nameLines(db, code) : Fetched<QVector<QStringList>>();
        if (!loan.ok() || !names.ok()) {
            result.failure = loan.ok() ? names.failure : loan.failure;
            break;
        }
        if (!loan.value().isEmpty()) {
            ++serial;
            result.rows.append(loan.value());
        }
        // All name lines of the loan follow, not just those that matched, and they are added even
        // when the account itself was not found.
        result.rows += names.value();
    }
    return result;
}

}  // namespace loans
