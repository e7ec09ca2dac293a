/*
 * Checks how wine entries and their category sheets are numbered, worked out, saved and loaded,
 * without a window. A test saves an entry header, takes the shown sheet of one category from
 * sheetOf, types into its cells and saves it with saveSheet, then compares the tables or a fresh
 * load. Where the result of a save is itself under test, computeWineGrid is called first and
 * saveShownWineSheet after it. Sheets of the same outlet depend on each other, because a balance
 * becomes the next entry's opening, so the order in which entries are saved matters. The later
 * parameterised suites cover rates, key filtering and bad numbers.
 */
#include "winetest.h"

#include "core/money.h"
#include "core/text.h"
#include "support/params.h"
#include "support/refusal.h"

using namespace trades;

namespace {

class WineStoreTest : public WineTest {
protected:
    // Items and heads are stored out of name order on purpose for the checks below: sheets list
    // Ale, Lager, Stout and then Ice, Rent, so expenses[0] is head 32 and expenses[1] is head 31.
    void SetUp() override
    {
        WineTest::SetUp();
        addOutlet(7, "Outlet");
        addOutlet(8, "Harbour Bar");
        addCategory(1, "Beer");
        addCategory(2, "Whisky");
        addItem(11, "Lager", 1);
        addItem(12, "Ale", 1);
        addItem(13, "Stout", 1);
        addItem(21, "Malt", 2);
        addHead(31, "Rent");
        addHead(32, "Ice");
    }

    // The default condition "1" is true for every row, so the whole table is counted. Both texts
    // become part of the statement as they are.
    int count(const QString& table, const QString& where = "1")
    {
        return value(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    // The item line of the sheet with that name.
    static WineRow& line(ShownWineSheet& s, const QString& name)
    {
        // Returns a reference into the sheet, so writing to the result edits the sheet. It stays
        // valid only while the rows are not replaced or resized.
        for (WineRow& l : s.rows)
            if (l[WineName] == name) return l;
        // A static row gives the reference something to refer to when the name is missing.
        // ADD_FAILURE marks the test failed without stopping it, so the caller carries on with
        // this row.
        static WineRow none;
        ADD_FAILURE() << "no line " << name.toStdString();
        return none;
    }
};

TEST_F(WineStoreTest, NumbersRestartPerPeriodWhileCodeContinues)
{
    const WineEntry first = saveEntry("7");
    EXPECT_EQ(first.code, "1");
    EXPECT_EQ(first.name, "1");
    const WineEntry sameDay = saveEntry("7");  // a second entry of the outlet and date is accepted
    EXPECT_EQ(sameDay.code, "2");
    EXPECT_EQ(sameDay.name, "2");
    // The code runs on over periods, 1, 2, 3, while the number starts again at 1 in period 2.
    const WineEntry nextPeriod = saveEntry("7", kDay, "2");
    EXPECT_EQ(nextPeriod.code, "3");
    EXPECT_EQ(nextPeriod.name, "1");
    EXPECT_EQ(value("SELECT UserCode FROM WineMain WHERE Code = 1").toString(), "4");
}

// An entry that already has a code is updated in place: WineMain still holds one row, unlike an
// agent bill, whose modification adds a version under a new code.
TEST_F(WineStoreTest, HeaderEditKeepsCodeNumberAndEverySheet)
{
    WineEntry e = saveEntry("7");
    ShownWineSheet s = sheetOf(e, "1");
    line(s, "Ale")[WineArrival1] = "5";
    saveSheet(e, "1", s);
    // A copy of the stored sheets, taken before the header changes, to show that the header save
    // does not touch them.
    const QStringList sheets = tableRows({"WineSub", "WineSubExpenses"});
    e.partyCode = "8";
    e.date = kDay.addDays(-1);
    const SaveResult r = saveWineEntry(db, e, {"1", "4"});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.code, "1");
    EXPECT_EQ(r.number, "1");
    EXPECT_EQ(count("WineMain"), 1);
    EXPECT_EQ(value("SELECT Partycode || ' ' || Date FROM WineMain").toString(), "8 2026-12-17");
    EXPECT_EQ(tableRows({"WineSub", "WineSubExpenses"}), sheets);
    // Only the outlet's code was changed above, so the new name and address must have been looked
    // up by that code.
    const auto loaded = loadWineEntry(db, "1");
    ASSERT_TRUE(loaded.ok() && loaded.value());
    EXPECT_EQ(loaded.value()->partyName, "Harbour Bar");
    EXPECT_EQ(loaded.value()->add1, "Harbour Bar Road");
}

// A refusal by the rules is reported in reasons, one per problem, and nothing is written.
TEST_F(WineStoreTest, EntryWithoutOutletIsRefused)
{
    WineEntry e;
    e.date = kDay;
    const SaveResult r = saveWineEntry(db, e, {"1", "4"});
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.reasons.size(), 1);
    EXPECT_EQ(r.reasons[0].text, "Customer Name cannot be blank");
    EXPECT_EQ(count("WineMain"), 0);
}

TEST_F(WineStoreTest, BalanceIsCarriedAsTheNextEntrysOpening)
{
    const WineEntry first = saveEntry("7");
    ShownWineSheet s = sheetOf(first, "1");
    line(s, "Lager")[WineArrival1] = "10";
    line(s, "Lager")[WineSale1] = "4";
    saveSheet(first, "1", s);
    EXPECT_EQ(value("SELECT Total1 || ' ' || Balance1 FROM WineSub WHERE Code = 1 AND ItemCode = 11").toString(),
              "10.0 6.0");
    saveEntry("8");  // another outlet's entry in between carries nothing
    // This entry has code 3, and its predecessor is the outlet's own entry 1, not entry 2 of
    // outlet 8.
    const WineEntry next = saveEntry("7");
    ShownWineSheet carried = sheetOf(next, "1");
    // Lager's balance of 10 - 4 = 6 becomes the opening, and with no movement yet the balance is
    // worked out as 6 again.
    EXPECT_EQ(line(carried, "Lager")[WineOpening1], "6");
    EXPECT_EQ(line(carried, "Lager")[WineBalance1], "6");
    EXPECT_EQ(line(carried, "Ale")[WineOpening1], "0");  // a line stored empty carries 0
    // Showing the carried figures stores nothing; they reach WineSub only when the sheet is saved.
    EXPECT_EQ(count("WineSub", "Code = 3"), 0);
}

// The predecessor is looked up from the entry shown, not from the outlet's newest sheet. The
// second entry therefore gets 9 from the first, although the third has already stored an opening
// of 50.
TEST_F(WineStoreTest, OlderEntryTakesItsOpeningsFromTheEntryBeforeIt)
{
    const WineEntry first = saveEntry("7");
    ShownWineSheet s1 = sheetOf(first, "1");
    line(s1, "Lager")[WineArrival1] = "9";
    saveSheet(first, "1", s1);
    const WineEntry second = saveEntry("7");
    const WineEntry third = saveEntry("7");
    ShownWineSheet s3 = sheetOf(third, "1");
    line(s3, "Lager")[WineOpening1] = "50";
    saveSheet(third, "1", s3);
    ShownWineSheet older = sheetOf(second, "1");
    EXPECT_EQ(line(older, "Lager")[WineOpening1], "9");
    EXPECT_EQ(line(older, "Stout")[WineOpening1], "0");
    // With no earlier entry the opening stays empty, whereas a line that an earlier sheet stored
    // empty, like Stout above, carries 0.
    ShownWineSheet none = sheetOf(first, "2");  // the outlet's first entry has nothing to carry
    EXPECT_EQ(line(none, "Malt")[WineOpening1], "");
}

TEST_F(WineStoreTest, EntryOfAnEarlierPeriodShowsItsSheets)
{
    const WineEntry old = saveEntry("7", kDay.addYears(-1), "1");
    ShownWineSheet s = sheetOf(old, "1");
    line(s, "Ale")[WineSale1] = "2";
    line(s, "Ale")[WineArrival1] = "3";
    (s.expenses[0]).amount = "15";
    saveSheet(old, "1", s);
    // The working period moves on after the save, so the sheet must be found through the entry's
    // own code and not through the current period.
    g_strExhibitionCode = "2";
    ShownWineSheet shown = sheetOf(old, "1");
    EXPECT_EQ(line(shown, "Ale")[WineSale1], "2");
    // Arrival 3 - sale 2 = 1.
    EXPECT_EQ(line(shown, "Ale")[WineBalance1], "1");
    EXPECT_EQ(shown.expenses[0].amount, "15.00");
}

// The three bottle sizes sit in neighbouring columns, so + 1 and + 2 reach the second and third
// size of the same figure.
TEST_F(WineStoreTest, AmountsAreSaleTimesRateAndNetIsTheirSum)
{
    const WineEntry e = saveEntry("7");
    ShownWineSheet s = sheetOf(e, "1");
    WineRow& l = line(s, "Lager");
    l[WineSale1] = "3";
    l[WineRate1] = "12.5";
    l[WineSale1 + 1] = "2";
    l[WineRate1 + 1] = "7.125";
    l[WineSale1 + 2] = "1";
    l[WineRate1 + 2] = "0.333";
    l[WineOpening1 + 2] = "x";  // a letter reads 0
    // Computing does not judge the cells: the "x" counts as 0 here, and it is the save that
    // refuses such text.
    ASSERT_FALSE(computeWineGrid(s, wineRates(db, e)).failed());
    EXPECT_EQ(l[WineAmount1], "37.50");
    EXPECT_EQ(l[WineAmount1 + 1], "14.25");
    EXPECT_EQ(l[WineAmount1 + 2], "0.33");
    // 3 x 12.5 = 37.50, 2 x 7.125 = 14.25 and 1 x 0.333 = 0.33 add up to 52.08.
    EXPECT_EQ(l[WineNetAmount], "52.08");
    // Nothing was opened or received, so the total is 0 and the balance 0 - 3 = -3; it is not held
    // at 0.
    EXPECT_EQ(l[WineBalance1], "-3");  // a sale above the total
    EXPECT_EQ(l[WineTotal1 + 2], "0");
    // The last row is the Total, and Lager is the only line with an amount.
    EXPECT_EQ(s.rows.last()[WineNetAmount], "52.08");
}

TEST_F(WineStoreTest, LoadAndSaveLeaveOneTotalRowAndTheExpensesTotal)
{
    const WineEntry e = saveEntry("7");
    ShownWineSheet s = sheetOf(e, "1");
    ASSERT_EQ(s.rows.size(), 4);  // Ale, Lager, Stout by name, then the Total
    EXPECT_EQ(s.rows[0][WineName], "Ale");
    line(s, "Ale")[WineArrival1] = "4";
    line(s, "Stout")[WineArrival1] = "6";
    s.expenses[0].amount = "10";
    s.expenses[1].amount = "2.5";
    // The sheet passed in already ends with a Total row. It must not be taken for an item or
    // summed again, which would give four items or an arrival total of 20 instead of 4 + 6 = 10.
    saveSheet(e, "1", s);
    ASSERT_EQ(s.rows.size(), 4);
    EXPECT_EQ(s.rows.last()[WineName], "Total");
    EXPECT_EQ(s.rows.last()[WineArrival1], "10");
    EXPECT_EQ(s.rows.last()[WineItemCode], "");
    EXPECT_EQ(s.expensesTotal, "12.50");
    const ShownWineSheet again = sheetOf(e, "1");
    EXPECT_EQ(again.expensesTotal, "12.50");
    EXPECT_EQ(again.rows.size(), 4);
}

TEST_F(WineStoreTest, CategorySaveReplacesOnlyThatCategorysRows)
{
    const WineEntry e = saveEntry("7");
    ShownWineSheet whisky = sheetOf(e, "2");
    line(whisky, "Malt")[WineArrival1] = "1";
    saveSheet(e, "2", whisky);
    // Joins a category's stored lines into one text such as "21:1.0:1.0", item, arrival and total,
    // so that a single comparison shows any change.
    const auto categoryRows = [this](int category) {
        return value("SELECT group_concat(ItemCode || ':' || Arrival1 || ':' || Total1) FROM WineSub "
                     "WHERE CategoryCode = ?",
                     {category})
            .toString();
    };
    const QString otherCategory = categoryRows(2);
    ShownWineSheet s = sheetOf(e, "1");
    // Nothing was typed, yet each item and each head gets its row, with amounts of 0.
    saveSheet(e, "1", s);
    EXPECT_EQ(count("WineSubExpenses", "CategoryCode = 1"), 2);
    EXPECT_EQ(count("WineSubExpenses", "CategoryCode = 1 AND ExpenseAmount = 0"), 2);
    EXPECT_EQ(count("WineSub", "CategoryCode = 1"), 3);
    s.expenses[1].amount = "4.567";
    // The second save of the same sheet must replace the rows; if it only added them, the counts
    // would be 4 and 6 instead of 2 and 3.
    saveSheet(e, "1", s);
    EXPECT_EQ(count("WineSubExpenses", "CategoryCode = 1"), 2);
    EXPECT_EQ(count("WineSub", "CategoryCode = 1"), 3);
    // 4.567 is rounded to two decimals when stored. Head 31 is Rent, the second head by name.
    EXPECT_EQ(value("SELECT ExpenseAmount FROM WineSubExpenses WHERE CategoryCode = 1 AND ExpenseCode = 31")
                  .toDouble(),
              4.57);
    EXPECT_EQ(categoryRows(2), otherCategory);
    EXPECT_EQ(otherCategory, "21:1.0:1.0");
    EXPECT_EQ(count("WineSub", "CategoryCode = 2"), 1);
}

TEST_F(WineStoreTest, FailedCategorySaveKeepsTheStoredSheet)
{
    const WineEntry e = saveEntry("7");
    ShownWineSheet s = sheetOf(e, "1");
    line(s, "Ale")[WineArrival1] = "8";
    s.expenses[0].amount = "3";
    saveSheet(e, "1", s);
    // Includes WineMain, so a header changed by the failed save would show as well.
    const QStringList before = tableRows({"WineMain", "WineSub", "WineSubExpenses"});
    sql("CREATE TRIGGER fail_third BEFORE INSERT ON WineSub WHEN NEW.SlNo = 3 "
        "BEGIN SELECT RAISE(ABORT, 'forced'); END");
    // 99 and 77 differ from the stored 8 and 3, so anything left behind by the failed save would
    // show in the comparison.
    line(s, "Ale")[WineArrival1] = "99";
    s.expenses[0].amount = "77";
    ASSERT_FALSE(computeWineGrid(s, wineRates(db, e)).failed());
    const SaveResult r = saveShownWineSheet(db, e, "1", s, "1");
    EXPECT_FALSE(r.ok);
    // A database error comes back in failure, unlike input the rules refuse, which is listed in
    // reasons.
    EXPECT_TRUE(r.failure.failed());
    EXPECT_EQ(tableRows({"WineMain", "WineSub", "WineSubExpenses"}), before);
}

// Every typed cell of a line and every figure worked out from them lands in its own
// column of WineSub, and the stored line comes back shown as the grid showed it.
TEST_F(WineStoreTest, EveryFigureIsStoredInItsOwnColumnAndShownBackAsStored)
{
    const WineEntry e = saveEntry("7");
    ShownWineSheet s = sheetOf(e, "1");
    WineRow& l = line(s, "Lager");
    const char* const typed[] = {"1", "2", "3", "10", "20", "30", "4", "5", "6"};
    // Relies on opening, arrival and departure being nine neighbouring columns: openings 1, 2, 3,
    // arrivals 10, 20, 30 and departures 4, 5, 6.
    for (int c = 0; c < 9; ++c) l[WineOpening1 + c] = typed[c];
    for (int n = 0; n < 3; ++n) {
        l[WineSale1 + n] = QString::number(7 + n);
        l[WineRate1 + n] = QString::number(1.5 + n);
    }
    saveSheet(e, "1", s);
    const QString shown = QStringList(l.begin(), l.end()).join('|');
    // Totals are opening + arrival - departure: 1 + 10 - 4 = 7, then 17 and 27. Balances take off
    // the sales 7, 8 and 9, leaving 0, 9 and 18. Amounts are 7 x 1.5 = 10.50, 8 x 2.5 = 20.00 and
    // 9 x 3.5 = 31.50, together 62.00.
    EXPECT_EQ(shown, "2|Lager|1|2|3|10|20|30|4|5|6|7|17|27|0|9|18|7|8|9|1.5|2.5|3.5|10.50|20.00|31.50|62.00|11");
    // In the grid's order, except that the item code stands second here and last in the grid. The
    // figures differ enough that two swapped columns would show.
    const QStringList columns = {"SlNo",        "ItemCode",    "Opening1",    "Opening2",     "Opening3",
                                 "Arrival1",    "Arrival2",    "Arrival3",    "Departure1",   "Departure2",
                                 "Departure3",  "Total1",      "Total2",      "Total3",       "Balance1",
                                 "Balance2",    "Balance3",    "Sale1",       "Sale2",        "Sale3",
                                 "Rate1",       "Rate2",       "Rate3",       "SaleAmount1",  "SaleAmount2",
                                 "SaleAmount3", "NetSaleAmount"};
    EXPECT_EQ(value("SELECT " + columns.join(" || '|' || ") + " FROM WineSub WHERE ItemCode = 11").toString(),
              "2|11|1.0|2.0|3.0|10.0|20.0|30.0|4.0|5.0|6.0|7.0|17.0|27.0|0.0|9.0|18.0|7.0|8.0|9.0|1.5|2.5|3.5|"
              "10.5|20.0|31.5|62.0");
    const Fetched<WineSheet> stored = loadWineSheet(db, e.code, e.partyCode, "1", okValue(wineExpenseHeads(db)));
    ASSERT_TRUE(stored.ok());
    ASSERT_EQ(stored.value().lines.size(), 3);
    // The stored sheet has three lines and no Total row; Lager is the second by name. Its amounts
    // come back as plain numbers, 10.5 and 20, because the two decimals are only added when the
    // grid is computed.
    const WineRow back = storedWineRow(stored.value().lines[1]);
    EXPECT_EQ(QStringList(back.begin(), back.end()).join('|'),
              "2|Lager|1|2|3|10|20|30|4|5|6|7|17|27|0|9|18|7|8|9|1.5|2.5|3.5|10.5|20|31.5|62|11");
}

// A line or head the sheet never stored shows empty cells, a stored 0 or an empty stored
// head shows as a figure, and a figure stored empty (NULL) shows empty.
TEST_F(WineStoreTest, NeverStoredFiguresShowEmptyAndStoredZerosShowAsFigures)
{
    const WineEntry e = saveEntry("7");
    // Inserted directly, because a save would fill in the figures left out here. A QVariant that
    // has a type but no value is stored as NULL, while the columns not named read back as 0.
    insertRow("WineSub", {{"Code", 1}, {"Name", 1}, {"CategoryCode", 1}, {"SlNo", 1}, {"ItemCode", 11},
                          {"Arrival1", 2.5}, {"Rate1", QVariant(QMetaType(QMetaType::Double))}});
    insertRow("WineSubExpenses", {{"Code", 1}, {"Name", 1}, {"CategoryCode", 1}, {"ExpenseCode", 31},
                                  {"ExpenseAmount", QVariant(QMetaType(QMetaType::Double))}});
    const Fetched<WineSheet> read = loadWineSheet(db, e.code, e.partyCode, "1", okValue(wineExpenseHeads(db)));
    ASSERT_TRUE(read.ok());
    // Built without computing the grid, hence three rows and no Total, and the empty cells are
    // still as they were loaded.
    const ShownWineSheet s = shownWineSheet(read.value());
    ASSERT_EQ(s.rows.size(), 3);
    const WineRow& lager = s.rows[1];
    EXPECT_EQ(lager[WineOpening1], "0");
    EXPECT_EQ(lager[WineArrival1], "2.5");
    EXPECT_EQ(lager[WineRate1], "");
    EXPECT_EQ(lager[WineRate1 + 1], "0");
    const WineRow& ale = s.rows[0];
    // A row has 28 cells: serial, name, 25 figures and the item code. The 25 empty figures need 26
    // separators, 25 from the QString and one before the 12.
    EXPECT_EQ(QStringList(ale.begin(), ale.end()).join('|'), "1|Ale" + QString(25, '|') + "|12");
    ASSERT_EQ(s.expenses.size(), 2);
    EXPECT_EQ(s.expenses[0].name, "Ice");
    EXPECT_EQ(s.expenses[0].amount, "");
    // Rent's row exists with a NULL amount and shows 0.00, while Ice has no row at all and shows
    // nothing.
    EXPECT_EQ(s.expenses[1].amount, "0.00");
    // Saved as loaded, what was never stored is stored as 0, as an empty cell is.
    const SaveResult r = saveWineSheet(db, e, "1", read.value(), "1");
    ASSERT_TRUE(r.ok) << failureText(r.failure).toStdString();
    EXPECT_EQ(value("SELECT Opening1 || ' ' || Rate1 || ' ' || NetSaleAmount FROM WineSub WHERE ItemCode = 12")
                  .toString(),
              "0.0 0.0 0.0");
    EXPECT_EQ(value("SELECT group_concat(ExpenseCode || ':' || ExpenseAmount) FROM WineSubExpenses").toString(),
              "32:0.0,31:0.0");
}

// One rate lookup: which rate rows exist around the entry's date, what the cell holds beforehand
// and what it must read afterwards. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct RateCase {
    const char* name;
    bool rowOnTheDate;
    bool rowTenDaysBefore;
    bool rowFiveDaysAfter;
    const char* stored;       // the rate already in the cell
    const char* expected;
};

// WithParamInterface adds the parameter to a fixture that already derives from a gtest Test;
// TestWithParam would bring in a second one.
class WineRateTest : public WineStoreTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(WineRateTest, RateIsFetchedOnlyWhileItReadsZero)
{
    const RateCase& c = GetParam();
    if (c.rowTenDaysBefore) addRate(1, 11, 7, kDay.addDays(-10), 40);
    if (c.rowOnTheDate) addRate(2, 11, 7, kDay, 55);
    if (c.rowFiveDaysAfter) addRate(5, 11, 7, kDay.addDays(5), 66);
    // Both of these rows are dated before the entry, so a lookup that ignored the outlet or the
    // item could pick 99 or 77, above all in the case with no row of its own.
    addRate(3, 11, 8, kDay.addDays(-20), 99);  // another outlet's rate
    addRate(4, 12, 7, kDay.addDays(-20), 77);  // another item's rate
    const WineEntry e = saveEntry("7");
    ShownWineSheet s = sheetOf(e, "1");
    line(s, "Lager")[WineRate1] = c.stored;
    line(s, "Lager")[WineSale1] = "2";
    ASSERT_FALSE(computeWineGrid(s, wineRates(db, e)).failed());
    // Compared as numbers, so an empty cell and "0" both count as a rate of 0.
    EXPECT_EQ(Val(line(s, "Lager")[WineRate1]), Val(c.expected));
    // With a sale of 2, a rate of 55 gives 110.00.
    EXPECT_EQ(line(s, "Lager")[WineAmount1], fixed(2 * Val(c.expected)));
    EXPECT_EQ(line(s, "Lager")[WineAmount1 + 1], "0.00");  // no Rate2 anywhere
}

// In the first case 40, 55 and 66 are all on offer and the row of the very day wins; without it
// the older 40 is taken, and 66 only when nothing earlier exists. A cell holding 12 keeps it,
// although 55 is there to fetch.
INSTANTIATE_TEST_SUITE_P(
    Rates, WineRateTest,
    // The stock library's rule: the newest row dated on or before the entry's date, else
    // the oldest row.
    ::testing::Values(RateCase{"OnTheDateAndTenDaysBeforeTakesTheOneOnTheDate", true, true, true, "", "55"},
                      RateCase{"TenDaysBeforeAndAfterTakesTheOlder", false, true, true, "", "40"},
                      RateCase{"OnlyAfterTheDateTakesThatOne", false, false, true, "", "66"},
                      RateCase{"StoredNonZeroStays", true, true, false, "12", "12"},
                      RateCase{"StoredZeroIsFetchedAgain", false, true, false, "0", "40"},
                      RateCase{"NoRowReadsZero", false, false, false, "", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineStoreTest, StoredRateOfZeroIsFetchedAgainOnLoad)
{
    const WineEntry e = saveEntry("7");
    ShownWineSheet s = sheetOf(e, "1");
    line(s, "Lager")[WineRate1] = "15";
    saveSheet(e, "1", s);  // Ale and Stout store a rate of 0
    // The rates are added after the save, so only the load below can have fetched one. Lager keeps
    // its stored 15 and not the 9, while Ale's stored 0 gives way to 8.
    addRate(1, 12, 7, kDay.addDays(-3), 8);
    addRate(2, 11, 7, kDay.addDays(-3), 9);
    ShownWineSheet shown = sheetOf(e, "1");
    EXPECT_EQ(line(shown, "Lager")[WineRate1], "15");
    EXPECT_EQ(Val(line(shown, "Ale")[WineRate1]), 8);
}

struct KeyCase {
    const char* name;
    int row;
    int column;
    bool allowed;
};

// Needs no data file, since the function decides from the row and column alone.
class WineKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WineKeyTest, OnlyTypedColumnsBelowTheCaptionsTakeKeys)
{
    EXPECT_EQ(wineItemKeyAllowed(GetParam().row, GetParam().column), GetParam().allowed);
}

// Opening, arrival, departure and sale are the typed blocks; the cases take a first or last column
// of a block to catch a range that is off by one. Rows 0 and 1 are captions, so row 1 is refused
// even in a typed column.
INSTANTIATE_TEST_SUITE_P(Keys, WineKeyTest,
                         ::testing::Values(KeyCase{"Opening", 2, WineOpening1, true},
                                           KeyCase{"LastDeparture", 3, WineDeparture1 + 2, true},
                                           KeyCase{"Sale", 2, WineSale1 + 2, true},
                                           KeyCase{"CaptionRow", 1, WineOpening1, false},
                                           KeyCase{"Name", 2, WineName, false},
                                           KeyCase{"Total", 2, WineTotal1, false},
                                           KeyCase{"Balance", 2, WineBalance1 + 2, false},
                                           KeyCase{"Rate", 2, WineRate1, false},
                                           KeyCase{"Amount", 2, WineAmount1 + 1, false},
                                           KeyCase{"NetAmount", 2, WineNetAmount, false},
                                           KeyCase{"HiddenCode", 2, WineItemCode, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A number typed into a sheet that is not a number, is below 0 or is beyond the bills'
// bound stores nothing, and its reason names the cell; an opening carried from a balance
// below 0 stays allowed.
using WineNumberCase = TypedCellCase;  // a cell of Lager (the second line) or of Rent (the second head)

class WineNumberTest : public WineStoreTest, public ::testing::WithParamInterface<WineNumberCase> {};

// The same bad text goes through computing and then saving, and only the save may refuse it.
TEST_P(WineNumberTest, ABadTypedNumberIsRefusedWithItsCellAndNothingIsWritten)
{
    const WineNumberCase& c = GetParam();
    const WineEntry e = saveEntry("7");
    ShownWineSheet s = sheetOf(e, "1");
    ASSERT_EQ(s.rows.at(1)[WineName], "Lager");
    ASSERT_EQ(s.expenses.at(1).name, "Rent");
    // The field tells the two grids apart: WineExpensesGrid puts the text in a head's amount, any
    // other value in the item row at the case's column.
    if (c.field == WineExpensesGrid) s.expenses[1].amount = QString::fromUtf8(c.text);
    else s.rows[1][c.column] = QString::fromUtf8(c.text);
    ASSERT_FALSE(computeWineGrid(s, wineRates(db, e)).failed());
    const QStringList before = tableRows({"WineSub", "WineSubExpenses"});
    // The 1 is the row index counted from 0. The tables are compared only when expectRefusal
    // returns true.
    if (expectRefusal(saveShownWineSheet(db, e, "1", s, "1"), c.reason, 1, c.column, c.field))
        EXPECT_EQ(tableRows({"WineSub", "WineSubExpenses"}), before);
}

// 1e15 reads as a number but lies above the bound of 1000000000. The last case has an empty reason
// because -3 is accepted as an opening: a sale above the total leaves such a balance, and the next
// entry has to be able to store it.
INSTANTIATE_TEST_SUITE_P(
    Numbers, WineNumberTest,
    ::testing::Values(
        WineNumberCase{"LettersAfterTheArrival", WineArrival1, -1, "12abc", "Arrival Bottle of line 2 is not a number"},
        WineNumberCase{"OnlyLettersSale", WineSale1 + 1, -1, "abc", "Sale 1/2 of line 2 is not a number"},
        WineNumberCase{"HugeDeparture", WineDeparture1 + 2, -1, "1e15",
                       "Dep. 1/4 of line 2 cannot be more than 1000000000"},
        WineNumberCase{"NegativeArrival", WineArrival1, -1, "-5", "Arrival Bottle of line 2 cannot be negative"},
        WineNumberCase{"LettersInAHeadsAmount", kWineExpenseAmountColumn, WineExpensesGrid, "abc",
                       "Amount of line 2 is not a number"},
        WineNumberCase{"NegativeHeadsAmount", kWineExpenseAmountColumn, WineExpensesGrid, "-5",
                       "Amount of line 2 cannot be negative"},
        WineNumberCase{"AnOpeningBelowZeroSaves", WineOpening1, -1, "-3", ""}),
    caseName<WineNumberCase>);

}  // namespace
