// What whole agent bill saves leave in the data file, every table they touch, cell by
// cell: a bill with a blank grid row added, then modified with another line.
#include "support/storedrows.h"
#include "trades/agentbillstore.h"
#include "trades/agentbilltotals.h"
#include "tradestest.h"

using namespace trades;
using storedrows::changedRows;
using storedrows::storedTables;

namespace {

using StoredAgentBills = TradesTest;

ShownAgentBill shownBill(const QVector<AgentBillRow>& rows, const QString& code = {}, const QString& number = {})
{
    ShownAgentBill b;
    b.header.code = code;
    b.header.name = number;
    b.header.partyCode = "7";
    b.header.partyName = "Gulf Links";
    b.header.address1 = "Beach Road";
    b.header.date = QDate(2024, 4, 2);
    b.header.memberCode = "M-3";
    b.rows = rows;
    // Works on the bill's own rows, so they must be assigned before this call.
    calculateTotal(b.rows, b.amounts, false);
    return b;
}

TEST_F(StoredAgentBills, ABillAddedThenModifiedStoresEveryRowAsBefore)
{
    // Taken before the first save, so the comparison at the end lists just what the two saves
    // changed.
    const auto before = storedTables(db);
    const SaveResult added = saveShownAgentBill(
        db, shownBill({candidate("1", "Anil", "500", "100", "400"), AgentBillRow{}, candidate("3", "Binu", "250.5")}),
        {kPeriod, " 5 "});
    ASSERT_TRUE(added.ok) << failureText(added.failure).toStdString();
    // The code and number of the first save make this a modification instead of a second bill.
    const SaveResult modified = saveShownAgentBill(
        db, shownBill({candidate("1", "Anil", "500", "50", "450"), candidate("2", "Chandra", "120")}, added.code,
                      added.number),
        {kPeriod, ""});
    ASSERT_TRUE(modified.ok) << failureText(modified.failure).toStdString();
    // The modification keeps number 1 but is stored under code 2, and the rows of code 1 stay with
    // IsInUse 0. The nets are 500 - 100 + 250.5 = 650.5 and 500 - 50 + 120 = 570. The blank row
    // leaves no line, " 5 " is stored trimmed and an empty user code becomes 9999. The raw string
    // must start right after its bracket, as a line break there would count as expected text.
    EXPECT_EQ(changedRows(db, before).join(u'\n').toStdString(), R"(AgentBillMain|1|1|'7'|650.5|0.0|0.0|650.5|'2024-04-02'|'Gulf Links'|'Beach Road'|''|''|''|'5'|0|3|0.0|'M-3'
AgentBillMain|2|1|'7'|570.0|0.0|0.0|570.0|'2024-04-02'|'Gulf Links'|'Beach Road'|''|''|''|'9999'|1|3|0.0|'M-3'
AgentBillSub|1|1|'1'|'Anil'|''|''|''|''|''|500.0|0.0|500.0|100.0|400.0|0.0|''|0
AgentBillSub|1|1|'3'|'Binu'|''|''|''|''|''|250.5|0.0|250.5|0.0|0.0|250.5|''|0
AgentBillSub|2|1|'1'|'Anil'|''|''|''|''|''|500.0|0.0|500.0|50.0|450.0|0.0|''|1
AgentBillSub|2|1|'2'|'Chandra'|''|''|''|''|''|120.0|0.0|120.0|0.0|0.0|120.0|''|1)");
}

}  // namespace
