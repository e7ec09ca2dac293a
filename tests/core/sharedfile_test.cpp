// A data file in a shared folder: the journal follows the file system the file lies on,
// the file remembers it is shared, a shared file still in WAL mode is left untouched
// while another program has it open, and saves wait for other programs' reads.
#include "core/busywait.h"
#include "core/db.h"
#include "support/fixture.h"
#include "support/outcomewait.h"
#include "support/sharedfolder.h"
#include "support/shortbusywait.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <sqlite3.h>

namespace {

constexpr quint64 kExt4 = 0xEF53;
constexpr quint64 kCifs = 0xFF534D42;
// Many clients share this one number, so the mount type has to tell them apart: fuseblk gets WAL,
// fuse.glusterfs the rollback journal, and fuse.sshfs is refused.
constexpr quint64 kFuse = 0x65735546;
// The application_id that a data file carries once it has been opened through a share. A file that
// has only been used locally has 0.
constexpr qint64 kSharedMark = 0x56534844;

// Opens data files of its own beside the fixture's, each under its own connection.
class SharedFileTest : public DbTest {
protected:
    // The extra connections are closed before the base class tears down its own things, so that
    // none of them still holds a file open.
    void TearDown() override
    {
        for (const QString& c : m_connections) db::closeConnection(c);
        DbTest::TearDown();
    }
    // The share folder is not made here. Opening the data file creates it, which lets a test prove
    // that a refused file left nothing behind.
    QString sharedFile() const { return QDir(folder()).filePath(QStringLiteral("share/Stock.db")); }
    Failure open(const QString& file, QSqlDatabase* out = nullptr)
    {
        // The name comes from the number of connections so far: shared0, shared1 and so on.
        // close() empties the list and the names start over, so it must really close each one
        // first.
        const QString name = QStringLiteral("shared%1").arg(m_connections.size());
        // Noted before the open is tried, so a connection whose open fails is closed as well.
        m_connections << name;
        QSqlDatabase d;
        const Failure opened = db::openDataFile(file, name, &d);
        if (out) *out = d;
        return opened;
    }
    void close()
    {
        for (const QString& c : m_connections) db::closeConnection(c);
        m_connections.clear();
    }
    // A pragma's answer.
    static QVariant pragma(const QSqlDatabase& d, const QString& name)
    {
        return db::scalar(d, QStringLiteral("PRAGMA ") + name);
    }

private:
    QStringList m_connections;
};

struct FileSystemCase {
    const char* name;
    quint64 magic;
    const char* mountType;
    const char* journal;  // "wal", "delete", or "" when the file is refused
    const char* refusedAs = "";
};

class FileSystemJournalTest : public SharedFileTest, public ::testing::WithParamInterface<FileSystemCase> {};

TEST_P(FileSystemJournalTest, NewDataFileGetsTheJournalOfItsFileSystemOrIsRefusedUntouched)
{
    const FileSystemCase& c = GetParam();
    // Makes the open see the case's file system, whatever disk the test really runs on.
    const FileSystemSeam seam({c.magic, QString::fromLatin1(c.mountType)});
    QSqlDatabase d;
    const Failure opened = open(sharedFile(), &d);
    if (*c.journal == 0) {
        ASSERT_TRUE(opened.failed());
        EXPECT_EQ(opened.description, db::unsafeShareText(sharedFile(), QString::fromUtf8(c.refusedAs)));
        // The refusal must come before anything is written: not even the folder may have been
        // created.
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(sharedFile()).absolutePath()));
        return;
    }
    ASSERT_FALSE(opened.failed()) << opened.description.toStdString();
    EXPECT_EQ(pragma(d, "journal_mode").toString(), c.journal);
    // 2 is SQLite's FULL setting, expected under both journals, so choosing WAL does not lower how
    // carefully commits are synced.
    EXPECT_EQ(pragma(d, "synchronous").toInt(), 2);
    const bool shared = QLatin1String(c.journal) == QLatin1String("delete");
    // Only a file opened through a share is marked. A local one keeps 0 and can stay in WAL mode.
    EXPECT_EQ(pragma(d, "application_id").toLongLong(), shared ? kSharedMark : 0);
    EXPECT_FALSE(db::columnNames(d, "MItemMaster").isEmpty());
}

// A FUSE client that is not known, such as fuse.someclient, is treated as a share and gets the
// rollback journal. Only the clients named in the last five cases are refused.
INSTANTIATE_TEST_SUITE_P(
    Types, FileSystemJournalTest,
    ::testing::Values(FileSystemCase{"ext4", kExt4, "ext4", "wal"},
                      FileSystemCase{"tmpfs", 0x01021994, "tmpfs", "wal"},
                      FileSystemCase{"btrfs", 0x9123683E, "btrfs", "wal"},
                      FileSystemCase{"ntfs3g", kFuse, "fuseblk", "wal"},
                      FileSystemCase{"cifs", kCifs, "cifs", "delete"},
                      FileSystemCase{"smb3", 0xFE534D42, "smb3", "delete"},
                      FileSystemCase{"nfs", kNfsMagic, "nfs", "delete"},
                      FileSystemCase{"nfs4", kNfsMagic, "nfs4", "delete"},
                      FileSystemCase{"ninep", 0x01021997, "9p", "delete"},
                      FileSystemCase{"ceph", 0x00C36400, "ceph", "delete"},
                      FileSystemCase{"lustre", 0x0BD00BD0, "lustre", "delete"},
                      FileSystemCase{"glusterfs", kFuse, "fuse.glusterfs", "delete"},
                      FileSystemCase{"unknownFuse", kFuse, "fuse.someclient", "delete"},
                      FileSystemCase{"sshfs", kFuse, "fuse.sshfs", "", "sshfs"},
                      FileSystemCase{"smbnetfs", kFuse, "fuse.smbnetfs", "", "smbnetfs"},
                      FileSystemCase{"davfsFuse", kFuse, "fuse.davfs2", "", "davfs"},
                      FileSystemCase{"davfsCoda", 0x73757245, "davfs", "", "davfs"},
                      FileSystemCase{"gvfs", kFuse, "fuse.gvfsd-fuse", "", "the desktop's network folders (gvfs)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileSystemOfTest, RealFolderReadsItsOwnMountAndAFolderNotYetMadeThatOfItsParent)
{
    // The second folder does not exist, so the answer has to come from the nearest parent that
    // does, /proc.
    for (const char* folder : {"/proc/self", "/proc/no such folder/data"}) {
        const db::FileSystemId id = db::fileSystemOf(QString::fromLatin1(folder));
        EXPECT_EQ(id.mountType, "proc") << folder;
        EXPECT_EQ(id.magic, 0x9FA0u) << folder;
        EXPECT_EQ(db::classifyFileSystem(id).choice, db::JournalChoice::Wal) << folder;
    }
}

TEST_F(SharedFileTest, FuseClientIsRefusedInWordsThatSayWhatWorks)
{
    const FileSystemSeam seam({kFuse, QStringLiteral("fuse.sshfs")});
    const Failure opened = open(sharedFile());
    ASSERT_TRUE(opened.failed());
    EXPECT_EQ(opened.description,
              QStringLiteral("The data file %1 lies in a folder reached through sshfs. There each computer keeps its own "
                             "file locks, so the programs at two computers would save over each other and bills would be "
                             "lost. Nothing was opened. Reach the shared folder through the computer's own Windows share "
                             "(SMB) or NFS client instead, then start again.")
                  .arg(QDir::toNativeSeparators(sharedFile())));
}

TEST_F(SharedFileTest, FileOpenedThroughAShareStaysInRollbackModeOnTheLocalDiskUntilItsMarkIsCleared)
{
    FileSystemSeam seam({kNfsMagic, QStringLiteral("nfs4")});
    ASSERT_FALSE(open(sharedFile()).failed());
    close();

    // The same file now appears to lie on a local disk. The mark left by the first open decides,
    // not the file system, so the journal stays "delete".
    seam.set({kExt4, QStringLiteral("ext4")});
    QSqlDatabase local;
    ASSERT_FALSE(open(sharedFile(), &local).failed());
    EXPECT_EQ(pragma(local, "journal_mode").toString(), "delete");
    ASSERT_TRUE(db::exec(local, "INSERT INTO MExhibition (Code, Name) VALUES (1, 'LOCAL')"));
    // The copy is dropped before close(), since Qt warns about a connection that is removed while
    // a QSqlDatabase still refers to it.
    local = QSqlDatabase();
    close();
    EXPECT_FALSE(QFileInfo::exists(sharedFile() + "-wal"));

    // The README's way back to one computer: clear the mark while no program runs.
    sqlite3* h = nullptr;
    // Goes through the plain SQLite interface, because openDataFile would apply its own journal
    // choice and could not leave the file as a user's tool would.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(sharedFile()).constData(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, "PRAGMA application_id=0", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
    ASSERT_FALSE(open(sharedFile(), &local).failed());
    // With the mark gone and a local file system the next open goes back to WAL, and the row
    // written in rollback mode is still there.
    EXPECT_EQ(pragma(local, "journal_mode").toString(), "wal");
    EXPECT_EQ(db::scalar(local, "SELECT Name FROM MExhibition WHERE Code = 1").toString(), "LOCAL");
}

TEST_F(SharedFileTest, FileThatIsNoDatabaseThroughAShareIsNotTakenForOneOpenElsewhere)
{
    QDir().mkpath(QFileInfo(sharedFile()).absolutePath());
    QFile text(sharedFile());
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // 24 bytes times 200 make 4800, far more than SQLite's 100-byte header, so the file is refused
    // for its content and not for being short.
    text.write(QByteArray("a note, not a data file\n").repeated(200));
    text.close();
    const FileSystemSeam seam({kCifs, QStringLiteral("cifs")});
    const Failure refused = open(sharedFile());
    ASSERT_TRUE(refused.failed());
    // The wrong message would send the user off to close programs on other computers, which could
    // not help with this file.
    EXPECT_NE(refused.description, db::sharedFileInUseText(sharedFile()));
    EXPECT_TRUE(refused.description.contains("not a database")) << refused.description.toStdString();
}

// Every file in the folder with its bytes.
QMap<QString, QByteArray> folderBytes(const QString& folder)
{
    QMap<QString, QByteArray> out;
    // Hidden files are listed too, but not subfolders. An added journal or lock file therefore
    // shows up as a difference, just like a changed byte.
    QDirIterator it(folder, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        QFile f(it.next());
        // A file that cannot be read gets a marker text, so it does not look like an empty one.
        out[f.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
    }
    return out;
}

TEST_F(SharedFileTest, WalFileOpenInAnotherProgramIsLeftUntouchedThroughAShareAndSwitchedOnceItCloses)
{
    QSqlDatabase local;
    {
        // The block limits this local file system to the preparation; the seam for the share is
        // set up only after it has ended.
        const FileSystemSeam seam({kExt4, QStringLiteral("ext4")});
        ASSERT_FALSE(open(sharedFile(), &local).failed());
        ASSERT_TRUE(db::exec(local, "INSERT INTO MExhibition (Code, Name) VALUES (1, 'KEPT')"));
        local = QSqlDatabase();
        close();
    }
    // A real second process holds the file, since that is how a program elsewhere would hold it,
    // with locks of its own.
    QProcess other;
    other.start(QStringLiteral(VESSARO_TEST_HELPERS "/holdopen"), {sharedFile()});
    ASSERT_TRUE(other.waitForStarted()) << other.errorString().toStdString();
    ASSERT_TRUE(other.waitForReadyRead(kOutcomeWaitMs)) << other.readAllStandardError().toStdString();
    // The helper's line says that the file is open. Without waiting for it, the snapshot below
    // could be taken before the -wal file exists.
    ASSERT_EQ(other.readLine().trimmed(), "open");
    const QString share = QFileInfo(sharedFile()).absolutePath();
    const QMap<QString, QByteArray> before = folderBytes(share);
    ASSERT_TRUE(before.contains(sharedFile() + "-wal"));

    const FileSystemSeam seam({kCifs, QStringLiteral("cifs")});
    const Failure refused = open(sharedFile());
    ASSERT_TRUE(refused.failed());
    EXPECT_EQ(refused.description,
              QStringLiteral("The data file %1 is open in the program on another computer, which keeps it as a file of "
                             "one computer only. Close the program on the other computers, then start again. Nothing "
                             "was opened or written.")
                  .arg(QDir::toNativeSeparators(sharedFile())));
    // Even the refused connection is closed before the folder is compared, so traces left by
    // closing would be found as well.
    close();
    EXPECT_EQ(folderBytes(share), before);

    // This line tells the helper to finish. Once its process has ended, the same open succeeds and
    // may switch the journal.
    other.write("done\n");
    ASSERT_TRUE(other.waitForFinished(kOutcomeWaitMs));
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    ASSERT_FALSE(open(sharedFile(), &local).failed());
    EXPECT_EQ(pragma(local, "journal_mode").toString(), "delete");
    EXPECT_EQ(pragma(local, "application_id").toLongLong(), kSharedMark);
    // This test writes only KEPT, so HELD comes from the helper. Both must survive the switch away
    // from WAL, including what was still in the -wal file.
    EXPECT_EQ(db::scalar(local, "SELECT group_concat(Name) FROM (SELECT Name FROM MExhibition ORDER BY Code)").toString(), "KEPT,HELD");
    EXPECT_FALSE(QFileInfo::exists(sharedFile() + "-wal"));
}

// Under the rollback journal another program's read under way holds a save's commit back:
// the save waits, keeping its claim on the file so that no new read starts before it,
// and goes on by itself, once, when the read ends.
TEST_F(SharedFileTest, SaveWaitsForAReadUnderWayAndCommitsOnceItEnds)
{
    const FileSystemSeam seam({kNfsMagic, QStringLiteral("nfs4")});
    QSqlDatabase writer, reader, later;
    ASSERT_FALSE(open(sharedFile(), &writer).failed());
    ASSERT_FALSE(open(sharedFile(), &reader).failed());
    ASSERT_FALSE(open(sharedFile(), &later).failed());
    // Three rows, so that the read below, stopped after its first row, is still unfinished and
    // keeps its lock on the file.
    for (int code = 1; code <= 3; ++code)
        ASSERT_TRUE(db::exec(writer, "INSERT INTO MExhibition (Code, Name) VALUES (?, 'OLD')", {code}));

    QSqlQuery reading(reader);
    // Forward only, so the driver steps through the rows and does not need to keep those already
    // read.
    reading.setForwardOnly(true);
    ASSERT_TRUE(reading.exec("SELECT Code FROM MExhibition ORDER BY Code"));
    ASSERT_TRUE(reading.next());

    const ShortBusyWait wait(kOutcomeWaitMs, 300);  // the notice at 300 ms ends the read
    QList<bool> notices;
    bool newReadKeptOut = false;
    // The notifier gets true when a wait has lasted long enough to be announced and false when it
    // is over. The first call is where the test acts: it tries a new read and then ends the old
    // one.
    db::setBusyNotifier([&](bool waiting) {
        notices << waiting;
        if (!waiting) return;
        // The waiting commit already keeps new readers out, so this read must come back busy.
        // Otherwise a steady flow of reads could hold a save back without end.
        newReadKeptOut = db::isBusy(db::exec(later, "SELECT COUNT(*) FROM MExhibition").error);
        // Releases the read lock, the only thing the commit is still waiting for.
        reading.finish();
    });
    int tries = 0;
    const bool saved = rerunWhileBusy([&] {
        ++tries;
        db::Transaction tx(writer);
        return tx.isActive() && db::exec(writer, "INSERT INTO MExhibition (Code, Name) VALUES (9, 'NEW')").ok
               && tx.commit();
    });
    // The notifier refers to local variables of this test, so it must be removed before they go
    // out of scope.
    db::setBusyNotifier(nullptr);

    EXPECT_TRUE(saved);
    // The wait took place inside the one commit. A second try would mean that the transaction had
    // been given up and run again.
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(notices, (QList<bool>{true, false}));
    EXPECT_TRUE(newReadKeptOut);
    EXPECT_EQ(db::scalar(later, "SELECT Name FROM MExhibition WHERE Code = 9").toString(), "NEW");
}

}  // namespace
