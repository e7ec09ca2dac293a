// Two copies of the program saving items and bills into one data file while a third
// holds the write lock for seconds, as a long import or a slow disk does: every save
// waits for it, takes its turns with the other counter, and lands; none is lost. So it
// is with either journal: WAL on a local disk, the rollback journal of a shared folder.
#include "core/db.h"
#include "support/sharedfolder.h"

#include <QProcess>
#include <QThread>

namespace {

using ConcurrentBillsTest = JournalTest;

TEST_P(ConcurrentBillsTest, TwoCountersSaveEveryItemAndBillWhileAThirdProgramWritesForEightSeconds)
{
    constexpr int kEach = 100;
    QSqlDatabase third;
    const Failure opened = db::openDataFile(dataFile(), "third", &third);
    ASSERT_FALSE(opened.failed()) << opened.description.toStdString();
    ASSERT_TRUE(db::exec(third, "BEGIN IMMEDIATE"));
    ASSERT_TRUE(db::exec(third, "INSERT INTO MExhibition (Code, Name) VALUES (3, '2024')"));

    const QString program = QStringLiteral(VESSARO_TEST_HELPERS "/savebills");
    QProcess first, second;
    first.start(program, {dataFile(), QString::number(kEach), "FIRST "});
    second.start(program, {dataFile(), QString::number(kEach), "SECOND "});
    ASSERT_TRUE(first.waitForStarted()) << first.errorString().toStdString();
    ASSERT_TRUE(second.waitForStarted()) << second.errorString().toStdString();
    QThread::sleep(8);
    ASSERT_TRUE(db::exec(third, "COMMIT"));
    third = QSqlDatabase();
    db::closeConnection("third");

    for (QProcess* p : {&first, &second}) {
        ASSERT_TRUE(p->waitForFinished(-1));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM MExhibition WHERE Name = '2024'").toInt(), 1);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT Code) FROM MItemMaster WHERE Name LIKE 'FIRST %'").toInt(), kEach);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT Code) FROM MItemMaster WHERE Name LIKE 'SECOND %'").toInt(), kEach);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SalesMain").toInt(), 2 * kEach);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT Name) FROM SalesMain").toInt(), 2 * kEach);
    // Each bill sells the item saved just before it, by the same counter.
    EXPECT_EQ(value("SELECT COUNT(*) FROM SalesMain m JOIN SalesSub s ON s.Code = m.Code "
                    "JOIN MItemMaster i ON i.Code = s.ItemCode WHERE i.Name = m.PartyName").toInt(),
              2 * kEach);
    EXPECT_EQ(value("PRAGMA journal_mode").toString(), GetParam() == Journal::Wal ? "wal" : "delete");
    EXPECT_EQ(value("PRAGMA integrity_check").toString(), "ok");
}

INSTANTIATE_TEST_SUITE_P(Journals, ConcurrentBillsTest, ::testing::Values(Journal::Wal, Journal::Rollback),
                         [](const auto& info) { return std::string(journalName(info.param)); });

}  // namespace
