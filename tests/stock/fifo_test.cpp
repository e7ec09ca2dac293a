/*
 * Checks the arithmetic that spreads a quantity over stock batches and puts returned quantities
 * back into them. A table row builds its lists with batch(), hands them to allocate or giveBack,
 * and compares the resulting Plan as one line of text from planText. A pick names a batch by its
 * position in the list passed in, so the order of each list is part of what is checked. The cases
 * share no state and need no database.
 */
#include "stock/fifo.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using stock::fifo::Batch;
using stock::fifo::Plan;

// The two values only have to differ. kPeriod is the default in batch(), so a row names
// kOtherPeriod only where the period decides whether two batches are the same.
constexpr qint64 kPeriod = 3;
constexpr qint64 kOtherPeriod = 2;

// A plan as "batch index:quantity" parts and the rest, so that rows read as the plan.
std::string planText(const Plan& plan)
{
    // arg() prints a double with six significant digits, which hides a tiny rounding error in a
    // picked quantity. A rest that misses zero still shows, as something like 2.8e-17 instead of
    // 0.
    QStringList parts;
    for (const stock::fifo::Pick& p : plan.picks) parts << QStringLiteral("%1:%2").arg(p.index).arg(p.qty);
    parts << QStringLiteral("rest %1").arg(plan.rest);
    return parts.join(u' ').toStdString();
}

// The arguments put the name and quantity first because they vary most; the braces restore the
// field order of Batch.
Batch batch(qint64 name, double qty, qint64 period = kPeriod, qint64 slNo = 1) { return {period, name, slNo, qty}; }

// ---- allocation ---------------------------------------------------------------------

struct AllocationCase {
    const char* name;
    std::vector<Batch> open;  // oldest first, as the store reads them
    double qty;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its output;
// without it the struct would appear as raw bytes.
void PrintTo(const AllocationCase& c, std::ostream* os) { *os << c.name; }

class Allocation : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(Allocation, TakesFromTheBatchesInTheirOrder)
{
    const AllocationCase& c = GetParam();
    const QVector<Batch> open(c.open.begin(), c.open.end());
    EXPECT_EQ(planText(stock::fifo::allocate(open, c.qty)), c.expected);
}

// With batches of 2 and 5, a quantity of 4 empties the first and cuts 2 from the second. An empty
// batch yields no pick but keeps its position, so the next one is still index 1. In doubles 0.1 +
// 0.2 is not exactly 0.3, so the tenths row demands a rest of exactly 0 and no pick from the third
// batch.
INSTANTIATE_TEST_SUITE_P(
    Cases, Allocation,
    ::testing::Values(
        AllocationCase{"OldestFirst", {batch(10, 5), batch(11, 5)}, 3, "0:3 rest 0"},
        AllocationCase{"CutWhereABatchRunsOut", {batch(10, 2), batch(11, 5)}, 4, "0:2 1:2 rest 0"},
        AllocationCase{"WholeBatchesExactly", {batch(10, 2), batch(11, 3)}, 5, "0:2 1:3 rest 0"},
        AllocationCase{"EmptyBatchPassedOver", {batch(10, 0), batch(11, 4)}, 3, "1:3 rest 0"},
        AllocationCase{"MoreThanTheBatchesHold", {batch(10, 2), batch(11, 1)}, 5, "0:2 1:1 rest 2"},
        AllocationCase{"NoBatchLeavesItAll", {}, 2.5, "rest 2.5"},
        AllocationCase{"NothingTakenForNoQuantity", {batch(10, 5)}, 0, "rest 0"},
        AllocationCase{"TenthsLeaveNoSliverForTheNextBatch", {batch(10, 0.1), batch(11, 0.2), batch(12, 5)}, 0.3,
                       "0:0.1 1:0.2 rest 0"},
        AllocationCase{"FractionsCutAcrossBatches", {batch(10, 1.25), batch(11, 0.5)}, 1.5, "0:1.25 1:0.25 rest 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- give-back ----------------------------------------------------------------------

struct GiveBackCase {
    const char* name;
    std::vector<Batch> taken;        // the sale's allocations, in the order of its lines
    std::vector<Batch> givenBefore;  // what earlier returns gave back, per batch
    double qty;
    const char* expected;
};

void PrintTo(const GiveBackCase& c, std::ostream* os) { *os << c.name; }

class GiveBack : public ::testing::TestWithParam<GiveBackCase> {};

TEST_P(GiveBack, GoesBackOnlyToTheBatchesTaken)
{
    const GiveBackCase& c = GetParam();
    const QVector<Batch> taken(c.taken.begin(), c.taken.end());
    const QVector<Batch> given(c.givenBefore.begin(), c.givenBefore.end());
    EXPECT_EQ(planText(stock::fifo::giveBack(taken, given, c.qty)), c.expected);
}

// Earlier returns reduce what a batch can still take back, and they match it by period, name and
// slNo together. Where two lines took 2 and 3 from batch 10 and 4 came back before, 5 - 4 = 1 is
// left; it goes to the first line and the other 4 of the 5 stay as rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, GiveBack,
    ::testing::Values(
        GiveBackCase{"ExactlyToTheBatchesTaken", {batch(10, 2), batch(11, 3)}, {}, 5, "0:2 1:3 rest 0"},
        GiveBackCase{"PartInTheOrderTaken", {batch(10, 2), batch(11, 3)}, {}, 3, "0:2 1:1 rest 0"},
        GiveBackCase{"MoreThanTheBatchesTookGoesToNone", {batch(10, 2), batch(11, 3)}, {}, 7, "0:2 1:3 rest 2"},
        GiveBackCase{"EarlierReturnsAreNotGivenTwice", {batch(10, 2), batch(11, 3)}, {batch(10, 2)}, 3,
                     "1:3 rest 0"},
        GiveBackCase{"ABatchOfAnotherPeriodIgnored", {batch(10, 2), batch(11, 3)}, {batch(10, 2, kOtherPeriod)}, 2,
                     "0:2 rest 0"},
        GiveBackCase{"AnotherLineOfTheSamePurchaseIsAnotherBatch", {batch(10, 2, kPeriod, 1)},
                     {batch(10, 2, kPeriod, 2)}, 2, "0:2 rest 0"},
        GiveBackCase{"OneBatchTakenByTwoLinesCountsOnce", {batch(10, 2), batch(10, 3)}, {batch(10, 4)}, 5,
                     "0:1 rest 4"},
        GiveBackCase{"NothingTakenGivesNothingBack", {}, {}, 4, "rest 4"},
        GiveBackCase{"NoQuantityGivesNothing", {batch(10, 2)}, {}, 0, "rest 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// There is no quantity to spread here and no earlier return to subtract. Name 10 occurs three
// times, twice in the same period, and each entry still gets its own pick instead of being merged.
TEST(GiveBackAll, ReturnsEveryAllocationItsOwnQuantity)
{
    const QVector<Batch> taken{batch(10, 0.1), batch(11, 0.2), batch(10, 0.7, kOtherPeriod), batch(10, 1.5)};
    EXPECT_EQ(planText(stock::fifo::giveBackAll(taken)), "0:0.1 1:0.2 2:0.7 3:1.5 rest 0");
}

}  // namespace
