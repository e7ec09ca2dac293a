/*
 * Checks which selling prices may be saved, and how an item's price is read from and written to
 * its stock row of one period. The first part works on text alone; the rest makes items and stock
 * rows in the database of StockTest. A price stored in the period's row is the one shown,
 * otherwise the price looked up from the item. Postings and price saving use the same row, so the
 * tests run them in both orders to see that neither spoils the other's value.
 */
#include "stock/itemsellingprice.h"
#include "stock/stockposting.h"
#include "stockfixture.h"

namespace {

// ---- checks before saving -----------------------------------------------------------

struct ReasonCase {
    // Prices are held as text, as they are handed to the check, so that a lone point or an empty
    // entry can be a case too.
    const char* name;
    QString sellingPrice;
    QString nlc;
    QString message;  // "" when the price may be saved
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class SellingPriceCheck : public ::testing::TestWithParam<ReasonCase> {};

// The whole message is compared, including its heading and the \r breaks. Without reasons no text
// is built, and a null QString equals the "" of an accepted row.
TEST_P(SellingPriceCheck, RefusesWithTheReason)
{
    const Reasons reasons = stock::sellingPriceReasons(GetParam().sellingPrice, GetParam().nlc);
    EXPECT_EQ(reasons.isEmpty() ? QString() : cannotSaveText(reasons), GetParam().message);
}

const QString kBlank = QStringLiteral("Cannot save - \rSelling Price cannot be blank\r");

// The lower limit is inclusive: 100 against an NLC of 100 passes, 99.99 does not. One reason is
// reported at a time: a lone point is also below 100, and -5 is also below 0, yet neither row
// expects the NLC message.
INSTANTIATE_TEST_SUITE_P(
    Cases, SellingPriceCheck,
    ::testing::Values(ReasonCase{"BelowNlcIsRefused", "99.99", "100",
                                 "Cannot save - \rSelling Price cannot be less than NLC \r"},
                      ReasonCase{"EqualToNlcIsAccepted", "100", "100", ""},
                      ReasonCase{"AboveNlcIsAccepted", "120.50", "100", ""},
                      ReasonCase{"PointAloneIsBlank", ".", "100", kBlank},
                      ReasonCase{"EmptyIsBlank", "", "0", kBlank},
                      ReasonCase{"ZeroIsBlank", "0.00", "0", kBlank},
                      ReasonCase{"NegativeIsRefused", "-5", "0", "Cannot save - \rSelling Price cannot be negative\r"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- showing and saving -------------------------------------------------------------

class ItemSellingPrice : public StockTest {
protected:
    // Left at its defaults, under which the looked-up price is the item's SP. GoogleTest builds a
    // new fixture for each test, so no change carries over.
    stock::PriceSettings settings;
};

TEST_F(ItemSellingPrice, ItemWithoutStockRowShowsTheLookedUpPrice)
{
    makeItem(1, {{"SP", 118}, {"MRP", 130}, {"NLC", 90}, {"VAT", 5}});
    const stock::ItemPrice p = stock::itemPriceByItemCode(db, kPeriod, settings, "IC1");
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.code, "1");
    EXPECT_EQ(p.name, "ITEM 1");
    EXPECT_EQ(p.mrp + "/" + p.nlc + "/" + p.vat, "130/90/5");
    EXPECT_EQ(p.sellingPrice, "118.00");
}

TEST_F(ItemSellingPrice, PeriodPriceIsShownAsStored)
{
    // The two prices differ so that the result tells which one was read. The stored price keeps
    // its form, 112.5, while a looked-up 118 is shown as 118.00.
    makeItem(1, {{"SP", 118}});
    addStockRow(1, {{"SellingPrice", 112.5}});
    EXPECT_EQ(stock::itemPriceByCode(db, kPeriod, settings, "1").sellingPrice, "112.5");
}

TEST_F(ItemSellingPrice, RowMadeByPostingsShowsTheLookedUpPrice)
{
    makeItem(1, {{"SP", 118}});
    // The posting creates the stock row without a selling price, so the mere existence of a row
    // must not stop the lookup.
    ASSERT_FALSE(stock::updateStock(db, kPeriod, "1", 2, false).failed());
    EXPECT_EQ(stock::itemPriceByCode(db, kPeriod, settings, "1").sellingPrice, "118.00");
}

TEST_F(ItemSellingPrice, UnknownItemCodeFindsNothing)
{
    makeItem(1);
    EXPECT_FALSE(stock::itemPriceByItemCode(db, kPeriod, settings, "NOPE").found);
    EXPECT_FALSE(stock::itemPriceByCode(db, kPeriod, settings, "2").found);
}

TEST_F(ItemSellingPrice, SavingCreatesTheRowThatLaterPostingsCountFromZero)
{
    makeItem(1);
    // The row created here has a price but no posted quantity. It has to read as 0 and become 3
    // after the posting of 3; a null quantity would stay null when added to in SQL.
    const Failure failure = stock::saveItemSellingPrice(db, kPeriod, "1", "125.50");
    ASSERT_FALSE(failure.failed()) << failure.description.toStdString();
    EXPECT_EQ(value("SELECT SellingPrice FROM MItemStock WHERE ItemCode = 1 AND ExhibitionCode = 3").toDouble(), 125.5);
    EXPECT_EQ(okValue(stock::getQtyInHand(db, kPeriod, "1")), "0");
    ASSERT_FALSE(stock::updateStock(db, kPeriod, "1", 3, false).failed());
    EXPECT_EQ(okValue(stock::getQtyInHand(db, kPeriod, "1")), "3");
}

TEST_F(ItemSellingPrice, SavingKeepsTheQuantityAndOtherPeriods)
{
    makeItem(1);
    addStockRow(1, {{"QtyInHand", 7}, {"SellingPrice", 100}});
    addStockRow(1, {{"QtyInHand", 2}, {"SellingPrice", 90}}, kOtherPeriod);
    ASSERT_FALSE(stock::saveItemSellingPrice(db, kPeriod, "1", "110").failed());
    // The inner ORDER BY puts the other period first, giving a fixed text to compare. Its 2 and 90
    // are untouched, and in the saved period only the price moves, from 100 to 110.
    EXPECT_EQ(value("SELECT group_concat(QtyInHand || ':' || SellingPrice, ' ') FROM "
                    "(SELECT * FROM MItemStock ORDER BY ExhibitionCode)")
                  .toString(),
              "2.0:90.0 7.0:110.0");
}

}  // namespace
