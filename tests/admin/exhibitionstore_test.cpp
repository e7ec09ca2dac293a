/*
 * Checks the rules for periods in the store: proposed code and name, validation, saving, moving by
 * code and finding by name. A proposal is just a suggestion, as the final code of a new period is
 * chosen by the save itself. The last tests cover the caption stem, which needs no database.
 */
#include "admin/exhibitionstore.h"
#include "admintest.h"

namespace {

using ExhibitionStoreTest = AdminTest;

// Supplies fixed dates for tests in which just the code and the name matter.
Exhibition period(const QString& code, const QString& name)
{
    return {code, name, QDate(2024, 4, 1), QDate(2025, 3, 31)};
}

TEST_F(ExhibitionStoreTest, EmptyTableProposesCodeOneAndNameOne)
{
    const ExhibitionProposal p = okValue(proposeExhibition(db));
    EXPECT_EQ(p.code, 1);
    EXPECT_EQ(p.name, 1);
}

// Code and name are proposed independently, each one above its own largest: code 4 gives 5 and
// name 8 gives 9.
TEST_F(ExhibitionStoreTest, NamesSevenAndEightProposeNine)
{
    addPeriod(3, "7");
    addPeriod(4, "8");
    const ExhibitionProposal p = okValue(proposeExhibition(db));
    EXPECT_EQ(p.code, 5);
    EXPECT_EQ(p.name, 9);
}

// A name that is not a number cannot be counted on from, so the proposal is 1, as in an empty
// table.
TEST_F(ExhibitionStoreTest, OnlyNamesThatAreNotNumbersProposeOne)
{
    addPeriod(1, "Spring fair");
    EXPECT_EQ(okValue(proposeExhibition(db)).name, 1);
}

TEST_F(ExhibitionStoreTest, NameDifferingOnlyInCaseIsRefused)
{
    addPeriod(1, "AB");
    const SaveResult r = saveExhibition(db, period("2", "ab"), true);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.reasons.size(), 1);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rThis Name already exists\r");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MExhibition").toInt(), 1);
}

// The check for duplicates must leave out the row being changed, or a period could not be saved
// without renaming it.
TEST_F(ExhibitionStoreTest, ChangedPeriodMayKeepItsOwnName)
{
    addPeriod(1, "2023");
    Exhibition p = period("1", "2023");
    p.dateTo = QDate(2024, 6, 30);
    const SaveResult r = saveExhibition(db, p, false);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(value("SELECT DateTo FROM MExhibition WHERE Code = 1").toString(), "2024-06-30");
}

// Leaving out the period's own row must not weaken the check: the name of period 1 is still
// refused for period 2.
TEST_F(ExhibitionStoreTest, ChangedPeriodMayNotTakeAnotherPeriodsName)
{
    addPeriod(1, "2023");
    addPeriod(2, "2024");
    const SaveResult r = saveExhibition(db, period("2", "2023"), false);
    ASSERT_EQ(r.reasons.size(), 1);
    EXPECT_EQ(r.reasons.first().text, "This Name already exists");
}

// Both reasons are collected before returning, code first. A name made of blanks passes here,
// unlike the name of a place, which is refused.
TEST_F(ExhibitionStoreTest, BlankCodeAndNameAreReportedInOrderAndBlanksAreAName)
{
    const Reasons both = okValue(validateExhibition(db, period("", ""), false));
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(cannotSaveText(both), "Cannot save - \rCode cannot be blank\rName cannot be blank\r");
    EXPECT_TRUE(okValue(validateExhibition(db, period("1", "  "), true)).isEmpty());
}

// The period was prepared with code 2, but that code is taken before the save. The save must pick
// the next free one, 3, and not overwrite or collide with row 2.
TEST_F(ExhibitionStoreTest, NewPeriodTakesItsCodeWhenSavedAndKeepsDatesAsEntered)
{
    addPeriod(1, "1");
    Exhibition p = period("2", "2");
    addPeriod(2, "Taken meanwhile");  // another desk saved first
    p.dateFrom = QDate(2024, 5, 10);
    p.dateTo = QDate(2024, 5, 1);     // before the first day: kept as entered
    const SaveResult r = saveExhibition(db, p, true);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.code, "3");
    EXPECT_EQ(value("SELECT Name || ' ' || DateFrom || ' ' || DateTo FROM MExhibition WHERE Code = 3").toString(),
              "2 2024-05-10 2024-05-01");
}

// Compared as text, 10 would come before 2 and 9. The walk must go 2, 9, 10 and return an empty
// code beyond either end.
TEST_F(ExhibitionStoreTest, NavigationFollowsTheNumericCode)
{
    addPeriod(2, "Two");
    addPeriod(10, "Ten");
    addPeriod(9, "Nine");
    EXPECT_EQ(okValue(navigateExhibition(db, Walk::First, "")), "2");
    EXPECT_EQ(okValue(navigateExhibition(db, Walk::Last, "")), "10");
    EXPECT_EQ(okValue(navigateExhibition(db, Walk::Next, "2")), "9");
    EXPECT_EQ(okValue(navigateExhibition(db, Walk::Previous, "10")), "9");
    EXPECT_EQ(okValue(navigateExhibition(db, Walk::Next, "10")), "");
    EXPECT_EQ(okValue(navigateExhibition(db, Walk::Previous, "2")), "");
}

// The apostrophe must reach the query as part of the name, not end a text literal. An unknown name
// gives an empty code without a message.
TEST_F(ExhibitionStoreTest, NameWithAnApostropheIsFoundByGoTo)
{
    addPeriod(4, "Diwali '24");
    EXPECT_EQ(okValue(exhibitionCodeByName(db, "Diwali '24")), "4");
    EXPECT_EQ(okValue(exhibitionCodeByName(db, "99")), "");
    EXPECT_EQ(messages.count(), 0);
}

// One combination of stock-only setting and company code with the caption stem it must give.
struct StemCase {
    const char* name;
    bool stockOnly;
    const char* companyCode;
    const char* stem;
};

// Derives directly from the GoogleTest base, since the stem depends on nothing but its two
// arguments.
class CaptionStemTest : public ::testing::TestWithParam<StemCase> {};

TEST_P(CaptionStemTest, FollowsStockOnlyAndTheWordingOption)
{
    const StemCase& c = GetParam();
    EXPECT_EQ(exhibitionCaptionStem(c.stockOnly, c.companyCode), c.stem);
}

// Both conditions are needed for the other wording: stock-only with company 8 gives it, while
// stock-only with company 5, or company 8 without stock-only, stays at Year. The trailing blank is
// part of the stem.
INSTANTIATE_TEST_SUITE_P(
    Companies, CaptionStemTest,
    ::testing::Values(StemCase{"OrdinaryCompany", false, "1", "Year "},
                      StemCase{"StockOnlyWithWordingOption", true, "8", "Exhibitation "},
                      StemCase{"StockOnlyWithoutWordingOption", true, "5", "Year "},
                      StemCase{"WordingOptionWithoutStockOnly", false, "8", "Year "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
