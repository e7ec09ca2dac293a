// A start after a copy of the program ended without letting go: the log beside the data
// file is that file's own unless the copy marked it, when it saw its file moved or
// replaced, as the log of the file it held. Each copy is a process of its own
// (tests/app/programcopy.h); ProgramCopy.RunsWhenAsked is in movedcopies_test.cpp.
#include "programcopy.h"

#include "core/datafile/datafilewatch.h"
#include "support/outcomewait.h"

#include <QMap>

namespace {

using namespace programcopy;

// The -wal's frames after its last commit frame: a save that never committed. Frames are
// read while they carry the header's salts, as SQLite's recovery reads them.
int framesAfterLastCommit(const QByteArray& wal)
{
    constexpr int kHeader = 32, kFrameHeader = 24;
    if (wal.size() < kHeader) return 0;
    const auto be32 = [&](qsizetype at) {
        return quint32(quint8(wal[at])) << 24 | quint32(quint8(wal[at + 1])) << 16 | quint32(quint8(wal[at + 2])) << 8
            | quint32(quint8(wal[at + 3]));
    };
    const qsizetype page = be32(8);
    if (page < 512) return 0;
    int after = 0;
    for (qsizetype at = kHeader; at + kFrameHeader + page <= wal.size(); at += kFrameHeader + page) {
        if (wal.mid(at + 8, 8) != wal.mid(16, 8)) break;
        after = be32(at + 4) != 0 ? 0 : after + 1;
    }
    return after;
}

// A rollback journal SQLite takes for hot: its header written, with records in it.
bool hotJournal(const QByteArray& journal)
{
    static const QByteArray kMagic = QByteArray::fromHex("d9d505f920a163d7");
    return journal.size() > 512 && journal.startsWith(kMagic);
}

// Every entry of a folder and its bytes ("<folder>" for a folder).
QMap<QString, QByteArray> entriesOf(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    const QDir d(folder);
    for (const QFileInfo& f : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        entries[f.fileName()] = f.isDir() ? QByteArray("<folder>") : fileBytes(f.filePath());
    return entries;
}

QStringList setAsideFolders(const QString& programFolder)
{
    return QDir(programFolder + "/data").entryList({"Stock.db-set-aside-*"}, QDir::Dirs);
}

// ---- The log is the data file's own, whatever inode the file has now

// What is done to the program folder between the copy's end and the next start.
enum class Before {
    Nothing,       // a plain crash or kill
    FolderCopied,  // the whole program folder copied with `cp -a`, the start made on the copy
    NewInode,      // the data file's bytes put under a new inode in place, its log left beside it
};

struct OwnLogCase {
    const char* name;
    bool rollback;
    bool midSave;  // killed in the middle of a save, else after its saves
    Before before;
    friend void PrintTo(const OwnLogCase& c, std::ostream* os) { *os << c.name; }
};

using OwnLogTest = FirmFolderCases<OwnLogCase>;

TEST_P(OwnLogTest, TheNextStartTakesItUpAsSQLiteDoesAndSetsNothingAside)
{
    const OwnLogCase& c = GetParam();
    Copy a(dir.path());
    saveThenMaybeBusy(a, false);
    if (HasFatalFailure()) return;
    const QByteArray beforeMidSave = fileBytes(file);
    if (c.midSave) {
        a.send("midsave");
        ASSERT_EQ(a.waitFor("midsave"), "midsave") << a.errors().toStdString();
    }
    a.kill();

    // What the kill left: nothing here may open the file before the next start does.
    const QByteArray journal = fileBytes(file + "-journal");
    const QByteArray wal = fileBytes(file + "-wal");
    if (c.rollback && c.midSave) {
        ASSERT_TRUE(hotJournal(journal)) << "no hot journal, " << journal.size() << " bytes";
        ASSERT_TRUE(fileBytes(file).left(beforeMidSave.size()) != beforeMidSave)
            << "the save wrote none of the file's own pages before its commit";
    } else if (c.rollback) {
        ASSERT_TRUE(journal.isEmpty());
    } else {
        // The committed saves are in the -wal only; a save killed half-way left frames after them.
        ASSERT_FALSE(wal.isEmpty());
        ASSERT_EQ(framesAfterLastCommit(wal) > 0, c.midSave) << framesAfterLastCommit(wal) << " frames after the last commit";
    }

    QTemporaryDir elsewhere;
    QString folder = dir.path();
    if (c.before == Before::FolderCopied) {
        ASSERT_TRUE(elsewhere.isValid());
        folder = elsewhere.filePath("firm");
        ASSERT_EQ(QProcess::execute("cp", {"-a", dir.path(), folder}), 0);
        ASSERT_TRUE(QFileInfo::exists(folder + "/data/Stock.db-turns"));
    } else if (c.before == Before::NewInode) {
        const datafile::FileIdentity was = datafile::identityAt(file);
        ASSERT_TRUE(QFile::copy(file, path("data/Stock.db.tmp")));
        ASSERT_EQ(::rename(QFile::encodeName(path("data/Stock.db.tmp")).constData(), QFile::encodeName(file).constData()), 0);
        ASSERT_FALSE(datafile::identityAt(file) == was);
    }
    const QString data = folder + "/data/Stock.db";
    EXPECT_TRUE(fileBytes(data + "-journal") == journal && fileBytes(data + "-wal") == wal) << "the log did not come along";

    Copy b(folder);
    ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString() << b.messages.join(" / ").toStdString();
    // Every committed save is there, nothing of the one cut short, and the file takes saves.
    EXPECT_EQ(b.run("items"), "ITEM 7,ABRAND");
    EXPECT_EQ(b.run("item BBRAND"), "9");
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0) << b.errors().toStdString();
    EXPECT_TRUE(b.messages.isEmpty()) << b.messages.join(" / ").toStdString();
    EXPECT_TRUE(setAsideFolders(folder).isEmpty()) << setAsideFolders(folder).join(" ").toStdString();
    EXPECT_EQ(items(data), "ITEM 7,ABRAND,BBRAND");
    EXPECT_EQ(valueOn(data, "SELECT group_concat(Name) FROM SalesMain"), "1");
    EXPECT_EQ(valueOn(data, "SELECT COUNT(*) FROM MItemMaster WHERE Code >= 1000 OR ModelNo = 'MIDSAVE'"), "0");
    EXPECT_EQ(pragmaOn(data, "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Journals, OwnLogTest,
    ::testing::Values(OwnLogCase{"WalKilled", false, false, Before::Nothing},
                      OwnLogCase{"WalKilledFolderCopied", false, false, Before::FolderCopied},
                      OwnLogCase{"WalKilledNewInode", false, false, Before::NewInode},
                      OwnLogCase{"WalMidSave", false, true, Before::Nothing},
                      OwnLogCase{"WalMidSaveFolderCopied", false, true, Before::FolderCopied},
                      OwnLogCase{"WalMidSaveNewInode", false, true, Before::NewInode},
                      OwnLogCase{"RollbackKilled", true, false, Before::Nothing},
                      OwnLogCase{"RollbackKilledFolderCopied", true, false, Before::FolderCopied},
                      OwnLogCase{"RollbackKilledNewInode", true, false, Before::NewInode},
                      OwnLogCase{"RollbackMidSave", true, true, Before::Nothing},
                      OwnLogCase{"RollbackMidSaveFolderCopied", true, true, Before::FolderCopied},
                      OwnLogCase{"RollbackMidSaveNewInode", true, true, Before::NewInode}),
    caseName<OwnLogCase>);

// ---- The log marked as the moved file's, and another log at the path now

// The log of another data file in the middle of a save: its -wal (new salts), or its hot
// -journal (another nonce). Never the log the copy marked.
QByteArray anotherFilesLog(const QString& other, bool rollback)
{
    sqlite3* h = nullptr;
    QByteArray log;
    const auto run = [&h](const char* sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    if (sqlite3_open(QFile::encodeName(other).constData(), &h) == SQLITE_OK
        && run(rollback ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL")
        && run("CREATE TABLE t(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
               "INSERT INTO t SELECT randomblob(2000) FROM n")
        && run("PRAGMA cache_size=1") && run("BEGIN") && run("UPDATE t SET x = randomblob(2000)")) {
        log = fileBytes(other + (rollback ? "-journal" : "-wal"));
        run("ROLLBACK");
    }
    sqlite3_close(h);
    return log;
}

struct MarkedCase {
    const char* name;
    bool rollback;
    bool replaced;  // another log put in place of the one the copy marked
    friend void PrintTo(const MarkedCase& c, std::ostream* os) { *os << c.name; }
};

using MarkedLogReplacedTest = FirmFolderCases<MarkedCase>;

TEST_P(MarkedLogReplacedTest, OnlyTheLogTheCopyMarkedIsSetAsideAnyOtherRefusesTheStart)
{
    const MarkedCase& c = GetParam();
    const QString logEnd = c.rollback ? "-journal" : "-wal";
    Copy a(dir.path());
    // Under WAL a long task keeps the copy from letting go; under the rollback journal a
    // save cut short keeps its journal at the path.
    saveThenMaybeBusy(a, !c.rollback);
    if (HasFatalFailure()) return;
    if (c.rollback) {
        a.send("midsave");
        ASSERT_EQ(a.waitFor("midsave"), "midsave") << a.errors().toStdString();
    }
    putBackupBack();
    // The look that sees the file put back guards it, and marks the copy's note; one more
    // look after that.
    ASSERT_TRUE(waitForGuardBy(a));
    QThread::sleep(2);
    a.kill();

    const QByteArray marked = fileBytes(file + logEnd);
    if (c.rollback) {
        ASSERT_TRUE(hotJournal(marked)) << "no hot journal, " << marked.size() << " bytes";
    } else {
        ASSERT_FALSE(marked.isEmpty());
    }
    if (!c.replaced) {
        // The very log the copy marked: set aside, and the file put back opens whole with its own rows.
        Copy b(dir.path());
        ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString() << b.messages.join(" / ").toStdString();
        EXPECT_EQ(b.run("items"), "ITEM 7");
        b.send("exit");
        EXPECT_EQ(b.exitStatus(), 0);
        ASSERT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
        EXPECT_TRUE(b.messages.first().startsWith("Beside the data file " + file + " lay the log of another file ("))
            << b.messages.first().toStdString();
        const QStringList folders = QDir(path("data")).entryList({"Stock.db-set-aside-*"}, QDir::Dirs);
        ASSERT_EQ(folders.size(), 1);
        EXPECT_TRUE(fileBytes(path("data/" + folders.first() + "/Stock.db" + logEnd)) == marked);
        EXPECT_EQ(items(file), "ITEM 7");
        EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
        return;
    }
    const QByteArray other = anotherFilesLog(path("elsewhere/other.db"), c.rollback);
    ASSERT_TRUE(c.rollback ? hotJournal(other) : other.size() > 32);
    ASSERT_NE(other.left(32), marked.left(32));
    // Put in place in one step, as a sync tool does.
    writeFileBytes(path("data/other-log"), other);
    ASSERT_EQ(::rename(QFile::encodeName(path("data/other-log")).constData(), QFile::encodeName(file + logEnd).constData()), 0);
    if (!c.rollback) {
        ASSERT_TRUE(QFile::remove(file + "-shm"));
    }
    const QMap<QString, QByteArray> before = entriesOf(path("data"));

    Copy b(dir.path());
    EXPECT_EQ(b.exitStatus(), 1) << b.errors().toStdString();
    ASSERT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
    EXPECT_TRUE(b.messages.first().startsWith("Beside the data file " + file + " lies a log ("))
        << b.messages.first().toStdString();
    const QMap<QString, QByteArray> after = entriesOf(path("data"));
    EXPECT_EQ(after.keys(), before.keys());
    EXPECT_TRUE(after == before) << "a file in data/ changed";
}

INSTANTIATE_TEST_SUITE_P(Journals, MarkedLogReplacedTest,
                         ::testing::Values(MarkedCase{"WalKept", false, false}, MarkedCase{"RollbackKept", true, false},
                                           MarkedCase{"WalReplaced", false, true},
                                           MarkedCase{"RollbackReplaced", true, true}),
                         caseName<MarkedCase>);

}  // namespace
