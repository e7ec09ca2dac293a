// A copy of the program killed in the middle of its saves (a counter's computer switched
// off) leaves every document whole and the data file sound, with either journal: the
// next program to read the file takes back the save that was cut short.
#include "core/db.h"
#include "support/outcomewait.h"
#include "support/sharedfolder.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {

class KilledSaveTest : public JournalTest {
protected:
    int bills() { return value("SELECT COUNT(*) FROM SalesMain").toInt(); }
};

TEST_P(KilledSaveTest, ProgramKilledWhileSavingItemsAndBillsLeavesEveryBillWhole)
{
    constexpr int kRounds = 8;
    const QString program = QStringLiteral(VESSARO_TEST_HELPERS "/savebills");
    int cutShort = 0;  // kills that left a save's rollback journal behind
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        const QString prefix = QStringLiteral("ROUND%1 ").arg(round);
        const int before = bills();
        QProcess saver;
        saver.start(program, {dataFile(), QStringLiteral("100000"), prefix});
        ASSERT_TRUE(saver.waitForStarted()) << saver.errorString().toStdString();
        // Killed at a different count each round, while it saves one record after another.
        while (bills() < before + 2 * round && saver.state() == QProcess::Running) QThread::msleep(1);
        // The count's reads take their turns between the saves, so the saver has just
        // committed when the last one ends: under the rollback journal the kill waits
        // for the next save to be under way, its journal beside the file, however long
        // a slow disk keeps the saver from it.
        const QDeadlineTimer intoSave(kOutcomeWaitMs);
        while (GetParam() == Journal::Rollback && !QFileInfo::exists(dataFile() + "-journal") && !intoSave.hasExpired())
            QThread::usleep(50);
        ASSERT_EQ(saver.state(), QProcess::Running) << saver.readAllStandardError().toStdString();
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished(kOutcomeWaitMs));
        if (QFileInfo::exists(dataFile() + "-journal")) ++cutShort;

        const Failure reopened = db::openDataFile(dataFile(), db.connectionName(), &db);
        ASSERT_FALSE(reopened.failed()) << reopened.description.toStdString();
        g_cnnMain = db;
        EXPECT_EQ(value("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(value("PRAGMA journal_mode").toString(), GetParam() == Journal::Wal ? "wal" : "delete");
        // Each bill with its one line, each line with its bill and its item.
        EXPECT_EQ(value("SELECT COUNT(*) FROM SalesMain m WHERE (SELECT COUNT(*) FROM SalesSub s "
                        "WHERE s.Code = m.Code) <> 1").toInt(), 0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM SalesSub s LEFT JOIN SalesMain m ON m.Code = s.Code "
                        "LEFT JOIN MItemMaster i ON i.Code = s.ItemCode WHERE m.Code IS NULL OR i.Code IS NULL").toInt(),
                  0);
        // The bills of the round sell the items saved just before them; at most the last
        // item lost its bill to the kill.
        const int items = value("SELECT COUNT(*) FROM MItemMaster WHERE Name LIKE ?", {prefix + "%"}).toInt();
        const int billed = value("SELECT COUNT(*) FROM SalesMain WHERE PartyName LIKE ?", {prefix + "%"}).toInt();
        EXPECT_GE(billed, 2 * round);
        EXPECT_GE(items - billed, 0);
        EXPECT_LE(items - billed, 1);
    }
    // The saver is inside a save most of the time: some kill cut one short.
    if (GetParam() == Journal::Rollback) EXPECT_GT(cutShort, 0);
}

INSTANTIATE_TEST_SUITE_P(Journals, KilledSaveTest, ::testing::Values(Journal::Wal, Journal::Rollback),
                         [](const auto& info) { return std::string(journalName(info.param)); });

}  // namespace
