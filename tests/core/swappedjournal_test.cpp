// Under the rollback journal (a file marked as shared), the journal a save's end deletes is
// the very one SQLite opened for that save. The data folder swapped with another folder
// that holds a journal of its own (a sync that exchanges two folders) right after that
// open, and swapped back before the commit: the save stands, nothing of its journal is left
// to take it back out, and the other folder's journal is left byte for byte.
#include "core/db.h"
#include "core/datafile/ownjournals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

const QByteArray kOtherJournal =
    QByteArray::fromHex("d9d505f920a163d7") + QByteArray(500, 'o');  // a journal's magic, then another file's pages

class SwappedJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(path("data")) && QDir().mkpath(path("other")));
        ASSERT_FALSE(db::openDataFile(path("data/Stock.db"), kConnection, &d).failed());
        ASSERT_TRUE(db::exec(d, "PRAGMA application_id=1448298564"));
        ASSERT_FALSE(db::openDataFile(path("data/Stock.db"), kConnection, &d).failed());
        ASSERT_EQ(db::scalar(d, "PRAGMA journal_mode").toString(), "delete");
        ASSERT_TRUE(QFile::copy(path("data/Stock.db"), path("other/Stock.db")));
        QFile other(path("other/Stock.db-journal"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write(kOtherJournal) == kOtherJournal.size());
    }
    void TearDown() override
    {
        datafile::afterNextJournalOpened({});
        d = QSqlDatabase();
        db::closeConnection(kConnection);
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    void swapFolders()
    {
        ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(path("data")).constData(), AT_FDCWD,
                              QFile::encodeName(path("other")).constData(), RENAME_EXCHANGE),
                  0)
            << std::strerror(errno);
    }

    static constexpr char kConnection[] = "swapped";
    QTemporaryDir dir;
    QSqlDatabase d;
};

TEST_F(SwappedJournalTest, AFolderSwappedInRightAfterTheJournalOpensAndBackKeepsTheSave)
{
    bool swapped = false;
    datafile::afterNextJournalOpened([&]() {
        swapFolders();
        swapped = true;
    });
    db::Transaction tx(d);
    ASSERT_TRUE(tx.isActive()) << tx.lastError().text().toStdString();
    ASSERT_TRUE(db::exec(d, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (7, 'ITEM 7', 'IC7')"));
    ASSERT_TRUE(swapped) << "no journal was opened for the save";
    swapFolders();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(tx.commit()) << tx.lastError().text().toStdString();

    EXPECT_FALSE(QFileInfo::exists(path("data/Stock.db-journal"))) << "the save's journal is left beside its file";
    QFile other(path("other/Stock.db-journal"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_TRUE(other.readAll() == kOtherJournal) << "the other folder's journal changed";
    // A journal left hot would take the save back out at the next read.
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM MItemMaster WHERE Code = 7").toInt(), 1);
    d = QSqlDatabase();
    db::closeConnection(kConnection);
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path("data/Stock.db")).constData(), &h, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT COUNT(*) FROM MItemMaster WHERE Code = 7", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    sqlite3_finalize(st);
    sqlite3_close(h);
}

}  // namespace
