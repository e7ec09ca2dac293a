/*
 * Checks that an item named by any known reference survives the three delete functions, while an
 * unreferenced one goes. The parameterised tests take their cases from masters::referencesTo,
 * plant one row naming item 1 in the table concerned, and compare the counts, the reported uses
 * and the names left. The remaining tests cover the wording for kept items, codes that match
 * nothing, and a failure in the midst of a deletion.
 */
#include "itemstest.h"
#include "masters/itemdeletion.h"
#include "masters/usage.h"

using namespace items;

namespace {

// The cases are built from this list, so a reference added to it is tested without a change here.
const QVector<masters::Reference>& itemReferences() { return masters::referencesTo("MItemMaster"); }

class ItemDeletionTest : public ItemsTest {
protected:
    // Item 1 is named by one row of `ref`; item 2 by nothing.
    void nameItemOneIn(const masters::Reference& ref)
    {
        makeItem(1, "USED");
        makeItem(2, "FREE");
        insertRow(ref.table, {{ref.column, 1}});
    }
};

// Every column that names an item keeps it, through every delete path.
class EveryReferenceTest : public ItemDeletionTest, public ::testing::WithParamInterface<int> {
protected:
    // The parameter is a position in the list, not the reference itself.
    const masters::Reference& ref() const { return itemReferences().at(GetParam()); }
};

TEST_P(EveryReferenceTest, KeepsTheItemFromTheUnusedDelete)
{
    nameItemOneIn(ref());
    const DeleteResult r = deleteUnusedItems(db);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.deleted, 1);
    EXPECT_EQ(r.kept, 1);
    EXPECT_EQ(itemNames(), QStringList{"USED"});
}

// The single delete removes nothing, so the list delete after it still finds both items: it drops
// FREE and keeps USED.
TEST_P(EveryReferenceTest, KeepsTheItemFromTheSingleAndTheListDelete)
{
    nameItemOneIn(ref());
    const DeleteResult single = deleteIfNotUsed(db, "1");
    ASSERT_TRUE(single.ok);
    EXPECT_EQ(single.deleted, 0);
    ASSERT_EQ(single.keptItems.size(), 1);
    EXPECT_EQ(single.keptItems[0].name, "USED");
    EXPECT_EQ(single.keptItems[0].uses, QStringList{ref().what});

    const DeleteResult listed = deleteItems(db, {"1", "2"});
    EXPECT_EQ(listed.deleted, 1);
    EXPECT_EQ(listed.kept, 1);
    EXPECT_EQ(itemNames(), QStringList{"USED"});
}

// Range leaves out its end, so the size of the list gives exactly its valid positions.
INSTANTIATE_TEST_SUITE_P(References, EveryReferenceTest,
                         ::testing::Range(0, int(itemReferences().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Table and column together name the case, since test names must be
                             // unique and one table may refer to items through several columns.
                             const masters::Reference& r = itemReferences().at(info.param);
                             return (r.table + r.column).toStdString();
                         });

// A row marked IsInUse 0 counts like any other, so the flag must not be used to narrow the search.
TEST_F(ItemDeletionTest, ALineOfASupersededBillStillKeepsTheItem)
{
    makeItem(1, "USED");
    insertRow("SalesSub", {{"ItemCode", 1}, {"IsInUse", 0}});
    EXPECT_EQ(deleteUnusedItems(db).deleted, 0);
    EXPECT_EQ(itemNames(), QStringList{"USED"});
}

// Three rows in three tables come down to two uses: the same words are not repeated for a second
// table.
TEST_F(ItemDeletionTest, AnItemUsedSeveralWaysNamesEachUseOnce)
{
    makeItem(1, "CUP");
    insertRow("SalesSub", {{"ItemCode", 1}});
    insertRow("SalesSubPurchase", {{"Code", 1}, {"ItemCode", 1}});
    insertRow("MItemStock", {{"ItemCode", 1}, {"ExhibitionCode", 1}});
    const DeleteResult r = deleteIfNotUsed(db, "1");
    ASSERT_EQ(r.keptItems.size(), 1);
    EXPECT_EQ(r.keptItems[0].uses, (QStringList{"sale bills", "stock"}));
    EXPECT_EQ(keptItemsText(r.keptItems), "Cannot delete - \rCUP is used in sale bills, stock");
}

// With a limit of 2 and four items, two get a line each and the other two are only counted.
TEST_F(ItemDeletionTest, AListOfKeptItemsNamesTheFirstFewAndCountsTheRest)
{
    QVector<KeptItem> kept;
    for (int i = 1; i <= 4; ++i) kept.append({i, QString("ITEM %1").arg(i), {"stock"}});
    EXPECT_EQ(keptItemsText(kept, 2), "Cannot delete - \rITEM 1 is used in stock\rITEM 2 is used in stock\rand 2 more");
}

// The last delete shows that the item was still there and could be deleted, so the zeros before it
// come from the codes.
TEST_F(ItemDeletionTest, ABlankOrUnknownCodeDeletesNothing)
{
    makeItem(1, "CUP");
    EXPECT_EQ(deleteIfNotUsed(db, " ").deleted, 0);
    EXPECT_EQ(deleteIfNotUsed(db, "9").deleted, 0);
    EXPECT_EQ(deleteIfNotUsed(db, "1").deleted, 1);
    EXPECT_TRUE(itemNames().isEmpty());
}

TEST_F(ItemDeletionTest, AFailurePartWayDeletesNothingAtAll)
{
    makeItem(1, "A");
    makeItem(2, "B");
    makeItem(3, "C");
    // Item 1 can be deleted before the trigger stops item 2. SQLite's ABORT undoes only the
    // statement that failed, so deletions made by earlier statements come back only if the whole
    // transaction is rolled back.
    sql("CREATE TRIGGER refuse_b BEFORE DELETE ON MItemMaster WHEN old.Code = 2 "
        "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    const DeleteResult all = deleteUnusedItems(db);
    EXPECT_FALSE(all.ok);
    EXPECT_TRUE(all.failure.description.contains("locked"));
    EXPECT_TRUE(all.failure.procedure.isEmpty());  // shown as the words alone
    EXPECT_EQ(itemNames(), (QStringList{"A", "B", "C"}));
    EXPECT_FALSE(deleteItems(db, {"1", "2", "3"}).ok);
    EXPECT_EQ(itemNames(), (QStringList{"A", "B", "C"}));
}

}  // namespace
