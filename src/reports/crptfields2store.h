#pragma once
// The one store of the second report table, crptFields2: a report's second list of rows
// (a number, a text and the key that ties them to the first table's rows), handled a
// partition (one report number, one user) at a time like crptFields.
#include "core/failure.h"
#include "reports/engine/reporttable.h"

#include <QSqlDatabase>
#include <QString>

namespace reports {

// Deletes the user's rows of the report; the failure. Runs inside the caller's
// transaction when there is one.
Failure clearCrptFields2(const QSqlDatabase& db, int reportType, const QString& userCode);

// Adds one row of the user's partition; a null group is written as NULL.
Failure appendCrptFields2(const QSqlDatabase& db, int reportType, const QString& userCode, const QString& group,
                          const QString& col1, const QString& col2);

// Every row of the user's partition, in the order written; a static copy.
Fetched<ReportTable> readCrptFields2(const QSqlDatabase& db, int reportType, const QString& userCode);

}  // namespace reports
