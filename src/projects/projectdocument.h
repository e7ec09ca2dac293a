#pragma once
// The project books of an architects' office: enquiries (MEnquiry), agreements for
// architectural services (MAgreement) and work bar chart headers (MWorkBarChart). A
// stored version is never changed: a modification retires the version shown and writes a
// new one under a new Code with the same number (Name). Code and number run over the whole table, so numbers go on from one working
// period to the next; the windows walk only the current period's documents.
#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace projects {

// The tables of the project documents; their names reach SQL only from here.
enum class ProjectTable { Enquiry, Agreement, WorkBarChart };

// "MEnquiry", "MAgreement", "MWorkBarChart".
QString projectTableName(ProjectTable table);
// The table a window was opened on, by its name (letter case ignored); nothing for a
// name of no project table.
std::optional<ProjectTable> projectTableFromName(const QString& name);

// The enquiry window's fields, numbered as its txtFields boxes; the client's name box
// (txtPartyName) stands as field 2 for the reasons, the date picker is dtpDate(3).
struct EnquiryField {
    enum : int { Code = 0, Name = 1, PartyName = 2, Date = 3, NameOfProject = 4, NatureOfWorkCode = 5,
                 TelephoneNo = 6, Description = 7 };
};

// The agreement window's fields, numbered as its txtFields boxes (2, 6 and 7 hidden
// codes; the date picker is dtpDate(3)).
struct AgreementField {
    enum : int { Code = 0, Name = 1, PartyCode = 2, Date = 3, SiteAddress = 4, Description1 = 5,
                 NatureOfWorkCode = 6, ServiceCode = 7, Description2 = 11, Description3 = 12, Description4 = 13,
                 PaymentMode1 = 14, PaymentPercent1 = 21 };
};

// The work bar chart windows' fields, numbered as their txtFields boxes (0, 2 and 5
// hidden; the date picker is dtpDate(3)).
struct WorkBarChartField {
    enum : int { Code = 0, Name = 1, PartyCode = 2, Date = 3, NameOfProject = 4, NatureOfWorkCode = 5,
                 DateOfStartingOfProject = 6, CoveredArea = 7, PlotArea = 8, Structure = 9, NameOfContractor = 10,
                 TelephoneNo = 11 };
};

inline constexpr int kAgreementStages = 6;
inline constexpr int kAgreementDescriptions = 4;
inline constexpr int kDescriptionLength = 100;

// An enquiry as its window edits it; texts as typed.
struct Enquiry {
    QString code;  // the version shown; "" for a new enquiry
    QString name;  // the enquiry number; "" until a new enquiry is saved
    QString partyName;
    QDate date;
    QString natureOfWorkCode;  // "" or "0" for none
    QString nameOfProject;
    QString partyAddress;
    QString description;
    QString telephoneNo;
};

// An agreement as its window edits it.
struct Agreement {
    QString code;
    QString name;
    QString partyCode;  // MParty, of the client chosen from the pick list
    QDate date;
    std::array<QString, kAgreementDescriptions> descriptions;
    QString siteAddress;
    QString natureOfWorkCode;
    QString serviceCode;  // MNatureOfArchitecturalService
    std::array<QString, kAgreementStages> paymentModes;
    // As typed ("12.5 %"); stored as the number the text starts with, 0 for none.
    std::array<QString, kAgreementStages> paymentPercents;
};

// A work bar chart's header as its window edits it; the texts as typed, unchecked.
struct WorkBarChart {
    QString code;
    QString name;
    QString partyCode;  // MParty, of the client chosen from the pick list
    QDate date;
    QString natureOfWorkCode;
    QString nameOfProject;
    QString dateOfStartingOfProject;
    QString coveredArea;
    QString plotArea;
    QString structure;
    QString nameOfContractor;
    QString telephoneNo;
};

// Who saves: the working period and the user stored with every version.
struct ProjectContext {
    QString exhibitionCode;
    QString userCode;
};

}  // namespace projects
