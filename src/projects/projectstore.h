#pragma once
// The one file with the SQL of the enquiries, agreements and work bar chart headers: loading a version, walking
// the documents of a working period, Go to, the client a window shows, the checks and
// the versioned saves.
#include "core/documentstore.h"
#include "core/saveresult.h"
#include "projects/projectdocument.h"

#include <QSqlDatabase>
#include <optional>

namespace projects {

// The version with that Code (compared as a number; a blank code reads as 0), in use or
// not, of any working period; nothing when there is none.
Fetched<std::optional<Enquiry>> loadEnquiry(const QSqlDatabase& db, const QString& code);
Fetched<std::optional<Agreement>> loadAgreement(const QSqlDatabase& db, const QString& code);
Fetched<std::optional<WorkBarChart>> loadWorkBarChart(const QSqlDatabase& db, const QString& code);

// The Code of the document First, Last, Next or Previous finds among the in-use
// documents of the period, ordered by number; "" when there is none. Next and Previous
// go from the number shown, a blank one counting as 0.
Fetched<QString> walkProjectDocuments(const QSqlDatabase& db, ProjectTable table, const QString& period, Walk move,
                                      const QString& shownNumber);

// The Code of the in-use document of the period whose number is the typed text ("07"
// does not find 7); "" for none and for an empty entry.
Fetched<QString> projectCodeByNumber(const QSqlDatabase& db, ProjectTable table, const QString& period,
                                     const QString& typed);

// A client as the agreement window shows it.
struct Client {
    QString name;
    QString address;  // Add1, Add2, Add3, City and State on one line (joinedAddress)
};
// The MParty row of that Code (compared as a number); empty texts for none or a blank code.
Fetched<Client> clientOf(const QSqlDatabase& db, const QString& partyCode);

// The number a percentage box stores: the number its text starts with ("12.5 %" 12.5),
// 0 for an empty box or one that starts with no number.
double percentValue(const QString& text);

// The one check of each window: "Party Name cannot be blank" (an empty client name;
// blanks count as a name), "Customer Name cannot be blank" (no client chosen, for
// agreements and work bar charts).
Reasons validateEnquiry(const Enquiry& doc);
Reasons validateAgreement(const Agreement& doc);
Reasons validateWorkBarChart(const WorkBarChart& doc);

// Checks and writes one version, all or nothing. A document with a Code is a
// modification: that version must still be in use (else "This document has been saved
// again in another window"), is retired, and the new version keeps its number; a new
// document takes the table's largest number + 1. Every version takes the table's largest
// Code + 1. The result's `code` is the new Code and `number` the document's number.
SaveResult saveEnquiry(const QSqlDatabase& db, const Enquiry& doc, const ProjectContext& ctx);
SaveResult saveAgreement(const QSqlDatabase& db, const Agreement& doc, const ProjectContext& ctx);
SaveResult saveWorkBarChart(const QSqlDatabase& db, const WorkBarChart& doc, const ProjectContext& ctx);

}  // namespace projects
