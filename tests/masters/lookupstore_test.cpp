/*
 * Drives the storing, numbering and deleting of lookup rows straight against the test database,
 * with no window open. A test seeds rows through addRow or plain SQL, fetches its LookupTable with
 * table(), builds the row with entry(), and then checks both the returned result and what the
 * table holds afterwards. A broken rule comes back in the result's reasons, while a row that is
 * gone or was changed by someone else comes back in its failure. The parameterised fixtures cover
 * duplicate names, loops among categories and rows still in use.
 */
#include "core/editedrow.h"
#include "masters/categorytree.h"
#include "masters/lookupstore.h"
#include "masters/masterrows.h"
#include "masters/usage.h"
#include "masterstest.h"
#include "support/params.h"

using namespace masters;

namespace {

class LookupStoreTest : public MastersTest {
protected:
    // Call it with a table lookupTable knows: it returns a reference, so it has no way to hand
    // back "not found".
    const LookupTable& table(const char* name)
    {
        const LookupTable* t = lookupTable(name);
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }
    // The defaults describe code 1 of company 1. The default group is a null string, which differs
    // from the "" passed for a category that stands at the top of the tree.
    LookupEntry entry(const QString& name, const QString& code = "1", const QString& company = "1",
                      const QString& group = QString())
    {
        return LookupEntry{code, name, "1", company, group};
    }
    // Keeps the order and drops the field of each reason, so comparing with a whole list also
    // catches a reason too many.
    static QStringList texts(const Reasons& reasons)
    {
        QStringList out;
        for (const Reason& r : reasons) out << r.text;
        return out;
    }
};

TEST_F(LookupStoreTest, OnlyTheTablesOfTheListCanBeKept)
{
    // Case does not matter in the match, but the whole name must fit: a text that merely begins
    // with MBrand finds nothing.
    EXPECT_NE(lookupTable("mbrand"), nullptr);
    EXPECT_EQ(lookupTable("User"), nullptr);
    EXPECT_EQ(lookupTable("MBrand; DROP TABLE MBrand"), nullptr);
    EXPECT_EQ(lookupTable(""), nullptr);
}

TEST_F(LookupStoreTest, AnEmptyTableStartsAtOne)
{
    // With no rows there is no highest code to count from, and the proposal must still be 1.
    EXPECT_EQ(okValue(nextLookupCode(db, table("MArea"))), 1);
    const SaveResult saved = saveLookupEntry(db, table("MArea"), entry("NORTH", "1"), true);
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "1");
}

TEST_F(LookupStoreTest, CodesCountOverEveryCompany)
{
    // Codes 1 to 3 belong to company 1, yet the entry saved for company 2 gets 4, not the 1 it
    // asks for. A code is therefore unique in the whole table, which is why the check below can
    // look the row up by Code alone.
    for (int code = 1; code <= 3; ++code) addRow("MBrand", code, QStringLiteral("B%1").arg(code), "1");
    const SaveResult saved = saveLookupEntry(db, table("MBrand"), entry("FIRST OF TWO", "1", "2"), true);
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "4");
    EXPECT_EQ(value("SELECT CompanyCode FROM MBrand WHERE Code = 4").toString(), "2");
}

TEST_F(LookupStoreTest, TwoAddsFromOneProposalStoreTwoCodes)
{
    // Two windows pressed Add at the same moment and both were offered code 1.
    const QString proposal = QString::number(okValue(nextLookupCode(db, table("MTask"))));
    ASSERT_TRUE(saveLookupEntry(db, table("MTask"), entry("CALL", proposal), true).ok);
    // The proposal is stale by now, as CALL holds code 1. The save must move on to 2 rather than
    // fail or write over CALL.
    const SaveResult second = saveLookupEntry(db, table("MTask"), entry("VISIT", proposal), true);
    ASSERT_TRUE(second.ok) << second.failure.description.toStdString();
    EXPECT_EQ(second.code, "2");
    EXPECT_EQ(value("SELECT Name FROM MTask WHERE Code = 1").toString(), "CALL");
}

TEST_F(LookupStoreTest, ShownHeadTakesItsCodeAtSave)
{
    // The proposal has to be read before the other row goes in. Read afterwards it would already
    // be 2, and the test would no longer show that the code is settled at the save.
    const QString proposal = QString::number(okValue(nextLookupCode(db, table("MShift"))));
    addRow("MShift", 1, "MORNING");  // another window saved first
    // Nothing was read from the table for a new row, so the "as read" entry is an empty one.
    const SaveResult saved = saveShownLookupEntry(db, table("MShift"), entry("NIGHT", proposal), LookupEntry(), true);
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "2");
    EXPECT_EQ(value("SELECT Name FROM MShift WHERE Code = 2").toString(), "NIGHT");
}

TEST_F(LookupStoreTest, ShownHeadRefusesANameTakenAndWritesNothing)
{
    addRow("MIncomeExpense", 1, "RENT");
    // Code 2 is free, so the name alone can cause the refusal; "rent" clashes with "RENT" because
    // case is ignored. The message ends its heading and its reason with \r.
    const SaveResult saved = saveShownLookupEntry(db, table("MIncomeExpense"), entry("rent", "2"), LookupEntry(), true);
    EXPECT_EQ(cannotSaveText(saved.reasons), "Cannot save - \rThis Name already exists\r");
    EXPECT_EQ(count("MIncomeExpense"), 1);
}

TEST_F(LookupStoreTest, ShownHeadChangedMeanwhileIsReportedAndKept)
{
    sql("INSERT INTO MIncomeExpense (Code, Name, SessionCode, CompanyCode, GroupCode) VALUES (1, 'RENT', '1', '1', '7')");
    const LookupEntry asRead = entry("RENT");
    sql("UPDATE MIncomeExpense SET Name = 'RENT PAID'");  // another window saved first
    // The first entry is what the user wants stored, the second is the row as it was loaded. The
    // table now says RENT PAID where the loaded row says RENT, so the save gives way to the other
    // window.
    const SaveResult saved = saveShownLookupEntry(db, table("MIncomeExpense"), entry("HOUSE RENT"), asRead, false);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.failure.description, kRowChangedMeanwhile);
    // Name and group are joined into one text, so a single comparison shows that neither was
    // touched.
    EXPECT_EQ(value("SELECT Name || '/' || GroupCode FROM MIncomeExpense").toString(), "RENT PAID/7");
}

struct NameCase {
    const char* name;
    const char* stored;         // held by code 1
    const char* storedCompany;  // of code 1
    const char* saved;          // the name saved
    bool adding;                // else code 1 itself is saved
    bool refused;
};

// WithParamInterface adds GetParam() to a fixture that is not itself parameterised, so the helpers
// of LookupStoreTest stay usable here.
class DuplicateNameTest : public LookupStoreTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(DuplicateNameTest, DecidesWhetherTheNameIsTaken)
{
    const NameCase& c = GetParam();
    // Row 1 varies with the case, row 2 is the fixed neighbour that a rename can run into: saving
    // code 1 as "other" clashes with OTHER.
    addRow("MBrand", 1, c.stored, c.storedCompany);
    addRow("MBrand", 2, "OTHER", "1");
    // An added entry asks for code 3, the first one free; otherwise code 1 is saved over itself.
    // That second form is what shows that a row is not compared with its own name.
    const SaveResult saved = saveLookupEntry(db, table("MBrand"), entry(c.saved, c.adding ? "3" : "1"), c.adding);
    if (c.refused) {
        EXPECT_EQ(texts(saved.reasons), QStringList{"This Name already exists"});
        EXPECT_EQ(count("MBrand"), 2);
    } else {
        EXPECT_TRUE(saved.ok) << saved.failure.description.toStdString();
        EXPECT_TRUE(saved.reasons.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, DuplicateNameTest,
    ::testing::Values(NameCase{"SameNameInAnotherCaseIsRefused", "BRAND", "1", "brand", true, true},
                      NameCase{"AnotherCompanysRowDoesNotCount", "BRAND", "2", "brand", true, false},
                      NameCase{"TheRowsOwnUnchangedNameIsAccepted", "BRAND", "1", "BRAND", false, false},
                      NameCase{"RenamingToAnotherEntrysNameIsRefused", "BRAND", "1", "other", false, true}),
    caseName<NameCase>);

TEST_F(LookupStoreTest, BlankNameIsRefusedAndNothingIsWritten)
{
    const SaveResult saved = saveLookupEntry(db, table("MMeasurement"), entry(""), true);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(cannotSaveText(saved.reasons), "Cannot save - \rName cannot be blank\r");
    // The reason carries its field as well as its text, so a caller can tell which input is at
    // fault without reading the message.
    EXPECT_EQ(saved.reasons.first().field, LookupNameField);
    EXPECT_EQ(count("MMeasurement"), 0);
}

TEST_F(LookupStoreTest, NameOfBlanksIsSaved)
{
    // Two spaces pass where "" does not: the rule asks for a name that is not empty and does not
    // trim it first.
    EXPECT_TRUE(saveLookupEntry(db, table("MMeasurement"), entry("  "), true).ok);
}

TEST_F(LookupStoreTest, ChangingAnEntryThatIsNoLongerStoredSaysSo)
{
    // The table is empty, so a change to code 9 finds no row. It has to come back as a failure
    // with a description, not as a save that quietly did nothing.
    const SaveResult saved = saveLookupEntry(db, table("MArea"), entry("EAST", "9"), false);
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.failure.description.isEmpty());
}

TEST_F(LookupStoreTest, HeadsKeepTheirGroupCodeWhenRenamed)
{
    sql("INSERT INTO MIncomeExpense (Code, Name, SessionCode, CompanyCode, GroupCode) VALUES (1, 'RENT', '1', '1', '7')");
    // The entry carries no group, yet the stored 7 survives: for this table a change leaves
    // GroupCode alone. In MCategory the group of the entry is written.
    ASSERT_TRUE(saveLookupEntry(db, table("MIncomeExpense"), entry("RENT PAID"), false).ok);
    EXPECT_EQ(value("SELECT GroupCode FROM MIncomeExpense WHERE Code = 1").toString(), "7");
}

// ---- the category tree ----

struct CycleCase {
    const char* name;
    const char* code;   // the category saved ("" for a new one)
    const char* group;  // the group chosen for it
    bool refused;
};

class CategoryCycleTest : public LookupStoreTest, public ::testing::WithParamInterface<CycleCase> {
protected:
    void SetUp() override
    {
        LookupStoreTest::SetUp();
        // Builds one chain: A (1) at the top, B (2) under A, C (3) under B. The group "" is not
        // null, so addRow stores an empty text for A.
        addRow("MCategory", 1, "A", "1", "");
        addRow("MCategory", 2, "B", "1", "1");
        addRow("MCategory", 3, "C", "1", "2");
    }
};

TEST_P(CategoryCycleTest, KeepsTheTreeFreeOfLoops)
{
    const CycleCase& c = GetParam();
    // An empty code marks a new category, which is saved as D with code 4. For a stored one the
    // present name is read back, so the name rule cannot interfere and the group alone decides.
    const bool adding = QString(c.code).isEmpty();
    const QString name = adding ? "D" : value("SELECT Name FROM MCategory WHERE Code = ?", {c.code}).toString();
    const SaveResult saved =
        saveLookupEntry(db, table("MCategory"), entry(name, adding ? "4" : c.code, "1", c.group), adding);
    // Example: A (1) is given group 3. Above 3 stands 2, and above 2 stands 1, the row being
    // saved, so the chain would close. C (3) under 1 meets nothing but the top and is accepted.
    if (c.refused) {
        EXPECT_EQ(texts(saved.reasons), QStringList{"This is creating Cyclic Group"});
        EXPECT_EQ(saved.reasons.first().field, LookupGroupField);
    } else {
        ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
        // Uses the code from the result, since that is where a new row reports the code it got.
        // For the case without a group, NULL and an empty text both read as "".
        EXPECT_EQ(value("SELECT GroupCode FROM MCategory WHERE Code = ?", {saved.code}).toString(), c.group);
    }
}

INSTANTIATE_TEST_SUITE_P(Tree, CategoryCycleTest,
                         ::testing::Values(CycleCase{"TopUnderItsGrandchildIsRefused", "1", "3", true},
                                           CycleCase{"NewCategoryThreeLevelsDownIsSaved", "", "3", false},
                                           CycleCase{"GrandchildMovedUnderTheTopIsSaved", "3", "1", false},
                                           CycleCase{"RowUnderItselfIsRefused", "2", "2", true},
                                           CycleCase{"RowWithoutGroupIsSaved", "3", "", false}),
                         caseName<CycleCase>);

TEST_F(LookupStoreTest, GroupThatIsNoLongerStoredIsReportedAndRefused)
{
    addRow("MCategory", 1, "ORPHAN", "1", "9");
    // Group 9 has no row, so the chain above ORPHAN cannot be followed to its top. The user sees
    // the same text as for a loop, while chainFailure keeps the actual cause; it is read here,
    // hence the type LookupSaveResult instead of SaveResult.
    const LookupSaveResult saved = saveLookupEntry(db, table("MCategory"), entry("ORPHAN", "1", "1", "9"), false);
    EXPECT_EQ(texts(saved.reasons), QStringList{"This is creating Cyclic Group"});
    EXPECT_TRUE(saved.chainFailure.failed());
}

TEST_F(LookupStoreTest, NaturesOfWorkAreNotCheckedAgainstCategoryCodes)
{
    // Nature 1 under category 1: equal numbers of two tables are no loop.
    addRow("MCategory", 1, "CIVIL", "1", "");
    addRow("MNatureOfWork", 1, "SURVEY", "1", "");
    const SaveResult saved = saveLookupEntry(db, table("MNatureOfWork"), entry("SURVEY", "1", "1", "1"), false);
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(value("SELECT GroupCode FROM MNatureOfWork WHERE Code = 1").toString(), "1");
}

TEST_F(LookupStoreTest, LoopAlreadyAboveANewCategoryIsRefused)
{
    // X and Y name each other as group. The new category has no code yet and so can never be met
    // on the way up; the loop has to be noticed from the rows above it alone, or the walk 1, 2, 1,
    // 2 would not end.
    addRow("MCategory", 1, "X", "1", "2");
    addRow("MCategory", 2, "Y", "1", "1");
    EXPECT_TRUE(okValue(createsCycle(db, QString(), "1")));
}

// ---- deleting ----

struct UseCase {
    const char* name;
    const char* master;
    const char* user;  // the statement that makes a row use code 1
    // The words expected after "Used by" in the refusal.
    const char* users;
};

class DeleteUsedEntryTest : public LookupStoreTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(DeleteUsedEntryTest, IsRefusedAndTheEntryStays)
{
    const UseCase& c = GetParam();
    addRow(c.master, 1, "USED");
    addRow(c.master, 2, "FREE");
    sql(c.user);
    // Counted after the using row is in, because that row may land in the same table: with a
    // sub-group, MCategory holds three rows here, not two.
    const int before = count(c.master);
    const DeleteResult used = deleteMasterRow(db, c.master, 1);
    // Being in use is an answer, not an error: failure stays clear and the text is found in
    // refusal.
    EXPECT_FALSE(used.failure.failed()) << used.failure.description.toStdString();
    EXPECT_EQ(used.refusal, QStringLiteral("Cannot delete - \rUsed by %1\r").arg(c.users));
    EXPECT_EQ(count(c.master), before);

    // The unused neighbour goes without complaint, which shows that the refusal depends on the row
    // and not on the table.
    const DeleteResult free = deleteMasterRow(db, c.master, 2);
    EXPECT_TRUE(free.ok);
    EXPECT_TRUE(free.refusal.isEmpty());
    // The limit to codes up to 2 leaves out the sub-group with code 3, so USED is the one name
    // expected in every case.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Name) FROM %1 WHERE Code <= 2").arg(c.master)).toString(), "USED");
}

INSTANTIATE_TEST_SUITE_P(
    Uses, DeleteUsedEntryTest,
    ::testing::Values(UseCase{"BrandOfAnItem", "MBrand", "INSERT INTO MItemMaster (Code, Name, BrandCode) VALUES (1, 'TV', 1)", "items"},
                      UseCase{"MeasurementOfAnItem", "MMeasurement",
                              "INSERT INTO MItemMaster (Code, Name, MeasurementCode) VALUES (1, 'TV', 1)", "items"},
                      UseCase{"CategoryWithASubGroup", "MCategory",
                              "INSERT INTO MCategory (Code, Name, GroupCode, SessionCode, CompanyCode) "
                              "VALUES (3, 'SUB', '1', '1', '1')",
                              "sub-groups"},
                      // Group codes are texts: the code counts by its number, however written.
                      UseCase{"CategoryOfANatureOfWorkWrittenAsText", "MCategory",
                              "INSERT INTO MNatureOfWork (Code, Name, GroupCode) VALUES (1, 'PLUMBING', ' 01')",
                              "natures of work"},
                      UseCase{"HeadOfAnExpenseBill", "MIncomeExpense",
                              "INSERT INTO ExpenseSub (Code, SlNo, IncomeExpenseCode, Amount) VALUES (1, 1, 1, 50)",
                              "expense bills"}),
    caseName<UseCase>);

TEST_F(LookupStoreTest, EntryUsedInManyWaysNamesEachOnce)
{
    addRow("MCategory", 1, "USED");
    sql("INSERT INTO MItemMaster (Code, Name, CategoryCode) VALUES (1, 'TV', 1), (2, 'RADIO', 1)");
    sql("INSERT INTO MCategory (Code, Name, GroupCode) VALUES (2, 'SUB', '1')");
    // Two items use the category but "items" is named once. The comparison is also one of order,
    // items before sub-groups. The extra parentheses keep the macro from splitting its arguments
    // at the comma inside the braces.
    EXPECT_EQ(usesOf(db, "MCategory", 1).uses, (QStringList{"items", "sub-groups"}));
}

}  // namespace
