// The sale bill's arithmetic without a window: one line's amounts and GST split, the
// bill's totals and round-off, and the batch split and join of an item's lines.
#include "sales/salebatches.h"
#include "sales/salecalc.h"
#include "core/money.h"
#include "support/params.h"

#include <gtest/gtest.h>

using namespace sales;

namespace {

// ---- one line ------------------------------------------------------------------

struct LineCase {
    // Names the generated test, so it has to be unique and made of letters, digits or underscores.
    const char* name;
    // The rates are percentages. A typed discAmount counts only while discPercent is 0.
    double qty, rate, discPercent, discAmount, cgst, sgst, igst, cess;
    // Width and height are text as taken down. Both must be filled for the quantity to be
    // multiplied by the area.
    const char* width;
    const char* height;
    bool composite;
    // Amount, Disc. Amt, Net Amt., TAX Amt, CGST, SGST, IGST, Cess, Net Tot.
    const char* amount;
    // The expected values are texts as money() writes them, so the comparison is of amounts
    // rounded to two decimals and not of raw doubles.
    const char* disc;
    const char* net;
    const char* tax;
    const char* cgstAmt;
    const char* sgstAmt;
    const char* igstAmt;
    const char* cessAmt;
    const char* total;
};

class CalculateRowTest : public ::testing::TestWithParam<LineCase> {};

// The rates are set before the amounts are worked out, because the amounts are derived from them.
// The order is amount, less discount, plus tax.
TEST_P(CalculateRowTest, WritesTheLinesAmounts)
{
    const LineCase& c = GetParam();
    SaleLine line;
    line.itemKey = 1;
    line.qty = c.qty;
    line.rate = c.rate;
    line.discountPercent = c.discPercent;
    line.discountAmount = c.discAmount;
    // A case counts as outside the state when it has an IGST rate, so the table needs no column
    // for it. A case without any rates runs as within the state.
    const bool outside = c.igst > 0;
    setTaxRates(line, c.cgst, c.sgst, c.igst, c.cess, outside);
    line.takenWidth = QString::fromLatin1(c.width);
    line.takenHeight = QString::fromLatin1(c.height);
    calculateLineAmounts(line, c.composite);
    // For a line sold by area the amount is checked as a plain number, "300" and not "300.00". The
    // other amounts of the same line keep two decimals.
    const QString amount = soldByArea(line) ? QString::number(line.amount) : money(line.amount);
    EXPECT_EQ(amount, c.amount);
    EXPECT_EQ(money(line.discountAmount), c.disc);
    EXPECT_EQ(money(line.netAmount), c.net);
    EXPECT_EQ(money(line.taxAmount), c.tax);
    EXPECT_EQ(money(line.cgstAmount), c.cgstAmt);
    EXPECT_EQ(money(line.sgstAmount), c.sgstAmt);
    EXPECT_EQ(money(line.igstAmount), c.igstAmt);
    EXPECT_EQ(money(line.cessAmount), c.cessAmt);
    EXPECT_EQ(money(line.netTotal), c.total);
}

// Cess is taken on the tax and not on the net: 300 at 9 % twice is 54, 12 % of 54 is 6.48, so the
// tax is 60.48. That is why an exempt item has no cess. By area, 1 x 2 x 1.5 x 100 is 300. Nothing
// is clamped at zero: no amount less a discount of 5 gives -5, two taxes of -0.45 and a total of
// -5.90.
INSTANTIATE_TEST_SUITE_P(
    Lines, CalculateRowTest,
    ::testing::Values(
        LineCase{"WithinTheState", 3, 100, 0, 0, 9, 9, 0, 0, "", "", false,
                 "300.00", "0.00", "300.00", "54.00", "27.00", "27.00", "0.00", "0.00", "354.00"},
        LineCase{"CessOnTheTax", 3, 100, 0, 0, 9, 9, 0, 12, "", "", false,
                 "300.00", "0.00", "300.00", "60.48", "27.00", "27.00", "0.00", "6.48", "360.48"},
        LineCase{"OutsideTheState", 3, 100, 0, 0, 0, 0, 18, 0, "", "", false,
                 "300.00", "0.00", "300.00", "54.00", "0.00", "0.00", "54.00", "0.00", "354.00"},
        LineCase{"DiscountPercent", 3, 100, 10, 0, 0, 0, 0, 0, "", "", false,
                 "300.00", "30.00", "270.00", "0.00", "0.00", "0.00", "0.00", "0.00", "270.00"},
        LineCase{"TypedDiscountAmountStays", 3, 100, 0, 25, 0, 0, 0, 0, "", "", false,
                 "300.00", "25.00", "275.00", "0.00", "0.00", "0.00", "0.00", "0.00", "275.00"},
        LineCase{"PercentReplacesATypedAmount", 3, 100, 10, 25, 0, 0, 0, 0, "", "", false,
                 "300.00", "30.00", "270.00", "0.00", "0.00", "0.00", "0.00", "0.00", "270.00"},
        LineCase{"ByAreaAPlainNumber", 1, 100, 0, 0, 0, 0, 0, 0, "2", "1.5", false,
                 "300", "0.00", "300.00", "0.00", "0.00", "0.00", "0.00", "0.00", "300.00"},
        LineCase{"OnlyAWidthIsNoArea", 1, 100, 0, 0, 0, 0, 0, 0, "2", "", false,
                 "100.00", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "100.00"},
        LineCase{"CompositeSchemeNoTax", 3, 100, 0, 0, 9, 9, 0, 12, "", "", true,
                 "300.00", "0.00", "300.00", "0.00", "0.00", "0.00", "0.00", "0.00", "300.00"},
        LineCase{"ExemptItemNoTaxEvenWithCess", 3, 100, 0, 0, 0, 0, 0, 12, "", "", false,
                 "300.00", "0.00", "300.00", "0.00", "0.00", "0.00", "0.00", "0.00", "300.00"},
        LineCase{"EmptyRateAndTypedDiscountGoNegative", 0, 0, 0, 5, 9, 9, 0, 0, "", "", false,
                 "0.00", "5.00", "-5.00", "-0.90", "-0.45", "-0.45", "0.00", "0.00", "-5.90"}),
    caseName<LineCase>);

// All three rates are passed in both times, and the last argument decides which survive: CGST and
// SGST within the state, IGST outside. Either way the rate is 18, and cess at 12 % of that adds
// 2.16, giving 20.16.
TEST(SaleTaxRates, TheSplitFollowsTheStateAndTheWholeRateCarriesTheCess)
{
    SaleLine within;
    setTaxRates(within, 9, 9, 18, 12, false);
    EXPECT_EQ(money(within.taxPercent), "20.16");
    EXPECT_EQ(money(within.igstPercent), "0.00");
    SaleLine outside;
    setTaxRates(outside, 9, 9, 18, 12, true);
    EXPECT_EQ(money(outside.taxPercent), "20.16");
    EXPECT_EQ(money(outside.cgstPercent), "0.00");
    EXPECT_EQ(money(outside.sgstPercent), "0.00");
    EXPECT_EQ(money(outside.igstPercent), "18.00");

    // A typed split rate makes the whole rate again.
    within.cgstPercent = 6;
    within.sgstPercent = 6;
    // Setting the split fields does not touch taxPercent, so this call must follow. It starts from
    // 6 + 6 = 12 and adds 12 % of it, 1.44, to get 13.44.
    retotalTaxPercent(within);
    EXPECT_EQ(money(within.taxPercent), "13.44");
}

// ---- totals ------------------------------------------------------------------------

struct TotalCase {
    const char* name;
    double gridTotal;
    // The concession and round-off come in as the text of the header boxes, and empty text means
    // nothing was typed.
    const char* concessionPercent;
    const char* concessionAmount;
    const char* roundOff;
    RoundOff rule;
    // Filled in the order total, concession, round-off, net.
    SaleTotals expected;
};

class SaleTotalsTest : public ::testing::TestWithParam<TotalCase> {};

// The second call feeds the first call's concession and round-off back in as text, as happens when
// the boxes are recomputed. An earlier round-off must not be added again, and the whole results
// are compared, not just their rounded texts.
TEST_P(SaleTotalsTest, HeaderBoxes)
{
    const TotalCase& c = GetParam();
    const SaleTotals t = calculateTotal(c.gridTotal, c.concessionPercent, c.concessionAmount, c.roundOff, c.rule);
    EXPECT_EQ(money(t.totalAmount), money(c.expected.totalAmount));
    EXPECT_EQ(money(t.concessionAmount), money(c.expected.concessionAmount));
    EXPECT_EQ(money(t.roundOff), money(c.expected.roundOff));
    EXPECT_EQ(money(t.netAmount), money(c.expected.netAmount));
    // Twice in a row gives the same.
    EXPECT_EQ(calculateTotal(c.gridTotal, c.concessionPercent, money(t.concessionAmount), money(t.roundOff), c.rule),
              t);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, SaleTotalsTest,
    ::testing::Values(
        TotalCase{"NearestRupeeUp", 234.56, "", "", "", RoundOff::Nearest, {234.56, 0.00, 0.44, 235.00}},
        TotalCase{"TruncatingAboveTwoHundred", 234.56, "", "", "", RoundOff::Truncating,
                  {234.56, 0.00, -0.56, 234.00}},
        TotalCase{"TruncatingFirmAtOrBelowTwoHundredRoundsNormally", 150.75, "", "", "", RoundOff::Truncating,
                  {150.75, 0.00, 0.25, 151.00}},
        TotalCase{"HalfRupeeRoundsUp", 100.50, "", "", "", RoundOff::Nearest, {100.50, 0.00, 0.50, 101.00}},
        TotalCase{"LimitComparesTheTotalNotTheNet", 210.75, "", "20", "", RoundOff::Truncating,
                  {210.75, 20.00, -0.75, 190.00}},
        TotalCase{"OffKeepsATypedRoundOffOutOfTheNet", 234.56, "", "", "3", RoundOff::Off,
                  {234.56, 0.00, 3.00, 234.56}},
        TotalCase{"ConcessionPercent", 800, "5", "", "", RoundOff::Off, {800.00, 40.00, 0.00, 760.00}},
        TotalCase{"TypedConcessionAmount", 800, "", "30", "", RoundOff::Off, {800.00, 30.00, 0.00, 770.00}}),
    caseName<TotalCase>);

// A line counts by its item key, not by its amount: the 50 on the keyless line is left out, so the
// sum is 100.10 + 0.20.
TEST(SaleGridTotal, OnlyLinesWithAnItemCount)
{
    SaleLine a;
    a.itemKey = 4;
    a.netTotal = 100.10;
    SaleLine deleted;  // Delete on the description took the item away; the amounts stay
    deleted.netTotal = 50;
    SaleLine b;
    b.itemKey = 5;
    b.netTotal = 0.20;
    EXPECT_EQ(money(getGridTotal({a, deleted, b, SaleLine{}})), "100.30");
}

// ---- batches -------------------------------------------------------------------------

constexpr qint64 kItem = 7;
// A second item, used to show that work on kItem leaves the lines and batches of other items
// alone.
constexpr qint64 kOther = 8;

// Code and description follow from the key, so two lines of one item differ only in quantity and
// rate unless a test changes them. Joining depends on that match. No amounts are computed here.
SaleLine itemLine(double qty, double rate, qint64 key = kItem)
{
    SaleLine l;
    l.itemKey = key;
    l.itemCode = QStringLiteral("IC%1").arg(key);
    l.description = QStringLiteral("ITEM %1").arg(key);
    l.qty = qty;
    l.rate = rate;
    return l;
}

// The second field is fixed at 1, so the batches of a test are told apart by name. The price is
// text, and "0" stands for a batch without a price.
SaleBatch batch(qint64 name, double qty, const char* sp, qint64 key = kItem)
{
    return SaleBatch{name, 1, key, qty, QString::fromLatin1(sp)};
}

// What the tests read of the lines: "qty@rate" per line of the item, blank rows left out.
QStringList parts(const QVector<SaleLine>& lines)
{
    QStringList out;
    for (const SaleLine& l : lines)
        if (l.itemKey != 0) out << money(l.qty) + QLatin1Char('@') + money(l.rate);
    return out;
}

// Gives what is left in the batch and what was taken from it: "14/6" is a batch of 20 that
// supplied 6. A batch nothing was taken from has no second number, as in "0/".
QStringList batchTexts(const SaleBatchModel& m)
{
    QStringList out;
    for (int r = 1; r <= m.rowCount(); ++r) out << m.text(r, 5) + QLatin1Char('/') + m.text(r, 7);
    return out;
}

struct AllocationCase {
    const char* name;
    QVector<SaleLine> lines;
    QVector<SaleBatch> sources;
    // When true, the lines keep their own rate and the batch prices are ignored, though the
    // batches are still used up.
    bool spChangeable;
    QStringList expectedParts;
    QStringList expectedBatches;  // "B. Qty/Curr. Sell" of each batch row
};

class AllocateBatchesTest : public ::testing::TestWithParam<AllocationCase> {};

// Lines and batches are both changed in place, so the lines are copied from the constant parameter
// first. The batch list starts empty and is filled from the sources.
TEST_P(AllocateBatchesTest, SplitsPricesAndTakes)
{
    const AllocationCase& c = GetParam();
    QVector<SaleLine> lines = c.lines;
    // It also keeps the last item line from being the final row, which mergeSaleLines never joins.
    lines.append(SaleLine{});  // the empty row kept for the next item
    QVector<SaleBatch> batches;
    allocateBatches(lines, batches, kItem, c.spChangeable, c.sources, false);
    SaleBatchModel model;
    model.setBatches(batches);
    EXPECT_EQ(parts(lines), c.expectedParts);
    EXPECT_EQ(batchTexts(model), c.expectedBatches);
}

// Batches are used in the order given. Ten pieces take 4 at 50 and the remaining 6 at 55, leaving
// 14 of 20. With 3 and 8 pieces, the second line gets the 7 left in batch 1 and 1 from batch 2;
// the 7 then join the 3 as 10 at 50. Pieces beyond the stock keep the line's own rate of 60. With
// a changeable price both batches are still drawn on, but one line of 10 at 60 remains.
INSTANTIATE_TEST_SUITE_P(
    Allocation, AllocateBatchesTest,
    ::testing::Values(
        AllocationCase{"TwoPricesCutTheLine", {itemLine(10, 60)}, {batch(1, 4, "50"), batch(2, 20, "55")}, false,
                       {"4.00@50.00", "6.00@55.00"}, {"0/4", "14/6"}},
        AllocationCase{"SamePriceJoinsAgain", {itemLine(10, 60)}, {batch(1, 4, "50"), batch(2, 20, "50")}, false,
                       {"10.00@50.00"}, {"0/4", "14/6"}},
        AllocationCase{"ShortageKeepsTheRestAtTheLinesRate", {itemLine(10, 60)}, {batch(1, 4, "50")}, false,
                       {"4.00@50.00", "6.00@60.00"}, {"0/4"}},
        AllocationCase{"FittingLineTakesTheBatchPrice", {itemLine(3, 60)}, {batch(1, 10, "50")}, false,
                       {"3.00@50.00"}, {"7/3"}},
        AllocationCase{"SecondLineTakesTheRestIsCutAndJoinsTheFirst", {itemLine(3, 60), itemLine(8, 60)},
                       {batch(1, 10, "50"), batch(2, 10, "55")}, false, {"10.00@50.00", "1.00@55.00"},
                       {"0/10", "9/1"}},
        AllocationCase{"NoBatchKeepsTheLine", {itemLine(5, 60)}, {}, false, {"5.00@60.00"}, {}},
        AllocationCase{"ChangeablePriceKeepsItsRateAcrossBatches", {itemLine(10, 60)},
                       {batch(1, 4, "50"), batch(2, 20, "55")}, true, {"10.00@60.00"}, {"0/4", "14/6"}},
        AllocationCase{"BatchWithoutPriceKeepsTheRate", {itemLine(10, 60)}, {batch(1, 4, "0"), batch(2, 20, "55")},
                       false, {"4.00@60.00", "6.00@55.00"}, {"0/4", "14/6"}},
        AllocationCase{"EmptyBatchIsPassedOver", {itemLine(2, 60)}, {batch(1, 0, "50"), batch(2, 5, "55")}, false,
                       {"2.00@55.00"}, {"0/", "3/2"}},
        AllocationCase{"OtherItemsLinesAndBatchesStay", {itemLine(2, 60, kOther), itemLine(2, 60)},
                       {batch(1, 5, "50")}, false, {"2.00@60.00", "2.00@50.00"}, {"3/2"}}),
    caseName<AllocationCase>);

// The part cut off must inherit the rates and the size, because its amounts are worked out afresh
// from them. Without the size, its amount would be 330 instead of 660.
TEST(AllocateBatches, ACutPartKeepsItsTaxRatesAndTakenSize)
{
    SaleLine line = itemLine(10, 60);
    setTaxRates(line, 9, 9, 0, 12, false);
    line.takenWidth = QStringLiteral("2");
    line.takenHeight = QStringLiteral("1");
    QVector<SaleLine> lines{line, SaleLine{}};
    QVector<SaleBatch> batches;
    allocateBatches(lines, batches, kItem, false, {batch(1, 4, "50"), batch(2, 20, "55")}, false);
    ASSERT_EQ(parts(lines), QStringList({"4.00@50.00", "6.00@55.00"}));
    const SaleLine& cut = lines[1];
    EXPECT_EQ(money(cut.cgstPercent), "9.00");
    EXPECT_EQ(money(cut.cessPercent), "12.00");
    EXPECT_EQ(cut.takenWidth, "2");
    // 6 x 55 x 2 x 1 = 660, CGST 9 % = 59.40, cess 12 % of 118.80 = 14.26.
    EXPECT_EQ(money(cut.cgstAmount), "59.40");
    EXPECT_EQ(money(cut.cessAmount), "14.26");
    // The sum of the parts: 59.40 + 59.40 + 14.26.
    EXPECT_EQ(money(cut.taxAmount), "133.06");
}

// The batch row of item 7 already in the list is out of date with its quantity of 1. It is
// replaced from the source, so 4 less the 1 sold leaves 3. The other item's row keeps its place
// and has nothing marked as taken.
TEST(AllocateBatches, ABatchOfAnotherItemStaysAndTheItemsRowsAreRebuilt)
{
    QVector<SaleLine> lines{itemLine(1, 60), SaleLine{}};
    QVector<SaleBatch> batches{batch(9, 3, "20", kOther), batch(1, 1, "50")};
    allocateBatches(lines, batches, kItem, false, {batch(1, 4, "50")}, false);
    ASSERT_EQ(batches.size(), 2);
    EXPECT_EQ(batches[0].itemKey, kOther);
    EXPECT_FALSE(batches[0].taken);
    EXPECT_EQ(batches[1].qty, 3);
}

// The first three lines become one of 1 + 2 + 3 = 6, and the return value 2 is the number of rows
// that disappeared. The next line differs in description and the one after in rate. The last item
// line matches the first but is not next to it, so it stays.
TEST(MergeSaleLines, JoinsOnlyNeighboursOfTheSameItemRateAndDescription)
{
    SaleLine other = itemLine(1, 10);
    other.description = QStringLiteral("ITEM 7 : red");
    QVector<SaleLine> lines{itemLine(1, 10), itemLine(2, 10), itemLine(3, 10), other,
                            itemLine(1, 12), itemLine(1, 10), SaleLine{}};
    EXPECT_EQ(mergeSaleLines(lines, false), 2);
    EXPECT_EQ(parts(lines), QStringList({"6.00@10.00", "1.00@10.00", "1.00@12.00", "1.00@10.00"}));
    // itemLine left the amount at its default, so 60.00 shows that a joined line is recalculated
    // from its new quantity: 6 x 10.
    EXPECT_EQ(money(lines[0].amount), "60.00");
}

// The two lines match in item, rate and description, yet stay apart because the second is the
// final row. A caller that wants the last item line joined needs a blank row after it.
TEST(MergeSaleLines, TheLastRowIsNeverJoined)
{
    QVector<SaleLine> lines{itemLine(1, 10), itemLine(2, 10)};
    EXPECT_EQ(mergeSaleLines(lines, false), 0);
    EXPECT_EQ(lines.size(), 2);
}

}  // namespace
