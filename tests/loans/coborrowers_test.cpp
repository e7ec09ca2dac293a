/*
 * Exercises the list behind the co-borrower grid without a window or a database. Row 0 holds the
 * headings, and person k takes rows 2k-1 and 2k: the first with serial number and details, the
 * second with the Hindi texts. Adding appends such a pair, and removing closes the gap and
 * renumbers. A correction goes through takeBack(), which marks a pair as pending, and then
 * update(), which rewrites it.
 */
#include "loans/coborrowers.h"

#include <gtest/gtest.h>

using namespace loans;

namespace {

CoBorrower person(const QString& name, const QString& hindi = QString())
{
    CoBorrower p;
    p.name = name;
    p.fhName = name + " F";
    p.sex = "Male";
    p.casteName = "SC";
    p.casteCode = "1";
    p.hindiName = hindi;
    p.hindiAdd3 = hindi + " जिला";
    return p;
}

class CoBorrowerPairsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the first element names std::pair; the list's element type is deduced from it and
        // the other braces convert to that type.
        for (const auto& [name, hindi] : {std::pair{"SITA", "सीता"}, {"GITA", "गीता"}, {"RADHA", "राधा"}})
            pairs.add(person(name, hindi));
    }
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < pairs.rowCount(); ++r) out << pairs.cell(r, c);
        return out;
    }
    CoBorrowerPairs pairs;
};

TEST_F(CoBorrowerPairsTest, ThreeAddsLeaveSevenRowsWithTheHindiRowsBelow)
{
    EXPECT_EQ(pairs.rowCount(), 7);
    EXPECT_EQ(column(0), QStringList({"S.N.", "1", "", "2", "", "3", ""}));
    EXPECT_EQ(column(1), QStringList({"Name", "SITA", "सीता", "GITA", "गीता", "RADHA", "राधा"}));
    EXPECT_EQ(pairs.cell(6, 5), "राधा जिला");
    EXPECT_EQ(pairs.cell(5, 8), "1");
    EXPECT_EQ(pairs.cell(6, 8), "");
    // Packs a cell into one number, row times ten plus column, so 43 is row 4, column 3. The
    // expected cells are columns 1 to 5 of rows 2, 4 and 6.
    QList<int> hindiRows;
    for (int r = 0; r < pairs.rowCount(); ++r)
        for (int c = 0; c < CoBorrowerPairs::kColumns; ++c)
            if (CoBorrowerPairs::isHindiCell(r, c)) hindiRows << r * 10 + c;
    EXPECT_EQ(hindiRows, QList<int>({21, 22, 23, 24, 25, 41, 42, 43, 44, 45, 61, 62, 63, 64, 65}));
}

TEST_F(CoBorrowerPairsTest, AnAddWithoutANameDoesNothing)
{
    EXPECT_EQ(pairs.add(person("   ")), -1);
    EXPECT_EQ(pairs.rowCount(), 7);
    EXPECT_EQ(CoBorrowerPairs().add(person("SITA")), 2);  // the grid's current cell goes to its Hindi row
}

// The row may be any grid row, including the headings or one past the end, and namesAfter is the
// whole Name column with its heading. The name becomes part of the test's name, so it has to stay
// free of spaces and punctuation.
struct RemoveCase {
    const char* name;
    int row;
    int rowsAfter;
    QStringList namesAfter;
};

class CoBorrowerRemoveTest : public CoBorrowerPairsTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(CoBorrowerRemoveTest, RemovingAPairMovesTheLaterOnesUpAndRenumbersThem)
{
    const RemoveCase& c = GetParam();
    pairs.remove(c.row);
    EXPECT_EQ(pairs.rowCount(), c.rowsAfter);
    EXPECT_EQ(column(1), c.namesAfter);
    QStringList serials;
    // Odd rows carry the serial numbers. With five rows left, rows 1 and 3 are read and have to
    // give 1 and 2.
    for (int r = 1; r < pairs.rowCount(); r += 2) serials << pairs.cell(r, 0);
    QStringList expected;
    for (int k = 1; k <= (pairs.rowCount() - 1) / 2; ++k) expected << QString::number(k);
    EXPECT_EQ(serials, expected);
}

// With three pairs the removable rows are 1 to 6. Rows 3 and 4 belong to the same person, so
// either one removes the whole pair.
INSTANTIATE_TEST_SUITE_P(
    Rows, CoBorrowerRemoveTest,
    ::testing::Values(
        RemoveCase{"SecondByItsFirstRow", 3, 5, {"Name", "SITA", "सीता", "RADHA", "राधा"}},
        RemoveCase{"SecondByItsHindiRow", 4, 5, {"Name", "SITA", "सीता", "RADHA", "राधा"}},
        RemoveCase{"Last", 6, 5, {"Name", "SITA", "सीता", "GITA", "गीता"}},
        RemoveCase{"HeadingsRowRemovesNothing", 0, 7, {"Name", "SITA", "सीता", "GITA", "गीता", "RADHA", "राधा"}},
        RemoveCase{"PastTheEndRemovesNothing", 7, 7, {"Name", "SITA", "सीता", "GITA", "गीता", "RADHA", "राधा"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoBorrowerPairsTest, ACorrectionRewritesItsPairAndKeepsItsSerialNumber)
{
    // Row 4 is the Hindi row of the second pair; the pending row is reported as the pair's first
    // row, 3.
    const CoBorrower* taken = pairs.takeBack(4);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->name, "GITA");
    EXPECT_EQ(taken->hindiName, "गीता");
    EXPECT_EQ(pairs.pendingRow(), 3);
    // takeBack() gives a pointer to const, so the edit is made on a copy. The serial 9 set in it
    // has to be ignored: the grid keeps 2.
    CoBorrower changed = *taken;
    changed.name = "GEETA";
    changed.slNo = "9";
    EXPECT_TRUE(pairs.update(changed));
    EXPECT_EQ(pairs.cell(3, 0), "2");
    EXPECT_EQ(pairs.cell(3, 1), "GEETA");
    EXPECT_EQ(pairs.pendingRow(), -1);
    EXPECT_FALSE(pairs.update(changed));  // nothing pending any more
}

TEST_F(CoBorrowerPairsTest, TakingBackTheHeadingsDoesNothing)
{
    EXPECT_EQ(pairs.takeBack(0), nullptr);
    EXPECT_EQ(pairs.pendingRow(), -1);
}

TEST_F(CoBorrowerPairsTest, ACorrectionWithoutANameIsNotWrittenAndStaysPending)
{
    // A name of spaces counts as missing. The refusal keeps row 1 pending and its old text in
    // place.
    pairs.takeBack(1);
    EXPECT_FALSE(pairs.update(person(" ")));
    EXPECT_EQ(pairs.pendingRow(), 1);
    EXPECT_EQ(pairs.cell(1, 1), "SITA");
}

TEST_F(CoBorrowerPairsTest, RemovingAPairEndsAPendingCorrection)
{
    pairs.takeBack(5);  // the third pair, which no longer exists after the removal
    pairs.remove(1);
    // Were row 5 still pending, update() would aim past the last row, 4. RADHA has moved up to row
    // 3 and has to stay untouched.
    EXPECT_EQ(pairs.pendingRow(), -1);
    EXPECT_FALSE(pairs.update(person("NEW")));
    EXPECT_EQ(pairs.rowCount(), 5);
    EXPECT_EQ(pairs.cell(3, 1), "RADHA");
}

}  // namespace
