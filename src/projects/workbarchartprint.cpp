/*
 * Fills the report for one work bar chart from its header row, its schedule lines and the names
 * behind its codes. Both main reads finish before the report is touched, so a missing chart or a
 * failed read leaves the layout as it was loaded. Name look-ups are milder: their failure travels
 * back beside a true result.
 */
#include "projects/workbarchartprint.h"

#include "core/db.h"
#include "core/storedvalues.h"
#include "core/text.h"
#include "reports/engine/reporttable.h"

#include <QSqlQuery>

namespace projects {

namespace {


// The header's texts as stored, object by column.
constexpr struct {
    const char* object;
    // The position in the header SELECT of fillWorkBarChartReport, counted from 0: 3 is
    // DateOfStartingOfProject. Positions 1 and 2 are codes, printed as looked-up names instead. A
    // column added to or moved in that SELECT shifts these numbers.
    int column;
} kHeaderTexts[] = {{"ProjectNameText", 0},   {"StartDateText", 3}, {"CoveredAreaText", 4}, {"PlotAreaText", 5},
                    {"StructureText", 6},     {"ContractorText", 7}, {"TelephoneNoText", 8}};

}  // namespace

Fetched<bool> fillWorkBarChartReport(const QSqlDatabase& db, const QString& chartNumber, const QString& period,
                                     const AgreementFirm& firm, const QDate& today, reports::Report* report)
{
    if (chartNumber.trimmed().isEmpty()) return false;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT NameOfProject, NatureOfWorkCode, Partycode, DateOfStartingOfProject, "
                                           "CoveredArea, PlotArea, Structure, NameOfContractor, TelephoneNo "
                                           "FROM MWorkBarChart WHERE CAST(Name AS TEXT) = ? AND IsInUse <> 0 "
                                           "AND ExhibitionCode = ?"),
                            {chartNumber, qint64(Val(period))});
    if (!r) return fetchFailed(plainFailure(r.error.text()), false);
    if (!r.query.next()) return false;
    const QSqlQuery& row = r.query;
    // Schedule lines are found by the chart's number, not its Code, so the header query need not
    // fetch a key for them. A chart without lines still prints, with its header alone.
    Fetched<reports::ReportTable> lines = reports::ReportTable::fromSql(
        db,
        QStringLiteral("SELECT * FROM MWorkBarChartDetail WHERE WorkBarChartName = ? AND IsInUse <> 0 ORDER BY SlNo"),
        {qint64(Val(chartNumber))});
    if (!lines.ok()) return fetchFailed(lines.failure, false);
    // A name that cannot be read prints empty; the print goes on and the failure is
    // handed back beside it.
    Failure failure;
    // Both look-ups report into the same `failure`, which is returned with the filled report.
    const QString nature = takeValue(masterName(db, "MNatureOfWork", row.value(1)), &failure);
    const QString party = takeValue(masterName(db, "MParty", row.value(2)), &failure);

    fillFirmHeading(firm, report);
    report->setText(QStringLiteral("PrintDateText"), dateText(today));
    report->setText(QStringLiteral("NatureOfWorkText"), nature);
    report->setText(QStringLiteral("PartyNameText"), party);
    for (const auto& t : kHeaderTexts) report->setText(QLatin1String(t.object), readText(row.value(t.column)));
    report->setData(std::move(lines.value()));
    return Fetched<bool>(failure, true);
}

}  // namespace projects
