#pragma once
// The detail report (sale 106 and 108, purchase 205, sale return 261, purchase return
// 281): the documents of a date range of one working period, each with the lines its
// report builder wrote into the user's rows of crptFields.
#include "printing/printfailure.h"
#include "reports/engine/report.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace registers {

// The documents a detail report shows: in use, of the working period, dated from..to;
// the selection its builder chose them by, so the window shows the same documents.
struct DetailSelection {
    QDate from, to;
    QString period;  // ExhibitionCode
};

// The header table of a report number; empty for a number that has no detail report.
QString detailHeaderTable(int reportType);

struct DetailReport {
    bool ok = false;
    reports::Report report;
    Failure failure;
};

// The filled crptSalesDetail: headings, the column caption of the report, the headers
// as its main rows and the user's rows of the report as its table "Rows".
DetailReport makeSalesDetailReport(const QSqlDatabase& db, int reportType, const QString& heading,
                                   const QString& subHeading, const DetailSelection& selection,
                                   const QString& userCode);

}  // namespace registers
