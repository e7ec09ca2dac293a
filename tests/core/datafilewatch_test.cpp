// The watch of the data file held, in this process: what a look under way when the
// program lets go of the file may still do once the release has begun, also one held up
// in the folder it makes for the logs it moves out of the path, and what the let-go leaves
// of a -wal another file's log was written into before a look read it.
#include "core/datafile/datafilewatch.h"
#include "core/datafile/openlogs.h"
#include "core/db.h"
#include "support/datafilefaults.h"
#include "support/outcomewait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// Holds the watch's look between its look at the path and what it does about it, from
// the first look that finds the file moved until it is let on.
class HeldLook {
public:
    HeldLook()
    {
        datafile::setLookHook([this](bool moved) {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!moved || m_letOn) return;
            m_held = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_letOn; });
        });
    }
    ~HeldLook()
    {
        letOn();
        datafile::setLookHook({});
    }
    bool waitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(kOutcomeWaitMs), [this] { return m_held; });
    }
    void letOn()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_letOn = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_letOn = false;
};

// Holds up a look in the folder it makes for the logs it moves out of the path, as a
// share that answers late does (1.5 s), and tells when it is there. Its state outlives
// the test for a look that would still run after it.
class SlowFolder {
public:
    SlowFolder()
    {
        datafile::setFolderHook([s = m_state]() {
            {
                const std::lock_guard<std::mutex> lock(s->mutex);
                s->entered = true;
                s->changed.notify_all();
            }
            QThread::msleep(1500);
            const std::lock_guard<std::mutex> lock(s->mutex);
            s->left = true;
            s->changed.notify_all();
        });
    }
    ~SlowFolder()
    {
        // Taken away only once no look is in it.
        if (entered()) waitUntilLeft();
        datafile::setFolderHook({});
    }
    bool waitUntilEntered() { return waitUntil(&State::entered); }
    bool waitUntilLeft() { return waitUntil(&State::left); }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool left = false;
    };
    bool waitUntil(bool State::*what)
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return m_state->changed.wait_for(lock, std::chrono::milliseconds(kOutcomeWaitMs), [&] { return (*m_state).*what; });
    }
    bool entered()
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->entered;
    }
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// A data file held in WAL, as nobody where the tests run as root (root writes any file:
// the look would then guard the file put back instead of moving the log out of its way).
class DataFileWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // AsNobody gives the test's folder to nobody; the folders above it must let nobody in.
        if (const QString why = whyNobodyCannotEnter(QFileInfo(dir.path()).absolutePath()); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_TRUE(QDir().mkpath(data));
        asNobody.emplace(dir.path());
    }
    void TearDown() override
    {
        for (const char* name : {"held", "next"}) QSqlDatabase::removeDatabase(name);
        asNobody.reset();
    }
    // A connection of its own on the file at the path, in WAL.
    static void openInWal(const QString& name, const QString& file)
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", name);
        c.setDatabaseName(file);
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        ASSERT_TRUE(q.exec("PRAGMA journal_mode=WAL") && q.next());
        ASSERT_EQ(q.value(0).toString(), "wal");
        ASSERT_TRUE(q.exec("PRAGMA wal_autocheckpoint=0"));
    }
    // A row written through it: it lies in the -wal at the path.
    void writeARow(const QString& name) const
    {
        QSqlQuery q(QSqlDatabase::database(name, false));
        ASSERT_TRUE(q.exec("CREATE TABLE IF NOT EXISTS t(x)") && q.exec("INSERT INTO t VALUES (1)"));
        ASSERT_GT(QFileInfo(file + "-wal").size(), 0);
    }
    // A file put in its place that this program may not write: a look moves the held
    // file's log out of the path.
    void putBackUnwritable() const
    {
        writeFileBytes(data + "/put-back", fileBytes(file));
        ASSERT_EQ(::chmod(QFile::encodeName(data + "/put-back").constData(), 0444), 0);
        ASSERT_EQ(::rename(QFile::encodeName(data + "/put-back").constData(), QFile::encodeName(file).constData()), 0);
    }
    QStringList entries() const { return QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    const QString file = data + "/Stock.db";
    std::optional<AsNobody> asNobody;
};

TEST_F(DataFileWatchTest, ALookUnderWayWhenTheReleaseBeginsChangesNothingInTheDataFolder)
{
    openInWal("held", file);
    writeARow("held");
    if (HasFatalFailure()) return;
    HeldLook look;
    datafile::holdDataFile(QSqlDatabase::database("held", false));
    putBackUnwritable();
    ASSERT_TRUE(look.waitUntilHeld());
    const QStringList before = entries();

    datafile::releaseDataFile();
    look.letOn();
    // The look goes on by itself; whatever it would do, it does at once.
    QThread::msleep(500);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(datafile::guardingProcess(file), 0);
    EXPECT_TRUE(datafile::heldNotes(file).isEmpty() || !datafile::heldNotes(file).first().sawMove);
    QSqlDatabase::database("held", false).close();
}

TEST_F(DataFileWatchTest, ALookHeldUpInItsFolderAtTheReleaseLeavesNothingAndTheNextHoldKeepsItsLog)
{
    openInWal("held", file);
    writeARow("held");
    if (HasFatalFailure()) return;
    SlowFolder slow;
    datafile::holdDataFile(QSqlDatabase::database("held", false));
    putBackUnwritable();
    ASSERT_TRUE(slow.waitUntilEntered());

    // The program lets go as it does after a move: its connection closed (the log written
    // into the file it held, and emptied), then the release, while the look is still in
    // its folder.
    db::closeConnection("held");
    datafile::releaseDataFile();
    // The look took back the folder it made and moved nothing: what lies at the path is
    // the file put back, the turn file, and at most the held file's logs, emptied (where
    // the release could not lock the file put back, it leaves them).
    QStringList left = entries();
    EXPECT_TRUE(QDir(data).entryList({"Stock.db-held-*"}, QDir::Dirs | QDir::Hidden).isEmpty()) << left.join(" ").toStdString();
    left.removeOne("Stock.db-wal");
    left.removeOne("Stock.db-shm");
    EXPECT_EQ(left, (QStringList{"Stock.db", "Stock.db-turns"}));
    EXPECT_EQ(QFileInfo(file + "-wal").size(), 0);

    // The owner lets the program write the file put back; the next open of it holds it and saves.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    openInWal("next", file);
    if (HasFatalFailure()) return;
    datafile::holdDataFile(QSqlDatabase::database("next", false));
    writeARow("next");
    if (HasFatalFailure()) return;
    const datafile::FileIdentity wal = datafile::identityAt(file + "-wal");
    // Whatever the look held up would still do, it has done once it leaves its folder.
    slow.waitUntilLeft();
    QThread::msleep(500);
    EXPECT_TRUE(datafile::identityAt(file + "-wal") == wal) << "the -wal the next open took up left the path";
    EXPECT_GT(QFileInfo(file + "-wal").size(), 0);
    EXPECT_TRUE(QDir(data).entryList({"Stock.db-held-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
    bool noted = false;
    for (const datafile::HeldNote& n : datafile::heldNotes(file)) {
        if (n.process != getpid()) continue;
        noted = true;
        EXPECT_FALSE(n.sawMove) << "the next hold is marked as having seen a move";
    }
    EXPECT_TRUE(noted);
    datafile::releaseDataFile();
    db::closeConnection("next");
}

// A -wal another file's log is written into as the held file moves away (`mv`, then `cp`
// of the other file and its log into the data folder): the held file is held with a row in
// its -wal, the other database's log read while it is open, as a sync reads it.
class WrittenOverTest : public DataFileWatchTest {
protected:
    void SetUp() override
    {
        DataFileWatchTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        openInWal("held", file);
        writeARow("held");
        openInWal("next", other);
        writeARow("next");
        if (HasFatalFailure()) return;
        otherLog = fileBytes(other + "-wal");
        ASSERT_GE(otherLog.size(), 32);
    }
    void TearDown() override
    {
        QSqlDatabase::database("next", false).close();
        DataFileWatchTest::TearDown();
    }
    void moveAway()
    {
        ASSERT_EQ(::rename(QFile::encodeName(file).constData(), QFile::encodeName(moved).constData()), 0);
        ASSERT_TRUE(QFile::copy(other, file));
        movedBytes = fileBytes(moved);
    }
    void writeOtherLogOverItsOwn() const
    {
        const datafile::FileIdentity ownWal = datafile::identityAt(file + "-wal");
        writeFileBytes(file + "-wal", otherLog);
        ASSERT_TRUE(datafile::identityAt(file + "-wal") == ownWal) << "the -wal is another file now";
    }
    // As the let-go does: asked, its connection closed (the close itself makes no
    // checkpoint where the log was written over), the release.
    void letGo() const
    {
        EXPECT_TRUE(datafile::heldLogOverwritten());
        db::closeConnection("held");
        datafile::releaseDataFile();
    }
    void expectLogsLeftAsTheyCame() const
    {
        EXPECT_TRUE(fileBytes(file + "-wal") == otherLog) << "the log that came with the file now there changed";
        EXPECT_TRUE(fileBytes(moved) == movedBytes) << "pages of the other log went into the file moved away";
        for (const datafile::HeldNote& n : datafile::heldNotes(file)) EXPECT_FALSE(n.sawMove);
    }

    const QString other = dir.filePath("other.db");
    const QString moved = dir.filePath("moved.db");
    QByteArray otherLog, movedBytes;
};

TEST_F(WrittenOverTest, BeforeALookReadItTheCloseAndTheReleaseLeaveItAndTheHeldFilesWalIndexGoes)
{
    HeldLook look;
    datafile::holdDataFile(QSqlDatabase::database("held", false));
    moveAway();
    if (HasFatalFailure()) return;
    // The look that found the move read the -wal as it was; cp then writes into that very file.
    ASSERT_TRUE(look.waitUntilHeld());
    writeOtherLogOverItsOwn();
    if (HasFatalFailure()) return;
    letGo();
    look.letOn();
    expectLogsLeftAsTheyCame();
    EXPECT_FALSE(QFileInfo::exists(file + "-shm")) << "the held file's wal-index stays beside the file now there";
}

TEST_F(WrittenOverTest, AsALookFoundItItStaysSoOnceAnotherCopyOfTheSameFileTookTheWalIndexAway)
{
    datafile::holdDataFile(QSqlDatabase::database("held", false));
    moveAway();
    if (HasFatalFailure()) return;
    writeOtherLogOverItsOwn();
    if (HasFatalFailure()) return;
    QElapsedTimer waited;
    waited.start();
    const auto markedNone = [&]() {
        for (const datafile::HeldNote& n : datafile::heldNotes(file))
            if (n.process == getpid() && n.sawMove && n.log.kind == datafile::LogStamp::None) return true;
        return false;
    };
    while (!markedNone() && waited.elapsed() < kOutcomeWaitMs) QThread::msleep(20);
    ASSERT_TRUE(markedNone()) << "the mark claims the other file's log";
    // Another copy that held the same file let go first: its release removed the -shm at the path.
    ASSERT_TRUE(QFile::remove(file + "-shm"));
    letGo();
    expectLogsLeftAsTheyCame();
}

}  // namespace
