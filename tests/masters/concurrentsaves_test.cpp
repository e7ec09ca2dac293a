// Two copies of the program saving into one data file (two counters of one shop): every
// save waits for the other's and goes through; no code is given twice.
#include "core/db.h"
#include "itemstest.h"
#include "masters/itemstore.h"
#include "support/shortbusywait.h"

#include <QProcess>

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
    EXPECT_EQ(saved.failure.description, "The data file stayed busy for over a minute: another window or program kept "
                                         "saving. Nothing was saved; save again when it has finished.");
    EXPECT_EQ(messages.count(), 0);
    ASSERT_TRUE(db::exec(other, "ROLLBACK"));
    other = QSqlDatabase();
    db::closeConnection("other");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 0);
}

}  // namespace
