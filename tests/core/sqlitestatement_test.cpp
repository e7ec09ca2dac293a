// Statements on the SQLite handle: values bound and read back as QSqlQuery binds and
// reads them, failures worded as the driver words them, kept ones dropped with their
// connection.
#include "core/keptrows.h"
#include "core/keptstatements.h"
#include "core/sqlitestatement.h"
#include "support/fixture.h"
#include "support/params.h"

#include <QSqlQuery>

namespace {

class SqliteStatementTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // v has no declared type, so SQLite keeps each value in the type it was bound with and
        // typeof can reveal a difference. UNIQUE on k provides a write that can be refused.
        sql("CREATE TABLE t (k INTEGER, v, UNIQUE (k))");
    }
};

struct BindCase {
    const char* name;
    QVariant bound;
};

class SqliteStatementBinds : public SqliteStatementTest, public ::testing::WithParamInterface<BindCase> {};

// The same value is stored twice, as row 1 through SqliteStatement and as row 2 through QSqlQuery,
// and the two rows must match in type and content. Row 1 is then read back both ways, so a fault
// in binding shows apart from one in reading.
TEST_P(SqliteStatementBinds, StoresWhatQSqlQueryStores)
{
    db::SqliteStatement insert;
    // Here db alone is the fixture's connection while db:: is the namespace; C++ ignores variables
    // when it looks up a name before "::".
    ASSERT_TRUE(insert.prepare(db, "INSERT INTO t (k, v) VALUES (?, ?)"));
    ASSERT_TRUE(insert.run({1, GetParam().bound})) << insert.error().text().toStdString();
    QSqlQuery q(db);
    q.prepare("INSERT INTO t (k, v) VALUES (?, ?)");
    q.addBindValue(2);
    q.addBindValue(GetParam().bound);
    ASSERT_TRUE(q.exec());
    // In SQL, joining anything with NULL gives NULL, so IFNULL keeps the type visible: 7 reads as
    // "integer:7" and a null as "null:NULL".
    EXPECT_EQ(value("SELECT typeof(v) || ':' || IFNULL(v, 'NULL') FROM t WHERE k = 1").toString(),
              value("SELECT typeof(v) || ':' || IFNULL(v, 'NULL') FROM t WHERE k = 2").toString());

    db::SqliteStatement select;
    ASSERT_TRUE(select.prepare(db, "SELECT v FROM t WHERE k = ?"));
    ASSERT_TRUE(select.run({1}));
    ASSERT_TRUE(select.hasRow());
    QSqlQuery read(db);
    ASSERT_TRUE(read.exec("SELECT v FROM t WHERE k = 1") && read.next());
    // Null is compared separately because toString() gives an empty text for a null value, which
    // would hide the difference.
    EXPECT_EQ(select.value(0).isNull(), read.value(0).isNull());
    EXPECT_EQ(select.value(0).toString(), read.value(0).toString());
    select.finish();
}

INSTANTIATE_TEST_SUITE_P(
    Values, SqliteStatementBinds,
    ::testing::Values(BindCase{"NullText", QVariant(QString())}, BindCase{"EmptyText", QVariant(QStringLiteral(""))},
                      BindCase{"Text", QVariant(QStringLiteral("Tap ₹ 5"))}, BindCase{"Whole", QVariant(qint64(7))},
                      BindCase{"Real", QVariant(12.5)}, BindCase{"Truth", QVariant(true)},
                      BindCase{"NoValue", QVariant()}),
    caseName<BindCase>);

// Texts are handed over from buffers the statement keeps from run to run: a shorter text
// after a longer one, and two texts of one run, each stay themselves.
TEST_F(SqliteStatementTest, EachRunStoresItsOwnTexts)
{
    db::SqliteStatement insert;
    ASSERT_TRUE(insert.prepare(db, "INSERT INTO t (k, v) VALUES (?, ? || '/' || ?)"));
    ASSERT_TRUE(insert.run({1, QStringLiteral("Brass chrome plated ₹ 1250"), QStringLiteral("Café")}));
    ASSERT_TRUE(insert.run({2, QStringLiteral("Tap"), QStringLiteral("")}));
    // One null operand makes the whole joined value NULL, so row 3 shows as NULL and its "é"
    // disappears. A leftover from an earlier run in either buffer would show up here.
    ASSERT_TRUE(insert.run({3, QStringLiteral("é"), QString()}));
    EXPECT_EQ(value("SELECT group_concat(IFNULL(v, 'NULL'), '|') FROM (SELECT v FROM t ORDER BY k)").toString(),
              QStringLiteral("Brass chrome plated ₹ 1250/Café|Tap/|NULL"));
}

TEST_F(SqliteStatementTest, ARefusedWriteIsWordedAsTheDriverWordsIt)
{
    db::SqliteStatement insert;
    ASSERT_TRUE(insert.prepare(db, "INSERT INTO t (k, v) VALUES (?, ?)"));
    ASSERT_TRUE(insert.run({1, "a"}));
    // Key 1 is already taken, so this run fails; the same statement object must then accept key 2,
    // which makes the final count two.
    EXPECT_FALSE(insert.run({1, "b"}));
    EXPECT_TRUE(insert.error().text().contains("UNIQUE constraint failed: t.k")) << insert.error().text().toStdString();
    EXPECT_EQ(db::errorNumber(insert.error()), db::kErrCommand);
    EXPECT_TRUE(insert.run({2, "b"}));  // the statement runs on after a failure
    EXPECT_EQ(value("SELECT COUNT(*) FROM t").toInt(), 2);

    db::SqliteStatement wrong;
    EXPECT_FALSE(wrong.prepare(db, "SELECT nothing FROM t"));
    EXPECT_TRUE(wrong.error().text().contains("nothing")) << wrong.error().text().toStdString();
    // After a failed prepare there is nothing to execute, and run must report that by returning
    // false.
    EXPECT_FALSE(wrong.run({}));
}

TEST_F(SqliteStatementTest, AKeptStatementIsPreparedOnceAndDroppedWithItsConnection)
{
    // A temporary table belongs to one handle: the old one sees none of the new one's rows.
    sql("CREATE TEMP TABLE x (n)");
    db::SqliteStatement* first = okValue(db::keptSqlite(db, "SELECT COUNT(*) FROM x"));
    ASSERT_NE(first, nullptr);
    // Asking again with the same SQL on the same connection must give the very same pointer, not a
    // second prepared statement.
    EXPECT_EQ(okValue(db::keptSqlite(db, "SELECT COUNT(*) FROM x")), first);
    const Fetched<db::SqliteStatement*> wrong = db::keptSqlite(db, "SELECT nothing FROM t");
    EXPECT_EQ(wrong.value(), nullptr);
    EXPECT_TRUE(wrong.failure.description.contains("nothing"));

    // Reopens the same file under the same connection name and puts the new connection in db. The
    // pointer in first belongs to the old connection and is not used from here on.
    const Failure opened = db::openDataFile(db.databaseName(), db.connectionName(), &db);
    ASSERT_FALSE(opened.failed()) << opened.description.toStdString();
    // The temporary table went with the old handle and has to be created anew. It now holds one
    // row where the old one held none, so a count of 1 proves that the statement runs on the new
    // handle.
    sql("CREATE TEMP TABLE x (n)");
    sql("INSERT INTO x VALUES (1)");
    db::SqliteStatement* again = okValue(db::keptSqlite(db, "SELECT COUNT(*) FROM x"));
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->run({}));
    EXPECT_EQ(again->value(0).toInt(), 1);
    again->finish();
}

TEST_F(SqliteStatementTest, KeptRowsAreHandedOverInOrderAndAFailedReadIsAFailureForTheCallerToName)
{
    // Inserted out of key order, so "b", "c" can come only from the query's ORDER BY, with key 1
    // left out by the bound 2.
    sql("INSERT INTO t (k, v) VALUES (2, 'b'), (1, 'a'), (3, 'c')");
    QStringList seen;
    const Failure read = db::forEachKeptRow(db, "SELECT v FROM t WHERE k >= ? ORDER BY k", {2},
                                            [&seen](const db::SqliteStatement& r) { seen << r.value(0).toString(); });
    EXPECT_FALSE(read.failed());
    EXPECT_EQ(seen, QStringList({"b", "c"}));

    const Failure refused = db::forEachKeptRow(db, "SELECT nothing FROM t", {}, [](const db::SqliteStatement&) {});
    EXPECT_EQ(refused.number, db::kErrCommand);
    EXPECT_TRUE(refused.description.contains("nothing")) << refused.description.toStdString();
    // The procedure is left empty for the caller to fill in, since the shared reader does not know
    // on whose behalf it reads.
    EXPECT_TRUE(refused.procedure.isEmpty());
}

}  // namespace
