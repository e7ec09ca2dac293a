/*
 * Checks how items are validated, numbered, stored, loaded, listed and kept out of searches,
 * against the fixture's database and without the item window. A typical test plants rows with
 * makeItem, which goes round saveItem, then calls one function of the items namespace and reads
 * the table back through column or value. A save answers with a SaveResult: input it refuses comes
 * back as reasons, work the database could not do as a failure, and the tests keep the two apart.
 * The column suite is tied to kItemColumns, so a column that becomes written there needs a case
 * here as well.
 */
#include "core/datasources.h"
#include "core/saveresult.h"
#include "itemstest.h"
#include "masters/itemstore.h"
#include "support/params.h"

#include <QSqlRecord>

using namespace items;

namespace items {

// A failing comparison names every column's value.
void PrintTo(const ItemRecord& r, std::ostream* os)
{
    // Walking kItemColumns keeps the output complete when a column is added. GoogleTest finds
    // PrintTo by argument-dependent lookup, so it has to stand in the namespace of ItemRecord; in
    // the unnamed namespace below it would not be picked up.
    for (const ItemColumn& c : kItemColumns) {
        *os << c.name << '=';
        // A column reaches its value through a pointer to member: flag, amount or text. Text is
        // the fallback, so an entry with neither of the first two must have text set, or the last
        // branch would go through a null member pointer.
        if (c.flag)
            *os << (r.*c.flag);
        else if (c.amount)
            *os << (r.*c.amount);
        else
            *os << (r.*c.text).toStdString();
        *os << ' ';
    }
}

}  // namespace items

namespace {

class ItemStoreTest : public ItemsTest {
protected:
    // Leaves the code empty, which suits an insert. A test that updates must set the code itself,
    // or the save is refused with "Code cannot be blank".
    ItemRecord item(const QString& name, const QString& itemCode = QString())
    {
        ItemRecord r;
        r.name = name;
        r.itemCode = itemCode;
        return r;
    }

    // The true asks for an insert. The code the item was given is in the result; r itself is const
    // and stays as it was.
    SaveResult add(const ItemRecord& r) { return saveItem(db, r, true, g_strUserCode); }

    // The column name goes into the SQL text because SQL cannot bind a name; the code is bound.
    // Pass column names written in the tests, not data.
    QVariant column(qint64 code, const QString& name)
    {
        return value(QString("SELECT %1 FROM MItemMaster WHERE Code = ?").arg(name), {code});
    }

    // Keeps the order of the reasons, so comparing the list checks their number and sequence as
    // well as their words.
    static QStringList reasonTexts(const Reasons& reasons)
    {
        QStringList out;
        for (const Reason& r : reasons) out << r.text;
        return out;
    }
};

// --- the next code ---

struct NextCodeCase {
    const char* name;
    // Codes planted before asking. In {9, 10, 3} the row inserted last is not the largest, so the
    // answer cannot come from insertion order.
    QVector<qint64> stored;
    // Text, because codes travel through the item functions as strings.
    const char* next;
};

class NextCodeTest : public ItemStoreTest, public ::testing::WithParamInterface<NextCodeCase> {};

TEST_P(NextCodeTest, IsTheLargestCodeNumericallyPlusOne)
{
    for (qint64 c : GetParam().stored) makeItem(c, QString("ITEM %1").arg(c));
    EXPECT_EQ(okValue(getNextCode(db)), GetParam().next);
}

// The step from 9 to 10 is where text and numbers part: as text "9" sorts after "10", so a textual
// maximum of {9, 10, 3} would be 9 and offer 10, a code already stored. Taken as numbers the
// maximum is 10 and the answer 11. An empty table has no maximum and must still give 1.
INSTANTIATE_TEST_SUITE_P(Codes, NextCodeTest,
                         ::testing::Values(NextCodeCase{"EmptyTableGivesOne", {}, "1"},
                                           NextCodeCase{"NineGivesTen", {2, 9}, "10"},
                                           NextCodeCase{"TenGivesEleven", {9, 10, 3}, "11"}),
                         caseName<NextCodeCase>);

TEST_F(ItemStoreTest, NewItemsTakeTheirCodesAtSaveSoTwoWindowsNeverShareOne)
{
    makeItem(4, "OLD");
    ItemRecord first = item("FIRST");
    ItemRecord second = item("SECOND");
    // Both windows pressed Add before either saved: both were offered 5.
    first.code = second.code = okValue(getNextCode(db));
    // Both records carry code 5 here, yet the second is stored as 6. An insert therefore does not
    // go by the code in the record, and a caller has to take the real one from SaveResult.
    const SaveResult a = add(first);
    const SaveResult b = add(second);
    ASSERT_TRUE(a.ok) << a.failure.description.toStdString();
    ASSERT_TRUE(b.ok) << b.failure.description.toStdString();
    EXPECT_EQ(a.code, "5");
    EXPECT_EQ(b.code, "6");
    EXPECT_EQ(column(6, "Name").toString(), "SECOND");
}

// These statements bypass saveItem, so what refuses them is the table itself. That guard still
// holds when two saves both pass the duplicate check before either has written.
TEST_F(ItemStoreTest, TheDataFileRefusesASecondRowWithACodeOrATypedCodeAlreadyStored)
{
    makeItem(1, "A", {{"ItemCode", "X1"}});
    EXPECT_FALSE(db::exec(db, "INSERT INTO MItemMaster (Code, Name) VALUES (1, 'B')").ok);
    // Code 2 is free, so the refusal comes from the typed code: 'x1' equals 'X1' without regard to
    // letter case.
    EXPECT_FALSE(db::exec(db, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (2, 'B', 'x1')").ok);
    // Uniqueness of typed codes leaves out empty text as well as NULL; otherwise the second '' row
    // or an item without a code would be refused.
    EXPECT_TRUE(db::exec(db, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (3, 'C', '')").ok);
    EXPECT_TRUE(db::exec(db, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (4, 'D', '')").ok);
    EXPECT_TRUE(db::exec(db, "INSERT INTO MItemMaster (Code, Name) VALUES (5, 'E')").ok);
}

// --- validation ---

TEST_F(ItemStoreTest, ANameAnotherItemHasInOtherLetterCaseIsRefused)
{
    makeItem(1, "STEEL BOWL");
    const SaveResult r = add(item("steel bowl"));
    EXPECT_FALSE(r.ok);
    // The text is a heading followed by the reasons, each ended by a carriage return, the last one
    // included.
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rItem Name already exists\r");
    // The field goes with the reason so that a window can tell which box to put the focus on.
    EXPECT_EQ(r.reasons.first().field, NameField);
    EXPECT_EQ(itemNames(), QStringList{"STEEL BOWL"});
}

TEST_F(ItemStoreTest, AnItemKeepsItsOwnNameWhenChanged)
{
    makeItem(1, "STEEL BOWL");
    // Differs from the stored name in letter case alone, so a check that ignores case would match
    // the item's own row unless it leaves out the code being saved.
    ItemRecord r = item("Steel Bowl");
    r.code = "1";
    const SaveResult saved = saveItem(db, r, false, "1");
    EXPECT_TRUE(saved.ok) << cannotSaveText(saved.reasons).toStdString();
    EXPECT_EQ(column(1, "Name").toString(), "Steel Bowl");
}

TEST_F(ItemStoreTest, AnyNumberOfItemsMayHaveNoItemCode)
{
    // From B on, another item without a code is already stored. A check that took two blanks for
    // equal codes would refuse these saves; the third code is two spaces rather than empty.
    EXPECT_TRUE(add(item("A", "")).ok);
    EXPECT_TRUE(add(item("B", "")).ok);
    EXPECT_TRUE(add(item("C", "  ")).ok);
    EXPECT_EQ(itemNames(), (QStringList{"A", "B", "C"}));
}

TEST_F(ItemStoreTest, ASecondEqualItemCodeIsRefusedButTheItemKeepsItsOwn)
{
    makeItem(1, "A", {{"ItemCode", "8901"}});
    const SaveResult refused = add(item("B", "8901"));
    EXPECT_EQ(cannotSaveText(refused.reasons), "Cannot save - \rItem code already exists\r");
    EXPECT_EQ(refused.reasons.first().field, ItemCodeField);
    // Code 1 is the row that holds "8901", so the same typed code that stopped item B is no
    // duplicate here, even though the name changes to A2.
    ItemRecord own = item("A2", "8901");
    own.code = "1";
    EXPECT_TRUE(saveItem(db, own, false, "1").ok);
}

TEST_F(ItemStoreTest, ABlankNameWithAUsedItemCodeGivesBothReasonsInOrderNameFirst)
{
    makeItem(1, "A", {{"ItemCode", "8901"}});
    const SaveResult r = add(item("", "8901"));
    // Validation goes on after its first finding, so one save tells the user everything. The order
    // matters too: the first reason's field is the one checked below, and it must be the name.
    EXPECT_EQ(reasonTexts(r.reasons), (QStringList{"Name cannot be blank", "Item code already exists"}));
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rName cannot be blank\rItem code already exists\r");
    EXPECT_EQ(r.reasons.first().field, NameField);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 1);
}

TEST_F(ItemStoreTest, ChangingAnItemWithoutACodeIsRefused)
{
    // An update without a code has no row to aim at. That counts as refused input, so it is a
    // reason and not a database failure.
    const SaveResult r = saveItem(db, item("A"), false, "1");
    EXPECT_EQ(reasonTexts(r.reasons), QStringList{"Code cannot be blank"});
}

TEST_F(ItemStoreTest, ChangingAnItemThatIsNoLongerStoredIsAFailureNotASuccess)
{
    ItemRecord r = item("GONE");
    r.code = "7";
    // An UPDATE that matches no row is no error in SQL, so the save has to notice by itself that
    // nothing was changed. Code 7 does not exist in the empty table; without that check the user
    // would be told the item was saved.
    const SaveResult saved = saveItem(db, r, false, "1");
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.failure.description.isEmpty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 0);
}

// --- a duplicate check that cannot read ---

struct UnreadableCheckCase {
    const char* name;
    const char* breakSql;   // leaves the check unable to read
    const char* keptTable;  // where the stored items are after it
    const char* procedure;  // the check the failure names
};

class UnreadableCheckTest : public ItemStoreTest, public ::testing::WithParamInterface<UnreadableCheckCase> {};

TEST_P(UnreadableCheckTest, StopsTheSaveAsAFailureNotAReason)
{
    makeItem(1, "CUP", {{"ItemCode", "C1"}});
    // Breaking the table has to come after makeItem, which still needs the original table and
    // column names.
    sql(GetParam().breakSql);
    // Neither JUG nor J1 matches the stored CUP with C1, so a reason in the result could only come
    // from a failed read taken for a duplicate.
    const SaveResult r = add(item("JUG", "J1"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.reasons.isEmpty()) << cannotSaveText(r.reasons).toStdString();
    EXPECT_EQ(r.failure.procedure, GetParam().procedure);
    EXPECT_TRUE(failureText(r.failure).startsWith("Error No.: ")) << failureText(r.failure).toStdString();
    EXPECT_EQ(value(QString("SELECT COUNT(*) FROM %1").arg(GetParam().keptTable)).toInt(), 1);
    EXPECT_EQ(messages.count(), 0);  // the logic shows nothing; its window shows the failure
}

// The name check runs before the item code check. Renaming the table stops the first one; renaming
// just the ItemCode column lets the name check pass, so that the failure comes from the second.
INSTANTIATE_TEST_SUITE_P(
    Checks, UnreadableCheckTest,
    ::testing::Values(UnreadableCheckCase{"NameCheck", "ALTER TABLE MItemMaster RENAME TO MItemMasterKept",
                                          "MItemMasterKept", "chkDupItemName"},
                      UnreadableCheckCase{"ItemCodeCheck", "ALTER TABLE MItemMaster RENAME COLUMN ItemCode TO Kept",
                                          "MItemMaster", "chkDupItemCode"}),
    caseName<UnreadableCheckCase>);

TEST_F(ItemStoreTest, TheNextCodeThatCannotBeReadIsAFailure)
{
    sql("DROP TABLE MItemMaster");
    const Fetched<QString> next = getNextCode(db);
    // The value beside a failure is empty, not "1" as for an empty table. A caller has to look at
    // the failure before it uses the value.
    EXPECT_EQ(next.value(), "");
    EXPECT_EQ(next.failure.procedure, "getNextCode");
    EXPECT_TRUE(next.failure.description.contains("MItemMaster")) << next.failure.description.toStdString();
    EXPECT_EQ(messages.count(), 0);
}

// --- what is stored ---

// Every column the item window writes, saved by an insert and by an update and loaded
// back: the stored value is the column's own, and the loaded item is the item saved.
struct ColumnCase {
    const char* name;  // the column
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*set)(ItemRecord&);
    // What the column reads as when turned into text: 120.5 gives "120.5" and a set flag gives
    // "1".
    const char* stored;
};

// Without this GoogleTest would print the raw bytes of the case, as it does for a type it has no
// printer for.
void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

class ItemColumnTest : public ItemStoreTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ItemColumnTest, IsWrittenToItsColumnAndLoadedBack)
{
    // Insert and update are separate paths, and a column missing from one of them would go
    // unnoticed if just the other were tried.
    for (const bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "insert" : "update");
        // Empties the table for both passes, so that the next code is 1 again and the fixed code
        // "1" below holds.
        sql("DELETE FROM MItemMaster");
        ItemRecord r = item("BASE");
        // The update needs a row to change: BASE is added first and the case's value is set
        // afterwards, so the stored value can only come from the update.
        if (!adding) {
            ASSERT_TRUE(add(r).ok);
            r.code = "1";
        }
        GetParam().set(r);
        // User "7" differs from the "1" that add passes and from the "99" in the UserCode case, so
        // a 7 in the row can only be this argument.
        const SaveResult saved = saveItem(db, r, adding, "7");
        ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString() << cannotSaveText(saved.reasons).toStdString();
        ASSERT_EQ(saved.code, "1");
        EXPECT_EQ(column(1, GetParam().name).toString(), GetParam().stored);

        // Starts from the record as saved and changes what the save itself decides. The comparison
        // then covers all the other columns too, and a value landing in the wrong one shows up.
        ItemRecord expected = r;
        expected.code = "1";
        expected.userCode = "7";
        // An insert stores 0 for no brand, category or unit; an update stores none.
        for (QString* code : {&expected.brandCode, &expected.categoryCode, &expected.measurementCode})
            if (adding && code->isEmpty()) *code = "0";
        const std::optional<ItemRecord> back = okValue(loadItem(db, "1"));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, expected);
    }
}

// The values differ from the empty, zero and false defaults, so a column that is not written
// fails. The amounts also differ from one another, which exposes two swapped columns, and they are
// exact in binary, so they compare equal after the round trip. Code has an empty setter because
// the save assigns it.
const ColumnCase kColumnCases[] = {
    {"Code", [](ItemRecord&) {}, "1"},
    {"Name", [](ItemRecord& r) { r.name = "STEEL BOWL"; }, "STEEL BOWL"},
    {"ItemCode", [](ItemRecord& r) { r.itemCode = "8901"; }, "8901"},
    {"ItemPrintName", [](ItemRecord& r) { r.printName = "BOWL"; }, "BOWL"},
    {"ModelNo", [](ItemRecord& r) { r.modelNo = "SB-1"; }, "SB-1"},
    {"BrandCode", [](ItemRecord& r) { r.brandCode = "3"; }, "3"},
    {"CategoryCode", [](ItemRecord& r) { r.categoryCode = "4"; }, "4"},
    {"MeasurementCode", [](ItemRecord& r) { r.measurementCode = "2"; }, "2"},
    {"Specification", [](ItemRecord& r) { r.specification = "LINE 1\nLINE 2"; }, "LINE 1\nLINE 2"},
    {"Specification1", [](ItemRecord& r) { r.specification1 = "MORE"; }, "MORE"},
    {"MRP", [](ItemRecord& r) { r.mrp = 120.5; }, "120.5"},
    {"SP", [](ItemRecord& r) { r.sp = 110.25; }, "110.25"},
    {"NLC", [](ItemRecord& r) { r.nlc = 99.75; }, "99.75"},
    {"VAT", [](ItemRecord& r) { r.vat = 12.5; }, "12.5"},
    {"CGST", [](ItemRecord& r) { r.cgst = 9; }, "9"},
    {"SGST", [](ItemRecord& r) { r.sgst = 2.5; }, "2.5"},
    {"IGST", [](ItemRecord& r) { r.igst = 18; }, "18"},
    {"CessTax", [](ItemRecord& r) { r.cess = 1.25; }, "1.25"},
    {"HSNCode", [](ItemRecord& r) { r.hsnCode = "7323"; }, "7323"},
    {"QuotationQtyCol", [](ItemRecord& r) { r.quotationQtyCol = "AS REQD"; }, "AS REQD"},
    {"QuotationTotalCol", [](ItemRecord& r) { r.quotationTotalCol = "INCL"; }, "INCL"},
    {"ItemPicture", [](ItemRecord& r) { r.itemPicture = "\\Pictures\\BOWL.jpg"; }, "\\Pictures\\BOWL.jpg"},
    // The saving user is written, whatever the record held.
    {"UserCode", [](ItemRecord& r) { r.userCode = "99"; }, "7"},
    {"IsService", [](ItemRecord& r) { r.isService = true; }, "1"},
    {"IsVATFree", [](ItemRecord& r) { r.isVATFree = true; }, "1"},
    {"TakeDescription", [](ItemRecord& r) { r.takeDescription = true; }, "1"},
    {"TakeWidthHeight", [](ItemRecord& r) { r.takeWidthHeight = true; }, "1"},
    {"SPChangeable", [](ItemRecord& r) { r.spChangeable = true; }, "1"},
};

INSTANTIATE_TEST_SUITE_P(Columns, ItemColumnTest, ::testing::ValuesIn(kColumnCases), caseName<ColumnCase>);

// Sorting first makes the comparison independent of the order of either table; a missing, extra or
// doubled case still makes the lists differ.
TEST(ItemColumns, EveryWrittenColumnHasItsCaseAbove)
{
    QStringList written, cases;
    for (const ItemColumn& c : kItemColumns)
        if (c.written()) written << c.name;
    for (const ColumnCase& c : kColumnCases) cases << c.name;
    written.sort();
    cases.sort();
    EXPECT_EQ(written, cases);
    // A fixed number, because the comparison above would still pass if a column and its case were
    // removed together. Change it when a written column is added.
    EXPECT_EQ(written.size(), 28);
}

TEST_F(ItemStoreTest, TheHiddenMarkIsLoadedButNeverWritten)
{
    makeItem(1, "A", {{"Tag", 1}});
    std::optional<ItemRecord> r = okValue(loadItem(db, "1"));
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->tag);
    // The record now says false while the row says 1. The row keeps its 1, so changing tag in a
    // record and saving has no effect on the table.
    r->tag = false;
    ASSERT_TRUE(saveItem(db, *r, false, "1").ok);
    EXPECT_EQ(column(1, "Tag").toInt(), 1);
}

TEST_F(ItemStoreTest, WithoutABrandAnInsertStoresZeroAndAnUpdateStoresNone)
{
    ASSERT_TRUE(add(item("A")).ok);
    EXPECT_EQ(column(1, "BrandCode").toInt(), 0);
    // Needed beside the line above, because a NULL also turns into 0 with toInt.
    EXPECT_FALSE(column(1, "BrandCode").isNull());
    EXPECT_EQ(column(1, "CategoryCode").toInt(), 0);
    EXPECT_EQ(column(1, "MeasurementCode").toInt(), 0);

    ItemRecord again = item("A");
    again.code = "1";
    // Two spaces count as no brand, just as the empty category and unit of this record do.
    again.brandCode = "  ";
    ASSERT_TRUE(saveItem(db, again, false, "1").ok);
    EXPECT_TRUE(column(1, "BrandCode").isNull());
    EXPECT_TRUE(column(1, "CategoryCode").isNull());
    EXPECT_TRUE(column(1, "MeasurementCode").isNull());
}

TEST_F(ItemStoreTest, AnUpdateKeepsTheColumnsTheWindowDoesNotWrite)
{
    makeItem(1, "A", {{"Capacity", "5 L"}, {"Tag", 1}, {"ExcludeFromSearch", 1}, {"CompanyCode", "2"}});
    ItemRecord r = item("B");
    r.code = "1";
    // Saved with an empty user, which leaves UserCode as NULL rather than as empty text.
    ASSERT_TRUE(saveItem(db, r, false, "").ok);
    EXPECT_EQ(column(1, "Capacity").toString(), "5 L");
    EXPECT_EQ(column(1, "ExcludeFromSearch").toInt(), 1);
    EXPECT_EQ(column(1, "CompanyCode").toString(), "2");
    EXPECT_TRUE(column(1, "UserCode").isNull());
}

TEST_F(ItemStoreTest, ASavedItemLoadsBackAsTyped)
{
    ItemRecord r = item("STEEL BOWL", "8901");
    r.printName = "BOWL";
    r.modelNo = "SB-1";
    r.brandCode = "3";
    r.categoryCode = "4";
    r.measurementCode = "2";
    r.specification = "LINE 1\nLINE 2";
    r.specification1 = "MORE";
    r.mrp = 120.5;
    r.sp = 110;
    r.hsnCode = "7323";
    r.quotationQtyCol = "AS REQD";
    r.itemPicture = "\\Pictures\\BOWL.jpg";
    r.isService = r.takeWidthHeight = true;
    ASSERT_TRUE(saveItem(db, r, true, "7").ok);

    const std::optional<ItemRecord> back = okValue(loadItem(db, "1"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->code, "1");
    EXPECT_EQ(back->name, "STEEL BOWL");
    EXPECT_EQ(back->itemCode, "8901");
    EXPECT_EQ(back->modelNo, "SB-1");
    EXPECT_EQ(back->brandCode, "3");
    EXPECT_EQ(back->specification, "LINE 1\nLINE 2");
    EXPECT_DOUBLE_EQ(back->mrp, 120.5);
    EXPECT_DOUBLE_EQ(back->sp, 110);
    EXPECT_EQ(back->userCode, "7");
    EXPECT_EQ(back->itemPicture, "\\Pictures\\BOWL.jpg");
    EXPECT_TRUE(back->isService);
    EXPECT_TRUE(back->takeWidthHeight);
    EXPECT_FALSE(back->isVATFree);
    // An unknown code is not an error: the load succeeds and hands back an empty optional, so
    // callers have to test it before using the item.
    EXPECT_FALSE(okValue(loadItem(db, "99")).has_value());
}

// --- the item list ---

struct FilterCase {
    const char* name;
    const char* brand;
    const char* category;
    // Names in the order the list must show them.
    QStringList listed;
};

class ItemListFilterTest : public ItemStoreTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ItemListFilterTest, NarrowsTheListByName)
{
    // The mixed letter case tests the sorting. Compared byte by byte, ANVIL and DISH would come
    // before bowl and cup; the list must give ANVIL, BOWL, CUP, DISH.
    makeItem(1, "cup", {{"BrandCode", 1}, {"CategoryCode", 1}});
    makeItem(2, "bowl", {{"BrandCode", 1}, {"CategoryCode", 2}});
    makeItem(3, "ANVIL", {{"BrandCode", 2}, {"CategoryCode", 1}});
    makeItem(4, "DISH");  // neither brand nor category
    const ItemListFilter filter = itemListFilter(GetParam().brand, GetParam().category);
    clsMasterMsg list;
    // The condition and its bound values come from the same filter and have to be passed together.
    ASSERT_TRUE(list.InitializeObj("MItemMaster", db, false, filter.condition, "", "", filter.binds))
        << list.lastError().text().toStdString();
    list.fetchAll();
    QStringList names;
    for (int r = 0; r < list.rowCount(); ++r) names << list.cellText(r, 0);
    EXPECT_EQ(names, GetParam().listed);
}

// Empty text and a single space both mean no filter, whereas "0" is a real value to look for. DISH
// was planted without a brand, so it does not match brand 0 and the last list is empty.
INSTANTIATE_TEST_SUITE_P(
    Filters, ItemListFilterTest,
    ::testing::Values(FilterCase{"NoneListsEveryItemUpperCased", "", " ", {"ANVIL", "BOWL", "CUP", "DISH"}},
                      FilterCase{"BrandOnly", "1", "", {"BOWL", "CUP"}},
                      FilterCase{"CategoryOnly", "", "1", {"ANVIL", "CUP"}},
                      FilterCase{"BrandAndCategory", "1", "2", {"BOWL"}},
                      FilterCase{"ZeroBrandMissesItemsWithoutOne", "0", "", {}}),
    caseName<FilterCase>);

TEST_F(ItemStoreTest, SearchByItemCodeFindsTheItemAsTyped)
{
    makeItem(1, "CUP", {{"ItemCode", "AB1"}});
    makeItem(2, "CUP", {{"ItemCode", "AB2"}});
    EXPECT_EQ(okValue(itemKeyByItemCode(db, "AB2")), "2");
    // A code nobody has gives an empty key, not a failure.
    EXPECT_EQ(okValue(itemKeyByItemCode(db, "ZZ")), "");
}

// --- exclusion from search ---

TEST_F(ItemStoreTest, ExclusionListShowsOneBrandAndCategoryWithTheirFlags)
{
    makeItem(1, "CUP", {{"BrandCode", 1}, {"CategoryCode", 2}, {"ModelNo", "C1"}, {"ExcludeFromSearch", 1}});
    makeItem(2, "BOWL", {{"BrandCode", 1}, {"CategoryCode", 2}});
    makeItem(3, "PLATE", {{"BrandCode", 1}, {"CategoryCode", 3}});
    const QVector<ExclusionRow> rows = okValue(itemsOfBrandAndCategory(db, "1", "2"));
    ASSERT_EQ(rows.size(), 2);
    // The rows come sorted by name: BOWL is first although its code, 2, is the higher one. PLATE
    // shares the brand but not the category and is left out.
    EXPECT_EQ(rows[0].name, "BOWL");
    EXPECT_FALSE(rows[0].excluded);
    EXPECT_EQ(rows[1].modelNo, "C1");
    EXPECT_TRUE(rows[1].excluded);
    EXPECT_TRUE(okValue(getWhetherItemExcluded(db, "1")));
    // An empty code and an unknown one both answer "not excluded" instead of failing.
    EXPECT_FALSE(okValue(getWhetherItemExcluded(db, "")));
    EXPECT_FALSE(okValue(getWhetherItemExcluded(db, "42")));
}

TEST_F(ItemStoreTest, SavingExclusionsWritesEveryListedItemAndNoOther)
{
    makeItem(1, "CUP", {{"ExcludeFromSearch", 1}});
    makeItem(2, "BOWL");
    makeItem(3, "PLATE", {{"ExcludeFromSearch", 1}});
    // Item 1 goes from 1 to 0, which shows that an unticked item is written too. Item 3 is not in
    // the list and keeps its mark.
    ASSERT_FALSE(saveExclusions(db, {{"1", false}, {"2", true}}).failed());
    EXPECT_EQ(column(1, "ExcludeFromSearch").toInt(), 0);
    EXPECT_EQ(column(2, "ExcludeFromSearch").toInt(), 1);
    EXPECT_EQ(column(3, "ExcludeFromSearch").toInt(), 1);
}

TEST_F(ItemStoreTest, CopyMRPToSPSetsEveryPriceFromItsMRP)
{
    makeItem(1, "CUP", {{"MRP", 40.5}, {"SP", 35}});
    makeItem(2, "BOWL", {{"MRP", 0}, {"SP", 20}});
    ASSERT_FALSE(copyMRPToSP(db).failed());
    EXPECT_DOUBLE_EQ(column(1, "SP").toDouble(), 40.5);
    // An MRP of 0 is copied like any other, so the selling price of 20 is lost.
    EXPECT_DOUBLE_EQ(column(2, "SP").toDouble(), 0);
}

}  // namespace
