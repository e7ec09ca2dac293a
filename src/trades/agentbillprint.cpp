/*
 * Puts a stored agent bill on paper in two ways: as fixed-width text lines for a print job, and as
 * named texts and rows for a report layout. Both load the bill by its code through loadAgentBill
 * and take the firm's details from the caller. The text print is built on character counts, so
 * each line's parts must add up to the paper width.
 */
#include "trades/agentbillprint.h"

#include "core/globals.h"
#include "core/money.h"
#include "core/text.h"
#include "core/textlayout.h"
#include "core/value.h"
#include "trades/agentbillstore.h"

namespace trades {

namespace {

const QString kTitle = QStringLiteral("AGENT BILL");

QString amountIn(double v, int width) { return StrLen(Value::number(v), width, QStringLiteral("C")); }
QString right(const QString& t, int width) { return StrAlign(Value::text(t), width, QStringLiteral("R")); }
bool blank(const QString& t) { return t.trimmed().isEmpty(); }

// The words broken into lines of at most `width` characters (a longer word stands alone).
QStringList wrapped(const QString& text, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the space that would join the word to the line. At width 10, "Rs. Five Hundred
        // Only" breaks into "Rs. Five", "Hundred" and "Only". The test for an empty line keeps an
        // overlong word from leaving a blank line before it.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// In the number line, 29 is what the number cannot use: 14 characters of label, 5 for "Date:" and
// 10 for the date. At width 40 the number has 11 places, at 34 it has 5.
void printHeading(const AgentBillHeader& h, const AgentBillFirm& firm, int width, printing::PrintJob& job)
{
    job.PrintLine(strCenter(firm.companyName, width));
    job.PrintLine(strCenter(firm.address1, width));
    job.PrintLine(strCenter(firm.address2, width));
    job.PrintLine(QString());
    job.PrintLine(strCenter(kTitle, width));
    job.PrintLine(QString());
    // The number keeps its whole text even where it is wider than its place.
    job.PrintLine(QStringLiteral("Inv. No.     :") + StrAlign(Value::text(h.name), width - 29, QStringLiteral("L"))
                  + QStringLiteral("Date:") + dateText(h.date));
    job.PrintLine(QStringLiteral("Agent        :") + h.partyName);
    // The label goes to the first address line that is not blank, whichever that is; later ones
    // get spaces of the same length, so the texts stay in one column.
    QString label = QStringLiteral("Address      :");
    for (const QString& line : {h.address1, h.address2, h.address3}) {
        if (blank(line)) continue;
        job.PrintLine(label + line);
        label = QStringLiteral("             :");
    }
    if (!blank(h.companyName)) job.PrintLine(QStringLiteral("Company      :") + h.companyName);
    job.PrintLine(QString());
}

}  // namespace

// Takes the globals as they stand at the call; the result does not follow later changes.
AgentBillFirm currentAgentBillFirm()
{
    return {g_strCompanyName, g_strAddress1, g_strAddress2, g_strAddress3, g_strPhone1, g_strPhone2,
            g_strCompanyDescription2};
}

QString agentBillAmountInWords(double amount)
{
    return NumberToWordsInDecimal(amount).simplified() + QStringLiteral(" Only");
}

void printAgentBill(const AgentBill& bill, const AgentBillFirm& firm, int width, printing::PrintJob& job)
{
    const AgentBillHeader& h = bill.header;
    printHeading(h, firm, width, job);
    // The 19 characters are the serial's 3 and two amounts of 8, which leaves the name 21 places
    // at width 40 and 15 at width 34.
    const int nameWidth = width - 19;
    job.PrintLine(job.ruleLine);
    job.PrintLine(QStringLiteral("SN ") + PadString(QStringLiteral("Candidate"), nameWidth) + right(QStringLiteral("Total"), 8)
                  + right(QStringLiteral("Bal."), 8));
    job.PrintLine(job.ruleLine);
    for (const AgentBillLine& l : bill.lines) {
        job.PrintLine(PadString(l.slNo, 3) + PadString(l.candidateName, nameWidth) + amountIn(l.total, 8)
                      + amountIn(l.balance, 8));
        // The 3 spaces match the serial's width, so the passport number stands under the name.
        if (!blank(l.passportNo))
            job.PrintLine(QStringLiteral("   ") + PadString(QStringLiteral("Passport: ") + l.passportNo, width - 3));
    }
    const AgentBillAmounts& a = bill.amounts;
    // Label and amount together fill the line: at width 40, 28 places and 12.
    const auto row = [&](const QString& label, double amount) {
        job.PrintLine(PadString(label, width - 12) + amountIn(amount, 12));
    };
    job.PrintLine(job.ruleLine);
    row(QStringLiteral("Total Amount"), a.totalAmount);
    row(QStringLiteral("Concession (-)"), a.concessionAmount);
    row(QStringLiteral("Round Off"), a.roundOff);
    job.PrintLine(job.ruleLine);
    row(QStringLiteral("Net Amount"), a.netAmount);
    job.PrintLine(QString());
    for (const QString& line :
         wrapped(QStringLiteral("Rs. ") + agentBillAmountInWords(a.netAmount), width))
        job.PrintLine(line);
}

printing::BillProcedure agentBillProcedure(int report, const QSqlDatabase& db, const QString& code,
                                           const AgentBillFirm& firm)
{
    // The report kind settles the line width and the procedure name; the name is used only to mark
    // a failure.
    const int width = report == printing::kReportReceiptBill ? 34 : 40;
    const QString procedure = report == printing::kReportReceiptBill ? kReportAgentBillUSB : kReportAgentBill;
    // Everything is captured by value, so the procedure can run after its maker has returned. The
    // bill is read when the job runs, not when the procedure is made.
    return [db, code, firm, width, procedure](printing::PrintJob& job) -> Failure {
        const Fetched<std::optional<AgentBill>> read = loadAgentBill(db, code);
        if (!read.ok()) return inProcedure(read.failure, procedure);
        // A code without a bill is no failure: nothing is printed and reportHasData stays as it
        // was.
        if (!read.value()) return {};
        job.reportHasData = true;
        printAgentBill(*read.value(), firm, width, job);
        return {};
    };
}

Fetched<AgentBillFilled> fillAgentBill(const QSqlDatabase& db, const QString& code, const AgentBillFirm& firm,
                                       reports::Report* report)
{
    const Fetched<std::optional<AgentBill>> read = loadAgentBill(db, code);
    // A failed read carries NotFound as well, so a caller must look at the failure before the
    // value. In both cases the report has not been touched yet.
    if (!read.ok()) return fetchFailed(read.failure, AgentBillFilled::NotFound);
    if (!read.value()) return AgentBillFilled::NotFound;
    const AgentBill& bill = *read.value();
    const AgentBillHeader& h = bill.header;
    const AgentBillAmounts& a = bill.amounts;

    report->setText(QStringLiteral("CompanyNameText"), firm.companyName);
    report->setText(QStringLiteral("CompanyAddressText"), accounts::companyAddressLine(firm));
    // A firm without a phone number prints no phone line.
    report->setText(QStringLiteral("CompanyPhoneText"),
                    blank(firm.phone1) && blank(firm.phone2) ? QString() : accounts::companyPhoneLine(firm));
    report->setText(QStringLiteral("InvNoText"), h.name);
    report->setText(QStringLiteral("DateText"), dateText(h.date));
    report->setText(QStringLiteral("AgentNameText"), h.partyName);
    report->setText(QStringLiteral("AgentAddress1Text"), h.address1);
    report->setText(QStringLiteral("AgentAddress2Text"), h.address2);
    report->setText(QStringLiteral("AgentAddress3Text"), h.address3);
    report->setText(QStringLiteral("InterviewCompanyText"), h.companyName);
    report->setText(QStringLiteral("TotalAmountText"), money(a.totalAmount));
    report->setText(QStringLiteral("ConcessionAmountText"), money(a.concessionAmount));
    report->setText(QStringLiteral("RoundOffText"), money(a.roundOff));
    report->setText(QStringLiteral("NetAmountText"), money(a.netAmount));
    report->setText(QStringLiteral("AmountInWordsText"), agentBillAmountInWords(a.netAmount));

    // One row a candidate, its columns named and valued as the store writes them.
    reports::ReportTable rows(agentLineColumns());
    // The values must come in the order of agentLineColumns, since the table's columns were set
    // from it.
    for (const AgentBillLine& l : bill.lines) rows.addRow(agentLineValues(l));
    report->setData(rows);
    return AgentBillFilled::Filled;
}

}  // namespace trades
