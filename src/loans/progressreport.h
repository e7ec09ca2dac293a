#pragma once
// The monthly progress report: loan by loan, what was disbursed from the working
// period's first day up to To, split before From and from From on, with the whole for
// the SC, ST, OBC, female and minority borrowers beside it. The build writes one crptMPR
// row per disbursement (report 1007, the user's partition replaced); the grid reads them
// back summed by loan number.
#include "core/failure.h"
#include "loans/loanlists.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace loans {

constexpr int kReportMonthlyProgress = 1007;
constexpr int kProgressColumns = 18;

struct ProgressInput {
    QString userCode;
    QDate periodFrom;      // the working period's first day
    QDate from, to;
    QString categoryCode;  // an MLoanCategory code; blank: every category
};

// Replaces the user's rows of report 1007 in one transaction; the number of rows written.
Fetched<int> crptLoanMonthlyProgressReport(const QSqlDatabase& db, const ProgressInput& in);

// One line per loan number (ordered as text) with its count and amount pairs, then the
// "Total :" line; the totals are the sums of the cells as written (blank without lines).
LoanList progressGrid(const QSqlDatabase& db, const QString& userCode);

QStringList progressTitles(const QString& companyName, const QString& categoryName, const QDate& from,
                           const QDate& to);
QStringList progressHeadings();
QVector<int> progressWidths();  // twips

}  // namespace loans
