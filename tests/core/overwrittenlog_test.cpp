// Whether the held file's -wal still holds what its connection wrote there: a copy program
// may rewrite that very file (its inode kept) with another file's log. The held file's
// connection is in this process, as the program's is; its -wal is changed in place. Another
// connection of the same file (another copy's close) may begin that log anew meanwhile.
#include "core/datafile/datafilewatch.h"
#include "core/datafile/openlogs.h"
#include "support/datafilefaults.h"
#include "support/params.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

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

class HeldLogFixture : public ::testing::Test {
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
        datafile::setWalHeaderHook({});
        datafile::releaseDataFile();
        for (const char* name : {"held", "other", "second"}) {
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

class HeldLogTest : public HeldLogFixture, public ::testing::WithParamInterface<OverwriteCase> {};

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
    caseName<OverwriteCase>);

// What another connection of the held file does between a look's read of the wal-index
// and its read of the -wal's header: a checkpoint that begins the log anew (SQLite writes
// the new index, with no frames and new salts, first), as another copy's close does.
enum class Meanwhile {
    Truncated,                // wal_checkpoint(TRUNCATE): then the -wal is cut to nothing
    RestartedThenSaved,       // wal_checkpoint(RESTART): the next save writes a new -wal header
    SavedIndexHalfWritten,    // the same, that save's index read half-written (its two copies differ)
    RestartedThenAnotherLog,  // the same, then another database's log written over the -wal
};

struct RestartCase {
    const char* name;
    Meanwhile meanwhile;
    bool overwritten;
    friend void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }
};

class LogRestartedMidLookTest : public HeldLogFixture, public ::testing::WithParamInterface<RestartCase> {
protected:
    void SetUp() override
    {
        HeldLogFixture::SetUp();
        if (HasFatalFailure()) return;
        openInWal("second", file);
    }
    // The held file's wal-index through SQLite's own descriptor: one of this process's
    // own closed would drop the locks SQLite holds on it.
    int shm() const { return datafile::ownLogsAt(file).shm; }
    void restartMeanwhile(Meanwhile m)
    {
        const QByteArray before = salts();
        if (m == Meanwhile::Truncated) {
            run("second", "PRAGMA wal_checkpoint(TRUNCATE)");
            ASSERT_EQ(QFileInfo(wal()).size(), 0);
            return;
        }
        run("second", "PRAGMA wal_checkpoint(RESTART)");
        char restarted[48];
        ASSERT_EQ(pread(shm(), restarted, sizeof restarted, 0), ssize_t(sizeof restarted));
        run("second", "INSERT INTO t VALUES (3)");
        ASSERT_NE(salts(), before) << "the log was not begun anew";
        // A save changes the index's second copy first, then the first.
        if (m == Meanwhile::SavedIndexHalfWritten)
            ASSERT_EQ(pwrite(shm(), restarted, sizeof restarted, 0), ssize_t(sizeof restarted));
        if (m == Meanwhile::RestartedThenAnotherLog) writeOverInPlace(anotherLog(dir.filePath("other/Other.db")));
    }
    // The save's index written whole: its first copy as its second.
    void endHalfWrittenIndex() const
    {
        char second[48];
        ASSERT_EQ(pread(shm(), second, sizeof second, 48), ssize_t(sizeof second));
        ASSERT_EQ(pwrite(shm(), second, sizeof second, 0), ssize_t(sizeof second));
    }
};

TEST_P(LogRestartedMidLookTest, IsOverwrittenOnlyWhereAnotherLogStandsThereOnceTheIndexIsSteady)
{
    const RestartCase& c = GetParam();
    datafile::holdDataFile(QSqlDatabase::database("held", false));
    int between = 0;
    datafile::setWalHeaderHook([&]() {
        if (++between == 1) restartMeanwhile(c.meanwhile);
    });
    const bool overwritten = datafile::heldLogOverwritten();
    datafile::setWalHeaderHook({});
    if (c.meanwhile == Meanwhile::SavedIndexHalfWritten) endHalfWrittenIndex();
    if (HasFatalFailure()) return;
    ASSERT_GE(between, 1) << "the look read no -wal header";
    EXPECT_EQ(overwritten, c.overwritten);
    // The next look, nothing under way, says the same: the held file's log is its own.
    EXPECT_EQ(datafile::heldLogOverwritten(), c.overwritten);
    if (!c.overwritten) EXPECT_EQ(valueOn(file, "PRAGMA integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Restarts, LogRestartedMidLookTest,
    ::testing::Values(RestartCase{"Truncated", Meanwhile::Truncated, false},
                      RestartCase{"RestartedThenSaved", Meanwhile::RestartedThenSaved, false},
                      RestartCase{"SavedIndexHalfWritten", Meanwhile::SavedIndexHalfWritten, false},
                      RestartCase{"RestartedThenAnotherLog", Meanwhile::RestartedThenAnotherLog, true}),
    caseName<RestartCase>);

// Another connection of the held file on a thread of its own saves and begins the log anew
// (TRUNCATE and RESTART by turns) again and again while looks are asked: the held file's
// log is never taken for another's.
using LogRestartedByAnotherConnectionTest = HeldLogFixture;

TEST_F(LogRestartedByAnotherConnectionTest, NoLookTakesItForOverwritten)
{
    datafile::holdDataFile(QSqlDatabase::database("held", false));
    constexpr int kRestarts = 4000;
    std::atomic<int> restarts = 0;
    std::atomic<bool> failed = false;
    std::thread other([&]() {
        sqlite3* h = nullptr;
        const bool opened = sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        failed = !opened || sqlite3_exec(h, "PRAGMA synchronous=OFF; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr) != SQLITE_OK;
        for (int i = 0; i < kRestarts && !failed; ++i) {
            const char* restart = i % 2 ? "PRAGMA wal_checkpoint(TRUNCATE)" : "PRAGMA wal_checkpoint(RESTART)";
            failed = sqlite3_exec(h, "INSERT INTO t VALUES (4)", nullptr, nullptr, nullptr) != SQLITE_OK
                     || sqlite3_exec(h, restart, nullptr, nullptr, nullptr) != SQLITE_OK;
            ++restarts;
        }
        sqlite3_close(h);
    });
    int looks = 0;
    bool overwritten = false;
    while (restarts < kRestarts && !failed && !overwritten) {
        ++looks;
        overwritten = datafile::heldLogOverwritten();
    }
    other.join();
    ASSERT_FALSE(failed) << "the other connection could not save or restart the log";
    EXPECT_FALSE(overwritten) << "look " << looks << ", after " << restarts << " restarts";
    EXPECT_FALSE(datafile::heldLogOverwritten());
}

}  // namespace
