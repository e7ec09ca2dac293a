/*
 * Fills the printed agreement from its stored row, the firm's details and three master names.
 * fillAgreementReport reads the row, looks the names up through masterName, and sets the report's
 * texts by name, leaving the payment stages to fillStages. The row's values are read by position,
 * so the SELECT and the index numbers have to change together.
 */
#include "projects/agreementprint.h"

#include "core/db.h"
#include "core/storedvalues.h"
#include "core/text.h"
#include "projects/projectdocument.h"

#include <QSqlQuery>

namespace projects {

namespace {


// The six stages and their total; a stage without a payment mode is left out of the
// table, yet its percentage counts in the total.
void fillStages(const QSqlQuery& row, int firstMode, reports::Report* r)
{
    // Modes and percentages are two runs of columns, one after the other. With firstMode 9 and six
    // stages, stage 1 reads columns 9 and 15, and stage 6 reads 14 and 20.
    double total = 0;
    for (int i = 0; i < kAgreementStages; ++i) {
        const QString n = QString::number(i + 1);
        const QString mode = readText(row.value(firstMode + i));
        const double percent = row.value(firstMode + kAgreementStages + i).toDouble();
        total += percent;
        r->setText(QStringLiteral("StageModeText") + n, mode);
        const bool leftOut = mode.trimmed().isEmpty();
        // A stage with a mode but 0 percent keeps its line and prints an empty percentage. With
        // stages of 30, 20 and 50 where the second has no mode, only 30 and 50 are printed, but
        // the total is 100.
        r->setText(QStringLiteral("StagePercentText") + n, percent == 0 || leftOut ? QString() : percentText(percent));
        r->setSuppressed(QStringLiteral("StageSection") + n, leftOut);
        if (leftOut) r->setText(QStringLiteral("StageLabelText") + n, QString());
    }
    r->setText(QStringLiteral("TotalPercentText"), percentText(total));
}

}  // namespace

Fetched<QString> masterName(const QSqlDatabase& db, const char* table, const QVariant& code)
{
    // A table name cannot be a bound parameter, so it is put into the statement text; pass only
    // fixed names from the code. The code value is bound as a number.
    db::Result r = db::exec(db, QStringLiteral("SELECT Name FROM %1 WHERE Code = ?").arg(QLatin1String(table)),
                            {Val(readText(code))});
    if (!r) return fetchFailed(plainFailure(r.error.text()), QString());
    // A code without a master row gives an empty name and no failure, unlike a query that fails.
    return r.query.next() ? readText(r.query.value(0)) : QString();
}

void fillFirmHeading(const AgreementFirm& firm, reports::Report* r)
{
    r->setText(QStringLiteral("CompanyNameText"), firm.companyName);
    r->setText(QStringLiteral("AddressText1"), firm.address1);
    r->setText(QStringLiteral("AddressText2"), firm.address2.trimmed());
    // The texts are numbered from 1 and the array from 0, and firm.architecture needs at least
    // four entries.
    for (int i = 0; i < 4; ++i)
        r->setText(QStringLiteral("ArchitectureText%1").arg(i + 1), firm.architecture[size_t(i)]);
    r->setText(QStringLiteral("CompanyDescriptionText"), firm.companyDescription);
}

QString percentText(double percent) { return numberText(percent) + QStringLiteral(" %"); }

Fetched<bool> fillAgreementReport(const QSqlDatabase& db, const QString& code, const AgreementFirm& firm,
                                  reports::Report* report)
{
    // By position: 0 is the date, 1 the party, 2 the site address, 3 and 4 the two nature codes, 5
    // to 8 the descriptions, 9 to 14 the modes and 15 to 20 the percentages.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Date, Partycode, SiteAddress, NatureOfWorkCode, "
                                           "NatureOfArchitecturalServiceCode, Description1, Description2, "
                                           "Description3, Description4, PaymentMode1, PaymentMode2, PaymentMode3, "
                                           "PaymentMode4, PaymentMode5, PaymentMode6, PaymentPercent1, "
                                           "PaymentPercent2, PaymentPercent3, PaymentPercent4, PaymentPercent5, "
                                           "PaymentPercent6 FROM MAgreement WHERE Code = ? AND IsInUse <> 0"),
                            {Val(code)});
    if (!r) return fetchFailed(plainFailure(r.error.text()), false);
    // False without a failure means that no agreement in use has this code; the report is then
    // untouched.
    if (!r.query.next()) return false;
    const QSqlQuery& row = r.query;
    // A name that cannot be read prints empty; the print goes on and the failure is
    // handed back beside it.
    Failure failure;
    const QString party = takeValue(masterName(db, "MParty", row.value(1)), &failure);
    const QString nature = takeValue(masterName(db, "MNatureOfWork", row.value(3)), &failure);
    const QString service = takeValue(masterName(db, "MNatureOfArchitecturalService", row.value(4)), &failure);

    fillFirmHeading(firm, report);
    report->setText(QStringLiteral("ForCompanyText"), QStringLiteral("For ") + firm.companyName);
    // Only the first ten characters are parsed, so a stored "2024-03-31 00:00:00" is read as
    // 2024-03-31.
    report->setText(QStringLiteral("DateText"), dateText(QDate::fromString(readText(row.value(0)).left(10), Qt::ISODate)));
    report->setText(QStringLiteral("PartyNameText"), party);
    report->setText(QStringLiteral("SiteAddressText"), readText(row.value(2)));
    report->setText(QStringLiteral("NatureOfWorkText"), nature);
    report->setText(QStringLiteral("ServiceText"), service);
    report->setText(QStringLiteral("ServiceDetailsText"),
                    QStringLiteral("Details of - ") + service + QStringLiteral(" given below : - "));
    for (int i = 0; i < kAgreementDescriptions; ++i)
        report->setText(QStringLiteral("DescriptionText%1").arg(i + 1), readText(row.value(5 + i)));
    fillStages(row, 9, report);
    // True can come with a failure, when a name could not be read, so the caller has to look at
    // both.
    return Fetched<bool>(failure, true);
}

}  // namespace projects
