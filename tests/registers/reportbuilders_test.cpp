// The Report menu's builders: which bills a run selects, the rows it writes for each
// report number, and that a run replaces only its own partition, all or nothing.
#include "registers/reportbuilders.h"
#include "core/globals.h"
#include "reportrows.h"
#include "support/fixture.h"
#include "support/params.h"

using namespace reportbuilders;

namespace {

const QString kPeriod = QStringLiteral("3");
const QDate kFrom(2019, 4, 1);
// The last day counts in full, including a bill stored with a time of day on it.
const QDate kTo(2019, 6, 30);

class ReportBuilderTest : public ReportRowsTest {
protected:
    // Two brands and two categories, so that a wrong look-up shows a different name and not by
    // chance the right one. None of these rows is ticked with Tag, which keeps them out of the
    // current stock reports until a test ticks them.
    void SetUp() override
    {
        ReportRowsTest::SetUp();
        insertRow("MBrand", {{"Code", 1}, {"Name", "Acme"}});
        insertRow("MBrand", {{"Code", 2}, {"Name", "Bolt"}});
        insertRow("MCategory", {{"Code", 1}, {"Name", "Fans"}});
        insertRow("MCategory", {{"Code", 2}, {"Name", "Lamps"}});
        insertRow("MMeasurement", {{"Code", 1}, {"Name", "Nos"}});
        insertRow("MItemMaster", {{"Code", 10}, {"Name", "Ceiling Fan"}, {"BrandCode", 1}, {"CategoryCode", 1},
                                  {"MeasurementCode", 1}, {"ModelNo", "CF-1"}});
        // This item has no unit; tests use it to tell an item without a unit from a code that no
        // item has.
        insertRow("MItemMaster", {{"Code", 11}, {"Name", "Desk Lamp"}, {"BrandCode", 2}, {"CategoryCode", 2},
                                  {"MeasurementCode", QVariant()}, {"ModelNo", "DL-2"}});
    }

    // A bill version with its lines (brand, category, item, qty, free, total, net).
    int bill(const QString& slip, const QDate& date, QVariantMap extra = {})
    {
        // The code also becomes the bill's Name, the number shown in the summaries. The slip is a
        // separate text that the caller chooses.
        const int code = ++m_code;
        QVariantMap row{{"Code", code},        {"Name", code},   {"Date", date.toString(Qt::ISODate)},
                        {"RefferenceNo", slip}, {"IsInUse", 1},   {"ExhibitionCode", kPeriod},
                        {"NetAmount", 100.0},   {"UserCode", "1"}};
        // Overrides go in last, so a test may replace any default, for instance Date with a text
        // that carries a time.
        for (auto it = extra.begin(); it != extra.end(); ++it) row[it.key()] = it.value();
        insertRow("SalesMain", row);
        return code;
    }
    void line(int billCode, QVariantMap extra = {})
    {
        // Brand, category and model are set on the line itself, apart from the item's master row.
        // A case can therefore give a line brand 99 while its item 10 belongs to brand 1, and the
        // sale reports must go by the line.
        QVariantMap row{{"Code", billCode}, {"SlNo", 1},    {"BrandCode", 1}, {"CategoryCode", 1}, {"ItemCode", 10},
                        {"ModelNo", "CF-1"}, {"Qty", 1},    {"FreeQty", 0},   {"TotalQty", 1},     {"Rate", 12.5},
                        {"Amount", 12.5},    {"DiscountAmount", 0}, {"VATAmount", 0}, {"NetAmountAfterVAT", 12.5}};
        for (auto it = extra.begin(); it != extra.end(); ++it) row[it.key()] = it.value();
        insertRow("SalesSub", row);
    }

    // Hands back the result unchecked, so tests of failing runs can use it too. The number must be
    // one that findReport knows, as its result is used at once.
    RunResult run(int number, const QString& user = QStringLiteral("1"), QDate from = kFrom, QDate to = kTo)
    {
        Selection s;
        s.userCode = user;
        s.period = kPeriod;
        // The current stock reports have no date column to filter on, so their selection goes
        // without a range, and their sub-heading shows none.
        if (findReport(number)->source.datesOn != Source::DatesOn::None) s.dates = DateRange{from, to};
        return runReport(db, number, s);
    }

    int count(int number, int user) { return rows(number, user).size(); }
    // Puts a marked row into a partition without running a builder, so a later look at Group tells
    // whether the run removed it.
    void plant(int number, int user, const QString& marker)
    {
        insertRow("crptFields", {{"ReportType", number}, {"UserCode", user}, {"Group", marker}});
    }

    int m_code = 0;
};

TEST_F(ReportBuilderTest, SubHeadingCarriesTheRangeExceptForCurrentStock)
{
    Selection s{QStringLiteral("1"), kPeriod, DateRange{kFrom, kTo}};
    EXPECT_EQ(subHeading(*findReport(kSaleSlipNo), s), "Sale Report - Slip No (01/04/2019 - 30/06/2019)");
    EXPECT_EQ(subHeading(*findReport(kUserCollectionDetail), s), "User Collection - Detail (01/04/2019 - 30/06/2019)");
    EXPECT_EQ(subHeading(*findReport(kCurrentStockBrand), Selection{QStringLiteral("1"), kPeriod, {}}),
              "Current Stock - Brand");
    // Nothing is ticked here, so this also shows that a stock run without rows succeeds and still
    // returns its heading.
    const RunResult r = run(kCurrentStockBrand);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.subHeading, "Current Stock - Brand");
}

TEST_F(ReportBuilderTest, RunReplacesOnlyItsOwnPartition)
{
    line(bill("5", kFrom));
    // One marker in the partition that is about to run, and others that differ from it by user or
    // by report number. Only the first may go.
    plant(kSaleSlipNo, 1, "old");
    plant(kSaleSlipNo, 2, "other user");
    plant(kSaleSummary, 1, "other report");
    plant(kUserCollectionDetail, 1, "detail");

    ASSERT_TRUE(run(kSaleSlipNo).ok);
    const QVector<Written> mine = rows(kSaleSlipNo, 1);
    // A single row means that "old" was deleted; had the run merely added its row, there would be
    // two.
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine[0].group, "5");
    EXPECT_EQ(rows(kSaleSlipNo, 2).value(0).group, "other user");
    EXPECT_EQ(rows(kSaleSummary, 1).value(0).group, "other report");

    // The summary and the detail of the user collections have separate partitions, so emptying the
    // one must leave the marker in the other.
    ASSERT_TRUE(run(kUserCollectionSummary).ok);
    EXPECT_EQ(count(kUserCollectionSummary, 1), 0);  // no User rows: no groups
    EXPECT_EQ(rows(kUserCollectionDetail, 1).value(0).group, "detail");

    ASSERT_TRUE(run(kSaleSlipNo).ok);
    EXPECT_EQ(count(kSaleSlipNo, 1), 1) << "a second run leaves only its own rows";
}

TEST_F(ReportBuilderTest, SelectsInUseBillsOfThePeriodWithinBothDays)
{
    // The slip names the case, so a wrong selection can be read straight from the list of slips
    // when the test fails.
    line(bill("on from", kFrom));
    line(bill("on to", QDate(2019, 6, 30), {{"Date", "2019-06-30 18:30:00"}}));
    line(bill("other period", QDate(2019, 5, 1), {{"ExhibitionCode", "2"}}));
    line(bill("replaced", QDate(2019, 5, 1), {{"IsInUse", 0}}));
    line(bill("before", QDate(2019, 3, 31)));
    line(bill("after", QDate(2019, 7, 1)));
    // The sale slip report writes one row per line, so a bill in range but without lines must
    // leave no trace.
    bill("no lines", QDate(2019, 5, 2));

    const RunResult r = run(kSaleSlipNo);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    QStringList slips;
    for (const Written& w : rows(kSaleSlipNo)) slips << w.group;
    EXPECT_EQ(slips, QStringList({"on from", "on to"}));
    // The time of day is dropped from the date shown.
    EXPECT_EQ(rows(kSaleSlipNo)[1].subGroup, "30/06/2019");

    // The marker makes sure that the partition has something to lose: a reversed range is a
    // successful run with zero rows, not an error that keeps the old ones.
    plant(kSaleSlipNo, 1, "old");
    const RunResult reversed = run(kSaleSlipNo, "1", kTo, kFrom);
    EXPECT_TRUE(reversed.ok);
    EXPECT_EQ(reversed.rows, 0);
    EXPECT_EQ(count(kSaleSlipNo, 1), 0) << "From after To empties the partition";
}

// ---- the rows of a sale line, one case per rule

struct LineCase {
    const char* name;
    // Laid over the default sale line, so a case names just the columns its rule depends on.
    QVariantMap line;
    int report;
    int column;  // 0 = Group, 11 = Col11, else ColN
    QVariant expected;
};

class SaleLineRowTest : public ReportBuilderTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(SaleLineRowTest, WritesTheColumn)
{
    const LineCase& c = GetParam();
    // One bill with one line, so the report must hold one row, and the slip "7" is what the slip
    // column case expects.
    line(bill("7", kFrom), c.line);
    const RunResult r = run(c.report);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    const QVector<Written> w = rows(c.report);
    ASSERT_EQ(w.size(), 1);
    // Group and Col1 to Col10 are compared as text. Col11 is a number and is formatted with three
    // decimals, so a value rounded to cents ends in 0: 99.567 becomes 99.57 and reads "99.570".
    if (c.column == 0) EXPECT_EQ(w[0].group, c.expected.toString());
    else if (c.column == 11) EXPECT_EQ(QString::number(w[0].col11.toDouble(), 'f', 3), c.expected.toString());
    else EXPECT_EQ(w[0].cols[c.column - 1], c.expected.toString());
    // A code without a master row is an ordinary case: it empties the column but must not bring up
    // a message.
    EXPECT_EQ(messages.count(), 0);
}

// The three reports arrange the same line differently: 101 has the brand in Col1 and the item in
// Col2, 102 groups by brand with the slip in Col1, and 103 groups by category with brand and item
// in Col2 and Col3. The same unknown brand 99 therefore empties Col1, the group or Col2.
INSTANTIATE_TEST_SUITE_P(
    Rules, SaleLineRowTest,
    ::testing::Values(
        LineCase{"SoldWithFreeShowsBoth", {{"Qty", 10}, {"FreeQty", 2}, {"TotalQty", 12}}, 101, 5, "10+2"},
        LineCase{"SoldWithoutFreeShowsTotal", {{"Qty", 12}, {"FreeQty", 0}, {"TotalQty", 12}}, 101, 5, "12"},
        LineCase{"HalfQuantityKeepsItsFraction", {{"Qty", 2.5}, {"FreeQty", 0}, {"TotalQty", 2.5}}, 102, 5, "2.5"},
        LineCase{"NetAmountRoundsToCents", {{"NetAmountAfterVAT", 99.567}}, 101, 11, "99.570"},
        LineCase{"RateHasTwoDecimals", {{"Rate", 12.5}}, 103, 7, "12.50"},
        LineCase{"UnknownBrandEmptiesBrandOf101", {{"BrandCode", 99}}, 101, 1, ""},
        LineCase{"UnknownBrandEmptiesGroupOf102", {{"BrandCode", 99}}, 102, 0, ""},
        LineCase{"UnknownBrandEmptiesBrandOf103", {{"BrandCode", 99}}, 103, 2, ""},
        LineCase{"BrandGroups102", {{"BrandCode", 2}}, 102, 0, "Bolt"},
        LineCase{"CategoryGroups103", {{"CategoryCode", 2}}, 103, 0, "Lamps"},
        LineCase{"SlipIsFirstColumnOf102", {}, 102, 1, "7"},
        LineCase{"ItemGoneEmptiesItem", {{"ItemCode", 404}}, 101, 2, ""},
        LineCase{"ItemGoneEmptiesUnit", {{"ItemCode", 404}}, 101, 6, ""},
        LineCase{"ItemWithoutUnitEmptiesUnit", {{"ItemCode", 11}}, 101, 6, ""},
        LineCase{"ItemUnitIsLookedUp", {{"ItemCode", 10}}, 101, 6, "Nos"},
        LineCase{"BlankItemCodeEmptiesItem", {{"ItemCode", QVariant()}}, 103, 3, ""}),
    caseName<LineCase>);

TEST(ReportDateColumnTest, TurnsTheStoredDateRoundAndReadsAnyOtherText)
{
    // Text in the stored form must be a real day: 2020-02-29 is turned round, while 2019-02-29
    // gives an empty text because 2019 is no leap year. A month of one digit or a letter in the
    // year also gives empty, and text already in the shown form passes unchanged.
    const std::pair<QVariant, QString> cases[] = {
        {"2019-06-30", "30/06/2019"},          {"2019-06-30 18:30:00", "30/06/2019"},
        {"2020-02-29", "29/02/2020"},          {"2019-02-29", ""},  // no such day
        {"30/06/2019", "30/06/2019"},          {"2019-6-30", ""},
        {"20a9-06-30", ""},                    {QVariant(), ""},
        {QDate(2019, 4, 1), "01/04/2019"},
    };
    for (const auto& [stored, shown] : cases) EXPECT_EQ(dateColumn(stored), shown) << stored.toString().toStdString();
}

TEST_F(ReportBuilderTest, LinesOfABillRepeatItsSlipAndDateInOrderOfSlip)
{
    // B-2 is entered first and has the earlier date, yet A-1 must come first. That rules out the
    // order of entry and the order of date.
    const int b = bill("B-2", QDate(2019, 5, 3));
    line(b, {{"SlNo", 1}});
    line(b, {{"SlNo", 2}, {"ItemCode", 11}, {"BrandCode", 2}, {"CategoryCode", 2}});
    line(bill("A-1", QDate(2019, 5, 4)));
    ASSERT_TRUE(run(kSaleSlipNo).ok);
    const QVector<Written> w = rows(kSaleSlipNo);
    ASSERT_EQ(w.size(), 3);
    EXPECT_EQ(w[0].group, "A-1");
    EXPECT_EQ(w[1].group, "B-2");
    EXPECT_EQ(w[2].group, "B-2");
    EXPECT_EQ(w[2].subGroup, "03/05/2019");
    EXPECT_EQ(w[2].cols.mid(0, 4), QStringList({"Bolt", "Desk Lamp", "Lamps", "CF-1"}));
    EXPECT_EQ(w[1].cols.mid(6, 4), QStringList({"12.50", "12.50", "0.00", "0.00"}));
}

TEST_F(ReportBuilderTest, ItemsAreNamedAlikeWhetherLookedUpOneByOneOrReadWhole)
{
    // Forty more items: the first few codes a run meets are looked up one by one, then
    // the master is read whole; a code no item has stays empty either way.
    insertRow("MMeasurement", {{"Code", 2}, {"Name", "Kg"}});
    // Every third item has no unit; of the others, even i gets Nos and odd i gets Kg. So 100 has
    // none, 101 has Kg, 102 has Nos and 103 has none again.
    for (int i = 0; i < 40; ++i)
        insertRow("MItemMaster", {{"Code", 100 + i}, {"Name", QStringLiteral("Item %1").arg(100 + i)},
                                  {"MeasurementCode", i % 3 == 0 ? QVariant() : QVariant(1 + i % 2)}});
    const int b = bill("1", kFrom);
    // Unknown codes stand at both ends, 404 as the very first and 405 near the last, so that both
    // ways of looking up meet one. Item 10 at the end is a known code from outside the block of
    // forty.
    QVector<int> codes{404, 100, 101};
    for (int i = 102; i < 140; ++i) codes << i;
    codes << 405 << 10;
    // SlNo follows the position in codes, which lets the checks below compare row n with codes[n].
    for (int n = 0; n < codes.size(); ++n) line(b, {{"SlNo", n + 1}, {"ItemCode", codes[n]}});
    ASSERT_TRUE(run(kSaleSlipNo).ok);
    const QVector<Written> w = rows(kSaleSlipNo);
    ASSERT_EQ(w.size(), codes.size());
    for (int n = 0; n < codes.size(); ++n) {
        const int code = codes[n];
        const bool known = code >= 100 && code < 140;
        // Repeats the rule by which the items were filled in, counted from code 100. Item 10 lies
        // outside that range and is handled apart in the checks.
        const QString unit = !known || (code - 100) % 3 == 0 ? "" : (code - 100) % 2 == 0 ? "Nos" : "Kg";
        EXPECT_EQ(w[n].cols[1], code == 10 ? "Ceiling Fan" : known ? QStringLiteral("Item %1").arg(code) : "") << code;
        EXPECT_EQ(w[n].cols[5], code == 10 ? "Nos" : unit) << code;
    }
    EXPECT_EQ(messages.count(), 0);
}

// ---- bill summaries and user collections

TEST_F(ReportBuilderTest, SummaryNamesThePartyByItsCodeOrTypedName)
{
    insertRow("MParty", {{"Code", 4}, {"Name", "Master Name"}});
    // Codes 0, "" and "abc" name no party, so the typed name is shown. Code 7 is a party code
    // without a master row and gives an empty name, not the typed one. The text "4" finds the
    // master row, whose name wins over the typed one.
    const struct {
        QVariant code;
        const char* expected;
    } cases[] = {{0, "Typed"}, {"", "Typed"}, {"abc", "Typed"}, {7, ""}, {"4", "Master Name"}};
    // m_code + 1 is the number bill() is about to give, so slips and numbers both run from 1 to 5
    // and row i belongs to case i.
    for (const auto& c : cases) bill(QString::number(m_code + 1), kFrom, {{"PartyCode", c.code}, {"PartyName", "Typed"}});
    ASSERT_TRUE(run(kSaleSummary).ok);
    const QVector<Written> w = rows(kSaleSummary);
    ASSERT_EQ(w.size(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w[i].cols[2], cases[i].expected) << "party code " << cases[i].code.toString().toStdString();
    EXPECT_EQ(w[0].group, "01/04/2019");
    EXPECT_EQ(w[0].subGroup, "");
}

TEST_F(ReportBuilderTest, OnlyTheSummaryRoundsTheNetAmountAndUnknownUsersCollectNothing)
{
    insertRow("User", {{"Code", 1}, {"Name", "Asha"}});
    bill("1", kFrom, {{"NetAmount", 12.346}, {"ConcessionAmount", 12.5}, {"TotalAmount", 0}, {"UserCode", "1"}});
    // User 9 has no row in User. The bill counts in both sale summaries but is missing from both
    // collections, hence 2 rows against 1 below.
    bill("2", kFrom, {{"NetAmount", 5}, {"UserCode", "9"}});
    const struct {
        int report;
        int rows;
        // 12.346 has a third decimal that rounding to cents would change, to 12.35. The three
        // reports that don't round must show it untouched.
        const char* col11;
    } cases[] = {{kSaleSummary, 2, "12.350"},
                 {kSaleSummaryDateWise, 2, "12.346"},
                 {kUserCollectionSummary, 1, "12.346"},
                 {kUserCollectionDetail, 1, "12.346"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(run(c.report).ok);
        const QVector<Written> w = rows(c.report);
        ASSERT_EQ(w.size(), c.rows) << c.report;
        EXPECT_EQ(QString::number(w[0].col11.toDouble(), 'f', 3), c.col11) << c.report;
    }
    const QVector<Written> summary = rows(kSaleSummary);
    // The total of 0 is written as "0.00" and not left empty, and so is Col6, which the bill never
    // set.
    EXPECT_EQ(summary[0].cols.mid(0, 6), QStringList({"1", "1", "", "0.00", "12.50", "0.00"}));
    const QVector<Written> collection = rows(kUserCollectionDetail);
    EXPECT_EQ(collection[0].group, "Asha");
    EXPECT_EQ(collection[0].subGroup, "01/04/2019");
    EXPECT_EQ(collection[0].cols.mid(0, 2), QStringList({"1", "1"}));
    const QVector<Written> dateWise = rows(kSaleSummaryDateWise);
    EXPECT_EQ(dateWise[0].group, "");
    // The date-wise summary has the date as its sub-group and no group, the reverse of the plain
    // summary, which groups by the date.
    EXPECT_EQ(dateWise[0].subGroup, "01/04/2019");
}

// ---- current stock

TEST_F(ReportBuilderTest, CurrentStockListsTheTickedGroupsByName)
{
    // The name order is the reverse of the code order, so category A must come first although its
    // code is higher. Tag 1 is the tick that brings a category into the report.
    insertRow("MCategory", {{"Code", 3}, {"Name", "B"}, {"Tag", 1}});
    insertRow("MCategory", {{"Code", 4}, {"Name", "A"}, {"Tag", 1}});
    insertRow("MItemMaster", {{"Code", 20}, {"Name", "Zeta"}, {"BrandCode", 1}, {"CategoryCode", 4}, {"MeasurementCode", 1}});
    // Brand 77 has no master row and no unit is given. The item must still be listed, with both
    // columns empty.
    insertRow("MItemMaster", {{"Code", 21}, {"Name", "Alpha"}, {"BrandCode", 77}, {"CategoryCode", 4}});
    insertRow("MItemMaster", {{"Code", 22}, {"Name", "Beta"}, {"BrandCode", 2}, {"CategoryCode", 3}});
    insertRow("MItemStock", {{"ItemCode", 20}, {"ExhibitionCode", kPeriod}, {"QtyInHand", 2.5}});
    // This stock belongs to another period and must not be counted: Beta shows 0, just like Alpha,
    // which has no stock row at all.
    insertRow("MItemStock", {{"ItemCode", 22}, {"ExhibitionCode", "2"}, {"QtyInHand", 9}});

    const RunResult r = run(kCurrentStockCategory);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    const QVector<Written> w = rows(kCurrentStockCategory);
    ASSERT_EQ(w.size(), 3);
    // Within category A the items go by name, so Alpha comes before Zeta although Zeta has the
    // lower code.
    EXPECT_EQ(w[0].group, "A");
    EXPECT_EQ(w[0].cols.mid(0, 6), QStringList({"", "Alpha", "A", "", "0", ""}));
    EXPECT_EQ(w[1].cols.mid(0, 6), QStringList({"Acme", "Zeta", "A", "", "2.5", "Nos"}));
    EXPECT_EQ(w[2].group, "B");
    EXPECT_EQ(w[2].cols.mid(0, 6), QStringList({"Bolt", "Beta", "B", "", "0", ""}));
    EXPECT_TRUE(w[0].col11.isNull());
    EXPECT_EQ(messages.count(), 0);

    sql("UPDATE MBrand SET Tag = 1 WHERE Code = 2");
    ASSERT_TRUE(run(kCurrentStockBrand).ok);
    const QVector<Written> brand = rows(kCurrentStockBrand);
    // Beta and Desk Lamp, the two items of brand 2. Desk Lamp's category is not ticked, which
    // doesn't matter to the brand report.
    ASSERT_EQ(brand.size(), 2);
    EXPECT_EQ(brand[0].group, "Bolt");
    EXPECT_EQ(brand[0].cols.mid(0, 2), QStringList({"B", "Beta"}));
    EXPECT_EQ(count(kCurrentStockCategory, 1), 3) << "the brand report leaves the category report's rows";

    sql("UPDATE MCategory SET Tag = 0");
    ASSERT_TRUE(run(kCurrentStockCategory).ok);
    EXPECT_EQ(count(kCurrentStockCategory, 1), 0) << "nothing ticked empties the partition";
}

// ---- all or nothing

TEST_F(ReportBuilderTest, AFailureAtTheThirdRowKeepsThePreviousRows)
{
    for (int i = 0; i < 4; ++i) line(bill(QString::number(i), kFrom));
    plant(kSaleSlipNo, 1, "previous");
    // The trigger stops an insert once the partition holds two rows. Its 101 and 1 must match the
    // report and user run below, or it would never fire. RAISE(ABORT) undoes only the failing
    // statement in SQLite, so the earlier changes of the run are gone only if the run itself rolls
    // them back.
    sql("CREATE TRIGGER failThird BEFORE INSERT ON crptFields WHEN "
        "(SELECT count(*) FROM crptFields WHERE ReportType = 101 AND UserCode = 1) >= 2 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const RunResult r = run(kSaleSlipNo);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.description.contains("disk full")) << r.failure.description.toStdString();
    EXPECT_EQ(r.failure.procedure, "ReportSaleSlipNo");
    const QVector<Written> kept = rows(kSaleSlipNo);
    // The planted row alone is left: neither the new rows that had already gone in nor the removal
    // of the old one may last.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].group, "previous");
}

TEST_F(ReportBuilderTest, AFailingLookUpStopsTheRunWithItsName)
{
    line(bill("1", kFrom));
    plant(kSaleBrand, 1, "previous");
    // Without the table the look-up itself fails, unlike a code that is merely not found, which
    // leaves the name empty and lets the run go on.
    sql("DROP TABLE MBrand");
    const RunResult r = run(kSaleBrand);
    EXPECT_FALSE(r.ok);
    // The failure carries the name of the look-up, not that of the report, whereas a failed insert
    // is reported under the report's own name.
    EXPECT_EQ(r.failure.procedure, "searchInConnection");
    EXPECT_EQ(rows(kSaleBrand).value(0).group, "previous");
}

}  // namespace
