// The item catalogue search: ticks, the category walk, model text, price ranges and the
// derived prices.
#include "accounts/catalogue.h"
#include "cataloguetest.h"
#include "core/text.h"

#include <QDir>
#include <QFile>

using namespace accounts;

namespace {

// One row of the table below. The name becomes the test's suffix, so it may hold letters and
// digits but no spaces. nlc and percent go into derivedPrice, and expected is the whole number
// that must come out.
struct PriceCase {
    const char* name;
    double nlc;
    double percent;
    double expected;
};

// Runs the body below once per PriceCase, so each rounding rule passes or fails under its own
// name.
class DerivedPrice : public ::testing::TestWithParam<PriceCase> {};

// The price is nlc raised by percent and then rounded to a whole number: 100 at 12.5 is 112.5 and
// gives 113, and -100 at 12.5 is -112.5 and gives -113. Rounding halves to the even neighbour
// would give 112 and -112, so these cases tell the two rules apart.
TEST_P(DerivedPrice, RoundsHalvesAwayFromZero)
{
    // An exact comparison of doubles works here because each expected value is a whole number that
    // a double holds exactly.
    EXPECT_EQ(derivedPrice(GetParam().nlc, GetParam().percent), GetParam().expected);
}

// LargeHalf works out to 2250000004.5, whose result lies above the largest signed 32-bit number,
// so a price narrowed to int would not pass. SmallHalf is 1 less 50 percent, 0.5, which must give
// 1 and not 0. The lambda at the end turns each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Catalogue, DerivedPrice,
                         ::testing::Values(PriceCase{"HalfGoesUp", 100, 12.5, 113},
                                           PriceCase{"EmptyPercentIsNlc", 100, 0, 100},
                                           PriceCase{"NlcRounded", 99.5, 0, 100},
                                           PriceCase{"BelowHalfGoesDown", 100, 12.4, 112},
                                           PriceCase{"ZeroNlc", 0, 50, 0},
                                           PriceCase{"DecimalHalf", 2.675, 0, 3},
                                           PriceCase{"NegativeHalfGoesDown", -100, 12.5, -113},
                                           PriceCase{"NegativeBelowHalf", -100, 12.4, -112},
                                           PriceCase{"LargeHalf", 2e9 + 4, 12.5, 2250000005},
                                           PriceCase{"SmallHalf", 1, -50, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty filter walks the items as they were inserted: the codes go in as 3, 1, 2, 4 and come
// out as 3, 2, 4, so a sort by Code would break this. The excluded item takes no serial number,
// which leaves 1, 2, 3 without a gap.
TEST_F(CatalogueTest, NothingTickedListsEveryItemNotExcludedInTableOrder)
{
    addItem(3, "Fan", {{"BrandCode", 1}});
    addItem(1, "Cooler", {{"ExcludeFromSearch", 1}, {"BrandCode", 1}});
    addItem(2, "Heater", {{"BrandCode", 77}});  // a brand that is missing
    addItem(4, "Iron");
    const CatalogueResult r = searchCatalogue(db, {});
    EXPECT_TRUE(r.failures.isEmpty());
    EXPECT_EQ(codes(r), QStringList({"3", "2", "4"}));
    EXPECT_EQ(sns(r), QList<int>({1, 2, 3}));
    // Brand 1 is not added here, so it has to come from the fixture under the name Usha. A brand
    // code with no brand behind it and an item without a brand code both read as an empty brand,
    // and neither drops the item.
    EXPECT_EQ(r.rows[0].brand, "Usha");
    EXPECT_EQ(r.rows[1].brand, "");
    EXPECT_EQ(r.rows[2].brand, "");
}

// Both items satisfy the brand, the category and the model text, so ExcludeFromSearch is the one
// difference that can keep item 1 out.
TEST_F(CatalogueTest, ExcludedItemsNeverAppearWhateverIsTicked)
{
    addItem(1, "Cooler", {{"ExcludeFromSearch", 1}, {"BrandCode", 1}, {"CategoryCode", 10}, {"ModelNo", "C1"}});
    addItem(2, "Fan", {{"BrandCode", 1}, {"CategoryCode", 10}, {"ModelNo", "C2"}});
    CatalogueFilter f;
    f.brandCodes = {"1"};
    f.categoryCodes = {"10"};
    f.modelText = "C";
    EXPECT_EQ(codes(searchCatalogue(db, f)), QStringList({"2"}));
}

TEST_F(CatalogueTest, MopRangeTakesTheRoundedPriceAndSnCountsItemsPassedOver)
{
    addItem(1, "Cheap", {{"NLC", 10}});
    addItem(2, "Fan", {{"NLC", 100}, {"MRP", 150}});
    CatalogueFilter f;
    f.onPrice = true;
    f.price = CataloguePrice::MOP;
    f.mopPercent = 12.5;
    f.offerPercent = 20;
    f.priceFrom = 113;
    f.priceTo = 200;
    CatalogueResult r = searchCatalogue(db, f);
    ASSERT_EQ(codes(r), QStringList({"2"}));
    // Cheap has a MOP of 11 (10 plus 12.5 percent is 11.25) and is left out by the range, yet it
    // has used up number 1. The serial number therefore counts the items walked, not the rows
    // listed.
    EXPECT_EQ(r.rows[0].sn, 2);
    EXPECT_EQ(r.rows[0].mop, "113");
    EXPECT_EQ(r.rows[0].offerPrice, "120");
    EXPECT_EQ(r.rows[0].mrp, "150");
    // One above the rounded MOP of 113, so Fan drops out as well.
    f.priceFrom = 114;
    EXPECT_TRUE(searchCatalogue(db, f).rows.isEmpty());
    // The offer price range tests the offer price.
    f.price = CataloguePrice::OfferPrice;
    // From and To are both 120, exactly Fan's offer price of 100 plus 20 percent. Its MOP of 113
    // lies outside, so the item is found only if the offer price is the one tested.
    f.priceFrom = 120;
    f.priceTo = 120;
    EXPECT_EQ(codes(searchCatalogue(db, f)), QStringList({"2"}));
}

// Each range is set so that an item sits exactly on a bound: MRP 150 and 200.5 on From and To, and
// NLC 90 on From. High's NLC of 180 is one above the To of 179 and stays out.
TEST_F(CatalogueTest, MrpAndNlcRangesIncludeBothBounds)
{
    addItem(1, "Zero", {{"MRP", 0}, {"NLC", 0}});
    addItem(2, "Mid", {{"MRP", 150}, {"NLC", 90}});
    addItem(3, "High", {{"MRP", 200.5}, {"NLC", 180}});
    CatalogueFilter f;
    // With just onPrice set, the filter's defaults apply: the MRP is tested against a range of 0
    // to 0.
    f.onPrice = true;
    EXPECT_EQ(codes(searchCatalogue(db, f)), QStringList({"1"})) << "empty boxes: MRP 0 only";
    f.priceFrom = 150;
    f.priceTo = 200.5;
    EXPECT_EQ(codes(searchCatalogue(db, f)), QStringList({"2", "3"}));
    f.price = CataloguePrice::NLC;
    f.priceFrom = 90;
    f.priceTo = 179;
    EXPECT_EQ(codes(searchCatalogue(db, f)), QStringList({"2"}));
    // A reversed range is not swapped round: Mid at 90 and High at 180 are both below the From of
    // 200, and the result is empty.
    f.priceFrom = 200;
    f.priceTo = 100;
    EXPECT_TRUE(searchCatalogue(db, f).rows.isEmpty()) << "From above To";
    // Unticked, the range is ignored but the percentages still apply.
    f.onPrice = false;
    // The filter still holds the reversed NLC range that listed nothing above, so getting three
    // rows shows that onPrice alone switches the range on. High's MOP is 180 plus 10 percent, 198.
    f.mopPercent = 10;
    const CatalogueResult all = searchCatalogue(db, f);
    ASSERT_EQ(all.rows.size(), 3);
    EXPECT_EQ(all.rows[2].mop, "198");
    EXPECT_EQ(all.rows[2].mrp, "200.5");
}

// Checks the texts a row shows for awkward stored values. A number that is a multiple of a half
// keeps its decimals, a text in the MRP column passes through as it is, and a null reads as empty.
// The derived prices are whole: NLC 70000 gives 78750 at 12.5 percent and 84000 at 20. An NLC of
// -0.3 rounds to zero and must read "0", without a minus sign.
TEST_F(CatalogueTest, TextsAndPricesAreShownAsStored)
{
    // A brand that exists but has a null name. It must read the same as brand 9 further down,
    // which is not in the table at all.
    addBrand(2, QString());
    addBrand(3, QString::fromUtf8("Bajaj \u20b9 \u092a\u0902\u0916\u093e"));
    struct {
        QVariantMap item;
        const char* brand;
        const char* mrp;
        const char* mop;
        const char* offer;
    } cases[] = {
        {{{"BrandCode", 3}, {"MRP", 12.25}, {"NLC", 100}}, "Bajaj \u20b9 \u092a\u0902\u0916\u093e", "12.25", "113", "120"},
        {{{"BrandCode", 1}, {"MRP", 12.25}, {"NLC", 100}}, "Usha", "12.25", "113", "120"},  // the same texts again
        {{{"BrandCode", 2}, {"MRP", "n/a"}, {"NLC", 70000}}, "", "n/a", "78750", "84000"},
        {{{"BrandCode", 9}, {"MRP", QVariant()}, {"NLC", -10}}, "", "", "-11", "-12"},
        {{{"MRP", 99999.99}, {"NLC", -0.3}}, "", "99999.99", "0", "0"},
        {{{"MRP", 1e15}, {"NLC", 0.4}}, "", "1e+15", "0", "0"},
        {{{"MRP", 70000}, {"NLC", 2.5}}, "", "70000", "3", "3"},
    };
    // Items get the codes 1, 2, 3 and so on in case order, so row i of the result belongs to
    // cases[i] and carries the code i + 1.
    int code = 0;
    for (const auto& c : cases) {
        ++code;
        addItem(code, QString::fromUtf8("Fan \u092a\u0902\u0916\u093e %1").arg(code), c.item);
    }
    CatalogueFilter f;
    f.mopPercent = 12.5;
    f.offerPercent = 20;
    const CatalogueResult r = searchCatalogue(db, f);
    EXPECT_TRUE(r.failures.isEmpty());
    ASSERT_EQ(r.rows.size(), code);
    for (int i = 0; i < code; ++i) {
        const CatalogueRow& row = r.rows[i];
        EXPECT_EQ(row.code, QString::number(i + 1));
        EXPECT_EQ(row.name, QString::fromUtf8("Fan \u092a\u0902\u0916\u093e %1").arg(i + 1));
        EXPECT_EQ(row.brand, QString::fromUtf8(cases[i].brand)) << i;
        EXPECT_EQ(row.mrp, QString::fromUtf8(cases[i].mrp)) << i;
        EXPECT_EQ(row.mop, QString::fromUtf8(cases[i].mop)) << i;
        EXPECT_EQ(row.offerPrice, QString::fromUtf8(cases[i].offer)) << i;
    }
}

// An NLC that is empty, null or not a number counts as 0 and does not drop the item or report a
// failure. Its derived prices then read "0", while 50 plus 10 percent gives 55.
TEST_F(CatalogueTest, ItemWithEmptyNlcIsListedAtZero)
{
    addItem(1, "Blank", {{"NLC", ""}});
    addItem(2, "Null", {{"NLC", QVariant()}});
    addItem(3, "Text", {{"NLC", "abc"}});
    addItem(4, "Priced", {{"NLC", 50}});
    CatalogueFilter f;
    f.mopPercent = 10;
    const CatalogueResult r = searchCatalogue(db, f);
    EXPECT_TRUE(r.failures.isEmpty());
    ASSERT_EQ(codes(r), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(r.rows[0].mop, "0");
    EXPECT_EQ(r.rows[1].offerPrice, "0");
    EXPECT_EQ(r.rows[3].mop, "55");
    // On the NLC range an empty NLC is 0 as well.
    f.onPrice = true;
    // From and To are still at their defaults of 0, so the range takes just the items whose NLC
    // reads as 0, and item 4 at 50 falls out.
    f.price = CataloguePrice::NLC;
    EXPECT_EQ(codes(searchCatalogue(db, f)), QStringList({"1", "2", "3"}));
}

// The walk goes down before it goes sideways: after 11 comes its child 12, and only then 11's
// sibling 13. The items follow the categories in that order, not their own codes, which is why
// item 5 of category 10 comes first.
TEST_F(CatalogueTest, TickedCategoryBringsEachDescendantsItemsOnce)
{
    // 10 > 11 > 12, and 10 > 13; 20 stands apart.
    addCategory(10, "Kitchen", "");
    addCategory(11, "Mixers", "10");
    addCategory(12, "Juicers", "11");
    addCategory(13, "Ovens", "10");
    addCategory(20, "Garden", "");
    addItem(1, "Juicer", {{"CategoryCode", 12}});
    addItem(2, "Mixer", {{"CategoryCode", 11}});
    addItem(3, "Oven", {{"CategoryCode", 13}});
    addItem(4, "Hose", {{"CategoryCode", 20}});
    addItem(5, "Stove", {{"CategoryCode", 10}});
    EXPECT_EQ(okValue(collectCategories(db, {"10"})), QStringList({"10", "11", "12", "13"}));
    CatalogueFilter f;
    f.categoryCodes = {"10"};
    EXPECT_EQ(codes(searchCatalogue(db, f)), QStringList({"5", "2", "1", "3"}));
    // A sub-category ticked with its parent, and every category ticked, list each once.
    f.categoryCodes = {"11", "10"};
    // 11 is ticked first, so its branch (items 2 and 1) leads. When the walk from 10 meets 11 and
    // 12 again it passes over them, and adds items 5 and 3.
    EXPECT_EQ(codes(searchCatalogue(db, f)), QStringList({"2", "1", "5", "3"}));
    f.categoryCodes = {"20", "10", "11", "12", "13"};
    const CatalogueResult all = searchCatalogue(db, f);
    EXPECT_EQ(codes(all), QStringList({"4", "5", "2", "1", "3"}));
}

// The parent links form a ring: 2 is under 1, 3 is under 2 and 1 is under 3. A walk that did not
// remember the categories already taken would never end. Starting from 2 it takes 2, 3 and 1, and
// stops where it would come back to 2.
TEST_F(CatalogueTest, CycleOfCategoryLinksEndsTheWalk)
{
    addCategory(1, "A", "3");
    addCategory(2, "B", "1");
    addCategory(3, "C", "2");
    addCategory(4, "D", "4");  // its own parent
    addItem(1, "One", {{"CategoryCode", 1}});
    addItem(2, "Two", {{"CategoryCode", 2}});
    addItem(3, "Three", {{"CategoryCode", 3}});
    addItem(4, "Four", {{"CategoryCode", 4}});
    EXPECT_EQ(okValue(collectCategories(db, {"2"})), QStringList({"2", "3", "1"}));
    EXPECT_EQ(okValue(collectCategories(db, {"4"})), QStringList({"4"}));
    CatalogueFilter f;
    // Two separate cycles in one search: the ring of three and the category that is its own
    // parent. Each item is still listed once.
    f.categoryCodes = {"1", "4"};
    EXPECT_EQ(codes(searchCatalogue(db, f)), QStringList({"1", "2", "3", "4"}));
}

// The ticked order of the brands decides the order of the rows: Bajaj's items 2 and 3 come before
// Usha's 1 and 4, although their codes are not in that order. The serial number starts again with
// each brand, so it does not identify a row within the whole result.
TEST_F(CatalogueTest, BrandsComeInTickedOrderEachNumberedFromOne)
{
    addBrand(2, "Bajaj");
    addCategory(10, "Fans", "");
    addCategory(11, "Ceiling", "10");
    addCategory(20, "Irons", "");
    addItem(1, "Usha fan", {{"BrandCode", 1}, {"CategoryCode", 11}});
    addItem(2, "Bajaj fan", {{"BrandCode", 2}, {"CategoryCode", 10}});
    addItem(3, "Bajaj iron", {{"BrandCode", 2}, {"CategoryCode", 20}});
    addItem(4, "Usha iron", {{"BrandCode", 1}, {"CategoryCode", 20}});
    CatalogueFilter f;
    f.brandCodes = {"2", "1"};
    CatalogueResult r = searchCatalogue(db, f);
    EXPECT_EQ(codes(r), QStringList({"2", "3", "1", "4"}));
    EXPECT_EQ(sns(r), QList<int>({1, 2, 1, 2}));
    EXPECT_EQ(r.rows[0].brand, "Bajaj");
    // A brand and a category: that brand's items in the category or below it.
    f.brandCodes = {"1"};
    // Item 1 sits in category 11, below the ticked 10, and is found through the walk. Item 4 has
    // the right brand but lies in category 20.
    f.categoryCodes = {"10"};
    EXPECT_EQ(codes(searchCatalogue(db, f)), QStringList({"1"}));
}

// The typed text is matched as plain characters, although % and _ are wildcards in an SQL LIKE and
// a quote ends an SQL string. Taken as a wildcard, "0%" would also find "XY9 500", and "_" would
// find all five. "b'1" finds "AB'12", so upper and lower case are not told apart. Two spaces occur
// in none of the models, yet list every item: a blank text means no filter.
TEST_F(CatalogueTest, ModelTextMatchesLiterallyAnywhere)
{
    addItem(1, "Quote", {{"ModelNo", "AB'12"}});
    addItem(2, "Percent", {{"ModelNo", "50%OFF"}});
    addItem(3, "Under", {{"ModelNo", "X_9"}});
    addItem(4, "Plain", {{"ModelNo", "XY9 500"}});
    addItem(5, "Slash", {{"ModelNo", "A\\B"}});
    struct {
        QString text;
        QStringList expected;
    } cases[] = {{"'", {"1"}}, {"%", {"2"}}, {"_", {"3"}}, {"0%", {"2"}}, {"b'1", {"1"}},
                 {"9", {"3", "4"}}, {"\\", {"5"}}, {"  ", {"1", "2", "3", "4", "5"}}};
    for (const auto& c : cases) {
        CatalogueFilter f;
        f.modelText = c.text;
        EXPECT_EQ(codes(searchCatalogue(db, f)), c.expected) << c.text.toStdString();
    }
}

// Stored paths use backslashes and start from the data folder. A row gets a path just for item 1:
// a blank text, a file that is not there and a path that climbs out with ".." all leave it empty,
// and the item stays listed.
TEST_F(CatalogueTest, ImagePathOnlyForAStoredPictureThatExists)
{
    QDir(folder()).mkpath("Pictures");
    writePicture(folder() + "/Pictures/fan.png");
    addItem(1, "Fan", {{"ItemPicture", "\\Pictures\\fan.png"}});
    addItem(2, "Blank", {{"ItemPicture", " "}});
    addItem(3, "Missing", {{"ItemPicture", "\\Pictures\\none.png"}});
    addItem(4, "Outside", {{"ItemPicture", "\\..\\fan.png"}});
    writePicture(folder() + "/Pictures/5.jpg");  // the item code's picture is not looked for
    addItem(5, "Code");
    const CatalogueResult r = searchCatalogue(db, {});
    ASSERT_EQ(r.rows.size(), 5);
    // Compared in canonical form, so a different spelling of the same path does not fail the test.
    EXPECT_EQ(QFileInfo(r.rows[0].imagePath).canonicalFilePath(), QFileInfo(folder() + "/Pictures/fan.png").canonicalFilePath());
    for (int i = 1; i < 5; ++i) EXPECT_EQ(r.rows[i].imagePath, "") << i;
}

// The texts of each row read back as stored, whatever their length or script, with a
// null text told apart from an empty one.
TEST_F(CatalogueTest, RowsKeepEachTextAsStored)
{
    const QString rupee = QString::fromUtf8("Fan \u20b9 1,200");
    // The repeated piece is 16 UTF-16 units long, and 125 of them make 2,000. The size is asserted
    // so that an edit to the text cannot quietly shorten it.
    const QString longText = QString::fromUtf8("\u092a\u0902\u0916\u093e \u20b9 1200 mm. ").repeated(125);  // 2,000 characters
    ASSERT_EQ(longText.size(), 2000);
    struct {
        QVariant name, model, specification;
        // Null is checked apart from the text because a null QString compares equal to an empty
        // one, so the text comparisons alone would let the two be mixed up.
        bool nameNull, modelNull, specificationNull;
    } cases[] = {
        {QVariant(), "", QVariant(), true, false, true},
        {"", QVariant(), "", false, true, false},
        {rupee, QString::fromUtf8("M-\u20b9"), longText, false, false, false},
        {42, 2.5, "x", false, false, false},  // numbers in text columns read as Qt writes them
        {"Plain", "P-1", "1 litre", false, false, false},
    };
    int code = 0;
    for (const auto& c : cases)
        insertRow("MItemMaster", {{"Code", ++code}, {"Name", c.name}, {"ModelNo", c.model},
                                  {"Specification", c.specification}, {"MRP", 10}});
    const CatalogueResult r = searchCatalogue(db, {});
    ASSERT_TRUE(r.failures.isEmpty());
    ASSERT_EQ(r.rows.size(), code);
    for (int i = 0; i < code; ++i) {
        const CatalogueRow row = r.rows.at(i);
        const auto& c = cases[i];
        EXPECT_EQ(row.name, c.name.toString()) << i;
        EXPECT_EQ(row.modelNo, c.model.toString()) << i;
        EXPECT_EQ(row.specification, c.specification.toString()) << i;
        EXPECT_EQ(row.name.isNull(), c.nameNull) << i;
        EXPECT_EQ(row.modelNo.isNull(), c.modelNull) << i;
        EXPECT_EQ(row.specification.isNull(), c.specificationNull) << i;
        EXPECT_TRUE(row.imagePath.isNull()) << i;
        EXPECT_EQ(row.brand, QString()) << i;
        EXPECT_EQ(row.mrp, "10") << i;
        EXPECT_EQ(row.code, QString::number(i + 1)) << i;
    }
}

// A long result: every row in order, the first, middle and last as stored, and a copy that
// outlives the result it was taken from. Its prices are more varied than the search keeps
// shared, so the last rows' prices are written as they come.
TEST_F(CatalogueTest, LongResultKeepsEveryRowInOrderAndCopiesStayValid)
{
    // More rows than a 16-bit index can count, which goes up to 65535.
    constexpr int kRows = 70000;
    // One recursive statement makes all the rows, much quicker than one insert per item. Each
    // column is worked out from i, so any row can be checked from its number alone. Odd items get
    // brand 1 and even ones brand 0, which has no name.
    sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO MItemMaster (Code, Name, ModelNo, Specification, BrandCode, MRP, NLC) "
                       "SELECT i, 'Item ' || i, 'M-' || (i * 7), i || ' litre', i % 2, i + 0.5, i FROM n")
            .arg(kRows));
    CatalogueFilter f;
    f.mopPercent = 12.5;
    // Declared outside the block so that it lives on after r is destroyed at the block's end. The
    // checks below then read rows whose original result is gone.
    CatalogueResult copy;
    {
        const CatalogueResult r = searchCatalogue(db, f);
        ASSERT_TRUE(r.failures.isEmpty());
        ASSERT_EQ(r.rows.size(), kRows);
        int i = 0;
        for (const CatalogueRow& row : r.rows) {
            ++i;
            if (row.sn != i || row.code != QString::number(i)) {
                ADD_FAILURE() << "row " << i << " reads as " << row.sn << " " << row.code.toStdString();
                // Stops at the first wrong row, since one shifted row would otherwise report a
                // failure for each of the thousands after it.
                break;
            }
        }
        EXPECT_EQ(i, kRows);
        copy = r;
    }
    ASSERT_EQ(copy.rows.size(), kRows);
    // The ends and the middle, 1, 35000 and 70000. The last has an NLC of 70000 and so a MOP of
    // 78750. The offer percentage is left at its default, so the offer price is the NLC itself.
    for (const int n : {1, kRows / 2, kRows}) {
        const CatalogueRow row = copy.rows[n - 1];
        EXPECT_EQ(row.sn, n);
        EXPECT_EQ(row.code, QString::number(n));
        EXPECT_EQ(row.name, QStringLiteral("Item %1").arg(n));
        EXPECT_EQ(row.modelNo, QStringLiteral("M-%1").arg(n * 7));
        EXPECT_EQ(row.specification, QStringLiteral("%1 litre").arg(n));
        EXPECT_EQ(row.brand, n % 2 ? QStringLiteral("Usha") : QString());
        EXPECT_EQ(row.mrp, numberText(n + 0.5));
        EXPECT_EQ(row.mop, numberText(derivedPrice(n, 12.5)));
        EXPECT_EQ(row.offerPrice, QString::number(n));
    }
}

// The one item is excluded, so the search finds something in the table but lists nothing. begin
// and end must be equal for a loop over the rows to run zero times.
TEST_F(CatalogueTest, EmptyResultHasNoRows)
{
    addItem(1, "Cooler", {{"ExcludeFromSearch", 1}});
    const CatalogueResult r = searchCatalogue(db, {});
    EXPECT_TRUE(r.rows.isEmpty());
    EXPECT_EQ(r.rows.size(), 0);
    EXPECT_EQ(r.rows.begin(), r.rows.end());
}

}  // namespace
