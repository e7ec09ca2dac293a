/*
 * Checks how the quantities of a bar code list turn into label rows, what text those rows carry,
 * and which label design a company code picks. Counting is tested on labelRows alone, without a
 * database. The other row tests go through writeLabelRows and read the result back from crptFields
 * with labels(). Rows there are kept apart by user code, so the tests write as user 7 and bring in
 * user 8 to see that a neighbour's rows stay.
 */
#include "printing/barcodelabels.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace printing;

namespace {

class BarCodeLabelTest : public DbTest {
protected:
    // The user's label rows as "Group|Col1|Col2|Col3|Col4", in the order the viewer reads them.
    QStringList labels(const QString& user = "7")
    {
        QStringList out;
        // The cast makes position 10 sort after 9, which a text comparison would reverse. Within
        // one position rowid keeps the labels in the order they were inserted.
        QSqlQuery q = sql("SELECT \"Group\", Col1, Col2, Col3, Col4 FROM crptFields WHERE ReportType = 3 AND UserCode = ? "
                          "ORDER BY CAST(\"Group\" AS INTEGER), rowid",
                          {user.toInt()});
        while (q.next())
            out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString(), q.value(4).toString()}
                       .join('|');
        return out;
    }
};

LabelLine item(const QString& qty, const QString& name = "SOAP")
{
    return {name, "8901", qty, "120.00", "99.00"};
}

struct QtyCase {
    const char* name;
    const char* qty;
    int labels;
};

class LabelQtyTest : public ::testing::TestWithParam<QtyCase> {};

// An exact half goes to the even neighbour: 2.5 gives 2 labels and 3.5 gives 4. Empty and negative
// quantities give no labels, yet badRow stays 0, so they do not count as invalid.
TEST_P(LabelQtyTest, CountsRoundHalvesToEven)
{
    const LabelRows rows = labelRows({item(GetParam().qty)}, labelCaptions("5"));
    EXPECT_EQ(rows.badRow, 0);
    EXPECT_EQ(rows.rows.size(), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(Quantities, LabelQtyTest,
                         ::testing::Values(QtyCase{"Two", "2", 2}, QtyCase{"Empty", "", 0}, QtyCase{"Point4", "0.4", 0},
                                           QtyCase{"TwoAndHalf", "2.5", 2}, QtyCase{"ThreeAndHalf", "3.5", 4},
                                           QtyCase{"Negative", "-3", 0}, QtyCase{"Most", "32767", 32767}),
                         [](const auto& info) { return std::string(info.param.name); });

// The blank line still takes position 2 and its 3 labels; its two-space name is stored as it
// stands and the price captions are left out. RICE has no quantity and adds nothing, so the count
// is 2 + 3 + 1 + 0 = 6.
TEST_F(BarCodeLabelTest, EachLabelCarriesItsListPositionAndBlankRowsKeepEmptyPositions)
{
    const LabelPreview done = writeLabelRows(
        db, "7", "5", {item("2"), LabelLine{"  ", "", "3", "", ""}, item("1", "OIL"), item("", "RICE")});
    ASSERT_FALSE(done.failure);
    EXPECT_EQ(done.written, 6);
    EXPECT_EQ(labels(), QStringList({"1|SOAP|8901|M.R.P. (Rs.) : 120.00|Quembo Rs: 99.00",
                                     "1|SOAP|8901|M.R.P. (Rs.) : 120.00|Quembo Rs: 99.00", "2|  |||    ",
                                     "2|  |||    ", "2|  |||    ", "3|OIL|8901|M.R.P. (Rs.) : 120.00|Quembo Rs: 99.00"}));
}

TEST_F(BarCodeLabelTest, CompanyOneReadsStorePriceCaptions)
{
    ASSERT_FALSE(writeLabelRows(db, "7", "1", {item("1")}).failure);
    EXPECT_EQ(labels(), QStringList({"1|SOAP|8901|MRP: 120.00|Quembo Store Price : 99.00"}));
}

TEST_F(BarCodeLabelTest, RowTenFollowsRowNine)
{
    QVector<LabelLine> lines(10, item("1"));
    lines[8].itemName = "NINTH";
    lines[9].itemName = "TENTH";
    ASSERT_FALSE(writeLabelRows(db, "7", "5", lines).failure);
    const QStringList rows = labels();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_TRUE(rows[8].startsWith("9|NINTH"));
    EXPECT_TRUE(rows[9].startsWith("10|TENTH"));
}

TEST_F(BarCodeLabelTest, NoQuantityEmptiesThePartitionOfThatUserOnly)
{
    ASSERT_FALSE(writeLabelRows(db, "7", "5", {item("2")}).failure);
    ASSERT_FALSE(writeLabelRows(db, "8", "5", {item("1")}).failure);
    // A run that yields no labels is a success, and it still clears the user's earlier rows.
    const LabelPreview none = writeLabelRows(db, "7", "5", {item(""), item("0")});
    ASSERT_FALSE(none.failure);
    EXPECT_EQ(none.written, 0);
    EXPECT_TRUE(labels().isEmpty());
    EXPECT_EQ(labels("8").size(), 1);
}

TEST_F(BarCodeLabelTest, AnInvalidQuantityIsNamedByItsRowAndKeepsTheEarlierLabels)
{
    ASSERT_FALSE(writeLabelRows(db, "7", "5", {item("2")}).failure);
    for (const char* bad : {"1.2.3", "40000", "1-2", "-"}) {
        // The bad value stands third, after two valid lines, so the message must name row 3: rows
        // are counted from 1.
        const LabelPreview refused = writeLabelRows(db, "7", "5", {item("1"), item("1"), item(bad)});
        EXPECT_EQ(refused.failure.description, "Cannot preview - \rInvalid Qty. in row 3\r") << bad;
        EXPECT_EQ(labels().size(), 2) << bad;
    }
}

TEST(LabelDesignTest, CompanyCodePicksTheLabelStock)
{
    EXPECT_EQ(labelDesign("10"), LabelDesign::FourBy14);
    EXPECT_EQ(labelDesign("3"), LabelDesign::ThreeBy14);
    // Codes that are empty, not numeric or without a stock of their own fall back to the roll.
    for (const char* roll : {"1", "", "AB", "11"}) EXPECT_EQ(labelDesign(roll), LabelDesign::Roll) << roll;
    EXPECT_EQ(labelDesignName(labelDesign("10")), "crptBarCode4x14");
    EXPECT_EQ(labelDesignName(labelDesign("AB")), "crptBarCode2xRoll");
}

}  // namespace
