#pragma once
// The arithmetic of an agent bill: a line's total and balance, the bill's total amount,
// concession, round-off and net amount, worked out on numbers; and the window's texts
// turned into those numbers and back. A text reads by the leading-number rule (Val:
// "1,500" reads 1, letters 0) and a worked-out amount is written "0.00", rounded half away
// from zero, so the figures stored are the figures counted.
#include "trades/agentbill.h"

namespace trades {

// Total = SC + Ticket Cancel; Balance = Total - Disc. - Paid; each to the paisa.
void workOutLine(AgentBillLine& line);

// Works out every line and returns the sum of their totals less their discounts; every
// line counts, named or not, and Paid takes no part.
double getGridTotal(QVector<AgentBillLine>& lines);

// The header amounts from the lines: Total Amount; the Concession Amount from a percent
// above 0, else as it stands; Net Amount = Round Off + Total - Concession. With `roundOff`
// (g_blnRoundOff) the net amount is rounded to whole rupees and the difference is added
// to Round Off. The percent is never changed.
void workOutBill(QVector<AgentBillLine>& lines, AgentBillAmounts& amounts, bool roundOff);

// The same on the window's texts: a row's Total and Balance are written "0.00" (a zero
// shown blank, a negative balance with its sign), the header boxes but the percent are
// written "0.00"; the typed cells and the percent box keep their texts.
void calculateRow(AgentBillRow& row);
void calculateTotal(QVector<AgentBillRow>& rows, AgentBillAmountTexts& amounts, bool roundOff);

// The value stored for an amount's text: its leading number, rounded to paise.
double storedAmount(const QString& text);

// A stored line and the stored amounts as the window shows them: every number as stored
// ("100", "12.5").
AgentBillRow storedAgentRow(const AgentBillLine& line);
AgentBillAmountTexts storedAmountTexts(const AgentBillAmounts& amounts);

// The line and the amounts a save stores from the window's texts: each amount
// storedAmount of its text, the percent its leading number.
AgentBillLine savedAgentLine(const AgentBillRow& row);
AgentBillAmounts savedAgentAmounts(const AgentBillAmountTexts& amounts);

}  // namespace trades
