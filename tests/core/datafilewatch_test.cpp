// The watch of the data file held, in this process: what a look under way when the
// program lets go of the file may still do once the release has begun.
#include "core/datafilewatch.h"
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
#include <mutex>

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

TEST(DataFileWatchTest, ALookUnderWayWhenTheReleaseBeginsChangesNothingInTheDataFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // AsNobody gives the test's folder to nobody; the folders above it must let nobody in.
    if (const QString why = whyNobodyCannotEnter(QFileInfo(dir.path()).absolutePath()); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString data = dir.filePath("data");
    const QString file = data + "/Stock.db";
    ASSERT_TRUE(QDir().mkpath(data));
    // Root writes any file: the look would then guard the file put back instead of moving
    // the log out of its way.
    const AsNobody asNobody(dir.path());
    {
        QSqlDatabase held = QSqlDatabase::addDatabase("QSQLITE", "held");
        held.setDatabaseName(file);
        ASSERT_TRUE(held.open());
        QSqlQuery q(held);
        ASSERT_TRUE(q.exec("PRAGMA journal_mode=WAL") && q.next());
        ASSERT_EQ(q.value(0).toString(), "wal");
        ASSERT_TRUE(q.exec("PRAGMA wal_autocheckpoint=0"));
        ASSERT_TRUE(q.exec("CREATE TABLE t(x)") && q.exec("INSERT INTO t VALUES (1)"));
        ASSERT_GT(QFileInfo(file + "-wal").size(), 0);

        HeldLook look;
        datafile::holdDataFile(held);
        // A file put in its place that this program may not write: a look would move the
        // held file's log out of the path.
        writeFileBytes(data + "/put-back", fileBytes(file));
        ASSERT_EQ(::chmod(QFile::encodeName(data + "/put-back").constData(), 0444), 0);
        ASSERT_EQ(::rename(QFile::encodeName(data + "/put-back").constData(), QFile::encodeName(file).constData()), 0);
        ASSERT_TRUE(look.waitUntilHeld());
        const QStringList before = QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        datafile::releaseDataFile();
        look.letOn();
        // The look goes on by itself; whatever it would do, it does at once.
        QThread::msleep(500);
        EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        EXPECT_EQ(datafile::guardingProcess(file), 0);
        EXPECT_TRUE(datafile::heldNotes(file).isEmpty() || !datafile::heldNotes(file).first().sawMove);
        held.close();
    }
    QSqlDatabase::removeDatabase("held");
}

}  // namespace
