/*
 * Composes three sale bills as fixed-width text: the forty-column bill, the thirty-four-column
 * receipt with a VAT summary, and the receipt with GST groups. The Report functions load the bill
 * through runBill, which hands it to a print function that adds lines to the job. Each print
 * function writes the firm and buyer, the column heading, the bill's lines while summing them, and
 * then the totals, the tax summary and the closing texts. The job must already carry the report's
 * rule line, because rules are taken from the job while the other widths are constants here.
 */
#include "printing/textbills.h"

#include "core/companyoptions.h"
#include "core/globals.h"
#include "core/money.h"
#include "core/text.h"
#include "core/textlayout.h"
#include "core/value.h"

#include <algorithm>

namespace printing {

namespace {

// Two decimals in a field of `width` characters. The columns line up only while the field widths
// of a line add up to the paper's width, so widening one field means narrowing another.
QString amountIn(double v, int width) { return StrLen(Value::number(v), width, QStringLiteral("C")); }
QString wholeIn(double v, int width) { return StrLen(Value::number(v), width, QStringLiteral("N")); }
QString right(const QString& t, int width) { return StrAlign(Value::text(t), width, QStringLiteral("R")); }
// A rate as the bill stores it: 5, 12.5, 2.5.
QString stored(double v) { return Value::number(v).toText(); }
bool blank(const QString& t) { return t.trimmed().isEmpty(); }
// A bill number padded to its field; a longer number is printed whole, never cut to a
// different bill's number.
QString billNumber(const QString& no, int width) { return StrAlign(Value::text(no), width, QStringLiteral("L")); }

const QString kTitleComposite = QStringLiteral("Invoice under Composition Scheme");
const QString kTitleGST = QStringLiteral("GST INVOICE");
const QString kSummaryTitle = QStringLiteral("          GST SUMMARY");

// The composition scheme changes more than this title: lineAmount then takes the amount without
// tax, and the print functions leave out the tax summary.
QString title(const TextBillSettings& s) { return s.compositeScheme ? kTitleComposite : kTitleGST; }

void printAddress(PrintJob& job, const Buyer& b)
{
    // The labels are padded to 13 characters so that the colon stands in column 14, under those of
    // "Bill No." and "Name". The second and third address lines repeat only the colon.
    if (!blank(b.address1)) job.PrintLine(QStringLiteral("Address      :") + b.address1);
    if (!blank(b.address2)) job.PrintLine(QStringLiteral("             :") + b.address2);
    if (!blank(b.address3)) job.PrintLine(QStringLiteral("             :") + b.address3);
}

// Total, the concession and the round-off when there are any (then a rule), the net
// total; returns the net amount.
double printTotals(PrintJob& job, int labelWidth, int amountWidth, double total, double concession,
                   double roundOff)
{
    const auto row = [&](const QString& label, double v) {
        job.PrintLine(PadString(label, labelWidth) + amountIn(v, amountWidth));
    };
    job.PrintLine(job.ruleLine);
    row(QStringLiteral("Total"), total);
    double net = total;
    bool adjusted = false;
    // A concession counts only above zero, while the round-off counts with either sign. With a
    // total of 500, a concession of 20 and a round-off of -0.40, the net is 500 - 20 - 0.40 =
    // 479.60.
    if (concession > 0) {
        row(QStringLiteral("Concession (-)"), concession);
        net -= concession;
        adjusted = true;
    }
    if (roundOff != 0) {
        row(QStringLiteral("Round Off"), roundOff);
        net += roundOff;
        adjusted = true;
    }
    // Without an adjustment the net equals the total and the second rule is left out.
    if (adjusted) job.PrintLine(job.ruleLine);
    row(QStringLiteral("Net Total"), net);
    return net;
}

void printSaving(PrintJob& job, double mrpValue, double net)
{
    // The net is taken after the concession and round-off, so these count in the saving: goods of
    // 600.00 at MRP sold for a net 479.60 give 120.40.
    job.PrintLine(QStringLiteral("You saved Rs. ") + money(mrpValue - net) + QStringLiteral(" on MRP"));
}

struct VatGroup {
    double rate = 0, netTotal = 0, vatAmount = 0;
};

// The lines' taxable amounts and tax by VAT rate, in the rates' numeric order.
QVector<VatGroup> vatGroups(const QVector<TextBillLine>& lines)
{
    QVector<VatGroup> groups;
    for (const TextBillLine& l : lines) {
        // Rates are compared exactly, so lines share a group only when their stored rates are
        // equal. Lines at 12, 5 and 12 percent give the groups 12 and 5, which the sort below
        // turns into 5 and 12.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const VatGroup& g) { return g.rate == l.vatPercent; });
        // The iterator is taken from insert because growing the vector can move its elements and
        // leave the old iterator invalid.
        if (it == groups.end()) it = groups.insert(groups.end(), VatGroup{l.vatPercent, 0, 0});
        it->netTotal += l.netTotal;
        it->vatAmount += l.vatAmount;
    }
    std::sort(groups.begin(), groups.end(), [](const VatGroup& a, const VatGroup& b) { return a.rate < b.rate; });
    return groups;
}

QString vatSummaryPart(const VatGroup& g)
{
    // Gives for instance "5% on 200.00 = 10.00" and two blanks. The blanks keep the parts apart
    // where the forty-column bill joins them on one line.
    return stored(g.rate) + QStringLiteral("% on ") + money(g.netTotal) + QStringLiteral(" = ") + money(g.vatAmount)
           + QStringLiteral("  ");
}

// The line's MRP on a receipt: the batch it was sold from, else the item's own.
double receiptMRP(const TextBillLine& l) { return l.batchMRP != 0 ? l.batchMRP : l.itemMRP; }

// The line amount of the firm's scheme: without tax under the composition scheme.
double lineAmount(const TextBillLine& l, const TextBillSettings& s)
{
    return s.compositeScheme ? l.amount : l.netAmountAfterVAT;
}

// Saving, an empty line and the notes: the end of both receipts.
void printReceiptEnd(PrintJob& job, const TextBill& bill, double mrpValue, double net)
{
    printSaving(job, mrpValue, net);
    job.PrintLine(QString());
    for (const QString& note : bill.notes) job.PrintLine(note);
}

// The quantity in the GST receipt's three places: the first three characters of its
// two-decimal (or, for a fractional quantity, one-decimal) form when they hold the
// quantity exactly (1.0, 12., 1.5, 120), else the quantity whole.
QString receiptQuantity(double qty)
{
    // A fractional quantity is formatted with one decimal and a whole one with two. For 12.5 the
    // head is "12.", which reads back as 12, so "12.5" is printed in four places. For 1000 the
    // head "100" fails the same test and "1000" is printed. An overlong quantity thus shifts its
    // line rather than showing a wrong number.
    const QString typed = Value::number(qty).toText();
    const QString formatted =
        StrLen(Value::number(qty), 3, typed.contains(u'.') ? QStringLiteral("D") : QStringLiteral("C"));
    const QString head = formatted.left(3);
    if (Val(head) == qty) return head;
    return right(typed, 3);
}

// Loads the bill and runs the given print function on it, with the load error reported under
// `procedureName`. A bill that is not found is no failure: the job's reportHasData simply stays
// false, from which sendReportTo concludes that there is nothing to print. The flag is set only
// once a bill is there.
template <typename Procedure>
Failure runBill(const QSqlDatabase& db, const QString& code, const TextBillSettings& s, PrintJob& job,
                const QString& procedureName, Procedure print)
{
    const LoadedBill loaded = loadTextBill(db, code);
    if (loaded.error.isValid()) return sqlFailure(loaded.error, procedureName);
    if (!loaded.bill) return {};
    job.reportHasData = true;
    print(*loaded.bill, s, job);
    return {};
}

// Returns a reference into the bill, so it may be used only as long as the bill itself exists.
const Buyer& printedBuyer(const TextBill& bill) { return bill.isCash ? bill.cashBuyer : bill.party; }

// The part of the header the forty-column bill and the VAT receipt share, from the
// firm's name to the rule above the column heading.
void printFirmAndBuyer(PrintJob& job, const TextBill& bill, const TextBillSettings& s, int width, int billNoWidth)
{
    const Buyer& buyer = printedBuyer(bill);
    job.PrintLine(strCenter(s.companyName, width));
    job.PrintLine(strCenter(s.address1, width));
    job.PrintLine(strCenter(s.address2, width));
    job.PrintLine(QString());
    job.PrintLine(strCenter(title(s), width));
    job.PrintLine(QString());
    // The number's width is chosen by the paper: label 14, number 5, "Date:" 5 and date 10 make
    // exactly 34 on the receipt, and a number width of 6 makes 35 of the 40 columns on the bill.
    job.PrintLine(QStringLiteral("Bill No.     :") + billNumber(bill.billNo, billNoWidth) + QStringLiteral("Date:")
                  + bill.date.toString(QStringLiteral("dd/MM/yyyy")));
    job.PrintLine(QStringLiteral("Name         :") + buyer.name);
    printAddress(job, buyer);
    job.PrintLine(QString());
    job.PrintLine(job.ruleLine);
}

}  // namespace

// Copies the program-wide values once, so that a whole bill is printed from one set and the print
// functions can also be given other values.
TextBillSettings currentTextBillSettings()
{
    TextBillSettings s;
    s.companyCode = g_strCompanyCode;
    s.companyName = g_strCompanyName;
    s.address1 = g_strAddress1;
    s.address2 = g_strAddress2;
    s.tin = g_strTin;
    s.phone1 = g_strPhone1;
    s.phone2 = g_strPhone2;
    s.compositeScheme = g_blnIsUnderCompositeScheme;
    s.useMembersInSale = g_blnUseMembersInSale;
    s.clientIdCaption = g_strClientIDCaption;
    s.jurisdictionTown = g_strJurisdictionTown;
    return s;
}

Failure ReportSaleBill(const QSqlDatabase& db, const QString& code, const TextBillSettings& s, PrintJob& job)
{
    return runBill(db, code, s, job, kReportSaleBill, printSaleBill);
}

Failure ReportSaleBill_USB(const QSqlDatabase& db, const QString& code, const TextBillSettings& s, PrintJob& job)
{
    return runBill(db, code, s, job, kReportSaleBillUSB, printReceiptBill);
}

Failure ReportSaleBillGST_USB(const QSqlDatabase& db, const QString& code, const TextBillSettings& s, PrintJob& job)
{
    // The GST receipt reports its failures under the receipt's one name.
    return runBill(db, code, s, job, kReportSaleBillUSB, printReceiptBillGST);
}

void printSaleBill(const TextBill& bill, const TextBillSettings& s, PrintJob& job)
{
    constexpr int width = 40;
    // The fields of 25, 2 and 13 characters fill the forty columns. The next line leaves the first
    // 27 blank and puts three blanks in place of "Mo.", which sets the second phone number under
    // the first.
    job.PrintLine(PadString(QStringLiteral("GST No.: ") + s.tin, 25) + QStringLiteral("  ")
                  + PadString(QStringLiteral("Mo.") + s.phone1, 13));
    job.PrintLine(QString(25, u' ') + QStringLiteral("  ") + PadString(QStringLiteral("   ") + s.phone2, 13));
    printFirmAndBuyer(job, bill, s, width, 6);
    const QString lead = QStringLiteral("SN ") + PadString(QStringLiteral("Item"), 11) + QStringLiteral(" Qy ");
    if (s.compositeScheme)
        job.PrintLine(lead + right(QStringLiteral("MRP"), 5) + u' ' + right(QStringLiteral("Rate"), 7) + u' '
                      + right(QStringLiteral("Amount"), 8));
    else
        job.PrintLine(lead + right(QStringLiteral("MRP"), 10) + u' ' + right(QStringLiteral("Amount"), 11));
    job.PrintLine(job.ruleLine);

    double mrpValue = 0, total = 0;
    for (const TextBillLine& l : bill.lines) {
        const double amount = lineAmount(l, s);
        // This bill prints and sums the item's own MRP, whereas the receipts take the batch's MRP
        // when there is one.
        mrpValue += l.qty * l.itemMRP;
        total += amount;
        // Code, quantity and blanks take 13 + 1 + 2 + 1 = 17 columns. Under the composition scheme
        // 6 + 1 + 7 + 1 + 8 = 23 more follow, which makes 40.
        const QString start = PadString(l.itemCode, 13) + u' ' + wholeIn(l.qty, 2) + u' ';
        if (s.compositeScheme)
            job.PrintLine(start + amountIn(l.itemMRP, 6) + u' ' + amountIn(l.rate, 7) + u' ' + amountIn(amount, 8));
        else
            job.PrintLine(start + amountIn(l.itemMRP, 10) + u' ' + amountIn(amount, 11));
        // The name goes on a second line of its own, 4 blanks and 36 characters, because the first
        // line has no room for it.
        job.PrintLine(QStringLiteral("    ") + PadString(l.itemName, 36));
    }
    // The round-off is passed as 0, so this bill never prints a "Round Off" row and its net is the
    // total less the concession.
    const double net = printTotals(job, 30, 9, total, bill.concession, 0);
    if (!s.compositeScheme) {
        job.PrintLine(kSummaryTitle);
        // All rates are collected into one printed line here; the receipt gives each rate its own
        // line.
        QString summary;
        for (const VatGroup& g : vatGroups(bill.lines)) summary += vatSummaryPart(g);
        job.PrintLine(summary);
        job.PrintLine(QString());
    }
    printSaving(job, mrpValue, net);
    job.PrintLine(QString());
    job.PrintLine(QString());
    job.PrintLine(QStringLiteral("NOTE:"));
    job.PrintLine(QStringLiteral("Goods once sold will not be taken back or replaced."));
    job.PrintLine(QStringLiteral("Subject to ") + s.jurisdictionTown + QStringLiteral(" Jursdiction"));
    job.PrintLine(QStringLiteral("All Goods Sold by us as it is supply by the company."));
}

void printReceiptBill(const TextBill& bill, const TextBillSettings& s, PrintJob& job)
{
    constexpr int width = 34;
    // Fields of 20, 1 and 13 characters fill the 34 columns. The line below starts with 19 + 2
    // blanks, so that the second phone number falls under the first.
    job.PrintLine(PadString(QStringLiteral("TIN: ") + s.tin, 20) + u' ' + PadString(QStringLiteral("Mo.") + s.phone1, 13));
    job.PrintLine(QString(19, u' ') + QStringLiteral("  ") + PadString(QStringLiteral("   ") + s.phone2, 13));
    printFirmAndBuyer(job, bill, s, width, 5);

    enum class Layout { Tax, CompositeRate, CompositeMRP };
    // The company option is asked only under the composition scheme. The heading and the lines
    // both switch on this one value, which keeps their columns in step.
    const Layout layout = !s.compositeScheme ? Layout::Tax
                          : companyOption(CompanyOption::CompositeReceiptWithoutMRP, s.companyCode)
                              ? Layout::CompositeRate
                              : Layout::CompositeMRP;
    const QString lead = QStringLiteral("SN ") + PadString(QStringLiteral("Item"), 11) + QStringLiteral(" Qy ");
    const QString amountHead = right(QStringLiteral("Amount"), 8);
    switch (layout) {
    case Layout::Tax: job.PrintLine(lead + right(QStringLiteral("MRP"), 7) + u' ' + amountHead); break;
    case Layout::CompositeRate: job.PrintLine(lead + right(QStringLiteral("Rate"), 7) + u' ' + amountHead); break;
    case Layout::CompositeMRP:
        job.PrintLine(lead + right(QStringLiteral("MRP"), 5) + u' ' + right(QStringLiteral("Rate"), 7) + u' ' + amountHead);
        break;
    }
    job.PrintLine(job.ruleLine);

    double mrpValue = 0, total = 0;
    for (const TextBillLine& l : bill.lines) {
        const double mrp = receiptMRP(l);
        const double amount = lineAmount(l, s);
        // Summed in every layout, even where no MRP column is printed, because the saving at the
        // end needs it.
        mrpValue += l.qty * mrp;
        total += amount;
        const QString start = PadString(l.itemCode, 13) + u' ' + wholeIn(l.qty, 2) + u' ';
        switch (layout) {
        case Layout::Tax: job.PrintLine(start + amountIn(mrp, 7) + u' ' + amountIn(amount, 8)); break;
        case Layout::CompositeRate: job.PrintLine(start + amountIn(l.rate, 7) + u' ' + amountIn(amount, 8)); break;
        case Layout::CompositeMRP:
            job.PrintLine(start + amountIn(mrp, 6) + u' ' + amountIn(l.rate, 7) + u' ' + amountIn(amount, 8));
            break;
        }
        job.PrintLine(QStringLiteral("  ") + PadString(l.itemName, 32));
    }
    // The bill's other expenses are printed as "Round Off" and added to the net, so a negative
    // value lowers it.
    const double net = printTotals(job, 24, 9, total, bill.concession, bill.otherExpenses);
    if (!s.compositeScheme) {
        job.PrintLine(kSummaryTitle);
        for (const VatGroup& g : vatGroups(bill.lines)) job.PrintLine(vatSummaryPart(g));
        job.PrintLine(QString());
    }
    printReceiptEnd(job, bill, mrpValue, net);
}

namespace {

// Lines of one CGST rate, or for a sale to another state of one IGST rate.
struct GstGroup {
    // The order of the members matters: groups are built from brace lists, first with the two
    // rates alone and later with all eight values. Members left out of a list start at 0.
    double cgstPercent = 0, igstPercent = 0;
    double taxable = 0, cgst = 0, sgst = 0, igst = 0, cess = 0, total = 0;
    bool sameRates(const TextBillLine& l) const { return l.cgstPercent == cgstPercent && l.igstPercent == igstPercent; }
    // Adds amounts only and leaves the rates alone, so it serves both for a line going into its
    // group and for a group going into the grand sums.
    void add(const GstGroup& o)
    {
        taxable += o.taxable;
        cgst += o.cgst;
        sgst += o.sgst;
        igst += o.igst;
        cess += o.cess;
        total += o.total;
    }
};

// Orders by CGST rate and then by IGST rate, the same two rates sameRates compares. Lines of one
// group therefore stand next to each other after sorting, which the GST receipt relies on. A
// change to one of the two functions needs the same change in the other.
bool byRates(const TextBillLine& a, const TextBillLine& b)
{
    if (a.cgstPercent != b.cgstPercent) return a.cgstPercent < b.cgstPercent;
    return a.igstPercent < b.igstPercent;
}

QString groupLine(int number, const TextBillLine& l)
{
    const QString n = QString::number(number);
    if (l.igstPercent != 0)
        return n + QStringLiteral(" IGST@") + stored(l.igstPercent) + QStringLiteral("% Cess@") + stored(l.cessPercent)
               + u'%';
    return n + QStringLiteral(" CGST@") + stored(l.cgstPercent) + QStringLiteral("% SGST@") + stored(l.sgstPercent)
           + QStringLiteral("% Cess@") + stored(l.cessPercent) + u'%';
}

void printMemberOrAddress(PrintJob& job, const TextBill& bill, const Buyer& buyer, const TextBillSettings& s)
{
    // A sale to a member prints the member's id and mobile number in place of the address.
    if (!bill.isSaleToMember) {
        printAddress(job, buyer);
        return;
    }
    // The caption comes from the settings and may have any length, so it is filled with blanks and
    // cut to 13 characters to keep the colon in line with "Mobile".
    if (!blank(buyer.memberId))
        job.PrintLine((s.clientIdCaption + QString(13, u' ')).left(13) + u':' + buyer.memberId);
    if (!blank(buyer.mobile)) job.PrintLine(QStringLiteral("Mobile       :") + buyer.mobile);
}

void printGstSummary(PrintJob& job, const QVector<GstGroup>& groups)
{
    job.PrintLine(kSummaryTitle);
    job.PrintLine(job.ruleLine);
    job.PrintLine(QStringLiteral("Sr. Taxable CGST SGST CESS   Total"));
    job.PrintLine(QStringLiteral("Tax   Amt.                    Amt."));
    job.PrintLine(job.ruleLine);
    GstGroup sums;
    int serial = 0;
    for (const GstGroup& g : groups) {
        // Counts from 1 in the order of the groups, so each number matches the one groupLine
        // printed above the group's lines.
        ++serial;
        // The fields take 2 + 7 + 6 + 6 + 5 + 1 + 7 = 34 columns, the full width of the receipt.
        job.PrintLine(wholeIn(serial, 2) + amountIn(g.taxable, 7) + amountIn(g.cgst, 6) + amountIn(g.sgst, 6)
                      + amountIn(g.cess, 5) + u' ' + amountIn(g.total, 7));
        sums.add(g);
    }
    job.PrintLine(job.ruleLine);
    // The sums have no serial number and give its two columns to CGST and SGST, one each: 7 + 7 +
    // 7 + 5 + 1 + 7 is again 34. SGST, cess and total end in the same columns as in the rows
    // above.
    job.PrintLine(amountIn(sums.taxable, 7) + amountIn(sums.cgst, 7) + amountIn(sums.sgst, 7) + amountIn(sums.cess, 5)
                  + u' ' + amountIn(sums.total, 7));
    // The table has no IGST column: a sale to another state shows its IGST on a line of its own.
    const bool hasIgst = std::any_of(groups.begin(), groups.end(),
                                     [](const GstGroup& g) { return g.igstPercent != 0 || g.igst != 0; });
    if (hasIgst) job.PrintLine(PadString(QStringLiteral("IGST"), 24) + amountIn(sums.igst, 9));
    job.PrintLine(job.ruleLine);
    job.PrintLine(QString());
}

}  // namespace

void printReceiptBillGST(const TextBill& bill, const TextBillSettings& s, PrintJob& job)
{
    constexpr int width = 34;
    // A copy rather than a reference, because a sale to a member replaces the buyer on the next
    // line while the bill must stay unchanged.
    Buyer buyer = printedBuyer(bill);
    if (bill.isSaleToMember) buyer = s.useMembersInSale ? Buyer{} : bill.member;

    job.PrintLine(strCenter(s.companyName, width));
    job.PrintLine(strCenter(QStringLiteral("GST No.: ") + s.tin, width));
    job.PrintLine(strCenter(s.address1, width));
    job.PrintLine(strCenter(s.address2, width));
    job.PrintLine(strCenter(PadString(QStringLiteral("Mo.") + s.phone1, 13) + QStringLiteral("  ")
                                + PadString(QStringLiteral("   ") + s.phone2, 13),
                            width));
    job.PrintLine(QString());
    job.PrintLine(strCenter(title(s), width));
    // The year has two digits here to leave room for a twelve-character number: 9 + 12 + 5 + 8 =
    // 34.
    job.PrintLine(QStringLiteral("Bill No.:") + billNumber(bill.billNo, 12) + QStringLiteral("Date:")
                  + bill.date.toString(QStringLiteral("dd/MM/yy")));
    // An invalid date would give an empty text, so a fixed "00:00" keeps the time field filled.
    // The name's 24 characters, "Time:" and the five of the time add up to 34.
    const QString time = bill.date.isValid() ? bill.date.toString(QStringLiteral("HH:mm")) : QStringLiteral("00:00");
    job.PrintLine(StrAlign(Value::text(QStringLiteral("Name    :") + buyer.name), 24, QStringLiteral("L"))
                  + QStringLiteral("Time:") + time);
    printMemberOrAddress(job, bill, buyer, s);
    job.PrintLine(QString());
    job.PrintLine(job.ruleLine);
    if (!s.compositeScheme)
        job.PrintLine(PadString(QStringLiteral("HSN"), 6) + u' ' + right(QStringLiteral("Qy"), 2) + u' '
                      + right(QStringLiteral("MRP"), 7) + u' ' + PadString(QStringLiteral("Rate"), 7) + u' '
                      + right(QStringLiteral("Amount"), 8));
    else if (companyOption(CompanyOption::CompositeReceiptWithoutMRP, s.companyCode))
        job.PrintLine(QStringLiteral("SN ") + PadString(QStringLiteral("Item"), 11) + u' ' + right(QStringLiteral("Qy"), 2)
                      + u' ' + right(QStringLiteral("Rate"), 7) + u' ' + right(QStringLiteral("Amount"), 8));
    else
        job.PrintLine(QStringLiteral("SN ") + PadString(QStringLiteral("Item"), 5) + QStringLiteral(" Qy ")
                      + right(QStringLiteral("MRP"), 5) + u' ' + right(QStringLiteral("Rate"), 7) + u' '
                      + right(QStringLiteral("Amount"), 8));
    job.PrintLine(job.ruleLine);

    // A copy is sorted, since the bill is const and keeps its own line order. The stable sort
    // leaves lines of equal rates in the order they have on the bill.
    QVector<TextBillLine> lines = bill.lines;
    std::stable_sort(lines.begin(), lines.end(), byRates);
    QVector<GstGroup> groups;
    double mrpValue = 0, total = 0;
    for (const TextBillLine& l : lines) {
        // Comparing with the last group alone is enough because the lines are sorted by the same
        // rates. Unsorted lines would open a second group for a rate already seen.
        if (groups.isEmpty() || !groups.last().sameRates(l)) {
            groups << GstGroup{l.cgstPercent, l.igstPercent};
            // The group's number is its position after being added, so the first is 1. Under the
            // composition scheme the groups are still collected, but neither their headings nor
            // their summary is printed.
            if (!s.compositeScheme) job.PrintLine(groupLine(int(groups.size()), l));
        }
        // The two leading zeros stand for the rates, which add() does not read. The taxable amount
        // is the line's net total, and the group's total is the amount with tax.
        groups.last().add({0, 0, l.netTotal, l.cgstAmount, l.sgstAmount, l.igstAmount, l.cessAmount,
                           l.netAmountAfterVAT});

        const double mrp = receiptMRP(l);
        const double amount = lineAmount(l, s);
        // A line without quantity has no rate to show rather than a failed division.
        const double rate = l.qty != 0 ? l.netAmountAfterVAT / l.qty : 0;
        mrpValue += l.qty * mrp;
        total += amount;
        // The fields take 6 + 1 + 3 + 7 + 1 + 7 + 1 + 8 = 34 columns. No blank follows the
        // quantity, whose three places take in the one the heading has there.
        job.PrintLine(PadString(l.hsnCode, 6) + u' ' + receiptQuantity(l.qty) + amountIn(mrp, 7) + u' '
                      + amountIn(rate, 7) + u' ' + amountIn(amount, 8));
        job.PrintLine(QStringLiteral("  ") + PadString(l.itemName, 32));
    }
    // The total is the sum of the line amounts of the firm's scheme, and the net returned here is
    // what the saving below is measured against.
    const double net = printTotals(job, 24, 9, total, bill.concession, bill.otherExpenses);
    if (!s.compositeScheme) printGstSummary(job, groups);
    printReceiptEnd(job, bill, mrpValue, net);
}

}  // namespace printing
