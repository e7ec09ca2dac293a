#pragma once
// The loan account print (crptLoanAccount): the repayment schedule (1001) portrait or the
// statement (1002) landscape over the user's rows, each showing its own columns, under a
// header of the loan and its first borrower.
#include "core/failure.h"
#include "reports/engine/report.h"

#include <QSqlDatabase>
#include <QString>

namespace loans {

// A column of the print: heading, crptFields column, left and width in twips.
struct LoanPrintColumn {
    const char* heading;
    const char* column;
    int left;
    int width;
};
const QVector<LoanPrintColumn>& scheduleColumns();
const QVector<LoanPrintColumn>& statementColumns();

// The width the statement's page-wide objects span, and how far its header's right-hand
// group moves right.
constexpr int kStatementWidth = 15500;
constexpr int kStatementHeaderShift = 3000;

struct LoanAccountPrint {
    int reportType = 1001;
    QString loanCode;
    QString heading, subHeading;
    QString userCode, exhibitionCode;
};

// Lays the loaded crptLoanAccount out for the report, fills its header and binds the
// user's rows. A failed read is reported in the database's words.
Failure prepareLoanAccountReport(const QSqlDatabase& db, const LoanAccountPrint& print, reports::Report* report);

}  // namespace loans
