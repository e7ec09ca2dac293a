// Under the rollback journal (a file marked as shared), a write whose commit ends as the data folder is moved or replaced under it, the folder
// taken once SQLite has put every page in the file, before it deletes the journal by its
// name: the write goes through, the file held keeps it, and the journal the commit left
// is taken away where it went with that file, never another file's journal; also where
// the file is reached through a link that is pointed at another file meanwhile.
#include "core/datafile/datafilewatch.h"
#include "core/db.h"
#include "core/keptstatements.h"
#include "core/datafile/ownjournals.h"
#include "support/params.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

enum class Write { Lone, Kept, InTransaction };

// How the folder goes: moved away (`mv data x; mkdir data; cp x/Stock.db data/`),
// replaced by a copy made before (`rm -rf data; cp -a old data`), moved away with the
// commit's journal then renamed on and another file's journal put at its name, or, where
// data/Stock.db is a link to real/Stock.db, the folder the link leads to moved away
// (`mv real realx`) and the link pointed at another file.
enum class Go { MovedAway, ReplacedByACopy, JournalMovedOnAnotherInItsPlace, LinkRepointedAsItsFolderMoves };

// When the folder goes: before the commit looks whether its journal's name still reaches
// that journal, or once it found it so and just before it deletes it.
enum class Moment { BeforeTheLook, AsTheJournalIsDeleted };

struct EndedCase {
    const char* name;
    Write write;
    Go go;
    Moment moment = Moment::BeforeTheLook;
    friend void PrintTo(const EndedCase& c, std::ostream* os) { *os << c.name; }
};

const QByteArray kOtherJournal =
    QByteArray::fromHex("d9d505f920a163d7") + QByteArray(500, 'o');  // a journal's magic, then another file's pages

class EndedCommitTest : public ::testing::TestWithParam<EndedCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(path("data")));
        if (GetParam().go == Go::LinkRepointedAsItsFolderMoves) {
            ASSERT_TRUE(QDir().mkpath(path("real")));
            ASSERT_TRUE(QFile::link(path("real/Stock.db"), file()));
        }
        ASSERT_FALSE(db::openDataFile(file(), kConnection, &d).failed());
        // Marked as shared, the file keeps the rollback journal from its next open on.
        ASSERT_TRUE(db::exec(d, "PRAGMA application_id=1448298564"));
        ASSERT_FALSE(db::openDataFile(file(), kConnection, &d).failed());
        ASSERT_EQ(db::scalar(d, "PRAGMA journal_mode").toString(), "delete");
        // As the program holds its data file: where it is now is known by its descriptor.
        datafile::holdDataFile(d);
    }
    void TearDown() override { close(); }
    void close()
    {
        d = QSqlDatabase();
        db::closeConnection(kConnection);
        datafile::releaseDataFile();
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString file() const { return path("data/Stock.db"); }

    static void rename(const QString& from, const QString& to)
    {
        ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0)
            << from.toStdString() << ": " << std::strerror(errno);
    }
    void takeFolder(Go go)
    {
        if (go == Go::ReplacedByACopy) {
            ASSERT_TRUE(QDir(path("data")).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(path("data")));
            ASSERT_TRUE(QFile::copy(path("old/Stock.db"), file()));
            return;
        }
        if (go == Go::LinkRepointedAsItsFolderMoves) {
            rename(path("real"), path("realx"));
            ASSERT_TRUE(QDir().mkpath(path("real2")));
            ASSERT_TRUE(QFile::copy(path("old/Stock.db"), path("real2/Stock.db")));
            ASSERT_TRUE(QFile::remove(file()));
            ASSERT_TRUE(QFile::link(path("real2/Stock.db"), file()));
            return;
        }
        rename(path("data"), path("x"));
        if (go == Go::JournalMovedOnAnotherInItsPlace) {
            rename(path("x/Stock.db-journal"), path("x/Other.db-journal"));
            QFile other(path("x/Stock.db-journal"));
            ASSERT_TRUE(other.open(QIODevice::WriteOnly));
            other.write(kOtherJournal);
        }
        ASSERT_TRUE(QDir().mkpath(path("data")));
        ASSERT_TRUE(QFile::copy(path("x/Stock.db"), file()));
    }
    // Every journal below the folder, by its path there.
    QStringList journals() const
    {
        QStringList found;
        QDirIterator it(dir.path(), {"*-journal"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) found << QDir(dir.path()).relativeFilePath(it.next());
        found.sort();
        return found;
    }

    static constexpr char kConnection[] = "ended";
    static constexpr char kInsert[] = "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (7, 'ITEM 7', 'IC7')";
    QTemporaryDir dir;
    QSqlDatabase d;
};

TEST_P(EndedCommitTest, TheWriteGoesThroughAndOnlyItsOwnJournalIsTakenAway)
{
    const EndedCase& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(path("old")));
    ASSERT_TRUE(QFile::copy(file(), path("old/Stock.db")));
    if (c.moment == Moment::BeforeTheLook) datafile::beforeNextJournalDeleted([&]() { takeFolder(c.go); });
    else datafile::afterNextJournalLookedAt([&]() { takeFolder(c.go); });
    bool through = false;
    if (c.write == Write::Lone) {
        through = db::exec(d, kInsert).ok;
    } else if (c.write == Write::Kept) {
        through = db::execKept(d, kInsert).ok;
    } else {
        db::Transaction tx(d);
        ASSERT_TRUE(tx.isActive()) << tx.lastError().text().toStdString();
        ASSERT_TRUE(db::exec(d, kInsert));
        through = tx.commit();
        EXPECT_TRUE(through) << tx.lastError().text().toStdString();
    }
    datafile::beforeNextJournalDeleted({});
    datafile::afterNextJournalLookedAt({});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(through);
    EXPECT_TRUE(db::hasMoved(d));
    EXPECT_EQ(db::scalar(d, "SELECT Name FROM MItemMaster WHERE Code = 7").toString(), "ITEM 7");

    // The other file's journal where the commit's own lay is left byte for byte (the
    // commit's own, renamed on beside no file of its name, plays into nothing).
    const bool otherLeft = c.go == Go::JournalMovedOnAnotherInItsPlace;
    EXPECT_EQ(journals(), otherLeft ? QStringList({"x/Other.db-journal", "x/Stock.db-journal"}) : QStringList());
    if (otherLeft) {
        QFile other(path("x/Stock.db-journal"));
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        EXPECT_TRUE(other.readAll() == kOtherJournal);
        return;
    }
    close();
    if (c.go != Go::MovedAway && c.go != Go::LinkRepointedAsItsFolderMoves) return;
    // The file moved away, opened as any SQLite program opens it, holds the write.
    const QString moved = path(c.go == Go::MovedAway ? "x/Stock.db" : "realx/Stock.db");
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(moved).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT COUNT(*) FROM MItemMaster WHERE Code = 7", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    sqlite3_finalize(st);
    sqlite3_close(h);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, EndedCommitTest,
    ::testing::Values(EndedCase{"RollbackLoneWriteFolderMovedAway", Write::Lone, Go::MovedAway},
                      EndedCase{"RollbackKeptWriteFolderReplacedByACopy", Write::Kept, Go::ReplacedByACopy},
                      EndedCase{"RollbackTransactionFolderMovedAway", Write::InTransaction, Go::MovedAway},
                      EndedCase{"RollbackTransactionFolderReplacedByACopy", Write::InTransaction,
                                Go::ReplacedByACopy},
                      EndedCase{"RollbackTransactionJournalMovedOnAnotherInItsPlace", Write::InTransaction,
                                Go::JournalMovedOnAnotherInItsPlace},
                      EndedCase{"RollbackTransactionLinkRepointedAsItsFolderMoves", Write::InTransaction,
                                Go::LinkRepointedAsItsFolderMoves},
                      EndedCase{"RollbackTransactionFolderMovedAwayAsItsJournalIsDeleted", Write::InTransaction,
                                Go::MovedAway, Moment::AsTheJournalIsDeleted},
                      EndedCase{"RollbackLoneWriteFolderReplacedByACopyAsItsJournalIsDeleted", Write::Lone,
                                Go::ReplacedByACopy, Moment::AsTheJournalIsDeleted}),
    caseName<EndedCase>);

}  // namespace
