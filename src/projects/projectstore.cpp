#include "projects/projectstore.h"

#include "core/documentstore.h"
#include "core/db.h"
#include "core/text.h"

#include <QSqlQuery>


namespace projects {

namespace {

struct TableName {
    ProjectTable table;
    const char* name;
};
constexpr TableName kTables[] = {{ProjectTable::Enquiry, "MEnquiry"},
                                 {ProjectTable::Agreement, "MAgreement"},
                                 {ProjectTable::WorkBarChart, "MWorkBarChart"}};

constexpr const char* kEnquiryColumns =
    "PartyName, Date, NatureOfWorkCode, NameOfProject, PartyAddress, Description, TelephoneNo";
constexpr const char* kAgreementColumns =
    "Partycode, Date, Description1, Description2, Description3, Description4, SiteAddress, NatureOfWorkCode, "
    "NatureOfArchitecturalServiceCode, PaymentMode1, PaymentMode2, PaymentMode3, PaymentMode4, PaymentMode5, "
    "PaymentMode6, PaymentPercent1, PaymentPercent2, PaymentPercent3, PaymentPercent4, PaymentPercent5, "
    "PaymentPercent6";
constexpr const char* kWorkBarChartColumns =
    "Partycode, Date, NatureOfWorkCode, NameOfProject, DateOfStartingOfProject, CoveredArea, PlotArea, Structure, "
    "NameOfContractor, TelephoneNo";

Failure readFailure(const QSqlError& e) { return plainFailure(e.text()); }

// The row with that Code, any version and period: Code, Name, then `columns`.
template <typename T, typename Read>
Fetched<std::optional<T>> readVersion(const QSqlDatabase& db, ProjectTable table, const char* columns,
                                      const QString& code, Read read)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, %1 FROM %2 WHERE Code = ?")
                                .arg(QLatin1String(columns), projectTableName(table)),
                            {Val(code)});
    if (!r) return Fetched<std::optional<T>>(readFailure(r.error));
    if (!r.query.next()) return Fetched<std::optional<T>>(std::nullopt);
    return Fetched<std::optional<T>>(std::optional<T>(read(r.query)));
}

// Checks, then writes the version in one transaction; `columns` (code constants) follow
// the frame's own five.
SaveResult saveVersion(const QSqlDatabase& db, ProjectTable table, const Reasons& reasons, const QString& code,
                       const QString& name, const char* columns, const QVariantList& values,
                       const ProjectContext& ctx, int reasonField)
{
    return saveCheckedVersion(db, reasons, projectTableName(table), code, name, columns, values,
                                        {ctx.exhibitionCode, ctx.userCode}, reasonField, DocumentKind::Document);
}

}  // namespace

QString projectTableName(ProjectTable table)
{
    for (const TableName& t : kTables)
        if (t.table == table) return QLatin1String(t.name);
    return QString();
}

std::optional<ProjectTable> projectTableFromName(const QString& name)
{
    for (const TableName& t : kTables)
        if (name.trimmed().compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return t.table;
    return std::nullopt;
}

Fetched<std::optional<Enquiry>> loadEnquiry(const QSqlDatabase& db, const QString& code)
{
    return readVersion<Enquiry>(db, ProjectTable::Enquiry, kEnquiryColumns, code, [](const QSqlQuery& row) {
        Enquiry e;
        e.code = readNumberText(row.value(0));
        e.name = readNumberText(row.value(1));
        e.partyName = readText(row.value(2));
        e.date = readDate(row.value(3));
        e.natureOfWorkCode = readNumberText(row.value(4));
        e.nameOfProject = readText(row.value(5));
        e.partyAddress = readText(row.value(6));
        e.description = readText(row.value(7));
        e.telephoneNo = readText(row.value(8));
        return e;
    });
}

Fetched<std::optional<Agreement>> loadAgreement(const QSqlDatabase& db, const QString& code)
{
    return readVersion<Agreement>(db, ProjectTable::Agreement, kAgreementColumns, code, [](const QSqlQuery& row) {
        Agreement a;
        a.code = readNumberText(row.value(0));
        a.name = readNumberText(row.value(1));
        a.partyCode = readText(row.value(2));
        a.date = readDate(row.value(3));
        for (int i = 0; i < kAgreementDescriptions; ++i) a.descriptions[size_t(i)] = readText(row.value(4 + i));
        a.siteAddress = readText(row.value(8));
        a.natureOfWorkCode = readNumberText(row.value(9));
        a.serviceCode = readNumberText(row.value(10));
        for (int i = 0; i < kAgreementStages; ++i) {
            a.paymentModes[size_t(i)] = readText(row.value(11 + i));
            a.paymentPercents[size_t(i)] = readNumberText(row.value(17 + i));
        }
        return a;
    });
}

Fetched<std::optional<WorkBarChart>> loadWorkBarChart(const QSqlDatabase& db, const QString& code)
{
    return readVersion<WorkBarChart>(db, ProjectTable::WorkBarChart, kWorkBarChartColumns, code,
                                     [](const QSqlQuery& row) {
                                         WorkBarChart c;
                                         c.code = readNumberText(row.value(0));
                                         c.name = readNumberText(row.value(1));
                                         c.partyCode = readText(row.value(2));
                                         c.date = readDate(row.value(3));
                                         c.natureOfWorkCode = readNumberText(row.value(4));
                                         c.nameOfProject = readText(row.value(5));
                                         c.dateOfStartingOfProject = readText(row.value(6));
                                         c.coveredArea = readText(row.value(7));
                                         c.plotArea = readText(row.value(8));
                                         c.structure = readText(row.value(9));
                                         c.nameOfContractor = readText(row.value(10));
                                         c.telephoneNo = readText(row.value(11));
                                         return c;
                                     });
}

Fetched<QString> walkProjectDocuments(const QSqlDatabase& db, ProjectTable table, const QString& period, Walk move,
                                      const QString& shownNumber)
{
    return walkDocuments(db, projectTableName(table), period, move, shownNumber, WalkBy::Number,
                                   BlankShown::ReadsAsZero);
}

Fetched<QString> projectCodeByNumber(const QSqlDatabase& db, ProjectTable table, const QString& period,
                                     const QString& typed)
{
    if (typed.isEmpty()) return QString();
    return versionOfNumber(db, projectTableName(table), qint64(Val(period)), typed, NumberMatch::Text);
}

Fetched<Client> clientOf(const QSqlDatabase& db, const QString& partyCode)
{
    if (partyCode.trimmed().isEmpty()) return Client{};
    db::Result r = db::exec(db, QStringLiteral("SELECT Name, Add1, Add2, Add3, City, State FROM MParty WHERE Code = ?"),
                            {Val(partyCode)});
    if (!r) return fetchFailed(readFailure(r.error), Client{});
    Client c;
    if (!r.query.next()) return c;
    c.name = readText(r.query.value(0));
    QStringList parts;
    for (int i = 1; i <= 5; ++i) parts << readText(r.query.value(i));
    c.address = joinedAddress(parts);
    return c;
}

double percentValue(const QString& text) { return Val(text); }

Reasons validateEnquiry(const Enquiry& doc)
{
    Reasons reasons;
    if (doc.partyName.isEmpty()) reasons.append({EnquiryField::PartyName, QStringLiteral("Party Name cannot be blank")});
    return reasons;
}

namespace {
// No client chosen: the box's length is tested as it stands, blanks count.
Reasons clientChosen(const QString& partyCode, int field)
{
    Reasons reasons;
    if (partyCode.isEmpty()) reasons.append({field, QStringLiteral("Customer Name cannot be blank")});
    return reasons;
}
}  // namespace

Reasons validateAgreement(const Agreement& doc) { return clientChosen(doc.partyCode, AgreementField::PartyCode); }

Reasons validateWorkBarChart(const WorkBarChart& doc)
{
    return clientChosen(doc.partyCode, WorkBarChartField::PartyCode);
}

SaveResult saveEnquiry(const QSqlDatabase& db, const Enquiry& doc, const ProjectContext& ctx)
{
    return saveVersion(db, ProjectTable::Enquiry, validateEnquiry(doc), doc.code, doc.name, kEnquiryColumns,
                       {typedText(doc.partyName), dateOrNull(doc.date), wholeNumber(doc.natureOfWorkCode),
                        typedText(doc.nameOfProject), typedText(doc.partyAddress), typedText(doc.description),
                        typedText(doc.telephoneNo)},
                       ctx, EnquiryField::PartyName);
}

SaveResult saveAgreement(const QSqlDatabase& db, const Agreement& doc, const ProjectContext& ctx)
{
    QVariantList values{typedText(doc.partyCode), dateOrNull(doc.date)};
    for (const QString& d : doc.descriptions) values << typedText(d.left(kDescriptionLength));
    values << typedText(doc.siteAddress) << wholeNumber(doc.natureOfWorkCode) << wholeNumber(doc.serviceCode);
    for (const QString& m : doc.paymentModes) values << typedText(m);
    for (const QString& p : doc.paymentPercents) values << percentValue(p);
    return saveVersion(db, ProjectTable::Agreement, validateAgreement(doc), doc.code, doc.name, kAgreementColumns,
                       values, ctx, AgreementField::PartyCode);
}

SaveResult saveWorkBarChart(const QSqlDatabase& db, const WorkBarChart& doc, const ProjectContext& ctx)
{
    return saveVersion(db, ProjectTable::WorkBarChart, validateWorkBarChart(doc), doc.code, doc.name,
                       kWorkBarChartColumns,
                       {typedText(doc.partyCode), dateOrNull(doc.date), wholeNumber(doc.natureOfWorkCode),
                        typedText(doc.nameOfProject), typedText(doc.dateOfStartingOfProject),
                        typedText(doc.coveredArea), typedText(doc.plotArea), typedText(doc.structure),
                        typedText(doc.nameOfContractor), typedText(doc.telephoneNo)},
                       ctx, WorkBarChartField::PartyCode);
}

}  // namespace projects
