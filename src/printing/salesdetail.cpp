/*
 * Binds the bill headers of a date range and period as the main data of the detail design and the
 * user's stored report rows as its second table, "Rows". The report type chooses the header table
 * and is also the key under which the rows are read. The rows are only read here, so they have to
 * be written before the call.
 */
#include "printing/salesdetail.h"

#include "core/db.h"
#include "reports/crptfieldsstore.h"

namespace printing {

namespace {
const QString kProcedure = QStringLiteral("setForm");
}

QString detailHeaderTable(int reportType)
{
    switch (reportType) {
    case reports::kReportSaleDetail:
    case reports::kReportSaleDetailVatFree: return QStringLiteral("SalesMain");
    case reports::kReportPurchaseDetail: return QStringLiteral("PurchaseMain");
    case reports::kReportSaleReturnDetail: return QStringLiteral("SaleReturnMain");
    case reports::kReportPurchaseReturnDetail: return QStringLiteral("PurchaseReturnMain");
    }
    return QString();
}

DetailReport makeSalesDetailReport(const QSqlDatabase& db, int reportType, const QString& heading,
                                   const QString& subHeading, const DetailSelection& selection,
                                   const QString& userCode)
{
    DetailReport out;
    // The name becomes part of the SQL text, because a bound parameter can stand for a value but
    // not for a table. It comes from the fixed list above, and an unknown type ends here.
    const QString table = detailHeaderTable(reportType);
    if (table.isEmpty()) {
        out.failure = {db::kErrCommand, QStringLiteral("Report %1 has no detail report").arg(reportType), kProcedure};
        return out;
    }
    QString error;
    if (!out.report.load(QStringLiteral("crptSalesDetail"), &error)) {
        out.failure = {db::kErrGeneral, error, kProcedure};
        return out;
    }
    // A date stored with its time of day still belongs to its day.
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE Date >= ? AND Date < ? AND IsInUse <> 0 "
                                       "AND ExhibitionCode = ? ORDER BY Name")
                            .arg(db::quoteName(table));
    reports::ReportTable headers, rows;
    // The upper bound is the day after `to` and is itself left out: for 5 April 2011 it is
    // "2011-04-06", so a row dated "2011-04-05 18:30" is still found. A period that is not a
    // number becomes 0. The rows are read only after the headers succeeded, so `error` belongs to
    // the read that failed.
    if (!reports::ReportTable::fromSql(db, sql,
                                       {selection.from.toString(Qt::ISODate),
                                        selection.to.addDays(1).toString(Qt::ISODate), selection.period.toLongLong()},
                                       &headers, &error) ||
        !reports::readCrptFields(db, reportType, userCode, &rows, &error)) {
        out.failure = {db::kErrGeneral, error, kProcedure};
        return out;
    }
    // The other report types keep the caption of the design.
    if (reportType == reports::kReportPurchaseDetail || reportType == reports::kReportPurchaseReturnDetail)
        out.report.setText(QStringLiteral("txtReffNoCaption"), QStringLiteral("Reff. No."));
    out.report.setData(headers);
    out.report.setTable(QStringLiteral("Rows"), rows);
    out.report.setText(QStringLiteral("txtHeading"), heading);
    out.report.setText(QStringLiteral("txtSubHeading"), subHeading);
    out.report.setTitle(subHeading);
    out.ok = true;
    return out;
}

}  // namespace printing
