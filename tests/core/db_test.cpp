/*
 * Exercises the database layer on a real SQLite file: building and completing the schema, nested
 * transaction guards, the write lock between connections, numbering, and commits after the file
 * has moved. The tests work through the fixture's db and count on tables that start empty, since
 * they insert fixed Codes and check whole counts. Where a rival is needed, a second named
 * connection is opened on the same dataFile(). Handles to a connection are emptied before it is
 * closed by name.
 */
#include "core/datafile/datafilewords.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/keptstatements.h"
#include "core/text.h"
#include "support/datafilefaults.h"
#include "support/fixture.h"
#include "support/shortbusywait.h"

#include <QFile>
#include <QSqlRecord>
#include <cstdio>

namespace {

using DatabaseTest = DbTest;

TEST_F(DatabaseTest, NewDataFileHasEveryDeclaredTable)
{
    QStringList declared;
    // Takes the table name from statements that begin with CREATE TABLE; indexes and other
    // statements do not match. The first word after TABLE is captured, so a statement with IF NOT
    // EXISTS would yield IF as its name.
    const QRegularExpression create(QStringLiteral(R"re(^\s*CREATE\s+TABLE\s+"?(\w+)"?)re"),
                                    QRegularExpression::CaseInsensitiveOption);
    for (const QString& s : db::schemaStatements()) {
        const auto m = create.match(s);
        if (m.hasMatch()) declared << m.captured(1);
    }
    // Without this check an empty list would let the loop below pass with nothing tested.
    ASSERT_FALSE(declared.isEmpty());
    for (const QString& t : declared)
        EXPECT_FALSE(db::columnNames(db, t).isEmpty()) << t.toStdString();
}

TEST_F(DatabaseTest, ConnectionUsesWalAndFullSync)
{
    EXPECT_EQ(value("PRAGMA journal_mode").toString(), "wal");
    // SQLite reports FULL as 2.
    EXPECT_EQ(value("PRAGMA synchronous").toInt(), 2);
}

TEST_F(DatabaseTest, OlderFileGainsMissingColumnAndKeepsRows)
{
    // An older file: MExhibition without DateTo, with one stored row.
    sql("DROP TABLE MExhibition");
    sql("CREATE TABLE MExhibition (Code INTEGER PRIMARY KEY, Name TEXT, DateFrom DATE)");
    sql("INSERT INTO MExhibition (Code, Name, DateFrom) VALUES (1, '2023', '2023-04-01')");
    // This table is missing altogether, so ensureSchema has to create a table as well as add a
    // column to an existing one.
    sql("DROP TABLE MExhibitionSub");

    const Failure schema = db::ensureSchema(db);
    ASSERT_FALSE(schema.failed()) << schema.description.toStdString();

    EXPECT_TRUE(db::columnNames(db, "MExhibition").contains("DateTo"));
    EXPECT_FALSE(db::columnNames(db, "MExhibitionSub").isEmpty());
    EXPECT_EQ(value("SELECT Name FROM MExhibition WHERE Code = 1").toString(), "2023");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MExhibition").toInt(), 1);
}

TEST_F(DatabaseTest, TransactionThatFailsPartWayLeavesNoRow)
{
    {
        db::Transaction tx(db);
        ASSERT_TRUE(db::exec(db, "INSERT INTO MExhibition (Code, Name) VALUES (1, 'A')"));
        // Code 1 is taken, so the primary key refuses this row. SQLite undoes only the failed
        // statement and keeps the transaction open, so the count of 0 below comes from the guard's
        // rollback of the first row.
        ASSERT_FALSE(db::exec(db, "INSERT INTO MExhibition (Code, Name) VALUES (1, 'dup')"));
        // leaving the scope without commit rolls back
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM MExhibition").toInt(), 0);

    {
        db::Transaction tx(db);
        ASSERT_TRUE(db::exec(db, "INSERT INTO MExhibition (Code, Name) VALUES (2, 'B')"));
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM MExhibition").toInt(), 1);
}

TEST_F(DatabaseTest, NestedGuardRollsBackOnlyItsOwnPart)
{
    db::Transaction outer(db);
    db::exec(db, "INSERT INTO MExhibition (Code, Name) VALUES (1, 'A')");
    {
        // This guard ends without a commit, which takes back B alone. The outer guard can still
        // commit A, so the names read back are just "A".
        db::Transaction inner(db);
        db::exec(db, "INSERT INTO MExhibition (Code, Name) VALUES (2, 'B')");
    }
    ASSERT_TRUE(outer.commit());
    EXPECT_EQ(value("SELECT group_concat(Name) FROM MExhibition").toString(), "A");
}

TEST_F(DatabaseTest, OutermostGuardHoldsTheWriteLockBeforeItWritesAndInnerGuardsDoNotTakeItAgain)
{
    QSqlDatabase other;
    const Failure opened = db::openDataFile(dataFile(), "other", &other);
    ASSERT_FALSE(opened.failed()) << opened.description.toStdString();
    // With no busy wait, the refused insert below returns at once instead of waiting for a lock
    // that this same thread holds.
    ASSERT_TRUE(db::exec(other, "PRAGMA busy_timeout = 0"));
    {
        db::Transaction outer(db);
        ASSERT_TRUE(outer.isActive());
        // Another writer is kept out while the guard has only read.
        value("SELECT COUNT(*) FROM MExhibition");
        const db::Result refused = db::exec(other, "INSERT INTO MExhibition (Code, Name) VALUES (9, 'Z')");
        EXPECT_FALSE(refused.ok);
        // Callers can tell a busy file from other errors by isBusy, and the error already carries
        // the program's own wording.
        EXPECT_TRUE(db::isBusy(refused.error));
        EXPECT_EQ(refused.error.text(), db::busyText());
        // SQLite does not accept a BEGIN inside a transaction, so a guard opened under another has
        // to nest without starting one. Its commit does not end the outer transaction.
        db::Transaction inner(db);
        EXPECT_TRUE(inner.isActive());
        ASSERT_TRUE(db::exec(db, "INSERT INTO MExhibition (Code, Name) VALUES (1, 'A')"));
        ASSERT_TRUE(inner.commit());
        ASSERT_TRUE(outer.commit());
    }
    EXPECT_TRUE(db::exec(other, "INSERT INTO MExhibition (Code, Name) VALUES (2, 'B')"));
    // Qt counts a connection as in use while a QSqlDatabase handle to it lives, so the handle is
    // emptied before the connection is closed.
    other = QSqlDatabase();
    db::closeConnection("other");
    EXPECT_EQ(value("SELECT group_concat(Name) FROM MExhibition").toString(), "A,B");
}

// Another program's write under way on the file a second copy opens.
class OpenWhileWritingTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        const Failure opened = db::openDataFile(dataFile(), "writer", &writer);
        ASSERT_FALSE(opened.failed()) << opened.description.toStdString();
    }
    void TearDown() override
    {
        // The notifier set by a test captures that test's local variables by reference. They are
        // gone by now, so it is removed before anything else touches the database.
        db::setBusyNotifier(nullptr);
        if (writing) db::exec(writer, "ROLLBACK");
        writer = QSqlDatabase();
        db::closeConnection("writer");
        db::closeConnection("second");
        DbTest::TearDown();
    }
    void startWriting()
    {
        // IMMEDIATE takes the write lock at the start. The row stays uncommitted until a test
        // commits it or TearDown rolls it back, and writing records which of the two is still due.
        ASSERT_TRUE(db::exec(writer, "BEGIN IMMEDIATE"));
        ASSERT_TRUE(db::exec(writer, "INSERT INTO MExhibition (Code, Name) VALUES (5, 'WRITING')"));
        writing = true;
    }
    Failure openSecond()
    {
        QSqlDatabase second;
        return db::openDataFile(dataFile(), "second", &second);
    }

    QSqlDatabase writer;
    bool writing = false;
};

TEST_F(OpenWhileWritingTest, UpToDateFileOpensWithoutWaitingForTheWriteLock)
{
    startWriting();
    const ShortBusyWait wait(200, 100000);  // a start that took the lock would give up
    const Failure opened = openSecond();
    EXPECT_FALSE(opened.failed()) << opened.description.toStdString();
    EXPECT_TRUE(writing);
}

TEST_F(OpenWhileWritingTest, OlderFileWaitsForTheWriteThenGainsWhatItLacks)
{
    // Without this index the file lacks part of the schema, so opening it has to write and
    // therefore needs the lock.
    sql("DROP INDEX ix_MItemMaster_ItemCode");
    startWriting();
    const ShortBusyWait wait(3000);
    QList<bool> notices;
    // Called with true when the wait begins and false when it ends. The first call commits the
    // rival's row, which frees the lock for the waiting open; writing then turns false, so
    // TearDown sends no ROLLBACK. Without that commit the open would wait until its time ran out.
    db::setBusyNotifier([&](bool waiting) {
        notices << waiting;
        if (waiting && writing) writing = !db::exec(writer, "COMMIT").ok;
    });
    const Failure opened = openSecond();
    EXPECT_FALSE(opened.failed()) << opened.description.toStdString();
    EXPECT_EQ(notices, (QList<bool>{true, false}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'ix_MItemMaster_ItemCode'").toInt(), 1);
    EXPECT_EQ(value("SELECT Name FROM MExhibition WHERE Code = 5").toString(), "WRITING");
}

TEST_F(DatabaseTest, TextColumnsCompareWithoutCase)
{
    sql("INSERT INTO MExhibition (Code, Name) VALUES (1, 'Abc')");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MExhibition WHERE Name = ?", {"aBC"}).toInt(), 1);
}

// Name is a text column, where '9' sorts after '10'. Compared as numbers the largest is 10, giving
// 11, and 'x' does not disturb the result. An empty table starts at 1.
TEST_F(DatabaseTest, NextNumberIsLargestNumericValuePlusOne)
{
    EXPECT_EQ(okValue(db::nextNumber(db, "MExhibition", "Name")), 1);
    sql("INSERT INTO MExhibition (Code, Name) VALUES (1, '9'), (2, '10'), (3, 'x')");
    EXPECT_EQ(okValue(db::nextNumber(db, "MExhibition", "Name")), 11);
}

TEST_F(DatabaseTest, NextNumberOfANumberColumnIsItsLargestValuePlusOne)
{
    EXPECT_EQ(okValue(db::nextNumber(db, "MExhibition", "Code")), 1);
    sql("INSERT INTO MExhibition (Code, Name) VALUES (9, 'A'), (10, 'B'), (3, 'C')");
    EXPECT_EQ(okValue(db::nextNumber(db, "MExhibition", "Code")), 11);
    // The condition leaves only Code 3 of 9, 10 and 3, so the next number is 4.
    EXPECT_EQ(okValue(db::nextNumber(db, "MExhibition", "Code", "Code < ?", {5})), 4);
}

TEST_F(DatabaseTest, NextNumberReportsAFailedReadInsteadOfGivingANumber)
{
    const Fetched<qint64> next = db::nextNumber(db, "NoSuchTable", "Code");
    EXPECT_TRUE(next.failure.failed());
    EXPECT_TRUE(next.failure.description.contains("NoSuchTable"));
    // The value is 0 after a failure, so a caller has to look at failure before using the number.
    EXPECT_EQ(next.value(), 0);
}

struct ValCase {
    const char* name;
    const char* text;
    double expected;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const ValCase& c, std::ostream* os) { *os << c.name; }

class ValTest : public DbTest, public ::testing::WithParamInterface<ValCase> {};

// The same text goes through the C++ function and the SQL function of that name, so a sum made in
// a query matches one made in code.
TEST_P(ValTest, SqlAndCppAgree)
{
    const ValCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected);
    EXPECT_DOUBLE_EQ(value("SELECT Val(?)", {QString::fromUtf8(c.text)}).toDouble(), c.expected);
}

// Reading stops at the first character that cannot continue a number: "12.5kg" gives 12.5 and
// "1,234" gives 1. A text with no number at its start, such as "A5" or a lone point, gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, ValTest,
                         ::testing::Values(ValCase{"Plain", "12", 12}, ValCase{"Decimal", "12.5kg", 12.5},
                                           ValCase{"LeadingBlanks", "  7", 7}, ValCase{"Negative", "-3.25", -3.25},
                                           ValCase{"Comma", "1,234", 1}, ValCase{"Letters", "A5", 0},
                                           ValCase{"Empty", "", 0}, ValCase{"PointOnly", ".", 0},
                                           ValCase{"Exponent", "1e3", 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A data file moved away under an open connection (WAL): a lone statement's commit, a
// statement kept prepared and a guard's commit are each refused in the moved words (the
// connection's commit hook), while a table's own constraint keeps its words, also after
// a refusal that went past the helpers; nothing of them is in the file moved away.
TEST_F(DatabaseTest, EveryCommitIntoAFileMovedAwayIsRefusedAsMoved)
{
    ASSERT_TRUE(db::exec(db, "INSERT INTO MBrand (Code, Name) VALUES (1, 'KEPT')"));
    const QString away = dataFile() + ".away";
    // The open connection keeps writing to the renamed file, while the path it was opened by no
    // longer names anything.
    ASSERT_EQ(::rename(QFile::encodeName(dataFile()).constData(), QFile::encodeName(away).constData()), 0);

    const db::Result lone = db::exec(db, "INSERT INTO MBrand (Code, Name) VALUES (2, 'LONE')");
    ASSERT_FALSE(lone.ok);
    EXPECT_TRUE(lone.error.text().contains(datafile::kFileMoved)) << lone.error.text().toStdString();
    const db::Kept kept = db::execKept(db, "UPDATE MBrand SET Name = ? WHERE Code = 1", {"CHANGED"});
    ASSERT_FALSE(kept.ok);
    EXPECT_TRUE(kept.error.text().contains(datafile::kFileMoved)) << kept.error.text().toStdString();
    {
        db::Transaction t(db);
        // The guard may refuse at its start or at its commit; in both cases lastError has to carry
        // the moved words.
        EXPECT_FALSE(t.isActive() && t.commit());
        EXPECT_TRUE(t.lastError().text().contains(datafile::kFileMoved)) << t.lastError().text().toStdString();
    }
    // A bare QSqlQuery does not go through the db helpers, so they do not see this refusal. The
    // next statement must still report its own NOT NULL error, not the leftover one.
    QSqlQuery past(db);
    EXPECT_FALSE(past.exec("DELETE FROM MBrand"));
    const db::Result notNull = db::exec(db, "INSERT INTO UserRights (UserCode, MMenuName) VALUES (NULL, 'x')");
    ASSERT_FALSE(notNull.ok);
    EXPECT_TRUE(notNull.error.text().contains("NOT NULL constraint failed")) << notNull.error.text().toStdString();

    // Closed as the program closes: the log goes into the file moved away.
    const QString connection = db.connectionName();
    // The query and both handles are emptied before the connection is closed. The name was read
    // first, because an empty handle no longer knows it.
    past = QSqlQuery();
    db = QSqlDatabase();
    g_cnnMain = QSqlDatabase();
    db::closeConnection(connection);
    // "KEPT" alone shows that the insert, the update and the delete all stayed out of the file.
    EXPECT_EQ(valueOn(away, "SELECT group_concat(Name) FROM MBrand"), "KEPT");
}
