/*
 * Fills one of four bill designs from a stored bill, the firm's settings and the user's bill rows.
 * makeBillReport finds the layout's entry in kLayouts, reads the bill header and the rows, loads
 * the design and calls the entry's fill function, which writes texts, positions and visibility by
 * object name and then attaches the rows. The rows are looked up by user code and not by bill, so
 * MakeSaleBillFields has to have run for the same bill first. The fill functions share the small
 * helpers above them and change nothing but the report they are given.
 */
#include "printing/billlayouts.h"

#include "core/companyoptions.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/money.h"
#include "core/text.h"
#include "core/textlayout.h"
#include "reports/crptfieldsstore.h"

#include <QMap>
#include <algorithm>
#include <numeric>

namespace printing {

namespace {

using reports::Report;
using reports::ReportTable;

// The second copy's objects carry the first copy's names with this suffix, as in txtBillNo and
// txtBillNoCopy2; the helpers for both copies depend on that pairing.
const QString kCopy2 = QStringLiteral("Copy2");

// Going through text lets one reader take both the plain numbers and the money texts of the rows;
// a null cell counts as 0 in totals and rates.
double numberOf(const QVariant& v) { return v.isNull() ? 0 : Val(v.toString()); }

// A text set in both copies of the two-copy bill.
void setBoth(Report& r, const QString& object, const QString& text)
{
    r.setText(object, text);
    r.setText(object + kCopy2, text);
}
void suppressBoth(Report& r, const QString& object, bool suppressed)
{
    r.setSuppressed(object, suppressed);
    r.setSuppressed(object + kCopy2, suppressed);
}

// An empty second or third part brings no comma with it: "A", "" and "C" give "A, C".
QString companyAddress(const BillLayoutSettings& s)
{
    QString a = s.address1;
    if (!s.address2.isEmpty()) a += QStringLiteral(", ") + s.address2;
    if (!s.address3.isEmpty()) a += QStringLiteral(", ") + s.address3;
    return a;
}

QString companyPhones(const BillLayoutSettings& s)
{
    QString p = QStringLiteral("Ph.: ") + s.phone1;
    if (!s.phone2.isEmpty()) p += QStringLiteral(", ") + s.phone2;
    return p;
}

// The second address line with the third joined to it.
QString secondLine(const Buyer& b) { return joinedAddress({b.address2, b.address3}); }

double columnTotal(const ReportTable& rows, const QString& column)
{
    double total = 0;
    for (int i = 0; i < rows.rowCount(); ++i) total += numberOf(rows.value(i, column));
    return total;
}

// -- the two-copy bill ------------------------------------------------------------

QString saleBillTitle(const TextBill& bill, bool composite)
{
    // Credit is decided first, so a credit bill keeps this title under the composite scheme too;
    // the scheme only chooses between the two cash titles.
    if (!bill.isCash) return QStringLiteral("Credit Invoice");
    return composite ? QStringLiteral("Cash Invoice") : QStringLiteral("TAX Invoice");
}

QString saleBillNotes(const QStringList& notes)
{
    QString text = QStringLiteral("Note: ") + QString(4, u' ');
    for (const QString& n : notes) text += n + QString(4, u' ');
    return text;
}

// The names typed into a cash bill, else the party of a credit bill; none when a credit
// bill has no party (the layout's own texts then stay).
const Buyer* billBuyer(const TextBill& bill)
{
    // The pointer leads into the bill itself, so it must not outlive the bill passed in.
    if (bill.isCash) return &bill.cashBuyer;
    if (!bill.partyCode.trimmed().isEmpty()) return &bill.party;
    return nullptr;
}

// Name, first line, and the second line with the third, in one copy or in both.
void setBillBuyer(Report& r, const TextBill& bill, bool bothCopies)
{
    const Buyer* buyer = billBuyer(bill);
    if (!buyer) return;
    const auto set = [&](const QString& object, const QString& text) {
        if (bothCopies) setBoth(r, object, text);
        else r.setText(object, text);
    };
    set(QStringLiteral("txtPartyName"), buyer->name);
    set(QStringLiteral("txtPartyAddress1"), buyer->address1);
    set(QStringLiteral("txtPartyAddress2"), secondLine(*buyer));
}

// Every object of the first copy goes, except its area columns and composition texts.
void hideFirstCopy(Report& r)
{
    // Being on this list does not show an object, it only leaves its state as it is. The
    // composition texts are set just before this runs and the area columns just after, so both
    // need to be left out of the sweep.
    static const QStringList kept{"txtSizeHeader", "txtAreaRateHeader", "fldSize", "fldAreaRate", "lnAfterSize",
                                  "lnAfterAreaRate", "lnBeforeMoved", "txtCompositionNote", "txtTaxCaption"};
    // Works on the loaded layout directly because the objects to hide are found by what their
    // names lack. Objects without a name cannot be told apart by copy and stay as they are.
    for (reports::Section& section : r.layout().body.sections)
        for (reports::ReportObject& o : section.objects)
            if (!o.name.isEmpty() && !o.name.endsWith(kCopy2, Qt::CaseInsensitive) &&
                !kept.contains(o.name, Qt::CaseInsensitive))
                o.suppress = true;
}

// The size and rate-per-area columns take the moved column's place; it follows the rate.
void layOutAreaColumns(Report& r, const QString& copy)
{
    // Builds the object names of one copy: an empty suffix addresses the first copy, kCopy2 the
    // second.
    auto n = [&](const char* name) { return QString::fromLatin1(name) + copy; };
    // The edge is read before the moved column itself is shifted below, so a second call on the
    // same copy would start from the shifted place. With the edge at 100 and header widths of 40,
    // 50 and 60, size lands at 100, area rate at 140, rate at 190 and the moved column at 250.
    int x = r.left(n("txtMovedHeader"));
    for (const auto& [header, field, rule] : {std::tuple{"txtSizeHeader", "fldSize", "lnAfterSize"},
                                              std::tuple{"txtAreaRateHeader", "fldAreaRate", "lnAfterAreaRate"}}) {
        r.setLeft(n(header), x);
        r.setLeft(n(field), x);
        x += r.width(n(header));
        // x has already passed the column's width here, so the rule stands on its right edge,
        // where the next column begins.
        r.setLeft(n(rule), x);
    }
    r.setLeft(n("txtRateHeader"), x);
    r.setLeft(n("fldRate"), x);
    x += r.width(n("txtRateHeader"));
    r.setLeft(n("txtMovedHeader"), x);
    r.setLeft(n("fldMoved"), x);
    r.setLeft(n("lnBeforeMoved"), x);
    // The area columns take the room of the discount and tax columns: in this trade the
    // rows carry the rate per area where the discount stood.
    for (const char* o : {"txtSizeHeader", "fldSize", "lnAfterSize", "txtAreaRateHeader", "fldAreaRate", "lnAfterAreaRate"})
        r.setSuppressed(n(o), false);
    for (const char* o : {"txtDiscHeader", "fldDisc", "lnBeforeDisc", "txtTaxHeader", "fldTax"})
        r.setSuppressed(n(o), true);
}

// -- the single-copy bill -----------------------------------------------------------

QString singleBillNotes(const QStringList& notes)
{
    // The first note follows eight spaces without a number and counting starts at the second: A, B
    // and C end as "A  1. B  2. C". The number is put in before the note is joined on, so a
    // percent sign in a note is left alone.
    QString text(4, u' ');
    for (int i = 0; i < notes.size(); ++i)
        text += i == 0 ? QString(4, u' ') + notes[i] : QStringLiteral("  %1. ").arg(i) + notes[i];
    return text;
}

void setSingleBillBuyer(Report& r, const TextBill& bill, const BillLayoutSettings& s)
{
    // The order of the tests matters: a cash sale to a member must be caught before the general
    // cash case, which would print the typed-in names instead.
    if (bill.isCash && bill.isSaleToMember) {
        // With this setting the three buyer texts are emptied on purpose, since texts left unset
        // would keep the wording of the design.
        if (s.useMembersInSale) {
            for (const char* o : {"txtPartyName", "txtPartyAddress1", "txtPartyAddress2"}) r.setText(o, QString());
        } else {
            r.setText("txtPartyName", bill.member.name);
            r.setText("txtPartyAddress1", s.clientIdCaption + QStringLiteral("  :  ") + bill.member.memberId);
            r.setText("txtPartyAddress2", QStringLiteral("Mobile No.  :  ") + bill.member.mobile);
        }
        r.setSuppressed("txtPartyGSTNo", false);
    } else if (bill.isCash) {
        r.setText("txtPartyName", bill.cashBuyer.name);
        r.setText("txtPartyAddress1", bill.cashBuyer.address1);
        r.setText("txtPartyAddress2", secondLine(bill.cashBuyer));
        // A cash bill shows the GST object either way; without a number it keeps the design's own
        // text. The credit case below lifts the suppression only when the party has a number.
        if (!bill.cashBuyer.gstNo.trimmed().isEmpty())
            r.setText("txtPartyGSTNo", QStringLiteral("GST No. : ") + bill.cashBuyer.gstNo);
        r.setSuppressed("txtPartyGSTNo", false);
    } else if (!bill.partyCode.trimmed().isEmpty()) {
        r.setText("txtPartyName", bill.party.name);
        r.setText("txtPartyAddress1", bill.party.address1);
        r.setText("txtPartyAddress2", secondLine(bill.party));
        if (!bill.party.gstNo.trimmed().isEmpty()) {
            r.setSuppressed("txtPartyGSTNo", false);
            r.setText("txtPartyGSTNo", QStringLiteral("GST No.:  ") + bill.party.gstNo);
        }
    }
}

void setSingleBillFirm(Report& r, const BillLayoutSettings& s)
{
    r.setText("txtCompanyName", s.companyName);
    r.setText("txtCompanyAddress", companyAddress(s));
    r.setText("txtCompanyDescription", s.description2);
    if (s.description2.trimmed().isEmpty()) {
        // The address takes the empty description's place.
        r.setTop("txtCompanyAddress", r.top("txtCompanyDescription"));
        // The height grows by what the description gave up. With the description at 20, 10 high,
        // and the address right below at 30, 12 high, the address now starts at 20 and is 22 high,
        // so its lower edge stays at 42.
        r.setHeight("txtCompanyAddress", r.height("txtCompanyAddress") + r.height("txtCompanyDescription"));
    }
    r.setText("txtCompanyPhones", companyPhones(s));
    if (!s.tin.trimmed().isEmpty()) r.setText("txtCompanyGSTIN", QStringLiteral("GST: ") + s.tin);
}

// A line's whole GST rate: CGST and SGST within the state, IGST to another state, where
// the CGST rate is 0. Cess is not part of it: the summary shows it in a column of its own.
double wholeGstRate(const ReportTable& rows, int row)
{
    double rate = 0;
    for (const char* column : {"CGSTPercent", "SGSTPercent", "IGSTPercent"})
        rate += numberOf(rows.value(row, QString::fromLatin1(column)));
    // Adding binary fractions leaves tiny residues; rounding them off lets 0.1 + 0.2 and a plain
    // 0.3 count as the same rate, which sorting and grouping by equality need.
    return roundHalfAway(rate, 10);
}

// The summary's rows: the bill rows in order of their whole GST rate, which each carries
// as GSTPercent for the summary to group and print.
ReportTable rowsByGstRate(const ReportTable& rows)
{
    // Rates are worked out once per row and indexed by the original row number, so the sort can
    // move bare indexes and leave the source table untouched.
    QVector<double> rates(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i) rates[i] = wholeGstRate(rows, i);
    QVector<int> order(rows.rowCount());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so lines of one rate keep their bill order: rates 18, 5, 18 give the row order 1, 0,
    // 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rates[a] < rates[b]; });
    // GSTPercent is the last column, so the rate has to be appended after the copied cells of each
    // row below.
    ReportTable sorted(rows.columns() + QStringList{QStringLiteral("GSTPercent")});
    sorted.reserve(rows.rowCount());
    for (int i : order) {
        QVariantList values;
        for (int c = 0; c < rows.columns().size(); ++c) values << rows.value(i, c);
        values << rates[i];
        sorted.addRow(values);
    }
    return sorted;
}

// -- the short bill and the single-copy bill --------------------------------------

// The short bill writes every separator, also around empty parts, and ends with the pin.
QString velmoCompanyAddress(const BillLayoutSettings& s)
{
    return s.address1 + QStringLiteral(", ") + s.address2 + QStringLiteral(", ") + s.address3 + QStringLiteral(" - ") +
           s.pin;
}

void setBillNumberAndDate(Report& r, const TextBill& bill)
{
    r.setText("txtBillNo", bill.billNo);
    r.setText("txtBillDate", bill.date.toString(QStringLiteral("dd/MM/yyyy")));
}

// The figure is rounded by money while the words are made from the amount as passed. The two-copy
// bill does not use this helper: it takes its words from the rounded text in billAmountInWords.
void setNetAmountInWords(Report& r, double netAmount)
{
    r.setText("txtNetAmount", money(netAmount));
    r.setText("txtAmountInWords", NumberToWordsInDecimal(netAmount) + QStringLiteral(" Only"));
}

// Ties a layout to all that makeBillReport needs to build it, so that function has no case for a
// single layout. Each fill function must keep this exact signature.
struct LayoutOf {
    BillLayout layout;
    const char* design;
    int noteType;  // the MNote rows it prints; 0 none
    void (*fill)(Report&, const TextBill&, const ReportTable&, const BillLayoutSettings&);
};

// The first entry doubles as the fallback of layoutOf. A new BillLayout value needs its own entry,
// or it will print with the first design. A note type of 0 fits the two fill functions that print
// no notes.
const LayoutOf kLayouts[] = {
    {BillLayout::WithDiscount, "crptBillMainPreprintedWithDisc", 1, fillSaleBill},
    {BillLayout::SingleGstBottom, "crptBillMainPreprintedSingleGstBottom", 2, fillSaleBillSingleGstBottom},
    {BillLayout::Velmo, "crptBillVelmo", 0, fillSaleBillVelmo},
    {BillLayout::Single, "crptBillMainPreprintedSingle", 0, fillSaleBillSingle},
};

const LayoutOf& layoutOf(BillLayout layout)
{
    for (const LayoutOf& l : kLayouts)
        if (l.layout == layout) return l;
    return kLayouts[0];
}

}  // namespace

BillLayoutSettings BillLayoutSettings::fromGlobals()
{
    BillLayoutSettings s;
    // Assigning through the base reference fills just the inherited settings; the fields added by
    // BillLayoutSettings follow one by one.
    static_cast<TextBillSettings&>(s) = currentTextBillSettings();
    s.userCode = g_strUserCode;
    s.address3 = g_strAddress3;
    s.pin = g_strPin;
    s.description = g_strCompanyDescription;
    s.description2 = g_strCompanyDescription2;
    s.webAddress = g_strBillFooterWebAddress;
    s.cstNo = g_strCstNo;
    s.useGST = g_blnUseGST;
    s.flexPrinters = g_blnUseForFlexPrinters;
    return s;
}

QVector<TaxGroup> taxGroups(const ReportTable& rows)
{
    QMap<QString, TaxGroup> byRate;
    for (int i = 0; i < rows.rowCount(); ++i) {
        const QVariant rate = rows.value(i, QStringLiteral("Col21"));
        // A row without a rate is grouped under the empty text, so its amounts still reach the
        // summary.
        const QString key = rate.isNull() ? QString() : rate.toString();
        // The first row of a rate creates a group with zero sums. Lower-casing makes the match
        // ignore case, while the group shows the spelling of the last row added.
        TaxGroup& g = byRate[key.toLower()];
        g.rate = key;
        const double tax = numberOf(rows.value(i, QStringLiteral("Col9")));
        g.tax += tax;
        // Col11 includes the tax, so the taxable part is what remains: 1050 with 50 tax adds 1000.
        g.amountWithoutTax += numberOf(rows.value(i, QStringLiteral("Col11"))) - tax;
    }
    QVector<TaxGroup> groups(byRate.begin(), byRate.end());
    // The map hands the groups over in text order, where "12" comes before "5"; this puts them in
    // order of value, with the text order kept among equals.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const TaxGroup& a, const TaxGroup& b) { return Val(a.rate) < Val(b.rate); });
    return groups;
}

QString taxSummary(const QVector<TaxGroup>& groups, bool* noTax)
{
    // Sums and differences of fractions are cleared of their residues before printing with up to
    // 15 digits, so a whole amount prints as 1000.
    auto plain = [](double v) { return QString::number(roundHalfAway(v, 10), 'g', 15); };
    QString text;
    *noTax = true;
    for (const TaxGroup& g : groups) {
        text += g.rate + QStringLiteral("% on ") + plain(g.amountWithoutTax) + QStringLiteral(" = ") + plain(g.tax) +
                QStringLiteral("  ");
        // Groups without tax stay in the text; the flag only tells the caller whether a summary is
        // worth showing at all.
        if (g.tax > 0) *noTax = false;
    }
    return text;
}

QString billAmountInWords(double netAmount)
{
    // The words come from the same two-decimal text that is printed as the net amount, so both
    // agree after rounding. 1234.50 is split at the point into 1234 and 50, and the "05" of 10.05
    // is read as 5 paise.
    const QString amount = money(netAmount);
    const int point = amount.indexOf(u'.');
    const QString words = point < 0 ? NumberToWords(Val(amount))
                                    : NumberToWords(Val(amount.left(point))) + QStringLiteral(" And Paise ") +
                                          NumberToWords(Val(amount.mid(point + 1)));
    return words + QStringLiteral(" Only");
}

void fillSaleBill(Report& r, const TextBill& bill, const ReportTable& rows, const BillLayoutSettings& s)
{
    bool noTax = true;
    const QString summary = taxSummary(taxGroups(rows), &noTax);
    const double taxTotal = columnTotal(rows, QStringLiteral("Col9"));
    const double linesTotal = columnTotal(rows, QStringLiteral("Col11"));

    setBoth(r, "txtBillNo", bill.billNo);
    setBoth(r, "txtBillDate", bill.date.toString(QStringLiteral("dd/MM/yyyy")));
    setBoth(r, "txtCompanyName", s.companyName);
    setBoth(r, "txtCompanyAddress", companyAddress(s));
    setBoth(r, "txtCompanyPhones", companyPhones(s));
    setBoth(r, "txtNotes", saleBillNotes(bill.notes));
    setBoth(r, "txtBillTitle", saleBillTitle(bill, s.compositeScheme));
    setBoth(r, "txtRateHeader", QStringLiteral("Rate"));
    setBillBuyer(r, bill, true);

    setBoth(r, "txtNetAmount", money(bill.netAmount));
    setBoth(r, "txtAmountInWords", billAmountInWords(bill.netAmount));
    setBoth(r, "txtLinesTotal", money(linesTotal));
    setBoth(r, "txtTaxTotal", money(taxTotal));
    // One object serves both amounts, and a concession wins: other expenses are then not printed
    // there. Without a concession the caption of the design stays.
    if (bill.concession > 0) {
        setBoth(r, "txtDiscountOrExpenses", money(bill.concession));
        setBoth(r, "txtDiscountOrExpensesCaption", QStringLiteral("Discount :"));
    } else {
        setBoth(r, "txtDiscountOrExpenses", money(bill.otherExpenses));
    }
    if (noTax) suppressBoth(r, "txtTaxSummary", true);
    else setBoth(r, "txtTaxSummary", (s.useGST ? QStringLiteral("GST ") : QStringLiteral("VAT ")) + summary);
    // Sets an empty text when there is no number, which clears the wording of the design; leaving
    // the object alone would print it.
    setBoth(r, "txtCompanyGSTIN", s.cstNo.trimmed().isEmpty() ? QString() : QStringLiteral("GSTIN : ") + s.cstNo);
    if (s.compositeScheme) {
        suppressBoth(r, "txtCompositionNote", false);
        suppressBoth(r, "txtTaxCaption", true);
    }
    // Comes after the texts, which are written to both copies regardless, and before the area
    // columns, which are made visible again in the first copy even when the rest of it is hidden.
    if (companyOption(CompanyOption::FirstCopyHidden, s.companyCode)) hideFirstCopy(r);
    if (s.flexPrinters) {
        setBoth(r, "txtSizeHeader", QStringLiteral("Size"));
        setBoth(r, "txtAreaRateHeader", QStringLiteral("@/sq ft"));
        layOutAreaColumns(r, QString());
        layOutAreaColumns(r, kCopy2);
    }
    r.setData(rows);
}

void fillSaleBillSingleGstBottom(Report& r, const TextBill& bill, const ReportTable& rows,
                                 const BillLayoutSettings& s)
{
    r.setText("txtNotes", singleBillNotes(bill.notes));
    // Under the composite scheme the title and, further down, the suppressed GST objects stay as
    // the design has them.
    if (!s.compositeScheme) r.setText("txtBillTitle", QStringLiteral("Tax Invoice"));
    r.setText("txtBillNo", bill.billNo);
    r.setText("txtBillDate", bill.date.toString(QStringLiteral("dd/MM/yyyy")));
    // A bill stored without a time of day prints 00:00.
    r.setText("txtBillTime", bill.date.toString(QStringLiteral("HH:mm")));
    setSingleBillFirm(r, s);
    setSingleBillBuyer(r, bill, s);
    r.setText("txtNetAmount", money(bill.netAmount));
    r.setText("txtAmountInWords", NumberToWordsInDecimal(bill.netAmount) + QStringLiteral(" Only"));
    r.setText("txtLinesTotal", money(columnTotal(rows, QStringLiteral("Col11"))));
    if (bill.concession > 0) {
        r.setText("txtDiscountOrExpenses", money(bill.concession));
        r.setText("txtDiscountOrExpensesCaption", QStringLiteral("Discount :"));
    } else {
        r.setText("txtDiscountOrExpenses", money(bill.otherExpenses));
    }
    if (!s.compositeScheme)
        for (const char* o : {"fldGst1", "txtGst1", "lnGst1", "secGst3", "secGst2", "secGst1", "fldGst2"})
            r.setSuppressed(o, false);
    r.setData(rows);
    // The summary gets a sorted copy as a second table, so the main rows keep the bill's line
    // order.
    r.setTable(QStringLiteral("GstSummary"), rowsByGstRate(rows));
}

void fillSaleBillVelmo(Report& r, const TextBill& bill, const ReportTable& rows, const BillLayoutSettings& s)
{
    setBillNumberAndDate(r, bill);
    r.setText("txtCompanyName", s.companyName);
    r.setText("txtCompanyAddress", velmoCompanyAddress(s));
    r.setText("txtContactLine", QStringLiteral("Mobile : ") + s.phone1 + QStringLiteral(" , Visit us at : ") +
                                    s.webAddress + u' ');
    // Emptied because the whole contact text fits in the line above and the design's second line
    // would otherwise still print.
    r.setText("txtContactLine2", QString());
    r.setText("txtCompanyDescription", s.description);
    setBillBuyer(r, bill, false);
    setNetAmountInWords(r, bill.netAmount);
    r.setData(rows);
}

void fillSaleBillSingle(Report& r, const TextBill& bill, const ReportTable& rows, const BillLayoutSettings& s)
{
    if (!s.compositeScheme) r.setText("txtBillTitle", QStringLiteral("Tax Invoice"));
    setBillNumberAndDate(r, bill);
    r.setText("txtCompanyName", s.companyName);
    r.setText("txtCompanyAddress", companyAddress(s));
    r.setText("txtCompanyDescription", s.description2);
    setBillBuyer(r, bill, false);
    setNetAmountInWords(r, bill.netAmount);
    r.setData(rows);
}

QString billLayoutDesign(BillLayout layout) { return QString::fromLatin1(layoutOf(layout).design); }

BillReport makeBillReport(const QSqlDatabase& db, BillLayout layout, const QString& code,
                          const BillLayoutSettings& s)
{
    const QString procedure = QStringLiteral("SetData");
    const LayoutOf& of = layoutOf(layout);
    // The status starts as Failed, so the error exits only need to fill in the failure.
    BillReport out;
    const LoadedBill loaded = loadBillHeader(db, code, of.noteType);
    // Must be tested before the bill: after a failed read the bill is empty as well, and would
    // pass for one that does not exist.
    if (loaded.error.isValid()) {
        out.failure = sqlFailure(loaded.error, procedure);
        return out;
    }
    if (!loaded.bill) {
        out.status = BillReport::Status::NothingToPrint;
        return out;
    }
    Failure failed;
    const ReportTable rows = takeValue(reports::readCrptFields(db, reports::kReportSaleBillRows, s.userCode), &failed);
    // The design is loaded only once the rows have been read, so the first failure is the one
    // reported.
    if (!failed) failed = out.report.load(QString::fromLatin1(of.design));
    if (failed) {
        out.failure = {db::kErrGeneral, failed.description, procedure};
        return out;
    }
    // Needs the loaded design, since the fill functions address its objects by name. A bill
    // without rows is filled like any other.
    of.fill(out.report, *loaded.bill, rows, s);
    out.report.setTitle(QStringLiteral("Bill %1").arg(loaded.bill->billNo));
    out.status = BillReport::Status::Ready;
    return out;
}

}  // namespace printing
