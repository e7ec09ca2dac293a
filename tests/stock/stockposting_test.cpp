/*
 * Checks the two ways a quantity gets into MItemStock and the way it is read. recalculateStock
 * derives it afresh from one period's line tables and writes it over the old one, while
 * updateStock and StockPoster change the stored quantity by the amount posted. The tests fill the
 * tables through the StockTest helpers, call the stock function on the same db and read the rows
 * back. Errors come back as a Failure value, and several tests also check that no message box
 * appeared.
 */
#include "stock/stockposting.h"
#include "stockfixture.h"

#include <optional>

namespace {

using StockPostingTest = StockTest;

// ---- recalculation ------------------------------------------------------------------

struct RecalcCase {
    const char* name;
    bool service = false;
    // Quantities of the lines that count; 0 adds no line to that table at all.
    double purchases = 0, sales = 0, purchaseReturns = 0, saleReturns = 0;
    // An empty optional means no row, which differs from a row holding 0: with a result of -3 the
    // first stays without a row, the second takes the -3.
    std::optional<double> existingRow;  // quantity of a stock row before the run
    std::optional<double> expected;     // nullopt: the item has no row afterwards
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the struct's
// bytes.
void PrintTo(const RecalcCase& c, std::ostream* os) { *os << c.name; }

class Recalculation : public StockTest, public ::testing::WithParamInterface<RecalcCase> {};

// The expected quantity is purchases - sales - purchase returns + sale returns.
TEST_P(Recalculation, SetsQuantityFromThePeriodsInUseLines)
{
    const RecalcCase& c = GetParam();
    makeItem(1, {{"IsService", c.service}});
    if (c.existingRow) addStockRow(1, {{"QtyInHand", *c.existingRow}});
    const auto lines = [&](const QString& table, double qty, double noise) {
        if (qty == 0) return;
        addLine(table, 1, qty);
        // Lines that must not count: an old version and another period's line (of a
        // size per table, so that they cannot cancel out).
        addLine(table, 1, noise, {{"IsInUse", 0}});
        addLine(table, 1, noise * 3, {{"ExhibitionCode", kOtherPeriod}});
    };
    // With all four tables filled, old versions counted by mistake would add 1000 - 200 - 30 + 5 =
    // 775, and the other period's lines three times that, 2325.
    lines("PurchaseSub", c.purchases, 1000);
    lines("SalesSub", c.sales, 200);
    lines("PurchaseReturnSub", c.purchaseReturns, 30);
    lines("SaleReturnSub", c.saleReturns, 5);

    ASSERT_FALSE(stock::recalculateStock(db, kPeriod).failed());

    const QVariant qty = stockQty(1);
    if (c.expected) {
        ASSERT_TRUE(qty.isValid());
        EXPECT_DOUBLE_EQ(qty.toDouble(), *c.expected);
    } else {
        EXPECT_FALSE(qty.isValid()) << "no row expected, found " << qty.toDouble();
    }
    EXPECT_EQ(messages.count(), 0);
}

// The first case is 10 - 4 - 1 + 2 = 7, the fractional one 2.5 - 0.75 + 0.25 = 2. Results of 0 and
// -3 add no row, yet both overwrite one that exists. Case names become part of the test names, so
// they must differ and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Recalculation,
    ::testing::Values(
        RecalcCase{"PurchasesTenSalesFourReturnsOneAndTwoGiveSeven", false, 10, 4, 1, 2, std::nullopt, 7},
        RecalcCase{"ExistingRowTakesTheNewQuantity", false, 10, 4, 1, 2, 55, 7},
        RecalcCase{"FractionalQuantitiesAddUp", false, 2.5, 0.75, 0, 0.25, std::nullopt, 2},
        RecalcCase{"ServiceItemGetsNoRow", true, 10, 0, 0, 0, std::nullopt, std::nullopt},
        RecalcCase{"ServiceItemsRowIsLeftAlone", true, 10, 0, 0, 0, 5, 5},
        RecalcCase{"NoDocumentsAndNoRowAddsNone", false, 0, 0, 0, 0, std::nullopt, std::nullopt},
        RecalcCase{"NegativeQuantityAndNoRowAddsNone", false, 0, 3, 0, 0, std::nullopt, std::nullopt},
        RecalcCase{"NoDocumentsSetsExistingRowToZero", false, 0, 0, 0, 0, 12, 0},
        RecalcCase{"NegativeQuantityGoesIntoExistingRow", false, 1, 4, 0, 0, 0, -3}),
    [](const auto& info) { return std::string(info.param.name); });

// Item 1 has a row whose prices must survive the new quantity; item 2 has none and gets one from
// its purchase of 4.
TEST_F(StockPostingTest, RecalculationKeepsPricesOfExistingRowsAndWritesZeroIntoNewRows)
{
    makeItem(1);
    makeItem(2);
    addStockRow(1, {{"QtyInHand", 1}, {"SellingPrice", 45.5}, {"MRP", 50}});
    addLine("PurchaseSub", 1, 3);
    addLine("PurchaseSub", 2, 4);

    ASSERT_FALSE(stock::recalculateStock(db, kPeriod).failed());

    EXPECT_EQ(value("SELECT SellingPrice || '/' || MRP FROM MItemStock WHERE ItemCode = 1").toString(), "45.5/50.0");
    EXPECT_EQ(value("SELECT SellingPrice FROM MItemStock WHERE ItemCode = 2").toDouble(), 0);
    EXPECT_DOUBLE_EQ(stockQty(2).toDouble(), 4);
}

// Item 77 has no lines, so a run that took its codes from MItemStock instead of the item master
// would set its 6 to 0.
TEST_F(StockPostingTest, RecalculationLeavesOtherPeriodsAndUnknownCodesAlone)
{
    makeItem(1);
    addStockRow(1, {{"QtyInHand", 9}}, kOtherPeriod);
    addStockRow(77, {{"QtyInHand", 6}});  // no such item
    addLine("PurchaseSub", 1, 2);

    ASSERT_FALSE(stock::recalculateStock(db, kPeriod).failed());

    EXPECT_DOUBLE_EQ(stockQty(1, kOtherPeriod).toDouble(), 9);
    EXPECT_DOUBLE_EQ(stockQty(77).toDouble(), 6);
    EXPECT_DOUBLE_EQ(stockQty(1).toDouble(), 2);
}

// A recalculation is all or nothing. The results would be 1, 2 and 3, so a first or second write
// left standing shows against the stored 100.
TEST_F(StockPostingTest, FailedRecalculationChangesNothingAndIsReported)
{
    for (int code = 1; code <= 3; ++code) {
        makeItem(code);
        addStockRow(code, {{"QtyInHand", 100}});
        addLine("PurchaseSub", code, code);
    }
    // The third item's write is refused after the first two were made.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON MItemStock WHEN NEW.ItemCode = 3 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    const Failure failure = stock::recalculateStock(db, kPeriod);

    for (int code = 1; code <= 3; ++code) EXPECT_DOUBLE_EQ(stockQty(code).toDouble(), 100) << code;
    ASSERT_TRUE(failure.failed());
    EXPECT_TRUE(failureText(failure).contains("refused"));
    EXPECT_TRUE(failureText(failure).endsWith("in module:recalculateStock"));
    EXPECT_EQ(messages.count(), 0);  // the window shows it, not the logic
}

// No item has lines here, yet progress must be reported. The total may exceed the number of items,
// but done may not go backwards and the last call must bring it up to the total.
TEST_F(StockPostingTest, RecalculationReportsProgressUpToTheTotal)
{
    for (int code = 1; code <= 2500; ++code) makeItem(code);
    qint64 lastDone = 0, lastTotal = 0;
    int calls = 0;
    ASSERT_FALSE(stock::recalculateStock(db, kPeriod, [&](qint64 done, qint64 total) {
        EXPECT_GE(done, lastDone);
        lastDone = done;
        lastTotal = total;
        ++calls;
    }).failed());
    EXPECT_GT(calls, 3);
    EXPECT_EQ(lastDone, lastTotal);
    EXPECT_GE(lastTotal, 2500);
}

// ---- posting ------------------------------------------------------------------------

TEST_F(StockPostingTest, FirstSaleCreatesTheRowFromZeroAndLeavesItNegative)
{
    makeItem(1);
    // The last argument is the direction: true takes stock out, false puts it in. Taking 4 from
    // nothing leaves -4, and the new row's price stays NULL.
    ASSERT_FALSE(stock::updateStock(db, kPeriod, "1", 4, true).failed());
    EXPECT_DOUBLE_EQ(stockQty(1).toDouble(), -4);
    EXPECT_TRUE(value("SELECT SellingPrice FROM MItemStock WHERE ItemCode = 1").isNull());
}

TEST_F(StockPostingTest, PostingsAddUpRelativeToTheStoredQuantity)
{
    makeItem(1);
    ASSERT_FALSE(stock::updateStock(db, kPeriod, "1", 10, false).failed());
    ASSERT_FALSE(stock::updateStock(db, kPeriod, "1", 2.5, true).failed());
    // Blanks around the code are ignored: 10 - 2.5 + 1 = 8.5 in a single row, with no second row
    // for " 1 ".
    ASSERT_FALSE(stock::updateStock(db, kPeriod, " 1 ", 1, false).failed());
    EXPECT_DOUBLE_EQ(stockQty(1).toDouble(), 8.5);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemStock").toInt(), 1);
}

TEST_F(StockPostingTest, PostingAServiceItemChangesNothing)
{
    makeItem(1, {{"IsService", 1}});
    // Leaving a service out counts as success, so a caller can post its lines without sorting out
    // services first.
    ASSERT_FALSE(stock::updateStock(db, kPeriod, "1", 3, false).failed());
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemStock").toInt(), 0);
}

// One save posting many items reads their service flags in one pass after the first few
// hundred: services stay unstocked on both sides of that switch, and a code no item has
// is stocked either way.
TEST_F(StockPostingTest, ASaveOfManyItemsStillLeavesServicesOut)
{
    constexpr qint64 kItems = 600;
    sql("BEGIN");  // one write of the file for the whole item master
    // Codes 100, 200 and so on up to 600 are services, six in all, so that some are posted early
    // and some late.
    for (qint64 code = 1; code <= kItems; ++code) makeItem(code, {{"IsService", code % 100 == 0 ? 1 : 0}});
    sql("COMMIT");
    // One poster serves the whole loop, as in one save; a new poster for each line would not reach
    // the switch.
    stock::StockPoster poster(db);
    const qint64 period = kPeriod.toLongLong();
    for (qint64 code = 1; code <= kItems; ++code) ASSERT_FALSE(poster.post(period, code, 2, false).failed());
    ASSERT_FALSE(poster.post(period, 150, 1, true).failed());  // an item seen before the switch
    ASSERT_FALSE(poster.post(period, 4242, 3, false).failed());
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemStock WHERE ItemCode % 100 = 0").toInt(), 0);
    // 600 items less 6 services plus the unknown code 4242 make 595 rows.
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemStock").toInt(), kItems - kItems / 100 + 1);
    EXPECT_DOUBLE_EQ(stockQty(150).toDouble(), 1);
    EXPECT_DOUBLE_EQ(stockQty(599).toDouble(), 2);
    EXPECT_DOUBLE_EQ(stockQty(4242).toDouble(), 3);
}

TEST_F(StockPostingTest, PostingACodeNotInTheItemMasterStillStocksIt)
{
    // There is no makeItem here: a code without an item is stocked, not taken for a service.
    ASSERT_FALSE(stock::updateStock(db, kPeriod, "42", 3, false).failed());
    EXPECT_DOUBLE_EQ(stockQty(42).toDouble(), 3);
}

TEST_F(StockPostingTest, PostingCountsFromZeroOnARowMadeBySettingAPrice)
{
    makeItem(1);
    addStockRow(1, {{"SellingPrice", 30}});  // written without a quantity
    // In SQL NULL + 5 is NULL, so a posting has to take an empty quantity as 0.
    ASSERT_FALSE(stock::updateStock(db, kPeriod, "1", 5, false).failed());
    EXPECT_DOUBLE_EQ(stockQty(1).toDouble(), 5);
}

TEST_F(StockPostingTest, PostingTouchesOnlyTheCurrentPeriod)
{
    makeItem(1);
    addStockRow(1, {{"QtyInHand", 20}}, kOtherPeriod);
    // The period does not start from the earlier one's quantity: the result is -5, not 20 - 5 =
    // 15.
    ASSERT_FALSE(stock::updateStock(db, kPeriod, "1", 5, true).failed());
    EXPECT_DOUBLE_EQ(stockQty(1, kOtherPeriod).toDouble(), 20);
    EXPECT_DOUBLE_EQ(stockQty(1).toDouble(), -5);
}

TEST_F(StockPostingTest, CodeThatIsNoNumberIsRefusedAndReported)
{
    // QString::toLongLong gives 0 for such text, so a posting that ignored the failed conversion
    // would land on item 0.
    const Failure failure = stock::updateStock(db, kPeriod, "abc", 5, false);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemStock").toInt(), 0);
    ASSERT_TRUE(failure.failed());
    EXPECT_TRUE(failureText(failure).endsWith("in module:updateStock"));
}

TEST_F(StockPostingTest, FailureIsHandedBackWithoutABox)
{
    makeItem(1);
    sql("CREATE TRIGGER refuse BEFORE INSERT ON MItemStock BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Item 1 has no stock row, so the posting must insert one and meets the trigger.
    const Failure failure = stock::updateStock(db, kPeriod, "1", 5, false);
    EXPECT_TRUE(failure.failed());
    EXPECT_TRUE(failure.description.contains("refused"));
    EXPECT_EQ(failure.procedure, "updateStock");
    EXPECT_EQ(messages.count(), 0);
}

// ---- quantity in hand ---------------------------------------------------------------

struct QtyCase {
    const char* name;
    // Text as the caller passes it; a blank code gives "0" even while item 1 has 12 in stock.
    QString code;
    std::optional<double> stored;
    QString expected;
};

void PrintTo(const QtyCase& c, std::ostream* os) { *os << c.name; }

class QuantityInHand : public StockTest, public ::testing::WithParamInterface<QtyCase> {};

TEST_P(QuantityInHand, ReadsTheStoredNumberAsText)
{
    const QtyCase& c = GetParam();
    makeItem(1);
    if (c.stored) addStockRow(1, {{"QtyInHand", *c.stored}});
    // Present in every case, so that a read ignoring the period can show up as 99.
    addStockRow(1, {{"QtyInHand", 99}}, kOtherPeriod);
    EXPECT_EQ(okValue(stock::getQtyInHand(db, kPeriod, c.code)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuantityInHand,
                         ::testing::Values(QtyCase{"BlankCodeGivesZero", "  ", 12, "0"},
                                           QtyCase{"NoRowInThePeriodGivesZero", "1", std::nullopt, "0"},
                                           QtyCase{"WholeNumber", "1", 12, "12"},
                                           QtyCase{"NegativeNumber", "1", -3, "-3"},
                                           QtyCase{"Fraction", "1", 2.5, "2.5"},
                                           QtyCase{"RowMadeWithoutQuantityGivesZero", "1", 0, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
