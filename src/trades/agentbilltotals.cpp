/*
 * Works out an agent bill on numbers and carries its amounts between the window's texts and the
 * stored structures. Three tables pair each text cell, amount cell and header box with its field,
 * and the conversions in both directions loop over them. calculateRow and calculateTotal turn
 * texts into numbers, call workOutLine or workOutBill, and write the results back into the texts.
 * The saved functions use the same conversions but round each amount to paise and work nothing
 * out.
 */
#include "trades/agentbilltotals.h"

#include "core/money.h"
#include "core/text.h"

#include <utility>

namespace trades {

namespace {

// Rounds to two decimals, halves away from zero: 12.125 gives 12.13 and -12.125 gives -12.13.
double paise(double v) { return roundHalfAway(v, 2); }

// Where each cell of a row lives in a stored line.
constexpr std::pair<AgentCol, QString AgentBillLine::*> kTextCells[] = {
    {AgentCol::SlNo, &AgentBillLine::slNo},          {AgentCol::CandidateName, &AgentBillLine::candidateName},
    {AgentCol::PassportNo, &AgentBillLine::passportNo}, {AgentCol::TravelDate, &AgentBillLine::travelDate},
    {AgentCol::VisaDate, &AgentBillLine::visaDate},  {AgentCol::Flight, &AgentBillLine::flight},
    {AgentCol::Cetegory, &AgentBillLine::category},  {AgentCol::Remark, &AgentBillLine::remark},
};
// A column missing from both cell tables would be neither shown from a stored line nor saved from
// a row.
constexpr std::pair<AgentCol, double AgentBillLine::*> kAmountCells[] = {
    {AgentCol::ServiceCharge, &AgentBillLine::serviceCharge}, {AgentCol::TicketCancel, &AgentBillLine::ticketCancel},
    {AgentCol::Total, &AgentBillLine::total},                 {AgentCol::Discount, &AgentBillLine::discount},
    {AgentCol::Paid, &AgentBillLine::paid},                   {AgentCol::Balance, &AgentBillLine::balance},
};
constexpr std::pair<QString AgentBillAmountTexts::*, double AgentBillAmounts::*> kAmountBoxes[] = {
    {&AgentBillAmountTexts::totalAmount, &AgentBillAmounts::totalAmount},
    {&AgentBillAmountTexts::concessionPercent, &AgentBillAmounts::concessionPercent},
    {&AgentBillAmountTexts::concessionAmount, &AgentBillAmounts::concessionAmount},
    {&AgentBillAmountTexts::roundOff, &AgentBillAmounts::roundOff},
    {&AgentBillAmountTexts::netAmount, &AgentBillAmounts::netAmount},
};

using NumberOf = double (*)(const QString&);

// The reading function is the caller's choice: Val for working out, so typed decimals count in
// full, and storedAmount for saving, which rounds to paise.
AgentBillLine lineOf(const AgentBillRow& row, NumberOf number)
{
    AgentBillLine line;
    for (const auto& [col, text] : kTextCells) line.*text = row[col];
    for (const auto& [col, amount] : kAmountCells) line.*amount = number(row[col]);
    return line;
}

AgentBillAmounts amountsOf(const AgentBillAmountTexts& texts, NumberOf amountOf)
{
    AgentBillAmounts a;
    for (const auto& [text, amount] : kAmountBoxes) a.*amount = amountOf(texts.*text);
    // Replaces what the loop put there, so the percent is not rounded even in a save: 12.125 stays
    // 12.125, where storedAmount would make it 12.13.
    a.concessionPercent = Val(texts.concessionPercent);
    return a;
}

QString workedOutText(double v) { return v == 0 ? QString() : money(v); }

void showWorkedOut(AgentBillRow& row, const AgentBillLine& line)
{
    row[AgentCol::Total] = workedOutText(line.total);
    row[AgentCol::Balance] = workedOutText(line.balance);
}

}  // namespace

// The balance starts from the rounded total. With charges of 1500 and 200, a discount of 100 and
// 1000 paid, the total is 1700 and the balance 600.
void workOutLine(AgentBillLine& line)
{
    line.total = paise(line.serviceCharge + line.ticketCancel);
    line.balance = paise(line.total - line.discount - line.paid);
}

// Also updates each line's total and balance on the way. A line with total 1700 and discount 100
// adds 1600, whatever was paid; no lines give 0.
double getGridTotal(QVector<AgentBillLine>& lines)
{
    double total = 0;
    for (AgentBillLine& line : lines) {
        workOutLine(line);
        total += line.total - line.discount;
    }
    return total;
}

void workOutBill(QVector<AgentBillLine>& lines, AgentBillAmounts& a, bool roundOff)
{
    a.totalAmount = paise(getGridTotal(lines));
    // A percent above 0 overwrites a typed concession: 5 percent of 1600 gives 80. To keep a typed
    // amount the percent must be 0 or blank.
    if (a.concessionPercent > 0) a.concessionAmount = paise(a.totalAmount * a.concessionPercent / 100);
    a.concessionAmount = paise(a.concessionAmount);
    a.roundOff = paise(a.roundOff);
    a.netAmount = paise(a.roundOff + a.totalAmount - a.concessionAmount);
    if (!roundOff) return;
    const double net = a.netAmount;
    // A net of 1520.40 gives a difference of -0.40, so Round Off falls by 0.40 and the net becomes
    // 1520. Running again on the same lines finds a whole net and adds 0, so repeated calls do not
    // drift.
    const double difference = roundHalfAway(net, 0) - net;
    a.roundOff = paise(a.roundOff + difference);
    a.netAmount = paise(net + difference);
}

// Changes only this row's Total and Balance; the header amounts stay as they were until
// calculateTotal runs.
void calculateRow(AgentBillRow& row)
{
    AgentBillLine line = lineOf(row, Val);
    workOutLine(line);
    showWorkedOut(row, line);
}

void calculateTotal(QVector<AgentBillRow>& rows, AgentBillAmountTexts& texts, bool roundOff)
{
    QVector<AgentBillLine> lines;
    lines.reserve(rows.size());
    for (const AgentBillRow& row : rows) lines.append(lineOf(row, Val));
    AgentBillAmounts a = amountsOf(texts, Val);
    workOutBill(lines, a, roundOff);
    // Lines were appended one for each row, in order, so the same index fits both.
    for (int i = 0; i < rows.size(); ++i) showWorkedOut(rows[i], lines.at(i));
    // The loop below writes every box, the percent among them, so its text is kept aside and put
    // back; otherwise a typed "5" would turn into "5.00".
    const QString percent = texts.concessionPercent;
    for (const auto& [text, amount] : kAmountBoxes) texts.*text = money(a.*amount);
    texts.concessionPercent = percent;
}

double storedAmount(const QString& text) { return paise(Val(text)); }

AgentBillRow storedAgentRow(const AgentBillLine& line)
{
    AgentBillRow row;
    for (const auto& [col, text] : kTextCells) row[col] = line.*text;
    for (const auto& [col, amount] : kAmountCells) row[col] = numberText(line.*amount);
    return row;
}

AgentBillAmountTexts storedAmountTexts(const AgentBillAmounts& a)
{
    AgentBillAmountTexts texts;
    for (const auto& [text, amount] : kAmountBoxes) texts.*text = numberText(a.*amount);
    return texts;
}

AgentBillLine savedAgentLine(const AgentBillRow& row) { return lineOf(row, storedAmount); }

AgentBillAmounts savedAgentAmounts(const AgentBillAmountTexts& texts) { return amountsOf(texts, storedAmount); }

}  // namespace trades
