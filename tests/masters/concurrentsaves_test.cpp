// Two copies of the program saving into one data file (two counters of one shop): every
// save waits for the other's and goes through; no code is given twice. A copy frozen or
// killed while it waits its turn does not slow the other down: the other holds back for
// it at most once. (bench_waitingprogram measures the saves' time beside it.)
#include "core/busyturns.h"
#include "core/db.h"
#include "itemstest.h"
#include "masters/itemstore.h"
#include "support/params.h"
#include "support/sharedfolder.h"
#include "support/shortbusywait.h"
#include "support/waitingprogram.h"

#include <QProcess>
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
    int signal;     // what befalls the copy of the program while its save waits
    int holdBacks;  // the most that the saves here may make for it
};

class WaitingProgramTest : public ItemsTest, public ::testing::WithParamInterface<WaiterCase> {
protected:
    pid_t holderOf(off_t byte) { return lockHolder(db::turnFile(dataFile()), byte); }

    // Fifty saves here beside the waiter (m_waiter.start(reads)) all land, holding back for
    // it no more often than its case allows: a frozen waiter may be given one hold-back
    // before it shows it is frozen, and none after.
    void fiftySavesBesideTheWaiter(bool reads)
    {
        const QString failed = m_waiter.start(dataFile(), reads, GetParam().signal);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
        // The count asks as holderOf does, which sees this program's own hold-back: so
        // none counted is none made.
        const int turns = db::turnFile(dataFile());
        ASSERT_TRUE(db::turnfile::setLock(turns, F_WRLCK, db::turnfile::kYielding));
        EXPECT_EQ(holderOf(db::turnfile::kYielding), ::getpid());
        ASSERT_TRUE(db::turnfile::setLock(turns, F_UNLCK, db::turnfile::kYielding));

        HoldBackCount holdBacks(dataFile());
        for (int i = 1; i <= 50; ++i) {
            items::ItemRecord item;
            item.name = "BESIDE " + QString::number(i);
            EXPECT_TRUE(items::saveItem(db, item, true, "1").ok) << item.name.toStdString();
        }
        EXPECT_LE(holdBacks.stop(), GetParam().holdBacks);
        EXPECT_EQ(value("SELECT COUNT(DISTINCT Code) FROM MItemMaster WHERE Name LIKE 'BESIDE %'").toInt(), 50);
    }

    WaitingProgram m_waiter{QStringLiteral(VESSARO_TEST_HELPERS)};
};

TEST_P(WaitingProgramTest, FiftySavesAllLandHoldingBackForItAtMostOnceAndItsSaveLandsWhenItGoesOn)
{
    fiftySavesBesideTheWaiter(false);
    if (HasFatalFailure()) return;

    QProcess& waiter = m_waiter.process;
    const pid_t pid = pid_t(waiter.processId());
    if (GetParam().signal == SIGKILL) {
        // Its locks went with it: nothing is left that a save would hold back for.
        EXPECT_EQ(holderOf(db::turnfile::kWaiting), 0);
        EXPECT_EQ(holderOf(db::turnfile::kYielding), 0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster WHERE Name LIKE 'WAITING %'").toInt(), 0);
        return;
    }
    EXPECT_EQ(holderOf(db::turnfile::kWaiting), pid);  // frozen with its mark all along
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    ASSERT_TRUE(waiter.waitForFinished(kOutcomeWaitMs));
    EXPECT_EQ(waiter.exitCode(), 0) << m_waiter.errors().toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster WHERE Name = 'WAITING 1'").toInt(), 1);
    EXPECT_EQ(holderOf(db::turnfile::kWaiting), 0);
}

const WaiterCase kWaiters[] = {
    {"Frozen", SIGSTOP, 1},
    {"Killed", SIGKILL, 0},
};

INSTANTIATE_TEST_SUITE_P(WhileItWaits, WaitingProgramTest, ::testing::ValuesIn(kWaiters), caseName<WaiterCase>);

// In a shared folder (the rollback journal) a read that finds the file busy takes its
// turn as a save does; frozen or killed while it waits, it is held back for no more
// often than a save would be, and its turn ends with its read.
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

TEST_P(WaitingReaderTest, FiftySavesAllLandHoldingBackForItAtMostOnceAndItsTurnEndsWithItsRead)
{
    fiftySavesBesideTheWaiter(true);
    if (HasFatalFailure()) return;

    QProcess& reader = m_waiter.process;
    const pid_t pid = pid_t(reader.processId());
    if (GetParam().signal == SIGKILL) {
        EXPECT_EQ(holderOf(db::turnfile::kWaiting), 0);
        EXPECT_EQ(holderOf(db::turnfile::kYielding), 0);
        return;
    }
    EXPECT_EQ(holderOf(db::turnfile::kWaiting), pid);
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    ASSERT_TRUE(reader.waitForReadyRead(kOutcomeWaitMs)) << m_waiter.errors().toStdString();
    EXPECT_TRUE(reader.readLine().startsWith("read "));
    EXPECT_EQ(holderOf(db::turnfile::kWaiting), 0);  // the program still runs, its read done
    reader.write("done\n");
    reader.closeWriteChannel();
    ASSERT_TRUE(reader.waitForFinished(kOutcomeWaitMs));
    EXPECT_EQ(reader.exitCode(), 0) << m_waiter.errors().toStdString();
}

INSTANTIATE_TEST_SUITE_P(WhileItWaits, WaitingReaderTest, ::testing::ValuesIn(kWaiters), caseName<WaiterCase>);

}  // namespace
