/*
 * Builds a printable detail report from two reads: the headers of the chosen documents, and the
 * lines already stored for the user in crptFields. The report number picks the header table, and
 * an unknown number is refused before the layout is loaded. The report's builder must have written
 * the user's rows beforehand with the same selection, or headers and lines will not match. Each
 * failure returns early with ok still false.
 */
#include "registers/salesdetail.h"

#include "core/db.h"
#include "registers/documenttables.h"
#include "reports/crptfieldsstore.h"
#include "reports/documentrange.h"

namespace registers {

namespace {
const QString kProcedure = QStringLiteral("setForm");
}

QString detailHeaderTable(int reportType)
{
    using registers::Document;
    switch (reportType) {
    case reports::kReportSaleDetail:
    case reports::kReportSaleDetailVatFree: return registers::documentTables(Document::Sale).header;
    case reports::kReportPurchaseDetail: return registers::documentTables(Document::Purchase).header;
    case reports::kReportSaleReturnDetail: return registers::documentTables(Document::SaleReturn).header;
    case reports::kReportPurchaseReturnDetail: return registers::documentTables(Document::PurchaseReturn).header;
    }
    // A number outside the cases gives an empty name, which makeSalesDetailReport() turns into a
    // failure.
    return QString();
}

DetailReport makeSalesDetailReport(const QSqlDatabase& db, int reportType, const QString& heading,
                                   const QString& subHeading, const DetailSelection& selection,
                                   const QString& userCode)
{
    DetailReport out;
    const QString table = detailHeaderTable(reportType);
    if (table.isEmpty()) {
        out.failure = {db::kErrCommand, QStringLiteral("Report %1 has no detail report").arg(reportType), kProcedure};
        return out;
    }
    if (const Failure loaded = out.report.load(QStringLiteral("crptSalesDetail"))) {
        out.failure = {db::kErrGeneral, loaded.description, kProcedure};
        return out;
    }
    // The headers are chosen by the very condition the report's builder chose its
    // documents with, so the window shows exactly the documents of the rows.
    QVariantList binds;
    // documentCondition() fills binds while the text is made, so this must run before fromSql().
    // The table name is quoted into the text because SQL cannot bind an identifier. Code settles
    // the order of documents with equal names.
    const QString sql = QStringLiteral("SELECT * FROM %1 h WHERE %2 ORDER BY h.Name, h.Code")
                            .arg(db::quoteName(table),
                                 reports::documentCondition(QStringLiteral("h"), selection.from, selection.to,
                                                            selection.period, &binds));
    Failure failed;
    const reports::ReportTable headers = takeValue(reports::ReportTable::fromSql(db, sql, binds), &failed);
    reports::ReportTable rows;
    // The lines are read only when the headers were, so the first failure is the one reported.
    if (!failed) rows = takeValue(reports::readCrptFields(db, reportType, userCode), &failed);
    if (failed) {
        out.failure = {db::kErrGeneral, failed.description, kProcedure};
        return out;
    }
    if (reportType == reports::kReportPurchaseDetail || reportType == reports::kReportPurchaseReturnDetail)
        out.report.setText(QStringLiteral("txtReffNoCaption"), QStringLiteral("Reff. No."));
    out.report.setData(headers);
    out.report.setTable(QStringLiteral("Rows"), rows);
    out.report.setText(QStringLiteral("txtHeading"), heading);
    out.report.setText(QStringLiteral("txtSubHeading"), subHeading);
    out.report.setTitle(subHeading);
    // Set last, once both tables and the headings are in place.
    out.ok = true;
    return out;
}

}  // namespace registers
