#include "core/saveresult.h"
#include "itemstest.h"
#include "masters/subitemstore.h"

using namespace items;

namespace {

class SubItemStoreTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        makeBrand(1, "ACME");
        makeCategory(2, "BOWLS");
        makeItem(10, "SET");
        makeItem(11, "BOWL", {{"BrandCode", 1}, {"CategoryCode", 2}, {"ModelNo", "B1"}});
        makeItem(12, "CUP");
        makeItem(13, "LID", {{"BrandCode", 1}});
    }

    static SubItemLine line(const QString& slNo, const QString& itemCode)
    {
        SubItemLine l;
        l.slNo = slNo;
        l.itemCode = itemCode;
        return l;
    }

    QStringList stored(qint64 main)
    {
        QStringList out;
        QSqlQuery q = sql("SELECT SlNo, ItemCode FROM MSubItem WHERE MainItemCode = ? ORDER BY SlNo", {main});
        while (q.next()) out << q.value(0).toString() + ":" + q.value(1).toString();
        return out;
    }
};

TEST_F(SubItemStoreTest, LinesWithAnEmptyOneBetweenKeepTheirNumbersAndLoadRenumbered)
{
    const SaveResult r =
        saveSubItems(db, "10", {line("1", "11"), line("2", ""), line("3", "12"), line("4", "13"), line("5", " ")});
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(stored(10), (QStringList{"1:11", "3:12", "4:13"}));

    const QVector<SubItemLine> lines = okValue(loadSubItems(db, "10"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].slNo, "1");
    EXPECT_EQ(lines[1].slNo, "2");
    EXPECT_EQ(lines[2].slNo, "3");
    EXPECT_EQ(lines[0].itemName, "BOWL");
    EXPECT_EQ(lines[0].modelNo, "B1");
    EXPECT_EQ(lines[0].brandName, "ACME");
    EXPECT_EQ(lines[0].categoryName, "BOWLS");
    EXPECT_EQ(lines[0].categoryCode, "2");
    // An item without a category shows code 0 and no name.
    EXPECT_EQ(lines[2].itemName, "LID");
    EXPECT_EQ(lines[2].categoryCode, "0");
    EXPECT_EQ(lines[2].categoryName, "");
}

TEST_F(SubItemStoreTest, LinesLoadInNumericOrderOfTheirSerials)
{
    insertRow("MSubItem", {{"MainItemCode", 10}, {"SlNo", 10}, {"ItemCode", 12}});
    insertRow("MSubItem", {{"MainItemCode", 10}, {"SlNo", 9}, {"ItemCode", 11}});
    const QVector<SubItemLine> lines = okValue(loadSubItems(db, "10"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].itemCode, "11");
    EXPECT_EQ(lines[1].itemCode, "12");
}

TEST_F(SubItemStoreTest, SavingReplacesOnlyThatMainItemsLines)
{
    insertRow("MSubItem", {{"MainItemCode", 10}, {"SlNo", 1}, {"ItemCode", 11}});
    insertRow("MSubItem", {{"MainItemCode", 12}, {"SlNo", 1}, {"ItemCode", 13}});
    ASSERT_TRUE(saveSubItems(db, "10", {line("1", "")}).ok);
    EXPECT_TRUE(stored(10).isEmpty());
    EXPECT_EQ(stored(12), QStringList{"1:13"});
}

TEST_F(SubItemStoreTest, AFailurePartWayKeepsTheOldList)
{
    insertRow("MSubItem", {{"MainItemCode", 10}, {"SlNo", 1}, {"ItemCode", 11}});
    sql("CREATE TRIGGER refuse_cup BEFORE INSERT ON MSubItem WHEN new.ItemCode = 12 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const SaveResult r = saveSubItems(db, "10", {line("1", "13"), line("2", "12")});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.description.contains("refused"));
    EXPECT_EQ(stored(10), QStringList{"1:11"});
}

TEST_F(SubItemStoreTest, WithoutAMainItemNothingIsWritten)
{
    const SaveResult r = saveSubItems(db, "", {line("1", "11")});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rItem cannot be blank\r");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MSubItem").toInt(), 0);
}

TEST_F(SubItemStoreTest, ALineWhoseItemWasDeletedKeepsItsCodeWithEmptyNames)
{
    insertRow("MSubItem", {{"MainItemCode", 10}, {"SlNo", 1}, {"ItemCode", 99}});
    const QVector<SubItemLine> lines = okValue(loadSubItems(db, "10"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].itemCode, "99");
    EXPECT_EQ(lines[0].itemName, "");
    EXPECT_EQ(lines[0].categoryCode, "");
}

}  // namespace
