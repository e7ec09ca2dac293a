/*
 * Describes the columns of the candidate grid and supplies the two operations that need all its
 * lines: numbering a new row and working out the totals. The grid and its model reach captions,
 * widths and edit rules through agentColumn.
 */
#include "trades/agentbilllines.h"

#include "core/text.h"
#include "trades/agentbilltotals.h"

#include <algorithm>
#include <cmath>

namespace trades {

namespace {

using Column = ColumnSpec<AgentCol>;

constexpr ColumnEdit kTyped = ColumnEdit::Always;

// agentColumn uses the column's value as the index, so the entries must stay in the order of
// AgentCol.
const Column kColumns[kAgentColumnCount] = {
    {.col = AgentCol::SlNo, .caption = "S.N.", .widthTwips = 400, .rightAligned = true},
    {.col = AgentCol::CandidateName, .caption = "Name", .widthTwips = 2000, .edit = kTyped},
    {.col = AgentCol::PassportNo, .caption = "Passport No", .widthTwips = 1500, .edit = kTyped},
    {.col = AgentCol::TravelDate, .caption = "Tr. Dt.", .widthTwips = 1000, .edit = kTyped},
    {.col = AgentCol::VisaDate, .caption = "Visa Dt.", .widthTwips = 1000, .edit = kTyped},
    {.col = AgentCol::Flight, .caption = "Flight", .widthTwips = 800, .edit = kTyped},
    {.col = AgentCol::Cetegory, .caption = "Category", .widthTwips = 1200, .edit = kTyped},
    {.col = AgentCol::ServiceCharge, .caption = "SC", .widthTwips = 800, .edit = kTyped},
    {.col = AgentCol::TicketCancel, .caption = "Ticket Cancel", .widthTwips = 800, .edit = kTyped},
    {.col = AgentCol::Total, .caption = "Total", .widthTwips = 1200, .edit = kTyped},
    {.col = AgentCol::Discount, .caption = "Disc.", .widthTwips = 1000, .edit = kTyped},
    {.col = AgentCol::Paid, .caption = "Paid", .widthTwips = 1000, .edit = kTyped},
    {.col = AgentCol::Balance, .caption = "Bal.", .widthTwips = 1000, .edit = kTyped},
    {.col = AgentCol::Remark, .caption = "Remark", .widthTwips = 4500, .edit = kTyped},
};

}  // namespace

const ColumnSpec<AgentCol>& agentColumn(AgentCol col) { return kColumns[int(col)]; }

AgentBillRow AgentBillGrid::blankLine(const QVector<AgentBillRow>& lines) const
{
    // Starting from the row count covers rows whose serials are blank or small. Serials 1, 2 and 7
    // give 8; two rows without serials give 3; a largest serial of 7.5 is cut to 7 and gives 8.
    double largest = lines.size();
    for (const AgentBillRow& line : lines) largest = std::max(largest, Val(line[AgentCol::SlNo]));
    AgentBillRow line;
    line[AgentCol::SlNo] = numberText(std::floor(largest) + 1);
    return line;
}

void AgentBillLineModel::calculateTotal(AgentBillAmountTexts& amounts, bool roundOff)
{
    // The calculation writes into the lines directly, past changeLine, so the views are told
    // afterwards that everything changed.
    trades::calculateTotal(mutableLines(), amounts, roundOff);
    allChanged();
}

}  // namespace trades
