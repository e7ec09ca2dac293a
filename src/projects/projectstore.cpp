/*
 * Ties the three project documents to their tables through column lists and hands loading, walking
 * and saving to the shared version store. One list serves both directions: its readers fill the
 * struct on a load and its writers give the values for a save. Each save function runs its own
 * check first and passes the reasons on with the document. The client look-up on MParty is the one
 * query written out here.
 */
#include "projects/projectstore.h"

#include "core/columnbinding.h"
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
// Both look-ups, enum to name and name to enum, scan this table. A new ProjectTable value needs a
// row here; without one projectTableName returns an empty name.
constexpr TableName kTables[] = {{ProjectTable::Enquiry, "MEnquiry"},
                                 {ProjectTable::Agreement, "MAgreement"},
                                 {ProjectTable::WorkBarChart, "MWorkBarChart"}};

// The columns of each document; the version's frame (Code, Name, IsInUse, the working
// period and the user) is written by the save, the Code and Name read back.
constexpr BoundColumn<Enquiry> kEnquiry[] = {
    bind::readOnly(bind::numberText<&Enquiry::code>("Code")),
    bind::readOnly(bind::numberText<&Enquiry::name>("Name")),
    bind::text<&Enquiry::partyName>("PartyName"),
    bind::date<&Enquiry::date>("Date"),
    bind::numberText<&Enquiry::natureOfWorkCode>("NatureOfWorkCode"),
    bind::text<&Enquiry::nameOfProject>("NameOfProject"),
    bind::text<&Enquiry::partyAddress>("PartyAddress"),
    bind::text<&Enquiry::description>("Description"),
    bind::text<&Enquiry::telephoneNo>("TelephoneNo"),
};

// One of the agreement's descriptions, kept to the column's width.
template <std::size_t I>
constexpr BoundColumn<Agreement> description(const char* name)
{
    // The text is cut on the way to the database and not on the way back: of 120 typed characters
    // the first 100 are stored. The index is a template argument, so the lambdas need no capture.
    return {name, [](Agreement& a, const QVariant& v) { a.descriptions[I] = readText(v); },
            [](const Agreement& a) { return typedText(a.descriptions[I].left(kDescriptionLength)); }};
}

// One stage's mode of payment.
template <std::size_t I>
constexpr BoundColumn<Agreement> paymentMode(const char* name)
{
    return {name, [](Agreement& a, const QVariant& v) { a.paymentModes[I] = readText(v); },
            [](const Agreement& a) { return typedText(a.paymentModes[I]); }};
}

// One stage's percent: shown as the number stored, stored as the number typed.
template <std::size_t I>
constexpr BoundColumn<Agreement> paymentPercent(const char* name)
{
    // The typed text does not survive a save: "12.5 %" is stored as 12.5 and comes back as a
    // number without the sign.
    return {name, [](Agreement& a, const QVariant& v) { a.paymentPercents[I] = readNumberText(v); },
            [](const Agreement& a) { return QVariant(percentValue(a.paymentPercents[I])); }};
}

// The rows below name the indexes 0 to 3 and 0 to 5 by hand. If a count were raised alone, the
// added entries would be neither loaded nor saved, so the build stops here instead.
static_assert(kAgreementDescriptions == 4 && kAgreementStages == 6, "the agreement's columns below");
constexpr BoundColumn<Agreement> kAgreement[] = {
    bind::readOnly(bind::numberText<&Agreement::code>("Code")),
    bind::readOnly(bind::numberText<&Agreement::name>("Name")),
    bind::text<&Agreement::partyCode>("Partycode"),
    bind::date<&Agreement::date>("Date"),
    description<0>("Description1"),
    description<1>("Description2"),
    description<2>("Description3"),
    description<3>("Description4"),
    bind::text<&Agreement::siteAddress>("SiteAddress"),
    bind::numberText<&Agreement::natureOfWorkCode>("NatureOfWorkCode"),
    bind::numberText<&Agreement::serviceCode>("NatureOfArchitecturalServiceCode"),
    paymentMode<0>("PaymentMode1"),
    paymentMode<1>("PaymentMode2"),
    paymentMode<2>("PaymentMode3"),
    paymentMode<3>("PaymentMode4"),
    paymentMode<4>("PaymentMode5"),
    paymentMode<5>("PaymentMode6"),
    paymentPercent<0>("PaymentPercent1"),
    paymentPercent<1>("PaymentPercent2"),
    paymentPercent<2>("PaymentPercent3"),
    paymentPercent<3>("PaymentPercent4"),
    paymentPercent<4>("PaymentPercent5"),
    paymentPercent<5>("PaymentPercent6"),
};

// DateOfStartingOfProject is bound as text, unlike Date, so an entry such as "next spring" is kept
// as it stands. The areas are texts too, so a unit typed after the figure stays with it.
constexpr BoundColumn<WorkBarChart> kWorkBarChart[] = {
    bind::readOnly(bind::numberText<&WorkBarChart::code>("Code")),
    bind::readOnly(bind::numberText<&WorkBarChart::name>("Name")),
    bind::text<&WorkBarChart::partyCode>("Partycode"),
    bind::date<&WorkBarChart::date>("Date"),
    bind::numberText<&WorkBarChart::natureOfWorkCode>("NatureOfWorkCode"),
    bind::text<&WorkBarChart::nameOfProject>("NameOfProject"),
    bind::text<&WorkBarChart::dateOfStartingOfProject>("DateOfStartingOfProject"),
    bind::text<&WorkBarChart::coveredArea>("CoveredArea"),
    bind::text<&WorkBarChart::plotArea>("PlotArea"),
    bind::text<&WorkBarChart::structure>("Structure"),
    bind::text<&WorkBarChart::nameOfContractor>("NameOfContractor"),
    bind::text<&WorkBarChart::telephoneNo>("TelephoneNo"),
};

Failure readFailure(const QSqlError& e) { return plainFailure(e.text()); }

// Checks, then writes the document as a version in one transaction; its written columns
// follow the frame's own five.
template <typename T, std::size_t N>
SaveResult saveVersion(const QSqlDatabase& db, ProjectTable table, const Reasons& reasons, const T& doc,
                       const BoundColumn<T> (&columns)[N], const ProjectContext& ctx, int reasonField)
{
    // Built at the first save and kept, once for each pair of T and N. This holds because each
    // document type has a single column list; a second list of the same type and length would be
    // given the names of the first.
    static const QStringList names = columnNames(columns);
    // Names and values are both derived from the same list, which keeps them in step; reordering
    // the rows of a list therefore moves both.
    return saveCheckedVersion(db, reasons, projectTableName(table), doc.code, doc.name, names,
                              columnValues(columns, doc), {ctx.exhibitionCode, ctx.userCode}, reasonField,
                              DocumentKind::Document);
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
    // Blanks around the given name are ignored as well, so " magreement " finds Agreement.
    for (const TableName& t : kTables)
        if (name.trimmed().compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return t.table;
    return std::nullopt;
}

Fetched<std::optional<Enquiry>> loadEnquiry(const QSqlDatabase& db, const QString& code)
{
    return readVersionByCode(db, projectTableName(ProjectTable::Enquiry), kEnquiry, code);
}

Fetched<std::optional<Agreement>> loadAgreement(const QSqlDatabase& db, const QString& code)
{
    return readVersionByCode(db, projectTableName(ProjectTable::Agreement), kAgreement, code);
}

Fetched<std::optional<WorkBarChart>> loadWorkBarChart(const QSqlDatabase& db, const QString& code)
{
    return readVersionByCode(db, projectTableName(ProjectTable::WorkBarChart), kWorkBarChart, code);
}

Fetched<QString> walkProjectDocuments(const QSqlDatabase& db, ProjectTable table, const QString& period, Walk move,
                                      const QString& shownNumber)
{
    // With a blank shown number Next looks above 0 and so reaches the lowest positive number of
    // the period, while Previous looks below 0.
    return walkDocuments(db, projectTableName(table), period, move, shownNumber, WalkBy::Number,
                                   BlankShown::ReadsAsZero);
}

Fetched<QString> projectCodeByNumber(const QSqlDatabase& db, ProjectTable table, const QString& period,
                                     const QString& typed)
{
    // Only a truly empty entry ends here, without a query; an entry of blanks goes on to the
    // look-up.
    if (typed.isEmpty()) return QString();
    // The period is turned into a number, but the typed number is passed on as text. Converting it
    // too would make "07" and "7" the same entry.
    return versionOfNumber(db, projectTableName(table), qint64(Val(period)), typed, NumberMatch::Text);
}

Fetched<Client> clientOf(const QSqlDatabase& db, const QString& partyCode)
{
    // A blank code is an ordinary answer, not a failure, and costs no query; the empty texts let a
    // window clear its client boxes.
    if (partyCode.trimmed().isEmpty()) return Client{};
    db::Result r = db::exec(db, QStringLiteral("SELECT Name, Add1, Add2, Add3, City, State FROM MParty WHERE Code = ?"),
                            {Val(partyCode)});
    // The empty client goes back together with the failure, so a caller can tell a failed read
    // from a code that has no row, which returns the same texts without a failure.
    if (!r) return fetchFailed(readFailure(r.error), Client{});
    Client c;
    if (!r.query.next()) return c;
    c.name = readText(r.query.value(0));
    QStringList parts;
    // Columns 1 to 5 are Add1 to State in the order of the SELECT above. A column inserted there
    // before State would shift the address parts.
    for (int i = 1; i <= 5; ++i) parts << readText(r.query.value(i));
    c.address = joinedAddress(parts);
    return c;
}

// Used when an agreement's stages are written. The number is not limited: "150" gives 150,
// "approx. 10" gives 0, and nothing here ties the six stages to a total of 100.
double percentValue(const QString& text) { return Val(text); }

// An empty list means there is no objection. A reason carries the field number beside its text,
// which ties the message to a box of the window.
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
    // Shared by agreements and work bar charts. Each caller passes the PartyCode number of its own
    // window; both are 2 today, but the two field lists are numbered independently.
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
    return saveVersion(db, ProjectTable::Enquiry, validateEnquiry(doc), doc, kEnquiry, ctx, EnquiryField::PartyName);
}

SaveResult saveAgreement(const QSqlDatabase& db, const Agreement& doc, const ProjectContext& ctx)
{
    return saveVersion(db, ProjectTable::Agreement, validateAgreement(doc), doc, kAgreement, ctx,
                       AgreementField::PartyCode);
}

SaveResult saveWorkBarChart(const QSqlDatabase& db, const WorkBarChart& doc, const ProjectContext& ctx)
{
    return saveVersion(db, ProjectTable::WorkBarChart, validateWorkBarChart(doc), doc, kWorkBarChart, ctx,
                       WorkBarChartField::PartyCode);
}

}  // namespace projects
