#pragma once
// The arithmetic of an agent bill: a line's total and balance, the bill's total amount,
// concession, round-off and net amount. Every number is read from its text by the
// leading-number rule (Val: "1,500" reads 1, letters 0) and written back "0.00", rounded
// half away from zero, so the figures stored are the figures counted.
#include "trades/agentbill.h"

namespace trades {

// Total = SC + Ticket Cancel; Balance = Total - Disc. - Paid; a zero Total or Balance is
// shown blank, a negative balance with its sign.
void calculateRow(AgentBillLine& line);

// Works out every line and returns the sum of their totals less their discounts; every
// row counts, named or not, and Paid takes no part.
double getGridTotal(QVector<AgentBillLine>& lines);

// The header amounts from the lines: Total Amount; the Concession Amount from a percent
// above 0, else as typed; Net Amount = Round Off + Total - Concession. With `roundOff`
// (g_blnRoundOff) the net amount is rounded to whole rupees and the difference is added
// to Round Off. The percent box is never rewritten.
void calculateTotal(QVector<AgentBillLine>& lines, AgentBillAmounts& amounts, bool roundOff);

// The value stored for an amount's text: its leading number, rounded to paise.
double storedAmount(const QString& text);

}  // namespace trades
