#pragma once
// The two loan account prints that go through the report table: the repayment schedule
// (report 1001, one row per instalment) and the loan statement (report 1002, the dues
// lines of each receipt of the working period followed by its payment line). Each
// writer replaces the user's partition of its report number in one transaction; the
// print window reads it back.
#include "core/failure.h"
#include "reports/crptfieldsstore.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace loans {

constexpr int kReportRepaymentSchedule = 1001;
constexpr int kReportLoanStatement = 1002;

// The rows of report 1001: the loan's schedule rows of the working period summed per
// instalment, in instalment order.
Fetched<QVector<reports::CrptRow>> repaymentScheduleReportRows(const QSqlDatabase& db, const QString& exhibitionCode,
                                                               const QString& loanCode);

// The rows of report 1002 for the loan's in-use receipts of the working period, in
// receipt number order, `Code` counting every row from 1.
Fetched<QVector<reports::CrptRow>> loanStatementReportRows(const QSqlDatabase& db, const QString& exhibitionCode,
                                                           const QString& loanCode);

// Rewrite the user's partition of `reportType` with those rows; on a failure the
// partition keeps what it had and nothing should be shown.
Failure writeRepaymentSchedule(const QSqlDatabase& db, const QString& exhibitionCode, const QString& userCode,
                               const QString& loanCode, int reportType = kReportRepaymentSchedule);
Failure writeLoanStatement(const QSqlDatabase& db, const QString& exhibitionCode, const QString& userCode,
                           const QString& loanCode, int reportType = kReportLoanStatement);

}  // namespace loans
