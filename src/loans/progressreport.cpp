/*
 * Builds the monthly progress report in two stages that meet in the crptMPR table.
 * crptLoanMonthlyProgressReport reads the disbursements of the date range, then replaces the
 * user's rows with one row per disbursement, repeating the whole attempt while the database is
 * busy. progressGrid later sums those stored rows per loan number, so it shows what the last
 * committed build left for that user. The eight parts keep one order throughout: in Parts, in the
 * column pairs Col11 to Col26, in the grid and in its headings.
 */
#include "loans/progressreport.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/text.h"

#include <QSqlQuery>

namespace loans {

namespace {

const QString kBuild = QStringLiteral("crptLoanMonthlyProgressReport");

// The parts of a disbursement in report columns 11 to 26, each as (loan code, amount)
// when the disbursement belongs to it, else (0, 0).
struct Parts {
    // `previous` and `current` exclude each other and `whole` is set for each disbursement; the
    // borrower flags may overlap, so one disbursement can count under SC, female and minority at
    // once.
    bool previous, current, whole, sc, st, female, obc, minority;
};

}  // namespace

namespace {

Fetched<int> crptLoanMonthlyProgressReportOnce(const QSqlDatabase& db, const ProgressInput& in)
{
    const bool oneCategory = !in.categoryCode.trimmed().isEmpty();
    // The upper bound is the day after To, compared with `<`, so a disbursement stored with a time
    // on the last day still counts. The category, when given, must come third to match the
    // condition added at %1.
    QVariantList binds{isoDate(in.periodFrom), isoDate(in.to.addDays(1))};
    if (oneCategory) binds << Val(in.categoryCode);
    // The categories by name, each one's disbursements by loan, date and number; a
    // disbursement whose loan or category is missing is never reported.
    db::Result r = db::exec(
        db,
        QStringLiteral("SELECT c.Name, g.LoanCode, g.Date, g.Amount, COALESCE(a.Name, ''), a.CasteCode, a.Sex, "
                       "a.Minority FROM LoanAmountGiven g JOIN MLoanAccount a ON a.Code = g.LoanCode JOIN "
                       "MLoanCategory c ON c.Code = a.LoanCategoryCode WHERE g.IsInUse <> 0 AND g.Date >= ? AND "
                       "g.Date < ?%1 ORDER BY c.Name, c.Code, g.LoanCode, g.Date, g.Name")
            .arg(oneCategory ? QStringLiteral(" AND c.Code = ?") : QString()),
        binds);
    if (!r) return fetchFailed(sqlFailure(r.error, kBuild), 0);
    r.query.setForwardOnly(true);
    QVector<QVariantList> given;  // read whole before the partition is rewritten
    while (r.query.next()) {
        QVariantList row;
        for (int c = 0; c < 8; ++c) row << r.query.value(c);
        given.append(row);
    }
    r.query.finish();

    db::Transaction guard(db);
    if (!guard.isActive()) return fetchFailed(sqlFailure(guard.lastError(), kBuild), 0);
    db::Result del = db::exec(db, QStringLiteral("DELETE FROM crptMPR WHERE ReportType = ? AND UserCode = ?"),
                              {kReportMonthlyProgress, Val(in.userCode)});
    if (!del) return fetchFailed(sqlFailure(del.error, kBuild), 0);
    // Group is quoted because it is an SQL keyword. These 5 columns and Col1 to Col26 make 31, and
    // the values below are appended in the same order.
    QStringList columns{QStringLiteral("ReportType"), QStringLiteral("UserCode"), QStringLiteral("\"Group\""),
                        QStringLiteral("SubGroup"), QStringLiteral("Code")};
    for (int c = 1; c <= 26; ++c) columns << QStringLiteral("Col%1").arg(c);
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO crptMPR (%1) VALUES (%2)")
                            .arg(columns.join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u','))))
        return fetchFailed(sqlFailure(insert.lastError(), kBuild), 0);

    int serial = 0;
    for (const QVariantList& q : given) {
        const double loan = q.value(1).toDouble();
        const QDate date = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
        const double amount = q.value(3).toDouble();
        // -1 matches none of the codes compared below, so a Null caste sets none of the three
        // flags.
        const double caste = q.value(5).isNull() ? -1 : Val(q.value(5).toString());
        Parts p{};
        p.current = date >= in.from;
        p.previous = !p.current;
        p.whole = true;
        p.sc = caste == 1;
        p.st = caste == 2;
        p.obc = caste == 3;
        p.female = q.value(6).toString() == QLatin1String("Female");  // exactly as written
        p.minority = Val(q.value(7).toString()) != 0;
        ++serial;
        QVariantList v{kReportMonthlyProgress, Val(in.userCode), q.value(0).toString(), QString(), q.value(1).toString(),
                       QString::number(serial), q.value(4).toString()};
        for (int c = 3; c <= 10; ++c) v << QString();
        // Each part fills two columns, loan code and amount, from Col11 on. A disbursement of 5000
        // for loan 7, dated on or after From and with only `sc` set among the borrower flags,
        // writes 0 and 0, then 7 and 5000 three times, then 0s.
        for (bool member : {p.previous, p.current, p.whole, p.sc, p.st, p.female, p.obc, p.minority})
            v << (member ? loan : 0.0) << (member ? amount : 0.0);
        for (int i = 0; i < v.size(); ++i) insert.bindValue(i, v[i]);
        if (!insert.exec()) return fetchFailed(sqlFailure(insert.lastError(), kBuild), 0);
    }
    if (!guard.commit()) return fetchFailed(sqlFailure(guard.lastError(), kBuild), 0);
    return fetched(serial);
}

}  // namespace

Fetched<int> crptLoanMonthlyProgressReport(const QSqlDatabase& db, const ProgressInput& in)
{
    // Each run reads the disbursements afresh and starts with a new transaction and serial.
    return rerunWhileBusy([&] { return crptLoanMonthlyProgressReportOnce(db, in); });
}

LoanList progressGrid(const QSqlDatabase& db, const QString& userCode)
{
    LoanList list;
    // The even columns hold the amounts. TOTAL is SQLite's sum that gives 0.0 where SUM would give
    // Null. Grouping by Col2 merges a loan's disbursements, and also loans that share a number.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Col2, TOTAL(Col12), TOTAL(Col14), TOTAL(Col16), TOTAL(Col18), "
                                           "TOTAL(Col20), TOTAL(Col22), TOTAL(Col24), TOTAL(Col26) FROM crptMPR WHERE "
                                           "ReportType = ? AND UserCode = ? GROUP BY Col2 ORDER BY Col2"),
                            {kReportMonthlyProgress, Val(userCode)});
    if (!r) {
        list.failure = sqlFailure(r.error, QStringLiteral("fillGrid"));
        return list;
    }
    r.query.setForwardOnly(true);
    while (r.query.next()) {
        QStringList row{QString::number(list.rows.size() + 1), r.query.value(0).toString()};
        for (int s = 1; s <= 8; ++s) {
            const double sum = r.query.value(s).toDouble();
            // The count is 1 per line however many disbursements it sums: 3000 and 2000 give 1 and
            // 5000.
            row << (sum > 0 ? QStringLiteral("1") : QStringLiteral("0")) << numberText(sum);
        }
        list.rows.append(row);
    }
    QStringList total(kProgressColumns, QString());
    total[1] = QStringLiteral("Total :");
    if (!list.rows.isEmpty())
        for (int c = 2; c < kProgressColumns; ++c) {
            double sum = 0;
            // Adding the cell texts makes a count column total the lines with an amount there: 1,
            // 0 and 1 give 2.
            for (const QStringList& row : list.rows) sum += Val(row.value(c));
            total[c] = numberText(sum);
        }
    list.totals = total;
    return list;
}

QStringList progressTitles(const QString& companyName, const QString& categoryName, const QDate& from,
                           const QDate& to)
{
    return {companyName,
            QStringLiteral("Monthly Progress Report for Loan : ") +
                (categoryName.trimmed().isEmpty() ? QString() : categoryName),
            QStringLiteral("From ") + dateText(from) + QStringLiteral(" To ") + dateText(to)};
}

QStringList progressHeadings()
{
    return {"SN",        "Loan No.",  "C. Pre. Month", "T. Pre. Month", "C. Curr. Month", "T. Curr. Month",
            "T. Count",  "T. Amount", "C. SC",         "T. SC",         "C. ST",          "T. ST",
            "C. Female", "T. Female", "C. OBC",        "T. OBC",        "C. Minority",    "T. Minority"};
}

QVector<int> progressWidths()
{
    QVector<int> w(kProgressColumns, 1000);
    w[0] = 600;
    w[1] = 1500;
    return w;
}

}  // namespace loans
