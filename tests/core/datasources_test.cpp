/*
 * Checks the row sets behind the master windows and pick lists: the query text they build, how
 * they move, beep and signal at their ends, and how they read large tables. Most tests fill a
 * small TestBrand table through the fixture, open a source on it and compare the current row, the
 * position and the beep count. Rows must be added before the source is opened, or be followed by
 * Requery, because an open source keeps the rows it had. The tests on 3000 rows cover reading in
 * parts, reading whole under a rollback journal, and searching by the start of a name.
 */
#include "core/beep.h"
#include "core/datasources.h"
#include "core/globals.h"
#include "support/fixture.h"
#include "support/sharedfolder.h"

#include <QSignalSpy>

namespace {

// Counts the row sets' beeps for the life of the object.
class BeepCounter {
public:
    // The hook captures this object's address, so the counter must stay where it was built for as
    // long as the hook is set. The hook that was there before is kept, to be put back by the
    // destructor.
    BeepCounter() { m_previous = setBeepHook([this]() { ++count; }); }
    ~BeepCounter() { setBeepHook(std::move(m_previous)); }
    int count = 0;

private:
    BeepHook m_previous;
};

// A code-and-name master table of the kind the lookup masters edit.
class DataSourceTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // NOCASE makes comparing and sorting by Name ignore the case of ASCII letters. Code has no
        // unique constraint, so the table itself refuses no duplicate.
        sql("CREATE TABLE TestBrand (Code INTEGER, Name TEXT COLLATE NOCASE, SessionCode TEXT, "
            "CompanyCode TEXT, Tag BOOLEAN NOT NULL DEFAULT 0)");
    }
    // The default company "1" is the one openDetail filters on; a row given another company is in
    // the table but not in the source.
    void addBrand(int code, const QString& name, const QString& company = "1")
    {
        sql("INSERT INTO TestBrand (Code, Name, SessionCode, CompanyCode) VALUES (?, ?, '1', ?)", {code, name, company});
    }
    // Opens the detail source the way a master window does: its company's rows by name.
    void openDetail(clsMaster& rs, bool numberName = false)
    {
        // The two values fill the question marks of the condition in order. A failed ASSERT here
        // returns from this helper only, and the calling test runs on.
        ASSERT_TRUE(rs.InitializeObj("TestBrand", db, numberName, "SessionCode = ? AND CompanyCode = ?", "", "", {"1", "1"}))
            << rs.lastError().text().toStdString();
    }
    QString currentName(const RowSet& rs) const { return rs.value("Name").toString(); }
    // The current row deleted by its store, as a master window does it, and the source read again.
    void deleteCurrent(RowSet& rs)
    {
        // The position is taken before the delete and the re-reading, then handed to returnTo.
        // With A, B, C and C current, that position no longer exists afterwards, so B becomes
        // current with a beep; with B current, the same position now holds C and nothing beeps.
        const int row = rs.currentRow();
        sql("DELETE FROM TestBrand WHERE Code = ?", {rs.value("Code")});
        ASSERT_TRUE(rs.Requery());
        ASSERT_TRUE(rs.returnTo(row));
    }
    BeepCounter beeps;
};

struct QueryCase {
    const char* name;
    bool detail;  // clsMaster, else clsMasterMsg
    const char* table;
    // Sorts by VAL of the name, or of the shown field, so that digits order as numbers.
    bool numberName;
    const char* condition;
    // Where both this and orderBy are given, the detail source sorts by this one and the list
    // source by orderBy. With neither, both sort by the name.
    const char* showField;
    const char* orderBy;
    const char* expected;
};

class QueryTextTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(QueryTextTest, BuildsTheQueryOfTheRowSet)
{
    const QueryCase& c = GetParam();
    // Both builders are static and take the same arguments, so these cases need no database.
    const QString sql = c.detail ? clsMaster::buildQuery(c.table, c.numberName, c.condition, c.showField, c.orderBy)
                                 : clsMasterMsg::buildQuery(c.table, c.numberName, c.condition, c.showField, c.orderBy);
    EXPECT_EQ(sql.toStdString(), c.expected);
}

// The texts are compared exactly, spaces included: two spaces follow tb, and a trailing space
// follows the built-in orders but not a caller's order list. A list capitalises the default Name
// column, while a shown field is selected as it stands.
INSTANTIATE_TEST_SUITE_P(
    Queries, QueryTextTest,
    ::testing::Values(
        QueryCase{"DetailOfUsers", true, "User", false, "VAL(Code) > 0", "", "",
                  "SELECT * FROM \"User\" tb  WHERE VAL(Code) > 0 ORDER BY tb.NAME "},
        QueryCase{"ListOfUsers", false, "User", false, "VAL(Code) > 0", "", "",
                  "SELECT UPPER(Name), Code FROM \"User\" tb  WHERE VAL(Code) > 0 ORDER BY tb.Name "},
        QueryCase{"BlankConditionAddsNoWhere", true, "MBrand", false, "   ", "", "",
                  "SELECT * FROM \"MBrand\" tb  ORDER BY tb.NAME "},
        QueryCase{"DetailByNumericName", true, "MBrand", true, "", "", "",
                  "SELECT * FROM \"MBrand\" tb  ORDER BY VAL(tb.NAME) "},
        QueryCase{"ListByNumericShownField", false, "MBrand", true, "", "Code", "",
                  "SELECT Code, Code FROM \"MBrand\" tb  ORDER BY VAL(tb.Code) "},
        QueryCase{"DetailOrdersByShownFieldBeforeOrderList", true, "MBrand", false, "", "ShortName", "Code",
                  "SELECT * FROM \"MBrand\" tb  ORDER BY tb.ShortName "},
        QueryCase{"ListOrdersByOrderListBeforeShownField", false, "MBrand", false, "", "ShortName", "Code",
                  "SELECT ShortName, Code FROM \"MBrand\" tb  ORDER BY Code"},
        QueryCase{"DetailByOrderList", true, "MBrand", false, "", "", "Code DESC",
                  "SELECT * FROM \"MBrand\" tb  ORDER BY Code DESC"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sorted as text, these names would come as 10, 100, 9.
TEST_F(DataSourceTest, NumericNameOrderPutsNineBeforeTen)
{
    addBrand(1, "10");
    addBrand(2, "9");
    addBrand(3, "100");
    clsMaster rs;
    openDetail(rs, true);
    QStringList names;
    for (int r = 0; r < rs.rowCount(); ++r) names << rs.cellText(r, rs.fieldIndex("Name"));
    EXPECT_EQ(names, QStringList({"9", "10", "100"}));
}

TEST_F(DataSourceTest, ListSourceShowsNamesInCapitalsWithTheirCodes)
{
    addBrand(1, "bata");
    addBrand(2, "Adidas");
    addBrand(3, "Other firm", "2");
    clsMasterMsg list;
    ASSERT_TRUE(list.InitializeObj("TestBrand", db, false, "SessionCode = ? AND CompanyCode = ?", "", "", {"1", "1"}));
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cellText(0, 0), "ADIDAS");
    EXPECT_EQ(list.cellText(0, 1), "2");
    EXPECT_EQ(list.cellText(1, 0), "BATA");
}

TEST_F(DataSourceTest, ConditionValuesAreBoundNotSpliced)
{
    addBrand(1, "Bata");
    clsMaster rs;
    // Spliced into the SQL, this value would close the quote and its OR would match every row.
    // Bound, it is compared whole with the name and matches none.
    ASSERT_TRUE(rs.InitializeObj("TestBrand", db, false, "Name = ?", "", "", {"x' OR '1'='1"}));
    EXPECT_EQ(rs.rowCount(), 0);
    EXPECT_TRUE(rs.atEOF());
    EXPECT_TRUE(rs.atBOF());
}

TEST_F(DataSourceTest, NextOnTheLastRowBeepsAndStays)
{
    addBrand(1, "A");
    addBrand(2, "B");
    clsMaster rs;
    openDetail(rs);
    // Opening leaves the first row current, so this move reaches the second and last row; only the
    // next one runs into the end. AbsolutePosition counts from 1.
    rs.MoveNext();
    EXPECT_EQ(currentName(rs), "B");
    EXPECT_EQ(beeps.count, 0);
    rs.MoveNext();
    EXPECT_EQ(currentName(rs), "B");
    EXPECT_EQ(beeps.count, 1);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
}

TEST_F(DataSourceTest, PreviousOnTheFirstRowBeepsAndStays)
{
    addBrand(1, "A");
    addBrand(2, "B");
    clsMaster rs;
    openDetail(rs);
    rs.MovePrevious();
    EXPECT_EQ(currentName(rs), "A");
    EXPECT_EQ(beeps.count, 1);
    EXPECT_EQ(rs.AbsolutePosition(), 1);
}

TEST_F(DataSourceTest, MovesOnAnEmptySourceDoNothing)
{
    clsMaster rs;
    openDetail(rs);
    // All four moves share one signature, so one loop can call them through member pointers. An
    // empty source is at both ends at once, yet gives no beep.
    for (auto move : {&RowSet::MoveNext, &RowSet::MovePrevious, &RowSet::MoveFirst, &RowSet::MoveLast})
        (rs.*move)();
    EXPECT_EQ(beeps.count, 0);
    EXPECT_TRUE(rs.atBOF() && rs.atEOF());
    EXPECT_LT(rs.AbsolutePosition(), 0);
}

TEST_F(DataSourceTest, DeletingTheLastRowBeepsAndLeavesTheNewLastCurrent)
{
    addBrand(1, "A");
    addBrand(2, "B");
    addBrand(3, "C");
    clsMaster rs;
    openDetail(rs);
    rs.MoveLast();
    deleteCurrent(rs);
    EXPECT_EQ(currentName(rs), "B");
    EXPECT_EQ(beeps.count, 1);
    EXPECT_EQ(value("SELECT group_concat(Name) FROM TestBrand").toString(), "A,B");
}

TEST_F(DataSourceTest, DeletingARowInTheMiddleMovesToTheNextWithoutBeep)
{
    addBrand(1, "A");
    addBrand(2, "B");
    addBrand(3, "C");
    clsMaster rs;
    openDetail(rs);
    rs.MoveNext();
    deleteCurrent(rs);
    EXPECT_EQ(currentName(rs), "C");
    EXPECT_EQ(beeps.count, 0);
}

TEST_F(DataSourceTest, DeletingTheOnlyRowLeavesTheSourceEmpty)
{
    addBrand(1, "A");
    clsMaster rs;
    openDetail(rs);
    // returnTo must still answer true when no row is left, since deleteCurrent asserts it.
    deleteCurrent(rs);
    EXPECT_EQ(rs.rowCount(), 0);
    EXPECT_TRUE(rs.atEOF());
    EXPECT_EQ(beeps.count, 0);
}

TEST_F(DataSourceTest, FindNameMovesToTheCodeAndANameNotFoundLeavesTheSetAtItsEnd)
{
    addBrand(1, "A");
    addBrand(2, "B");
    clsMaster rs;
    openDetail(rs);
    // The argument is a code in text form, not a name. A blank one leaves the current row alone;
    // an unknown one puts the set past its last row, where atBOF stays false, unlike in an empty
    // set.
    rs.FindName("2");
    EXPECT_EQ(currentName(rs), "B");
    rs.FindName("   ");
    EXPECT_EQ(currentName(rs), "B");
    rs.FindName("99");
    EXPECT_TRUE(rs.atEOF());
    EXPECT_FALSE(rs.atBOF());
    EXPECT_FALSE(rs.hasCurrentRow());
}

TEST_F(DataSourceTest, HelpListFindNameAnswersFalseWhenNoRowHasTheCode)
{
    addBrand(1, "A");
    // The help list is given no InitializeObj call: its query comes from this global, which must
    // be set before the list is used.
    g_strHelpSql = "SELECT Name, Code FROM TestBrand ORDER BY Name";
    clsHelpMasterListMsg list;
    EXPECT_TRUE(list.FindName("1"));
    EXPECT_TRUE(list.FindName("   "));
    EXPECT_FALSE(list.FindName("7"));
    EXPECT_TRUE(list.atEOF());
    // The window says "EOF"; the list itself shows nothing.
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DataSourceTest, RequeryShowsRowsWrittenSinceOpening)
{
    addBrand(1, "B");
    clsMasterMsg list;
    ASSERT_TRUE(list.InitializeObj("TestBrand", db, false, "", "", ""));
    addBrand(2, "A");
    EXPECT_EQ(list.rowCount(), 1);
    ASSERT_TRUE(list.Requery());
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cellText(0, 0), "A");
}

TEST_F(DataSourceTest, EveryMoveIsNotified)
{
    addBrand(1, "A");
    addBrand(2, "B");
    clsMaster rs;
    openDetail(rs);
    QSignalSpy spy(&rs, &RowSet::moveComplete);
    rs.MoveNext();
    rs.MoveFirst();
    rs.FindName("2");
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(DataSourceTest, OnlyTheDataMemberPrimaryGivesRows)
{
    clsMaster rs;
    openDetail(rs);
    EXPECT_EQ(rs.dataSource("Primary"), &rs);
    EXPECT_EQ(rs.dataSource("Secondary"), nullptr);
}

TEST_F(DataSourceTest, ALargeTableIsReadAsNeeded)
{
    db::Transaction tx(db);
    // Padding to five digits makes text order equal number order, so Item 02999 lies at row 2998,
    // counted from 0. One transaction around the inserts spares a commit for each row.
    for (int i = 1; i <= 3000; ++i) addBrand(i, QStringLiteral("Item %1").arg(i, 5, 10, QChar('0')));
    ASSERT_TRUE(tx.commit());
    clsMasterMsg list;
    ASSERT_TRUE(list.InitializeObj("TestBrand", db, false, "", "", ""));
    // rowCount gives only the rows fetched so far. findRow reaches beyond them, and MoveLast
    // fetches the rest.
    EXPECT_LT(list.rowCount(), 3000);
    EXPECT_TRUE(list.canFetchMore());
    EXPECT_EQ(list.findRow(0, "ITEM 02999", true), 2998);
    list.MoveLast();
    EXPECT_EQ(list.rowCount(), 3000);
    EXPECT_EQ(list.AbsolutePosition(), 3000);
}

TEST_F(DataSourceTest, ALargeTableInASharedFolderIsReadWholeSoThatAnotherProgramSavesMeanwhile)
{
    // Under a rollback journal, a SELECT not yet read to its end holds a shared lock, and another
    // connection cannot commit while it does. Reading all 3000 rows at opening ends the statement
    // and frees the lock.
    ASSERT_FALSE(useJournal(db, Journal::Rollback).failed());
    g_cnnMain = db;
    db::Transaction tx(db);
    for (int i = 1; i <= 3000; ++i) addBrand(i, QStringLiteral("Item %1").arg(i, 5, 10, QChar('0')));
    ASSERT_TRUE(tx.commit());
    clsMasterMsg list;
    ASSERT_TRUE(list.InitializeObj("TestBrand", db, false, "", "", ""));
    EXPECT_EQ(list.rowCount(), 3000);
    EXPECT_FALSE(list.canFetchMore());

    QSqlDatabase other;
    ASSERT_FALSE(db::openDataFile(dataFile(), "other", &other).failed());
    // With no waiting time, a lock still held makes the COMMIT fail at once instead of being
    // waited out.
    ASSERT_TRUE(db::exec(other, "PRAGMA busy_timeout = 0"));
    ASSERT_TRUE(db::exec(other, "BEGIN IMMEDIATE"));
    ASSERT_TRUE(db::exec(other, "INSERT INTO TestBrand (Code, Name) VALUES (5000, 'SAVED')"));
    EXPECT_TRUE(db::exec(other, "COMMIT"));
    // Ends the transaction if the COMMIT failed, so that the connection can close; after a good
    // COMMIT there is nothing to roll back and the result is ignored.
    db::exec(other, "ROLLBACK");
    // Qt wants no handle left on a connection when it is removed by name, so this one is emptied
    // first.
    other = QSqlDatabase();
    db::closeConnection("other");
    EXPECT_EQ(value("SELECT COUNT(*) FROM TestBrand WHERE Code = 5000").toInt(), 1);
}

// A list of 3000 names in name order, a few without a name (listed first).
class SeekingListTest : public DataSourceTest {
protected:
    void SetUp() override
    {
        DataSourceTest::SetUp();
        sql("CREATE INDEX ix_TestBrand_Name ON TestBrand(Name)");
        db::Transaction tx(db);
        for (int i = 1; i <= 3000; ++i) addBrand(i, QStringLiteral("Item %1").arg(i, 5, 10, QChar('0')));
        // SQLite sorts NULL before any text, so these three take rows 0 to 2 and push Item 00001
        // to row 3.
        for (int i = 1; i <= 3; ++i) sql("INSERT INTO TestBrand (Code, SessionCode, CompanyCode) VALUES (?, '1', '1')", {9000 + i});
        ASSERT_TRUE(tx.commit());
    }
    static QString nameAt(int row) { return row < 3 ? QString() : QStringLiteral("ITEM %1").arg(row - 2, 5, 10, QChar('0')); }
};

TEST_F(SeekingListTest, FindsANameFarDownAndReadsEveryRowInOrderAfterwards)
{
    clsMasterMsg list;
    ASSERT_TRUE(list.InitializeObj("TestBrand", db, false, " SessionCode = ? ", "", "", {"1"}));
    // The search matches the start of a name in any case. Item 02500 is the first to fit: 2499
    // names and three unnamed rows come before it, which gives row 2502.
    EXPECT_EQ(list.findRow(0, "item 025", true), 2502);
    EXPECT_EQ(list.cellText(2502, 0), "ITEM 02500");
    EXPECT_EQ(list.findRow(0, "item 0251", true), 2512);  // counted on from the text before
    EXPECT_EQ(list.findRow(0, "item 01", true), 1002);    // and back from it
    EXPECT_EQ(list.findRow(0, "item 9", true), -1);
    // Rows skipped by the search, and rows after those read, come in their places.
    list.MoveLast();
    ASSERT_EQ(list.rowCount(), 3003);
    for (int r = 0; r < 3003; ++r) ASSERT_EQ(list.cellText(r, 0), nameAt(r)) << r;
    EXPECT_EQ(list.cellText(2, 1), "9003");
}

TEST_F(SeekingListTest, ListInAnotherOrderIsSearchedByReading)
{
    RowSet list;
    // In name order the first match for "item 0299" would be Item 02990; by descending code Item
    // 02999 comes first. The answer must therefore follow the list's own order.
    ASSERT_TRUE(list.open(db, "SELECT Name, Code FROM TestBrand ORDER BY Code DESC"));
    // The three unnamed rows, then 3000, 2999, ...
    EXPECT_EQ(list.findRow(0, "item 0299", true), 4);
    EXPECT_EQ(list.cellText(4, 0), "Item 02999");
}

TEST_F(DataSourceTest, AFailedOpeningLeavesTheSourceClosed)
{
    clsMaster rs;
    EXPECT_FALSE(rs.InitializeObj("NoSuchTable", db, false, "", "", ""));
    EXPECT_FALSE(rs.isOpen());
    // A move on a source that never opened answers false, and the error text of the failed opening
    // can still be read after it.
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_FALSE(rs.lastError().text().isEmpty());
}

}  // namespace
