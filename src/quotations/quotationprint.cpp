/*
 * Puts a quotation onto a loaded print layout by setting texts by object name, suppressing objects
 * and sections, and binding two tables. The tables come from the rows already stored under the
 * user code, so those rows must be written before either fill function runs. The single fill also
 * reads the quotation's header from QMain, while the multi fill leaves the header values to the
 * rows. Both go through the same letterhead and the same binding step. The firm's texts arrive as
 * a QuotationFirm, so apart from its fromGlobals nothing here reads the program's globals.
 */
#include "quotations/quotationprint.h"

#include "core/companyoptions.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/storedvalues.h"
#include "core/text.h"
#include "printing/billlayouts.h"
#include "reports/crptfields2store.h"
#include "reports/crptfieldsstore.h"
#include "reports/engine/format.h"

#include <QSqlQuery>

namespace quotations {

namespace {

const QString kAmountFormat = QStringLiteral("###,##0.00");

QString amountText(double v) { return reports::formatValue(v, kAmountFormat); }

// Binds the user's rows of 180 as the main table and of 181 as the terms.
Failure bindRows(const QSqlDatabase& db, const QString& userCode, reports::Report* report,
                 reports::ReportTable* lines = nullptr)
{
    // Both partitions are read before either is bound, so a failed read leaves the report's tables
    // as they were.
    Fetched<reports::ReportTable> rows = reports::readCrptFields(db, reports::kReportQuotationLines, userCode);
    if (!rows.ok()) return rows.failure;
    Fetched<reports::ReportTable> terms = reports::readCrptFields2(db, reports::kReportQuotationTerms, userCode);
    if (!terms.ok()) return terms.failure;
    // This copy has to be taken before the next line moves the rows into the report.
    if (lines) *lines = rows.value();
    report->setData(std::move(rows.value()));
    report->setTable(kQuotationTermsTable, std::move(terms.value()));
    return {};
}

void fillLetterhead(const QuotationFirm& firm, reports::Report* r)
{
    r->setText(QStringLiteral("TextTitle"), QStringLiteral("Quotation"));
    r->setText(QStringLiteral("TextSubTitle"), QString());
    r->setText(QStringLiteral("TextCompanyName"), firm.companyName);
    r->setText(QStringLiteral("TextCompanyAddress"), firmAddressLine(firm));
}

}  // namespace

QuotationFirm QuotationFirm::fromGlobals()
{
    // The values are matched to the struct's members by position, so this order must follow the
    // declaration in the header; all but the last are strings, and two swapped ones would still
    // compile.
    return {g_strCompanyName, g_strAddress1,  g_strAddress2,
            g_strAddress3,    g_strPhone1,    g_strPhone2,
            g_strEmail,       companyOption(CompanyOption::HideOptionalQuotationText)};
}

QString firmAddressLine(const QuotationFirm& firm)
{
    QString line = firm.address1;
    if (!firm.address2.isEmpty()) line += QStringLiteral(", ") + firm.address2;
    if (!firm.address3.isEmpty()) line += QStringLiteral(", ") + firm.address3;
    return line;
}

QString firmContactLine(const QuotationFirm& firm)
{
    QString line;
    // The second phone is printed only along with a first one: "11" and "22" give "Phone : 11
    // 22", while "22" alone gives no phone part.
    if (!firm.phone1.isEmpty()) line = QStringLiteral("Phone : ") + firm.phone1 + QStringLiteral("  ") + firm.phone2;
    if (!firm.email.isEmpty()) line += QStringLiteral("     EMail : ") + firm.email;
    return line;
}

QString clientPhoneText(const QString& phone, const QString& mobile)
{
    // Trimming serves the test only; the text returned keeps its spaces. When both are blank, the
    // mobile comes back as it is stored.
    const bool hasPhone = !phone.trimmed().isEmpty();
    if (hasPhone && !mobile.trimmed().isEmpty()) return phone + QStringLiteral(" / ") + mobile;
    return hasPhone ? phone : mobile;
}

Fetched<bool> fillQuotationReport(const QSqlDatabase& db, qint64 code, bool suppressGroup, const QString& userCode,
                                  const QuotationFirm& firm, reports::Report* report)
{
    // The numeric indexes used below are positions in this SELECT, so a column added in the middle
    // shifts those after it. The left join keeps a quotation whose executive has no User row.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT q.Name, q.\"Date\", q.PartyName, q.PartyAdd1, q.PartyAdd2, "
                                           "q.PartyAdd3, q.Phone, q.Mobile, q.EMail, q.WhosBathroom, q.\"Range\", "
                                           "q.ExecutiveCode, u.Name, u.Phone, q.TotalAmount, q.ConcessionPercent, "
                                           "q.ConcessionAmount, q.VATPercent, q.VATAmount, q.OtherExpenses, "
                                           "q.NetAmount FROM QMain q LEFT JOIN \"User\" u ON u.Code = q.ExecutiveCode "
                                           "WHERE q.Code = ? AND q.IsInUse <> 0"),
                            {code});
    if (!r) return fetchFailed(sqlFailure(r.error, {}), false);
    // Leaving here, before the first text is set, is what keeps the report untouched when no
    // quotation matches.
    if (!r.query.next()) return false;
    const QSqlQuery& q = r.query;
    // A NULL amount reads as 0 here, so it prints as a zero amount and fails the "greater than 0"
    // tests below.
    auto number = [&](int i) { return q.value(i).toDouble(); };
    reports::Report& rep = *report;

    fillLetterhead(firm, report);
    rep.setText(QStringLiteral("TextQuotationNo"), readText(q.value(0)));
    rep.setText(QStringLiteral("TextQuotationDate"), dateText(storedIsoDate(readText(q.value(1)))));
    rep.setText(QStringLiteral("TextCompanyContact"), firmContactLine(firm));
    rep.setText(QStringLiteral("TextPartyName"), readText(q.value(2)));
    // Columns 3 to 5 go to TextPartyAdd1 to TextPartyAdd3.
    for (int i = 0; i < 3; ++i) rep.setText(QStringLiteral("TextPartyAdd%1").arg(i + 1), readText(q.value(3 + i)));
    rep.setText(QStringLiteral("TextWhosBathroom"), readText(q.value(9)));
    rep.setText(QStringLiteral("TextRange"), readText(q.value(10)));
    rep.setText(QStringLiteral("TextEMail"), readText(q.value(8)));
    // Suppression is only switched on here and not back off, so the report has to come freshly
    // loaded and not from an earlier fill. The same holds for the executive's objects and the
    // group sections.
    if (firm.hideOptionalText) rep.setSuppressed(QStringLiteral("TextOptional"), true);
    rep.setText(QStringLiteral("TextPhone"), clientPhoneText(readText(q.value(6)), readText(q.value(7))));

    // Without an executive the label goes too, so no caption is left standing beside an empty
    // place.
    if (!q.value(11).isNull() && number(11) > 0) {
        rep.setText(QStringLiteral("TextExecutive"), readText(q.value(12)));
        rep.setText(QStringLiteral("TextExecutivePhone"), readText(q.value(13)));
    } else {
        for (const char* o : {"TextExecutive", "TextExecutivePhone", "TextExecutiveLabel"})
            rep.setSuppressed(QLatin1String(o), true);
    }
    if (suppressGroup) {
        rep.setSuppressed(QStringLiteral("GroupHeaderSection1"), true);
        rep.setSuppressed(QStringLiteral("GroupFooterSection1"), true);
    }
    const double total = number(14), concessionPercent = number(15), concession = number(16);
    const double vatPercent = number(17);
    // The breakdown section is shown only for a quotation with a concession. With a total of 1000
    // and a concession of 100 it shows 1000, 100 and 900, then VAT and round-off; without a
    // concession only the net amount below is set.
    if (concession > 0) {
        rep.setSuppressed(QStringLiteral("ReportFooterSection3"), false);
        rep.setText(QStringLiteral("TextTotalAmount"), amountText(total));
        rep.setText(QStringLiteral("TextConcessionAmount"), amountText(concession));
        // A concession entered as an amount has no percent, and the label then keeps the text the
        // layout gives it. The VAT label works the same way.
        if (concessionPercent > 0)
            rep.setText(QStringLiteral("TextDiscountLabel"),
                        QStringLiteral("Discount (") + numberText(concessionPercent) + QStringLiteral("%) :"));
        rep.setText(QStringLiteral("TextVATAmount"), amountText(number(18)));
        if (vatPercent > 0)
            rep.setText(QStringLiteral("TextVATLabel"),
                        QStringLiteral("VAT (") + numberText(vatPercent) + QStringLiteral("%) :"));
        rep.setText(QStringLiteral("TextAmountAfterConcession"), amountText(total - concession));
        rep.setText(QStringLiteral("TextRoundOff"), amountText(number(19)));
    }
    rep.setText(QStringLiteral("TextNetAmount"), amountText(number(20)));

    reports::ReportTable lines;
    // The texts are already set at this point, so a failure here leaves the report partly filled
    // and the caller must not print it.
    if (Failure f = bindRows(db, userCode, report, &lines)) return fetchFailed(f, false);
    bool noTax = true;
    // The tax groups are worked out from the copied line rows, since the originals now belong to
    // the report.
    rep.setText(QStringLiteral("TextTaxSummary"), printing::taxSummary(printing::taxGroups(lines), &noTax));
    rep.setTitle(QStringLiteral("Quotation"));
    return true;
}

Failure fillQuotationMultiReport(const QSqlDatabase& db, const QString& userCode, const QuotationFirm& firm,
                                 reports::Report* report)
{
    // No quotation is looked up here: with no rows stored for the user, the fill still succeeds
    // and the report has a letterhead and empty tables.
    fillLetterhead(firm, report);
    if (Failure f = bindRows(db, userCode, report)) return f;
    report->setTitle(QStringLiteral("Quotation"));
    return {};
}

}  // namespace quotations
