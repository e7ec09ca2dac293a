#pragma once
// The showroom quotation prints: one quotation in the layout crptQuotationDunmora (its
// header, the firm's letterhead, the executive and the totals set by name, the user's
// rows of 180 and 181 bound), and several in crptQuotationDunmoraMulti (title and
// letterhead only; everything else travels in the rows).
#include "core/failure.h"
#include "reports/engine/report.h"

#include <QSqlDatabase>
#include <QString>

namespace quotations {

inline const QString kQuotationLayout = QStringLiteral("crptQuotationDunmora");
inline const QString kQuotationMultiLayout = QStringLiteral("crptQuotationDunmoraMulti");
// The second table of both layouts: the ticked terms.
inline const QString kQuotationTermsTable = QStringLiteral("Terms");

// The firm's texts the letterhead prints.
struct QuotationFirm {
    QString companyName, address1, address2, address3, phone1, phone2, email;
    bool hideOptionalText = false;  // the company option HideOptionalQuotationText
    static QuotationFirm fromGlobals();
};

// "Address1, Address2, Address3", each further line only when it is not empty.
QString firmAddressLine(const QuotationFirm& firm);
// "Phone : p1  p2" when there is a first phone, then "     EMail : e" when there is one.
QString firmContactLine(const QuotationFirm& firm);
// "phone / mobile", the phone alone, or the mobile alone.
QString clientPhoneText(const QString& phone, const QString& mobile);

// Fills the loaded single layout with the in-use quotation of that Code (any working
// period) and binds the user's rows. False when there is no such quotation (nothing is
// filled); a failed read as its failure.
Fetched<bool> fillQuotationReport(const QSqlDatabase& db, qint64 code, bool suppressGroup, const QString& userCode,
                                  const QuotationFirm& firm, reports::Report* report);

// Fills the loaded multi layout: title, letterhead and the user's rows.
Failure fillQuotationMultiReport(const QSqlDatabase& db, const QString& userCode, const QuotationFirm& firm,
                                 reports::Report* report);

}  // namespace quotations
