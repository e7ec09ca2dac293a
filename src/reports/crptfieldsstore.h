#pragma once
// The one store of the report table crptFields. Rows are only ever handled a partition
// at a time (one report number, one user): replaced whole by the report's writer, read
// whole by its window.
#include "reports/engine/reporttable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantHash>
#include <QVector>

namespace reports {

// Report numbers of the partitions the printing area writes and reads.
constexpr int kReportBarCodeLabels = 3;
constexpr int kReportSaleBillRows = 105;
constexpr int kReportSaleDetail = 106;
constexpr int kReportSaleDetailVatFree = 108;
constexpr int kReportPurchaseDetail = 205;
constexpr int kReportSaleReturnDetail = 261;
constexpr int kReportPurchaseReturnDetail = 281;

// One row to write: column name (one of crptFields' own) -> value; the partition's two
// key columns are set by the store.
using CrptRow = QVariantHash;

// Replaces the user's rows of the report by `rows` in one transaction: on a failure the
// partition keeps the rows it had. False with the error; a column that crptFields does
// not have is refused before anything is written.
bool replaceCrptFields(const QSqlDatabase& db, int reportType, const QString& userCode,
                       const QVector<CrptRow>& rows, QSqlError* error = nullptr);

// Every column of the user's rows of the report, in the order written; a static copy.
bool readCrptFields(const QSqlDatabase& db, int reportType, const QString& userCode, ReportTable* out,
                    QString* error = nullptr);

}  // namespace reports
