/*
 * Checks how editing a quantity prices item lines from the purchase batches of the working period,
 * oldest purchase first. The fixture starts a bill, enters the lines and runs afterEdit on the
 * quantity; the tests then compare the resulting lines, and in the parameterized cases the batch
 * table beside them. Lines can be cut where a batch runs out or joined where neighbours share one,
 * so the row count may differ from what was entered.
 */
#include "plainsaletest.h"
#include "sales/plainsalesave.h"

using namespace sales;

namespace {

class PlainSalePricing : public PlainSaleTest {
protected:
    // A bill in Add holding `lines`, then the edit of the Qty of `row`.
    PlainSaleBill& edited(const QVector<SaleLine>& lines, int row)
    {
        // The fixture owns the bill; the returned reference holds until the next call replaces it.
        m_bill = std::make_unique<PlainSaleBill>(settings());
        m_bill->startNew(QDateTime(QDate(2024, 3, 5), QTime()));
        enter(*m_bill, lines);
        m_bill->afterEdit(row, SaleCol::Qty);
        return *m_bill;
    }

    std::unique_ptr<PlainSaleBill> m_bill;
};

// ---- first in first out over the batches --------------------------------------------------

struct PricingCase {
    const char* name;
    // A price of 0 stands for a batch without a selling price, which leaves the line's own rate in
    // force.
    QVector<std::array<double, 3>> batches;  // purchase number, quantity, SP (item 7, line 1)
    QVector<std::array<double, 3>> lines;    // item, quantity, rate
    int editedRow;
    QStringList expected;  // "Qty @ Rate" of the item lines
    QStringList batchRows;  // "P. Name B. Qty Curr. Sell"
};
void PrintTo(const PricingCase& c, std::ostream* os) { *os << c.name; }

class Pricing : public PlainSalePricing, public ::testing::WithParamInterface<PricingCase> {};

TEST_P(Pricing, PricesEachPartOfALineByTheBatchItTakes)
{
    const PricingCase& c = GetParam();
    for (const auto& b : c.batches) addBatch(qint64(b[0]), 1, 7, b[1], b[2]);
    addBatch(1, 1, 7, 50, 99, kEarlier);  // an earlier period's batch serves nothing
    QVector<SaleLine> lines;
    for (const auto& l : c.lines) lines << line(qint64(l[0]), l[1], l[2]);
    PlainSaleBill& bill = edited(lines, c.editedRow);
    EXPECT_EQ(priced(bill), c.expected);
    QStringList rows;
    // The batch table is read from row 1. The three columns are the purchase number, what is left
    // in the batch and what this bill takes from it.
    for (int r = 1; r <= bill.batches().rowCount(); ++r)
        rows << bill.batches().text(r, 2) + " " + bill.batches().text(r, 5) + " " +
                    bill.batches().text(r, 7);
    EXPECT_EQ(rows, c.batchRows);
}

// In the first case a line of 10 takes all 4 of purchase 4 at 50 and 6 of purchase 6 at 60,
// leaving 0 and 4. When the batches run out, the remainder keeps its typed rate: 4 at 50, then 6
// at 70. Joining needs neighbouring rows, so 3 and 2 become 5 unless another item stands between
// them. In the last case row 1 has used up purchase 4 before the edited row 3 is served, so row 3
// gets 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pricing,
    ::testing::Values(
        PricingCase{"ALineLargerThanItsBatchIsCut", {{4, 4, 50}, {6, 10, 60}}, {{7, 10, 70}}, 1,
                    {"4.00 @ 50.00", "6.00 @ 60.00"}, {"4 0 4", "6 4 6"}},
        PricingCase{"TwoLinesOnOneBatchJoin", {{4, 10, 50}}, {{7, 3, 70}, {7, 2, 70}}, 2, {"5.00 @ 50.00"},
                    {"4 5 5"}},
        PricingCase{"AnotherItemBetweenKeepsThemApart", {{4, 10, 50}}, {{7, 3, 70}, {8, 1, 20}, {7, 2, 70}}, 3,
                    {"3.00 @ 50.00", "1.00 @ 20.00", "2.00 @ 50.00"}, {"4 5 5"}},
        PricingCase{"ABatchWithoutSPKeepsTheRate", {{4, 10, 0}}, {{7, 3, 70}}, 1, {"3.00 @ 70.00"}, {"4 7 3"}},
        PricingCase{"AnUncoveredRemainderKeepsQuantityAndRate", {{4, 4, 50}}, {{7, 10, 70}}, 1,
                    {"4.00 @ 50.00", "6.00 @ 70.00"}, {"4 0 4"}},
        PricingCase{"NoBatchKeepsTheLine", {}, {{7, 10, 70}}, 1, {"10.00 @ 70.00"}, {}},
        PricingCase{"EarlierLinesUseTheOldestBatchFirst", {{4, 4, 50}, {6, 10, 60}},
                    {{7, 4, 70}, {8, 1, 20}, {7, 2, 70}}, 3, {"4.00 @ 50.00", "1.00 @ 20.00", "2.00 @ 60.00"},
                    {"4 0 4", "6 8 2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlainSalePricing, AChangeablePriceKeepsItsRate)
{
    makeItem(11, {{"SPChangeable", 1}, {"SP", 20}});
    insertRow("PurchaseSub", {{"Code", 1}, {"Name", 4}, {"SlNo", 1}, {"ItemCode", 11}, {"BalanceQty", 10},
                              {"SellingPrice", 50}, {"IsInUse", 1}, {"ExhibitionCode", kPeriod}});
    PlainSaleBill& bill = edited({line(11, 3, 70)}, 1);
    // The batch offers 50 and the item 20, yet the typed 70 stands because the item's price is
    // changeable.
    EXPECT_EQ(priced(bill), QStringList({"3.00 @ 70.00"}));
}

TEST_F(PlainSalePricing, ACutCopiesTheSizeAndTheTakenDescription)
{
    addBatch(4, 1, 7, 4, 50);
    addBatch(6, 1, 7, 10, 60);
    SaleLine l = line(7, 10, 70);
    l.takenDescription = "front";
    l.takenWidth = "2";
    l.takenHeight = "3";
    l.description = describeLine("ITEM 7", "front", "2", "3");
    l.serialNo = "S1";
    PlainSaleBill& bill = edited({l}, 1);
    ASSERT_EQ(priced(bill), QStringList({"4.00 @ 50.00", "6.00 @ 60.00"}));
    // Amount is left out of this list because the two parts differ in quantity and rate.
    for (SaleCol c : {SaleCol::TakenDescription, SaleCol::TakenWidth, SaleCol::TakenHeight, SaleCol::Description,
                      SaleCol::SerialNo, SaleCol::ItemCode})
        EXPECT_EQ(bill.cellText(2, c), bill.cellText(1, c)) << int(c);
    // The copied size counts for the second part too: 6 x 60 x 2 x 3 = 2160.
    EXPECT_EQ(bill.cellText(2, SaleCol::Amount), "2160");
}

TEST_F(PlainSalePricing, EditTakesWhatTheStoredVersionTookFirst)
{
    addBatch(1, 1, 7, 5, 50);
    PlainSaleBill bill(settings());
    bill.startNew(QDateTime(QDate(2024, 3, 5), QTime()));
    bill.header.isCash = true;
    bill.header.partyName = "RAVI";
    enter(bill, {line(7, 5, 50)});
    const SaveResult saved = saveAndShow(bill);
    ASSERT_TRUE(saved.ok) << qPrintable(saved.failure.description);
    // Added after the save, when the stored bill has already used up the 5 pieces of the first
    // batch.
    addBatch(2, 1, 7, 10, 55);

    // The second flag marks the edit of a stored bill. Its own 5 pieces then count as available
    // again, so a quantity of 6 takes 5 at 50 and 1 at 55 rather than all 6 from the new batch.
    bill.setEditing(true, true);
    SaleLine l = bill.lines().line(1);
    l.qty = 6;
    bill.lines().setLine(1, l);
    bill.afterEdit(1, SaleCol::Qty);
    EXPECT_EQ(priced(bill), QStringList({"5.00 @ 50.00", "1.00 @ 55.00"}));
}

TEST_F(PlainSalePricing, AFreeQuantityIsResetWhenTheLineIsPricedAgain)
{
    addBatch(4, 1, 7, 10, 50);
    SaleLine l = line(7, 2, 70);
    l.freeQty = 1;
    PlainSaleBill& bill = edited({l}, 1);
    EXPECT_EQ(bill.cellText(1, SaleCol::FreeQty), "0.00");
    // With the free piece reset, the total quantity is the sold 2, not 3.
    EXPECT_EQ(bill.cellText(1, SaleCol::TotalQty), "2");
}

}  // namespace
