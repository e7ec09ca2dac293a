/*
 * Checks the look-ups of the stock namespace for selling price, MRP, cost, tax rates and latest
 * purchase cost against rows written to a test database. A test inserts items, dated rates, stock
 * rows or purchase batches through fixture helpers, calls a look-up and compares the result,
 * mostly as text, so the number of decimals counts too. PriceTest carries the settings that a test
 * changes before its call. The parameterized classes derived from it run one body over a table of
 * cases. The last suite renames a table so that a read fails, then checks the procedure name
 * reported with the failure.
 */
#include "core/money.h"
#include "core/text.h"
#include "stock/itemsellingprice.h"
#include "stock/prices.h"
#include "stock/stockposting.h"
#include "stockfixture.h"

namespace {

using stock::PriceSettings;

// GoogleTest builds a new fixture object for each test, so a setting changed in one test does not
// reach the next.
class PriceTest : public StockTest {
protected:
    // Passes the settings as they stand at the moment of the call, so a test may change them
    // between two calls and compare the results. The default QDate() is an invalid date and stands
    // for no date given.
    QString price(const QString& code, const QDate& date = QDate(), bool keepTax = false)
    {
        return okValue(stock::getSellingPrice(db, kPeriod, settings, code, date, keepTax));
    }
    // Starts with the defaults of PriceSettings; tests switch on just the flags they are about.
    PriceSettings settings;
};

// ---- dated rates --------------------------------------------------------------------

struct DatedCase {
    // Becomes the last part of the test name through the lambda at the instantiation, so it must
    // be unique in its suite and hold letters and digits only.
    const char* name;
    QDate date;
    QString expected;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show a case in
// its messages. Without it a struct is printed as raw bytes.
void PrintTo(const DatedCase& c, std::ostream* os) { *os << c.name; }

class DatedRates : public PriceTest, public ::testing::WithParamInterface<DatedCase> {};

TEST_P(DatedRates, PriceIsTheLatestRateOnOrBeforeTheDate)
{
    // The SP of 999 is there to be ignored: a changeable item is priced from its dated rates, so
    // 999 in a result would mean that the item's own price was taken.
    makeItem(1, {{"SPChangeable", 1}, {"SP", 999}});
    // Entered out of date order and in an earlier working period: rates of every period count.
    addRate(1, 1, QDate(2024, 6, 10), {{"Rate", 120}});
    addRate(2, 1, QDate(2024, 1, 5), {{"Rate", 100}});
    addRate(3, 1, QDate(2024, 10, 20), {{"Rate", 130}});
    // 1 July lies closer to 15 July than item 1's June rate does, so a search that forgot the item
    // would answer 555 in the first case.
    addRate(4, 2, QDate(2024, 7, 1), {{"Rate", 555}});  // another item
    EXPECT_EQ(price("1", GetParam().date), GetParam().expected);
}

// Item 1 has 100 from 5 January, 120 from 10 June and 130 from 20 October 2024. 9 June is one day
// short of 120 and gives 100. 2 January comes before all three rates and falls back to the
// earliest one, as a missing date does. 1 January 2025 shows that whole dates are compared: by
// month and day alone it would precede all the rates and give 100 instead of 130.
INSTANTIATE_TEST_SUITE_P(Cases, DatedRates,
                         ::testing::Values(DatedCase{"MidJulyTakesJuneRate", QDate(2024, 7, 15), "120"},
                                           DatedCase{"DayOfARateTakesIt", QDate(2024, 6, 10), "120"},
                                           DatedCase{"DayBeforeTakesEarlierRate", QDate(2024, 6, 9), "100"},
                                           DatedCase{"BeforeEveryRateTakesEarliest", QDate(2024, 1, 2), "100"},
                                           DatedCase{"NoDateTakesEarliest", QDate(), "100"},
                                           DatedCase{"AfterEveryRateTakesLatest", QDate(2025, 3, 1), "130"},
                                           DatedCase{"NextYearBeforeOctoberStillLatest", QDate(2025, 1, 1), "130"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PriceTest, ChangeableItemWithoutRatesIsPricedZero)
{
    // The SP of 50 is no fallback for a changeable item; without a dated rate the price is zero.
    makeItem(1, {{"SPChangeable", 1}, {"SP", 50}});
    EXPECT_EQ(price("1"), "0");
    // The same zero comes back with two decimals once stored prices are said to include tax, so
    // callers can meet both "0" and "0.00".
    settings.spIncludesVAT = true;
    EXPECT_EQ(price("1"), "0.00");
}

TEST_F(PriceTest, TwoRatesOfOneDateTakeTheLaterEntered)
{
    makeItem(1, {{"SPChangeable", 1}});
    addRate(1, 1, QDate(2024, 3, 5), {{"Rate", 10}});
    // Same item and date as the row above, with the higher first number and entered last: 11 has
    // to win over 10.
    addRate(2, 1, QDate(2024, 3, 5), {{"Rate", 11}});
    EXPECT_EQ(price("1", QDate(2024, 3, 5)), "11");
}

TEST_F(PriceTest, PartyRatesComeFromTheNamedColumnOfThatParty)
{
    makeItem(1);
    // The last argument is the party. Party 7's Rate2 is 160 from 1 January and 170 from 1 May, so
    // 30 April still gives 160. Its three columns hold different numbers, which shows a mix-up of
    // columns, and the 999 of party 8 shows a search that ignores the party.
    addRate(1, 1, QDate(2024, 1, 1), {{"Rate1", 300}, {"Rate2", 160}, {"Rate3", 85}}, 7);
    addRate(2, 1, QDate(2024, 5, 1), {{"Rate1", 320}, {"Rate2", 170}, {"Rate3", 90}}, 7);
    addRate(3, 1, QDate(2024, 5, 1), {{"Rate1", 999}, {"Rate2", 999}, {"Rate3", 999}}, 8);
    const QDate april(2024, 4, 30);
    EXPECT_EQ(okValue(stock::getChangeableRate(db, "1", april, stock::RateColumn::Rate2, "7")), "160");
    EXPECT_EQ(okValue(stock::getChangeableRate(db, "1", QDate(2024, 5, 1), stock::RateColumn::Rate3, "7")), "90");
    // Party 9 has no rates, the next call has a blank party and the last one an empty item code.
    // Each gives "0" as a normal result, not a failure, and none borrows the rates of party 7 or
    // 8.
    EXPECT_EQ(okValue(stock::getChangeableRate(db, "1", april, stock::RateColumn::Rate1, "9")), "0");
    EXPECT_EQ(okValue(stock::getChangeableRate(db, "1", april, stock::RateColumn::Rate1, " ")), "0");
    EXPECT_EQ(okValue(stock::getChangeableRate(db, "", april, stock::RateColumn::Rate1, "7")), "0");
}

// ---- where the price comes from -----------------------------------------------------

TEST_F(PriceTest, OldestOpenBatchOfThePeriodGivesThePrice)
{
    settings.useSPFromPurchase = true;
    makeItem(1, {{"SP", 50}});
    addBatch(10, 1, 1, 5, {{"SellingPrice", 70}});
    addBatch(9, 2, 1, 5, {{"SellingPrice", 62}});
    addBatch(9, 1, 1, 5, {{"SellingPrice", 61}});
    addBatch(8, 1, 1, 5, {{"SellingPrice", 58}, {"BalanceQty", 0}});                 // sold out
    addBatch(7, 1, 1, 5, {{"SellingPrice", 57}, {"IsInUse", 0}});                    // old version
    addBatch(1, 1, 1, 5, {{"SellingPrice", 51}, {"ExhibitionCode", kOtherPeriod}});  // last period
    EXPECT_EQ(price("1"), "61");
}

TEST_F(PriceTest, BatchPriceOfZeroFallsBackToTheStockPriceThenTheItemPrice)
{
    settings.useSPFromPurchase = true;
    makeItem(1, {{"SP", 50}});
    // The batch is open, but a price of 0 counts as no price, so the search goes on. With no stock
    // row yet it ends at the item's 50.
    addBatch(1, 1, 1, 5, {{"SellingPrice", 0}});
    EXPECT_EQ(price("1"), "50");
    // The stock row comes between batch and item, so 55 now hides the item's 50.
    addStockRow(1, {{"SellingPrice", 55}});
    EXPECT_EQ(price("1"), "55");
}

TEST_F(PriceTest, ServiceItemNeverLooksAtBatches)
{
    settings.useSPFromPurchase = true;
    // The setting is on and an open batch at 70 exists, so the service flag is the one thing that
    // keeps the price at 50.
    makeItem(1, {{"SP", 50}, {"IsService", 1}});
    addBatch(1, 1, 1, 5, {{"SellingPrice", 70}});
    EXPECT_EQ(price("1"), "50");
}

struct SourceCase {
    const char* name;
    bool service;
    QVariant stockPrice;  // invalid: no stock row; null: a row without a price
    QString expected;
};

void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

class PriceSource : public PriceTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(PriceSource, PeriodPriceOrItemPrice)
{
    const SourceCase& c = GetParam();
    makeItem(1, {{"SP", 50}, {"IsService", c.service}});
    // isValid tells the two empty cases apart. A default QVariant is invalid and adds no row,
    // while a null QVariant made with the Double type is valid and stores a row whose price is
    // NULL.
    if (c.stockPrice.isValid()) addStockRow(1, {{"SellingPrice", c.stockPrice}});
    EXPECT_EQ(price("1"), c.expected);
}

// Zero means different things here. For goods a period price of 0 counts as not set and the item's
// 50 is used, whereas a service with a stock row at 0 really is priced 0. A NULL price falls back
// to the item price for both kinds.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceSource,
    ::testing::Values(SourceCase{"GoodsWithoutStockRowTakeItemPrice", false, QVariant(), "50"},
                      SourceCase{"GoodsTakeThePeriodPrice", false, 45.5, "45.5"},
                      SourceCase{"GoodsWithPeriodPriceZeroTakeItemPrice", false, 0, "50"},
                      SourceCase{"GoodsWithBlankPeriodPriceTakeItemPrice", false, QVariant(QMetaType(QMetaType::Double)), "50"},
                      SourceCase{"ServiceWithoutStockRowTakesItemPrice", true, QVariant(), "50"},
                      SourceCase{"ServiceWithPeriodPriceZeroIsPricedZero", true, 0, "0"},
                      SourceCase{"ServiceWithBlankPeriodPriceTakesItemPrice", true, QVariant(QMetaType(QMetaType::Double)), "50"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PriceTest, CodeThatNamesNoItemGivesEmptyPrice)
{
    // An unknown code is not a failure: the price is empty text, which a caller can tell from "0".
    // Once stored prices include tax the empty text becomes "0.00", and that difference is lost.
    EXPECT_EQ(price("5"), "");
    settings.spIncludesVAT = true;
    EXPECT_EQ(price("5"), "0.00");
}

// ---- tax division -------------------------------------------------------------------

struct TaxCase {
    const char* name;
    PriceSettings settings;
    QVariantMap item;
    // Written as the item's SP, as its MRP and as the price of its one batch, so that three
    // look-ups can be held to the same expected text.
    double stored;
    // When set, only the selling price is checked, because the calls to getMRP and
    // getBatchSellingPrice take no such flag.
    bool keepTax;
    QString expected;
};

void PrintTo(const TaxCase& c, std::ostream* os) { *os << c.name; }

class TaxDivision : public PriceTest, public ::testing::WithParamInterface<TaxCase> {};

TEST_P(TaxDivision, DividesTaxOutOfStoredPricesThatIncludeIt)
{
    const TaxCase& c = GetParam();
    settings = c.settings;
    // A copy, since the case itself is const and the stored price still has to be added to its
    // columns.
    QVariantMap item = c.item;
    item.insert("SP", c.stored);
    item.insert("MRP", c.stored);
    makeItem(1, item);
    addBatch(1, 1, 1, 5, {{"SellingPrice", c.stored}});
    EXPECT_EQ(price("1", QDate(), c.keepTax), c.expected);
    if (!c.keepTax) {
        // The MRP and a batch's price are divided by the same rule.
        EXPECT_EQ(okValue(stock::getMRP(db, kPeriod, settings, "1")), c.expected);
        EXPECT_EQ(okValue(stock::getBatchSellingPrice(db, kPeriod, settings, "1", "1", "1")), c.expected);
    }
}

// These are filled by position: GST in use first, prices that include tax second, composite scheme
// last. All are bool, so reordering the members of PriceSettings would change the cases without a
// compile error.
const PriceSettings kGstIncl{true, true, false, false};
const PriceSettings kVatIncl{false, true, false, false};
const PriceSettings kGstComposite{true, true, false, true};
const PriceSettings kGstExcl{true, false, false, false};

// With GST the divisor is 1 + (CGST + SGST) / 100, so 118 / 1.18 = 100.00; without GST it uses VAT
// alone, 105 / 1.05. Cess is a share of the tax, not of the price: 18 plus 12% of 18 is 20.16, and
// 120.16 / 1.2016 = 100.00. A double holds 2.675 as slightly less than that, so plain binary
// rounding would give 2.67 where 2.68 is expected. Where the division step is skipped the stored
// price keeps its own form, "118" and not "118.00".
INSTANTIATE_TEST_SUITE_P(
    Cases, TaxDivision,
    ::testing::Values(
        TaxCase{"GstNinePlusNineOn118Gives100", kGstIncl, {{"CGST", 9}, {"SGST", 9}}, 118, false, "100.00"},
        TaxCase{"VatFiveOn105Gives100", kVatIncl, {{"VAT", 5}, {"CGST", 9}, {"SGST", 9}}, 105, false, "100.00"},
        TaxCase{"CessTwelveMakesTheFactor1Point2016", kGstIncl, {{"CGST", 9}, {"SGST", 9}, {"CessTax", 12}}, 120.16,
                false, "100.00"},
        TaxCase{"FactorUsesCentralAndStateRatesNotIntegrated", kGstIncl, {{"IGST", 18}}, 118, false, "118.00"},
        TaxCase{"NoRatesOnlyFormats", kGstIncl, {}, 118, false, "118.00"},
        TaxCase{"RoundsHalfAwayFromZero", kGstIncl, {}, 2.675, false, "2.68"},
        TaxCase{"CompositeSchemeKeepsStoredPrice", kGstComposite, {{"CGST", 9}, {"SGST", 9}}, 118, false, "118"},
        TaxCase{"KeepTaxReturnsStoredPrice", kGstIncl, {{"CGST", 9}, {"SGST", 9}}, 118, true, "118"},
        TaxCase{"PricesWithoutTaxAreNotDivided", kGstExcl, {{"CGST", 9}, {"SGST", 9}}, 118, false, "118"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- batches and MRP ----------------------------------------------------------------

TEST_F(PriceTest, BatchPriceIsFoundByItsKeyInThePeriodAmongInUseRows)
{
    makeItem(1);
    addBatch(4, 2, 1, 5, {{"SellingPrice", 80}});
    addBatch(4, 3, 1, 5, {{"SellingPrice", 81}, {"IsInUse", 0}});
    addBatch(4, 4, 1, 5, {{"SellingPrice", 82}, {"ExhibitionCode", kOtherPeriod}});
    EXPECT_EQ(okValue(stock::getBatchSellingPrice(db, kPeriod, settings, "4", "2", "1")), "80");
    EXPECT_EQ(okValue(stock::getBatchSellingPrice(db, kPeriod, settings, "4", "3", "1")), "0");
    EXPECT_EQ(okValue(stock::getBatchSellingPrice(db, kPeriod, settings, "4", "4", "1")), "0");
    EXPECT_EQ(okValue(stock::getBatchSellingPrice(db, kPeriod, settings, "4", "2", "2")), "0");
}

TEST_F(PriceTest, MrpOfTheOldestOpenBatchOrTheItem)
{
    settings.useSPFromPurchase = true;
    makeItem(1, {{"MRP", 236}});
    // An open batch with an MRP of 0 does not settle the answer, so the item's 236 stands.
    addBatch(2, 1, 1, 5, {{"MRP", 0}});
    EXPECT_EQ(okValue(stock::getMRP(db, kPeriod, settings, "1")), "236");
    // Purchase 1 is entered after purchase 2 but has the lower number, which makes it the oldest
    // open batch.
    addBatch(1, 1, 1, 5, {{"MRP", 240}});
    EXPECT_EQ(okValue(stock::getMRP(db, kPeriod, settings, "1")), "240");
    makeItem(2, {{"MRP", 300}, {"IsService", 1}});
    // Item 2 is a service, so the 310 of its open batch must not replace its own 300.
    addBatch(3, 1, 2, 5, {{"MRP", 310}});
    EXPECT_EQ(okValue(stock::getMRP(db, kPeriod, settings, "2")), "300");
}

TEST_F(PriceTest, MrpOfThePeriodStockRowOnlyWhenNotZero)
{
    makeItem(1, {{"MRP", 236}});
    addStockRow(1, {{"MRP", 0}});
    EXPECT_EQ(okValue(stock::getMRP(db, kPeriod, settings, "1")), "236");
    // No WHERE is needed, as the table holds just the row added above.
    sql("UPDATE MItemStock SET MRP = 250");
    EXPECT_EQ(okValue(stock::getMRP(db, kPeriod, settings, "1")), "250");
    // The fallback and the tax division work together: the stock row's 0 leads to the item's 236,
    // and 236 / 1.18 = 200.00.
    settings = kGstIncl;
    sql("UPDATE MItemStock SET MRP = 0");
    sql("UPDATE MItemMaster SET CGST = 9, SGST = 9");
    EXPECT_EQ(okValue(stock::getMRP(db, kPeriod, settings, "1")), "200.00");
}

TEST_F(PriceTest, SaleLineMrpComesFromItsFirstAllocationsBatch)
{
    makeItem(1);
    // Sale 5 line 1 of the period took from purchase 3 line 1 and purchase 2 line 2.
    insertRow("SalesSub", {{"Code", 11}, {"Name", 5}, {"SlNo", 1}, {"ItemCode", 1}, {"IsInUse", 1},
                           {"ExhibitionCode", kPeriod}});
    // The allocation to purchase 3 is inserted first, yet the one to purchase 2 is expected to
    // count as the first, so the order goes by purchase number and not by insertion.
    insertRow("SalesSubPurchase", {{"Code", 11}, {"Name", 5}, {"SlNo", 1}, {"ItemCode", 1},
                                   {"PurchaseSubName", 3}, {"PurchaseSubSlNo", 1}, {"Qty", 1}, {"IsInUse", 1}});
    insertRow("SalesSubPurchase", {{"Code", 11}, {"Name", 5}, {"SlNo", 1}, {"ItemCode", 1},
                                   {"PurchaseSubName", 2}, {"PurchaseSubSlNo", 2}, {"Qty", 1}, {"IsInUse", 1}});
    addBatch(3, 1, 1, 5, {{"MRP", 130}});
    addBatch(2, 2, 1, 5, {{"MRP", 120}});
    addBatch(2, 2, 1, 5, {{"MRP", 999}, {"ExhibitionCode", kOtherPeriod}});  // same key, last period

    // The call names the sale, the line and the item but no period, and still has to return 120
    // rather than the 999 of the same key in the other period.
    EXPECT_EQ(okValue(stock::getSaleLineMRP(db, "5", "1", "1")), "120");
    EXPECT_EQ(okValue(stock::getSaleLineMRP(db, "5", "2", "1")), "0");  // no allocation
    EXPECT_EQ(okValue(stock::getSaleLineMRP(db, "6", "1", "1")), "0");
}

// ---- item values --------------------------------------------------------------------

TEST_F(PriceTest, CostAndTaxRatesOfTheItem)
{
    // CessTax is stored as NULL on purpose; getGSTRates below must read it as 0.
    makeItem(1, {{"NLC", 80.5}, {"VAT", 5}, {"CGST", 6}, {"SGST", 6}, {"IGST", 12}, {"CessTax", QVariant()}});
    EXPECT_EQ(okValue(stock::getNLC(db, "1")), "80.5");
    // No item 2 exists: the cost comes back as empty text, while the GST rates of the same missing
    // item come back as zeros.
    EXPECT_EQ(okValue(stock::getNLC(db, "2")), "");
    EXPECT_EQ(okValue(stock::getVAT(db, settings, "1", false)), "5");

    // Under the composite scheme the VAT rate is reported as 0, unless the last argument is true,
    // which gives the item's stored rate all the same.
    settings.compositeScheme = true;
    EXPECT_EQ(okValue(stock::getVAT(db, settings, "1", false)), "0");
    EXPECT_EQ(okValue(stock::getVAT(db, settings, "1", true)), "5");

    const stock::GstRates r = okValue(stock::getGSTRates(db, "1"));
    EXPECT_EQ(r.cgst, 6);
    EXPECT_EQ(r.sgst, 6);
    EXPECT_EQ(r.igst, 12);
    EXPECT_EQ(r.cess, 0);
    const stock::GstRates none = okValue(stock::getGSTRates(db, "2"));
    EXPECT_EQ(none.cgst + none.sgst + none.igst + none.cess, 0);
}

// ---- latest purchase cost -----------------------------------------------------------

struct CostCase {
    const char* name;
    QList<QVariantMap> lines;  // purchase lines of item 1 (Name, Qty, NetTotal, VATAmount, NetAmountAfterVAT ...)
    QString expected;
};

void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }

class LastPurchaseCost : public PriceTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(LastPurchaseCost, IsTheLatestLinesCostPerUnit)
{
    makeItem(1);
    for (const QVariantMap& l : GetParam().lines) addBatch(l.value("Name").toLongLong(), 1, 1, 1, l);
    EXPECT_EQ(okValue(stock::getLastPurchaseCost(db, kPeriod, "1")), GetParam().expected);
}

// TotalQty is made one more than Qty so that dividing by the wrong column shows: 400 / 4 is
// 100.00, while 400 / 5 would be 80.00.
QVariantMap costLine(int name, double qty, double net, double tax, double total, const QVariantMap& more = {})
{
    QVariantMap m{{"Name", name}, {"Qty", qty}, {"TotalQty", qty + 1}, {"NetTotal", net},
                  {"VATAmount", tax}, {"NetAmountAfterVAT", total}};
    // Keys already in the map are replaced and new ones added, so a case can override any of the
    // columns above.
    m.insert(more);
    return m;
}

// The text reads net + tax = total, each per unit with two decimals: 400 / 4, 72 / 4 and 472 / 4.
// The highest purchase number is the latest, compared as a number, since as text "9" would beat
// "10". A quantity of 0 gives "0" rather than a division by zero. The old version and the other
// period's line carry the numbers 8 and 20, so they would win if they were counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, LastPurchaseCost,
    ::testing::Values(
        CostCase{"FourUnitsForFourHundredPlusTax", {costLine(7, 4, 400, 72, 472)}, "100.00 + 18.00 = 118.00"},
        CostCase{"LaterOfTwoPurchasesIsUsed", {costLine(12, 2, 300, 54, 354), costLine(7, 4, 400, 72, 472)},
                 "150.00 + 27.00 = 177.00"},
        CostCase{"NumbersCompareAsNumbers", {costLine(9, 1, 10, 0, 10), costLine(10, 1, 20, 0, 20)},
                 "20.00 + 0.00 = 20.00"},
        CostCase{"NeverBoughtGivesZero", {}, "0"},
        CostCase{"FreeQuantityOnlyLineGivesZero", {costLine(7, 0, 0, 0, 0)}, "0"},
        CostCase{"OldVersionIsSkipped", {costLine(7, 4, 400, 72, 472), costLine(8, 1, 1, 1, 1, {{"IsInUse", 0}})},
                 "100.00 + 18.00 = 118.00"},
        CostCase{"LinesOfAnotherPeriodDoNotCount",
                 {costLine(20, 1, 1, 1, 1, {{"ExhibitionCode", kOtherPeriod}})}, "0"}),
    [](const auto& info) { return std::string(info.param.name); });


// ---- a read that fails --------------------------------------------------------------

// The master and stock reads hand their failure back unnamed; each look-up names it, so
// the error box still shows the module the user quotes.
struct FailedReadCase {
    const char* name;
    const char* table;  // the table that can no longer be read
    // The look-ups return different result types. Each lambda reduces its result to the Failure
    // inside, so one test body can check them all; updateStock and recalculateStock return a
    // Failure directly.
    std::function<Failure(const QSqlDatabase&, const PriceSettings&)> lookUp;
    // The name expected in the failure, which need not be that of the function called:
    // itemPriceByCode reports "itemPrice".
    const char* procedure;
};
void PrintTo(const FailedReadCase& c, std::ostream* os) { *os << c.name; }

class FailedRead : public PriceTest, public ::testing::WithParamInterface<FailedReadCase> {};

TEST_P(FailedRead, IsReportedUnderTheLookUpsName)
{
    const FailedReadCase& c = GetParam();
    makeItem(1);
    addStockRow(1, {{"QtyInHand", 4}});
    // A table name cannot be bound as an SQL parameter, so it is put into the text. The rename
    // comes after the rows are in place, and from then on a statement that names the old table
    // fails with SQLite's "no such table".
    sql(QStringLiteral("ALTER TABLE %1 RENAME TO Unreadable").arg(QLatin1String(c.table)));
    const Failure failure = c.lookUp(db, settings);
    // Stops here when the look-up succeeds, because the description and procedure would then mean
    // nothing.
    ASSERT_TRUE(failure.failed());
    EXPECT_TRUE(failure.description.contains("no such table")) << failure.description.toStdString();
    EXPECT_EQ(failure.procedure, c.procedure);
}

// getMRP has two cases because it reads both the item and the period's stock row, and a failure of
// either read must carry its name.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedRead,
    ::testing::Values(
        FailedReadCase{"Cost", "MItemMaster",
                       [](const QSqlDatabase& db, const PriceSettings&) { return stock::getNLC(db, "1").failure; },
                       "getNLC"},
        FailedReadCase{"Vat", "MItemMaster",
                       [](const QSqlDatabase& db, const PriceSettings& s) { return stock::getVAT(db, s, "1", true).failure; },
                       "getVAT"},
        FailedReadCase{"GstRates", "MItemMaster",
                       [](const QSqlDatabase& db, const PriceSettings&) { return stock::getGSTRates(db, "1").failure; },
                       "getGSTRates"},
        FailedReadCase{"MrpOfTheItem", "MItemMaster",
                       [](const QSqlDatabase& db, const PriceSettings& s) { return stock::getMRP(db, kPeriod, s, "1").failure; },
                       "getMRP"},
        FailedReadCase{"MrpOfThePeriod", "MItemStock",
                       [](const QSqlDatabase& db, const PriceSettings& s) { return stock::getMRP(db, kPeriod, s, "1").failure; },
                       "getMRP"},
        FailedReadCase{"ChangeableRate", "MItemChangeableRate",
                       [](const QSqlDatabase& db, const PriceSettings&) {
                           return stock::getChangeableRate(db, "1", QDate(2024, 1, 1), stock::RateColumn::Rate1, "4")
                               .failure;
                       },
                       "getChangeableRate"},
        FailedReadCase{"QtyInHand", "MItemStock",
                       [](const QSqlDatabase& db, const PriceSettings&) {
                           return stock::getQtyInHand(db, kPeriod, "1").failure;
                       },
                       "getQtyInHand"},
        FailedReadCase{"PostingAsksForTheServiceFlag", "MItemMaster",
                       [](const QSqlDatabase& db, const PriceSettings&) {
                           return stock::updateStock(db, kPeriod, "1", 2, false);
                       },
                       "updateStock"},
        FailedReadCase{"Recalculation", "MItemStock",
                       [](const QSqlDatabase& db, const PriceSettings&) { return stock::recalculateStock(db, kPeriod); },
                       "recalculateStock"},
        FailedReadCase{"SellingPriceWindow", "MItemMaster",
                       [](const QSqlDatabase& db, const PriceSettings& s) {
                           return stock::itemPriceByCode(db, kPeriod, s, "1").failure;
                       },
                       "itemPrice"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
