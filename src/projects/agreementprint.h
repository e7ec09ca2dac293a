#pragma once
// The agreement print (layout crptAgreement): one in-use agreement version with the
// firm's heading, its client, site, natures, descriptions and the six payment stages
// with their total. The print writes nothing.
#include "core/failure.h"
#include "reports/engine/report.h"

#include <QSqlDatabase>
#include <QString>
#include <array>

namespace projects {

inline const QString kAgreementLayout = QStringLiteral("crptAgreement");

// The firm's texts the print heads and signs with.
struct AgreementFirm {
    QString companyName;
    QString address1;
    QString address2;  // printed trimmed
    QString companyDescription;
    std::array<QString, 4> architecture;  // the four free lines of the settings
};

// The firm's heading both project prints share: CompanyNameText, AddressText1,
// AddressText2 (trimmed), ArchitectureText1 to 4 and CompanyDescriptionText.
void fillFirmHeading(const AgreementFirm& firm, reports::Report* report);

// The Name of a master row by its numeric Code; "" for none.
Fetched<QString> masterName(const QSqlDatabase& db, const char* table, const QVariant& code);

// A percentage as the print writes it: the number in its general form (15 significant
// digits) followed by " %".
QString percentText(double percent);

// Fills the loaded layout with the in-use version of that Code (any working period).
// False when there is none (nothing is filled); a failed read in the database's words.
// A name look-up that fails leaves its text empty: the value is then true beside the
// failure.
Fetched<bool> fillAgreementReport(const QSqlDatabase& db, const QString& code, const AgreementFirm& firm,
                                  reports::Report* report);

}  // namespace projects
