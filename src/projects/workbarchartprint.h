#pragma once
// The work bar chart print (layout crptWorkBarChart): the in-use chart of a number in the
// working period, with the firm's heading, the date of printing, the project's
// particulars and the chart's in-use schedule lines, by SlNo, as the data rows. The print
// writes nothing.
#include "core/failure.h"
#include "projects/agreementprint.h"
#include "reports/engine/report.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace projects {

inline const QString kWorkBarChartLayout = QStringLiteral("crptWorkBarChart");

// Fills the loaded layout with the chart of that number (compared as text) in use in
// `period`, printed on `today`. False when there is none (nothing is filled); a failed
// read in the database's words. A name look-up that fails leaves its text empty: the
// value is then true beside the failure.
Fetched<bool> fillWorkBarChartReport(const QSqlDatabase& db, const QString& chartNumber, const QString& period,
                                     const AgreementFirm& firm, const QDate& today, reports::Report* report);

}  // namespace projects
