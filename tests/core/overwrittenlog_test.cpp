// Whether the held file's -wal still holds what its connection wrote there: a copy program
// may rewrite that very file (its inode kept) with another file's log. The held file's
// connection is in this process, as the program's is; its -wal is changed in place.
#include "core/datafile/datafilewatch.h"
#include "core/datafile/openlogs.h"
#include "support/datafilefaults.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

enum class Then {
    LeftAlone,
    AnotherLog,                // another database's log, with frames, written over it
    Emptied,                   // a log of 0 bytes copied over it: too short for a header
    ItsOwnBytes,               // a byte copy of itself written over it
    CheckpointedThenAnother,   // emptied into its file by its own connection first
    RestartedByItsConnection,  // its connection began it anew, with new salts
};

struct OverwriteCase {
    const char* name;
    Then then;
    bool overwritten;
    friend void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << c.name; }
};

class HeldLogTest : public ::testing::TestWithParam<OverwriteCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(dir.filePath("data")) && QDir().mkpath(dir.filePath("other")));
        openInWal("held", file);
        if (HasFatalFailure()) return;
        run("held", "CREATE TABLE t(x)");
        run("held", "INSERT INTO t VALUES (1), (2)");
        ASSERT_GT(QFileInfo(wal()).size(), 0);
    }
    void TearDown() override
    {
        datafile::releaseDataFile();
        for (const char* name : {"held", "other"}) {
            {
                QSqlDatabase c = QSqlDatabase::database(name, false);
                c.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
    }
    static void openInWal(const QString& name, const QString& at)
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", name);
        c.setDatabaseName(at);
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        ASSERT_TRUE(q.exec("PRAGMA journal_mode=WAL") && q.next());
        ASSERT_EQ(q.value(0).toString(), "wal");
        ASSERT_TRUE(q.exec("PRAGMA wal_autocheckpoint=0"));
    }
    static void run(const QString& name, const QString& statement)
    {
        QSqlQuery q(QSqlDatabase::database(name, false));
        ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
        q.finish();
    }
    // The log of another database with a row in it, as a sync brings it.
    static QByteArray anotherLog(const QString& at)
    {
        openInWal("other", at);
        run("other", "CREATE TABLE y(z)");
        run("other", "INSERT INTO y VALUES ('YROW2')");
        const QByteArray log = fileBytes(at + "-wal");
        EXPECT_GE(log.size(), 32);
        return log;
    }
    // What `cp` does to a file that is there already: the same file, its bytes replaced.
    void writeOverInPlace(const QByteArray& bytes)
    {
        const datafile::FileIdentity before = datafile::identityAt(wal());
        writeFileBytes(wal(), bytes);
        ASSERT_TRUE(datafile::identityAt(wal()) == before) << "the -wal is another file now";
    }
    QString wal() const { return file + "-wal"; }
    QByteArray salts() const { return fileBytes(wal()).mid(16, 8); }

    QTemporaryDir dir;
    const QString file = dir.filePath("data/Stock.db");
};

TEST_P(HeldLogTest, IsOverwrittenOnlyWhereAnotherHeaderStandsOverFramesOfItsOwn)
{
    const OverwriteCase& c = GetParam();
    datafile::holdDataFile(QSqlDatabase::database("held", false));
    switch (c.then) {
    case Then::LeftAlone:
        break;
    case Then::AnotherLog:
        writeOverInPlace(anotherLog(dir.filePath("other/Other.db")));
        break;
    case Then::Emptied:
        writeOverInPlace(QByteArray());
        break;
    case Then::ItsOwnBytes:
        writeOverInPlace(fileBytes(wal()));
        break;
    case Then::CheckpointedThenAnother:
        run("held", "PRAGMA wal_checkpoint(TRUNCATE)");
        ASSERT_EQ(QFileInfo(wal()).size(), 0);
        writeOverInPlace(anotherLog(dir.filePath("other/Other.db")));
        break;
    case Then::RestartedByItsConnection: {
        const QByteArray before = salts();
        run("held", "PRAGMA wal_checkpoint");
        run("held", "INSERT INTO t VALUES (3)");
        ASSERT_NE(salts(), before) << "the log was not begun anew";
        break;
    }
    }
    if (HasFatalFailure()) return;
    EXPECT_EQ(datafile::heldLogOverwritten(), c.overwritten);
}

INSTANTIATE_TEST_SUITE_P(
    Logs, HeldLogTest,
    ::testing::Values(OverwriteCase{"LeftAlone", Then::LeftAlone, false},
                      OverwriteCase{"AnotherLog", Then::AnotherLog, true},
                      OverwriteCase{"Emptied", Then::Emptied, true},
                      OverwriteCase{"ItsOwnBytes", Then::ItsOwnBytes, false},
                      OverwriteCase{"CheckpointedThenAnother", Then::CheckpointedThenAnother, false},
                      OverwriteCase{"RestartedByItsConnection", Then::RestartedByItsConnection, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
