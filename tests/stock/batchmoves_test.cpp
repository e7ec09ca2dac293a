#include "stock/batchmoves.h"
#include "stockfixture.h"

namespace {

class BatchMovesTest : public StockTest {
protected:
    // "SoldQty BalanceQty" of the batch row of that period and in-use state.
    QString batch(qint64 name, qint64 slNo, const QString& period = kPeriod, int inUse = 1)
    {
        QSqlQuery q = sql(QStringLiteral("SELECT SoldQty, BalanceQty FROM PurchaseSub WHERE Name = ? AND SlNo = ? "
                                         "AND ItemCode = 7 AND ExhibitionCode = ? AND IsInUse = ?"),
                          {name, slNo, period, inUse});
        if (!q.next()) return QStringLiteral("none");
        return q.value(0).toString() + " " + q.value(1).toString();
    }
    stock::BatchKey key(qint64 name, qint64 slNo, const QString& period = kPeriod)
    {
        return {period, name, slNo, 7};
    }
};

// Only the in-use batch of the named period moves: a same-keyed batch of another period
// and an out-of-use version of the purchase line stay as they were.
TEST_F(BatchMovesTest, TakeAndGiveBackMoveOnlyTheInUseBatchOfThePeriod)
{
    addBatch(12, 1, 7, 10, {{"SoldQty", 0}});
    addBatch(12, 1, 7, 10, {{"SoldQty", 0}, {"ExhibitionCode", kOtherPeriod}});
    addBatch(12, 1, 7, 10, {{"SoldQty", 0}, {"IsInUse", 0}});

    ASSERT_FALSE(stock::takeFromBatch(db, key(12, 1), 4).failed());
    EXPECT_EQ(batch(12, 1), "4 6");
    EXPECT_EQ(batch(12, 1, kOtherPeriod), "0 10");
    EXPECT_EQ(batch(12, 1, kPeriod, 0), "0 10");

    ASSERT_FALSE(stock::giveBackToBatch(db, key(12, 1), 3).failed());
    EXPECT_EQ(batch(12, 1), "1 9");
    EXPECT_EQ(batch(12, 1, kOtherPeriod), "0 10");
    EXPECT_EQ(batch(12, 1, kPeriod, 0), "0 10");
}

TEST_F(BatchMovesTest, AMissingBatchIsAFailureAndChangesNothing)
{
    addBatch(12, 1, 7, 10, {{"SoldQty", 0}, {"ExhibitionCode", kOtherPeriod}});
    const Failure taken = stock::takeFromBatch(db, key(12, 1), 4);
    EXPECT_TRUE(taken.failed());
    EXPECT_EQ(taken.procedure, "takeFromBatch");
    const Failure given = stock::giveBackToBatch(db, key(15, 2, kOtherPeriod), 4);
    EXPECT_EQ(given.procedure, "giveBackToBatch");
    EXPECT_EQ(batch(12, 1, kOtherPeriod), "0 10");
}

}  // namespace
