// Two copies of the program saving into one data file (two counters of one shop): every
// save waits for the other's and goes through; no code is given twice. A copy frozen or
// killed while it waits its turn does not slow the other down.
#include "core/busyturns.h"
#include "core/db.h"
#include "itemstest.h"
#include "masters/itemstore.h"
#include "support/params.h"
#include "support/sharedfolder.h"
#include "support/shortbusywait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

using ConcurrentSavesTest = ItemsTest;

TEST_F(ConcurrentSavesTest, TwoProgramsSavingFiveHundredItemsEachAllSucceedWithUniqueCodes)
{
    constexpr int kEach = 500;
    const QString program = QStringLiteral(VESSARO_TEST_HELPERS "/saveitems");
    QProcess first, second;
    first.start(program, {dataFile(), QString::number(kEach), "FIRST "});
    second.start(program, {dataFile(), QString::number(kEach), "SECOND "});
    for (QProcess* p : {&first, &second}) {
        ASSERT_TRUE(p->waitForStarted()) << p->errorString().toStdString();
        ASSERT_TRUE(p->waitForFinished(-1));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 2 * kEach);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT Code) FROM MItemMaster").toInt(), 2 * kEach);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster WHERE Name LIKE 'FIRST %'").toInt(), kEach);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster WHERE Name LIKE 'SECOND %'").toInt(), kEach);
    EXPECT_EQ(value("SELECT MAX(Code) FROM MItemMaster").toInt(), 2 * kEach);
}

TEST_F(ConcurrentSavesTest, SaveLockedOutPastTheWaitSaysTheFileIsBusyAndWritesNothing)
{
    QSqlDatabase other;
    const Failure opened = db::openDataFile(dataFile(), "other", &other);
    ASSERT_FALSE(opened.failed()) << opened.description.toStdString();
    ASSERT_TRUE(db::exec(other, "BEGIN IMMEDIATE"));
    const ShortBusyWait wait(200, 100000);  // the program waits over a minute; the test need not

    items::ItemRecord item;
    item.name = "RICE";
    const SaveResult saved = items::saveItem(db, item, true, "1");

    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.reasons.isEmpty());
    EXPECT_EQ(saved.failure.description, "The data file was kept busy for over a minute by another window's or "
                                         "program's save or report. Nothing was saved; save again when it has "
                                         "finished.");
    EXPECT_EQ(messages.count(), 0);
    ASSERT_TRUE(db::exec(other, "ROLLBACK"));
    other = QSqlDatabase();
    db::closeConnection("other");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 0);
}

struct WaiterCase {
    const char* name;
    int signal;  // what befalls the copy of the program while its save waits
};

class WaitingProgramTest : public ItemsTest, public ::testing::WithParamInterface<WaiterCase> {
protected:
    void TearDown() override
    {
        if (m_waiter.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_waiter.processId()), SIGKILL);
            m_waiter.waitForFinished();
        }
        if (m_turns >= 0) ::close(m_turns);
        ItemsTest::TearDown();
    }

    // Milliseconds that `count` new item saves take here, one after another.
    qint64 msForSaves(const QString& prefix, int count = 50)
    {
        QElapsedTimer timer;
        timer.start();
        for (int i = 1; i <= count; ++i) {
            items::ItemRecord item;
            item.name = prefix + QString::number(i);
            EXPECT_TRUE(items::saveItem(db, item, true, "1").ok) << item.name.toStdString();
        }
        return timer.elapsed();
    }

    // The program that holds a lock on the byte of the turn file, or 0. Asked through
    // a descriptor kept open: closing one would drop this program's own locks on the file.
    pid_t holderOf(off_t byte)
    {
        if (m_turns < 0) m_turns = ::open(QFile::encodeName(dataFile() + "-turns").constData(), O_RDWR | O_CLOEXEC);
        struct flock fl = {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = byte;
        fl.l_len = 1;
        if (m_turns < 0 || fcntl(m_turns, F_GETLK, &fl) != 0 || fl.l_type == F_UNLCK) return 0;
        return fl.l_pid;
    }

    // Another copy of the program whose save of one item waits for the write lock held
    // here, and has marked itself as waiting. Given `reads`, its read of the items waits
    // instead: it opens the file first, as a read finds it busy only once it is open.
    void startWaiter(bool reads = false)
    {
        if (reads) {
            m_waiter.start(QStringLiteral(VESSARO_TEST_HELPERS "/readitems"), {dataFile()});
            ASSERT_TRUE(m_waiter.waitForReadyRead(30000)) << m_waiter.readAllStandardError().toStdString();
            ASSERT_EQ(m_waiter.readLine().trimmed(), "open");
        }
        QSqlDatabase other;
        ASSERT_FALSE(db::openDataFile(dataFile(), "other", &other).failed());
        // Under the rollback journal only a write lock taken to the end keeps a read out.
        ASSERT_TRUE(db::exec(other, reads ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE"));
        if (reads) {
            m_waiter.write("read\n");
            ASSERT_TRUE(m_waiter.waitForBytesWritten(30000));
        } else {
            m_waiter.start(QStringLiteral(VESSARO_TEST_HELPERS "/saveitems"), {dataFile(), "1", "WAITING "});
            ASSERT_TRUE(m_waiter.waitForStarted()) << m_waiter.errorString().toStdString();
        }
        const pid_t pid = pid_t(m_waiter.processId());
        QElapsedTimer timer;
        timer.start();
        while (holderOf(db::turnfile::kWaiting) != pid && timer.elapsed() < 20000) QThread::msleep(5);
        ASSERT_EQ(holderOf(db::turnfile::kWaiting), pid);
        ASSERT_EQ(::kill(pid, GetParam().signal), 0);
        if (GetParam().signal == SIGKILL) ASSERT_TRUE(m_waiter.waitForFinished());
        else waitUntilStopped(pid);
        ASSERT_TRUE(db::exec(other, "ROLLBACK"));
        other = QSqlDatabase();
        db::closeConnection("other");
    }

    static void waitUntilStopped(pid_t pid)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            // The state follows the program's name in parentheses.
            if (stat.open(QIODevice::ReadOnly) && QString::fromLatin1(stat.readAll()).section(')', -1).trimmed().startsWith('T'))
                return;
            QThread::msleep(5);
        }
        ADD_FAILURE() << "the waiting program did not stop";
    }

    // Fifty saves beside the waiter (startWaiter(reads)) take at most twice as long as
    // without it, and every one lands.
    void fiftySavesBesideTheWaiter(bool reads)
    {
        msForSaves("WARM ", 5);
        const qint64 alone = msForSaves("ALONE ");
        startWaiter(reads);
        if (HasFatalFailure()) return;
        const qint64 beside = msForSaves("BESIDE ");
        // One hold-back of a quarter second may go to the waiter before it shows it is frozen.
        EXPECT_LE(beside, 2 * alone + 500) << "alone " << alone << " ms";
        EXPECT_EQ(value("SELECT COUNT(DISTINCT Code) FROM MItemMaster WHERE Name LIKE 'BESIDE %'").toInt(), 50);
    }

    QProcess m_waiter;
    int m_turns = -1;
};

TEST_P(WaitingProgramTest, FiftySavesTakeAtMostTwiceAsLongAsWithoutTheWaiterAndItsSaveLandsWhenItGoesOn)
{
    fiftySavesBesideTheWaiter(false);
    if (HasFatalFailure()) return;

    const pid_t pid = pid_t(m_waiter.processId());
    if (GetParam().signal == SIGKILL) {
        // Its locks went with it: nothing is left that a save would hold back for.
        EXPECT_EQ(holderOf(db::turnfile::kWaiting), 0);
        EXPECT_EQ(holderOf(db::turnfile::kYielding), 0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster WHERE Name LIKE 'WAITING %'").toInt(), 0);
        return;
    }
    EXPECT_EQ(holderOf(db::turnfile::kWaiting), pid);  // frozen with its mark all along
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    ASSERT_TRUE(m_waiter.waitForFinished(30000));
    EXPECT_EQ(m_waiter.exitCode(), 0) << m_waiter.readAllStandardError().toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster WHERE Name = 'WAITING 1'").toInt(), 1);
    EXPECT_EQ(holderOf(db::turnfile::kWaiting), 0);
}

const WaiterCase kWaiters[] = {
    {"Frozen", SIGSTOP},
    {"Killed", SIGKILL},
};

INSTANTIATE_TEST_SUITE_P(WhileItWaits, WaitingProgramTest, ::testing::ValuesIn(kWaiters), caseName<WaiterCase>);

// In a shared folder (the rollback journal) a read that finds the file busy takes its
// turn as a save does; frozen or killed while it waits, it slows the saves no more than
// a save would, and its turn ends with its read.
class WaitingReaderTest : public WaitingProgramTest {
protected:
    void SetUp() override
    {
        WaitingProgramTest::SetUp();
        const Failure reopened = useJournal(db, Journal::Rollback);
        ASSERT_FALSE(reopened.failed()) << reopened.description.toStdString();
        g_cnnMain = db;
    }
};

TEST_P(WaitingReaderTest, FiftySavesTakeAtMostTwiceAsLongAsWithoutTheReaderAndItsTurnEndsWithItsRead)
{
    fiftySavesBesideTheWaiter(true);
    if (HasFatalFailure()) return;

    const pid_t pid = pid_t(m_waiter.processId());
    if (GetParam().signal == SIGKILL) {
        EXPECT_EQ(holderOf(db::turnfile::kWaiting), 0);
        EXPECT_EQ(holderOf(db::turnfile::kYielding), 0);
        return;
    }
    EXPECT_EQ(holderOf(db::turnfile::kWaiting), pid);
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    ASSERT_TRUE(m_waiter.waitForReadyRead(30000)) << m_waiter.readAllStandardError().toStdString();
    EXPECT_TRUE(m_waiter.readLine().startsWith("read "));
    EXPECT_EQ(holderOf(db::turnfile::kWaiting), 0);  // the program still runs, its read done
    m_waiter.write("done\n");
    m_waiter.closeWriteChannel();
    ASSERT_TRUE(m_waiter.waitForFinished(30000));
    EXPECT_EQ(m_waiter.exitCode(), 0) << m_waiter.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(WhileItWaits, WaitingReaderTest, ::testing::ValuesIn(kWaiters), caseName<WaiterCase>);

}  // namespace
