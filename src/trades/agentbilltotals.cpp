#include "trades/agentbilltotals.h"

#include "core/money.h"
#include "core/text.h"

namespace trades {

void calculateRow(AgentBillLine& line)
{
    line[AgentCol::Total] = money(Val(line[AgentCol::ServiceCharge]) + Val(line[AgentCol::TicketCancel]));
    line[AgentCol::Balance] =
        money(Val(line[AgentCol::Total]) - Val(line[AgentCol::Discount]) - Val(line[AgentCol::Paid]));
    if (Val(line[AgentCol::Total]) == 0) line[AgentCol::Total].clear();
    if (Val(line[AgentCol::Balance]) == 0) line[AgentCol::Balance].clear();
}

double getGridTotal(QVector<AgentBillLine>& lines)
{
    double total = 0;
    for (AgentBillLine& line : lines) {
        calculateRow(line);
        total += Val(line[AgentCol::Total]) - Val(line[AgentCol::Discount]);
    }
    return total;
}

void calculateTotal(QVector<AgentBillLine>& lines, AgentBillAmounts& amounts, bool roundOff)
{
    amounts.totalAmount = money(getGridTotal(lines));
    const double percent = Val(amounts.concessionPercent);
    if (percent > 0) amounts.concessionAmount = money(Val(amounts.totalAmount) * percent / 100);
    amounts.concessionAmount = money(Val(amounts.concessionAmount));
    amounts.roundOff = money(Val(amounts.roundOff));
    amounts.netAmount =
        money(Val(amounts.roundOff) + Val(amounts.totalAmount) - Val(amounts.concessionAmount));
    if (!roundOff) return;
    const double net = Val(amounts.netAmount);
    const double difference = roundHalfAway(net, 0) - net;
    amounts.roundOff = money(Val(amounts.roundOff) + difference);
    amounts.netAmount = money(net + difference);
}

double storedAmount(const QString& text) { return roundHalfAway(Val(text), 2); }

}  // namespace trades
