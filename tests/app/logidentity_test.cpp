// Which log a copy of the program claims as the file's it holds: only the very log it had
// open (its inode), never a byte copy a sync put in its place, nor that very log once a copy
// program wrote another file's log into it; a hold that saw its file moved goes on only with
// its logs back at the path; and the logs are those SQLite keeps beside the file a link
// leads to. Each copy is a process of its own
// (tests/app/programcopy.h); ProgramCopy.RunsWhenAsked is in movedcopies_test.cpp.
#include "programcopy.h"
#include "programfolder.h"
#include "support/pythonreader.h"

#include "core/datafile/datafilewatch.h"

namespace {

using namespace programcopy;

void renameNow(const QString& from, const QString& to)
{
    ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0)
        << from.toStdString() << " -> " << to.toStdString() << ": " << std::strerror(errno);
}

// Until `done` holds, or the generous wait for an outcome is out; whether it holds.
bool eventually(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < kOutcomeWaitMs) QThread::msleep(20);
    return done();
}

QString logEndOf(bool rollback) { return rollback ? QStringLiteral("-journal") : QStringLiteral("-wal"); }

// A save cut short keeps a rollback journal at the path (under WAL the log stays between
// saves): the copy starts one and holds it before its commit.
void holdASaveOpen(Copy& copy)
{
    copy.send("midsave");
    ASSERT_EQ(copy.waitFor("midsave"), "midsave") << copy.errors().toStdString();
}

// The rows of a save cut short: the copy's own (MIDSAVE) or another writer's (HALFSAVE).
const char kMidSaveRows[] = "SELECT COUNT(*) FROM MItemMaster WHERE Code >= 1000 OR ModelNo IN ('MIDSAVE', 'HALFSAVE')";

// A start on `folder` that runs and says nothing (but the question of a backup's name
// taken in the same second), then exits: what it answered to each of `commands`, in turn.
// Given `asksFirst`, it first asks once whether the shop goes on with the file at the path,
// which took the place of one a copy let go of (tookThePlace), and goes on.
QStringList startSaysNothing(const QString& folder, const QStringList& commands, Copy::User user = Copy::User::Test,
                             bool asksFirst = false)
{
    const StartRun run = runAStart(folder, commands, "yes", user);
    QStringList said = saidBesides(run.messages);
    if (asksFirst) {
        EXPECT_TRUE(!said.isEmpty() && tookThePlace(said.first())) << said.join(" / ").toStdString();
        if (!said.isEmpty()) said.removeFirst();
    }
    EXPECT_EQ(said, QStringList());
    return run.answers;
}

// ---- A sync brings the data file back with its own log

enum class First { File, Log };
enum class Then { LetsGo, Killed };
// What the sync brings: a byte copy of the held file and its log as they were while the
// copy saved (a rollback journal lies at the path only while a save is under way); or,
// under the rollback journal, a copy of the file on which another writer (a counter on the
// computer the sync brings it from) was killed half-way through a save, with that save's
// hot journal, while the copy here is idle (it does nothing but look).
enum class Brought { CopysOwnLog, WritersHalfSave };

struct SyncCase {
    const char* name;
    bool rollback;
    First first;  // which of the pair the sync renames into data/ first
    int pauseMs;  // between the two renames
    Then then;
    Brought brought = Brought::CopysOwnLog;
    friend void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }
};

using SyncedPairTest = FirmFolderCases<SyncCase>;

TEST_P(SyncedPairTest, TheNextStartTakesUpTheLogThatCameWithItsFileAndSaysNothing)
{
    const SyncCase& c = GetParam();
    const QString logEnd = logEndOf(c.rollback);
    const bool writers = c.brought == Brought::WritersHalfSave;
    Copy a(dir.path());
    saveThenMaybeBusy(a, false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(a.run("bill"), "2");
    // A long task keeps the copy from letting go before it is killed; a rollback journal of
    // its own lies at the path only while a save is under way, so the sync reads it then.
    if (c.rollback && !writers) {
        holdASaveOpen(a);
    } else if (c.then == Then::Killed) {
        a.send("busy");
        ASSERT_FALSE(a.waitFor("busy").isEmpty());
    }
    if (HasFatalFailure()) return;

    const QString synced = path("synced/Stock.db");
    ASSERT_TRUE(QDir().mkpath(path("synced")) && QDir().mkpath(path("alone")));
    if (writers) {
        // The file as the other computer has it: the firm's, a writer there killed half-way
        // through a save, its hot journal beside it.
        ASSERT_TRUE(QFile::copy(file, synced));
        const QByteArray before = fileBytes(synced);
        ASSERT_TRUE(killAWriterHalfWay(synced).startsWith(QByteArray::fromHex("d9d505f920a163d7"))) << "no hot journal";
        ASSERT_TRUE(fileBytes(synced).left(before.size()) != before) << "the writer's save wrote none of the file's pages";
    } else {
        // The sync reads the file and its log as they are, byte for byte.
        ASSERT_TRUE(QFile::copy(file, synced) && QFile::copy(file + logEnd, synced + logEnd));
    }
    if (c.rollback) {
        ASSERT_TRUE(fileBytes(synced + logEnd).startsWith(QByteArray::fromHex("d9d505f920a163d7"))) << "no hot journal";
    } else {
        // The bills are in the -wal only: the file read without it has none.
        ASSERT_TRUE(QFile::copy(synced, path("alone/Stock.db")));
        ASSERT_EQ(valueOn(path("alone/Stock.db"), "SELECT COUNT(*) FROM SalesMain"), "0");
    }
    // Later it puts the pair back, each in one step over the name there.
    const QString firstEnd = c.first == First::File ? QString() : logEnd;
    const QString secondEnd = c.first == First::File ? logEnd : QString();
    renameNow(synced + firstEnd, file + firstEnd);
    if (c.pauseMs > 0) QThread::msleep(c.pauseMs);
    renameNow(synced + secondEnd, file + secondEnd);
    if (HasFatalFailure()) return;
    const QByteArray syncedLog = fileBytes(file + logEnd);

    if (c.then == Then::Killed) {
        // Killed once its watch has looked at the log now at the path: not the one it had open.
        EXPECT_TRUE(waitForNoteBy(a, [](const datafile::HeldNote& n) {
            return n.sawMove && n.log.kind == datafile::LogStamp::None && !n.logsMovedOut;
        })) << "its mark still claims the log the sync put at the path";
        a.kill();
    } else {
        // Under the rollback journal the save held open ends first: refused, as the file
        // moved, and rolled back without deleting the journal the sync put at the path.
        if (c.rollback && !writers) {
            a.send("ended");
            EXPECT_EQ(a.waitFor("done midsave"), "done midsave refused");
        }
        const QString said = a.waitFor("message");
        ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
        expectLetGoWords(said);
        a.send("ok");
        EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();
        EXPECT_EQ(a.messages.size(), 1) << a.messages.join(" / ").toStdString();
        // The release kept no note: the log at the path is not the one the copy had open.
        for (const datafile::HeldNote& n : datafile::heldNotes(file))
            EXPECT_FALSE(n.process == a.pid() && n.sawMove) << "the note of process " << n.process << " stays";
        // Its -moved copy is the file it held, whole: nothing of the synced file's log in it.
        const QStringList copies = QDir(path("Backup")).entryList({"*-moved.db"}, QDir::Files);
        ASSERT_EQ(copies.size(), 1) << QDir(path("Backup")).entryList(QDir::Files).join(" ").toStdString();
        const QString copy = path("Backup/" + copies.first());
        EXPECT_EQ(pragmaOn(copy, "integrity_check"), "ok");
        EXPECT_EQ(items(copy), "ITEM 7,ABRAND");
        EXPECT_EQ(valueOn(copy, kBills), "1,2");
        EXPECT_EQ(valueOn(copy, kMidSaveRows), "0");
    }
    EXPECT_TRUE(fileBytes(file + logEnd) == syncedLog) << "the log the sync brought changed";

    EXPECT_EQ(startSaysNothing(dir.path(), {"items", "bill"}), (QStringList{"ITEM 7,ABRAND", "3"}));
    EXPECT_TRUE(foldersIn(path("data"), "Stock.db-set-aside-*").isEmpty());
    EXPECT_EQ(valueOn(file, kBills), "1,2,3");
    EXPECT_EQ(valueOn(file, kMidSaveRows), "0");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Journals, SyncedPairTest,
    ::testing::Values(SyncCase{"WalFileFirstLetsGo", false, First::File, 0, Then::LetsGo},
                      SyncCase{"WalFileFirstPausedLetsGo", false, First::File, 300, Then::LetsGo},
                      SyncCase{"WalLogFirstLetsGo", false, First::Log, 0, Then::LetsGo},
                      SyncCase{"WalLogFirstPausedLetsGo", false, First::Log, 300, Then::LetsGo},
                      SyncCase{"WalFileFirstKilled", false, First::File, 0, Then::Killed},
                      SyncCase{"WalFileFirstPausedKilled", false, First::File, 300, Then::Killed},
                      SyncCase{"WalLogFirstKilled", false, First::Log, 0, Then::Killed},
                      SyncCase{"WalLogFirstPausedKilled", false, First::Log, 300, Then::Killed},
                      SyncCase{"RollbackFileFirstPausedLetsGo", true, First::File, 300, Then::LetsGo},
                      SyncCase{"RollbackLogFirstPausedLetsGo", true, First::Log, 300, Then::LetsGo},
                      SyncCase{"RollbackFileFirstKilled", true, First::File, 0, Then::Killed},
                      SyncCase{"RollbackFileFirstPausedKilled", true, First::File, 300, Then::Killed},
                      SyncCase{"RollbackLogFirstKilled", true, First::Log, 0, Then::Killed},
                      SyncCase{"RollbackLogFirstPausedKilled", true, First::Log, 300, Then::Killed},
                      SyncCase{"RollbackFileFirstLetsGo", true, First::File, 0, Then::LetsGo},
                      SyncCase{"RollbackLogFirstLetsGo", true, First::Log, 0, Then::LetsGo},
                      SyncCase{"RollbackWritersFileFirstIdle", true, First::File, 0, Then::LetsGo, Brought::WritersHalfSave},
                      SyncCase{"RollbackWritersFileFirstPausedIdle", true, First::File, 300, Then::LetsGo,
                               Brought::WritersHalfSave},
                      SyncCase{"RollbackWritersLogFirstIdle", true, First::Log, 0, Then::LetsGo, Brought::WritersHalfSave},
                      SyncCase{"RollbackWritersLogFirstPausedIdle", true, First::Log, 300, Then::LetsGo,
                               Brought::WritersHalfSave},
                      SyncCase{"RollbackWritersFileFirstKilled", true, First::File, 0, Then::Killed, Brought::WritersHalfSave},
                      SyncCase{"RollbackWritersFileFirstPausedKilled", true, First::File, 300, Then::Killed,
                               Brought::WritersHalfSave},
                      SyncCase{"RollbackWritersLogFirstKilled", true, First::Log, 0, Then::Killed, Brought::WritersHalfSave},
                      SyncCase{"RollbackWritersLogFirstPausedKilled", true, First::Log, 300, Then::Killed,
                               Brought::WritersHalfSave}),
    caseName<SyncCase>);

// ---- A copy program writes a synced file's log over the held file's own -wal

struct WrittenOverCase {
    const char* name;
    bool rollback;  // false: only a -wal stays at the path between saves
    Then then;
    friend void PrintTo(const WrittenOverCase& c, std::ostream* os) { *os << c.name; }
};

using LogWrittenOverTest = FirmFolderCases<WrittenOverCase>;

// The firm's file as another computer synced it: YROW1 in the file, YROW2 in its -wal alone.
void makeSyncedPair(const QString& from, const QString& making, const QString& synced)
{
    ASSERT_TRUE(QFile::copy(from, making));
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(making).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (20, 'YROW1', 'Y1');"
                           "PRAGMA wal_checkpoint(TRUNCATE);"
                           "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (21, 'YROW2', 'Y2');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(h);
    // While it is open: its log is not emptied into it yet.
    EXPECT_TRUE(QFile::copy(making, synced) && QFile::copy(making + "-wal", synced + "-wal"));
    sqlite3_close(h);
}

// The items another SQLite program reads from a file: Python's own sqlite3, a process of its own.
QString itemsAsPythonReadsThem(const QString& f)
{
    static const char script[] = R"py(
import sys, json, sqlite3
c = sqlite3.connect(sys.argv[1])
print(json.dumps({"items": c.execute("SELECT group_concat(Name) FROM (SELECT Name FROM MItemMaster ORDER BY Code)").fetchone()[0]}))
)py";
    QString error;
    const QJsonObject read = readWithPython(QString::fromLatin1(script), f, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return read["items"].toString();
}

TEST_P(LogWrittenOverTest, TheFileCopiedInKeepsTheRowsOfItsLogAndTheHeldFileStaysAsItsLastCheckpointLeftIt)
{
    const WrittenOverCase& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(path("sync")) && QDir().mkpath(path("making")) && QDir().mkpath(path("alone")));
    const QString synced = path("sync/Stock.db");
    makeSyncedPair(backup, path("making/Stock.db"), synced);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QFile::copy(synced, path("alone/Synced.db")));
    ASSERT_EQ(items(path("alone/Synced.db")), "ITEM 7,YROW1") << "YROW2 is not in the synced file's log alone";
    const QByteArray syncedLog = fileBytes(synced + "-wal");

    // The copy's bill lies in its -wal alone; its long task keeps it from letting go meanwhile.
    Copy a(dir.path());
    saveThenMaybeBusy(a, true);
    if (HasFatalFailure()) return;
    const QByteArray held = fileBytes(file);
    ASSERT_TRUE(QFile::copy(file, path("alone/Held.db")));
    const QString heldItems = items(path("alone/Held.db"));
    ASSERT_EQ(valueOn(path("alone/Held.db"), kBills), "") << "the bill is in the held file itself";
    const datafile::FileIdentity ownWal = datafile::identityAt(file + "-wal");

    // `mv data/Stock.db elsewhere/`, then `cp sync/Stock.db sync/Stock.db-wal data/`: cp writes
    // the synced log into the very -wal the copy has open.
    renameNow(file, path("elsewhere/Stock.db"));
    ASSERT_EQ(QProcess::execute("cp", {synced, synced + "-wal", path("data")}), 0);
    ASSERT_TRUE(datafile::identityAt(file + "-wal") == ownWal) << "cp made the -wal anew";
    ASSERT_TRUE(fileBytes(file + "-wal") == syncedLog);
    EXPECT_TRUE(waitForNoteBy(a, [](const datafile::HeldNote& n) {
        return n.sawMove && n.log.kind == datafile::LogStamp::None && !n.logsMovedOut;
    })) << "its mark claims the synced file's log as its own";

    if (c.then == Then::Killed) {
        a.kill();
    } else {
        a.send("ended");
        ASSERT_FALSE(a.waitFor("message").isEmpty()) << a.errors().toStdString();
        a.send("ok");
        EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();
        ASSERT_EQ(a.messages.size(), 1) << a.messages.join(" / ").toStdString();
        // Its copy is of the file as its last checkpoint left it, and whole.
        const QStringList moved = QDir(path("Backup")).entryList({"k_*-moved.db"}, QDir::Files);
        ASSERT_EQ(moved.size(), 1) << QDir(path("Backup")).entryList(QDir::Files | QDir::Hidden).join(" ").toStdString();
        const QString copy = path("Backup/" + moved.first());
        EXPECT_EQ(pragmaOn(copy, "integrity_check"), "ok");
        EXPECT_EQ(items(copy), heldItems);
        EXPECT_EQ(valueOn(copy, kBills), "");
        EXPECT_TRUE(QDir(path("Backup")).entryList({"*.part*"}, QDir::Files | QDir::Hidden).isEmpty());
        datafile::LetGo said;
        said.nowAt = QFileInfo(path("elsewhere/Stock.db")).canonicalFilePath();
        said.stillOnDisk = true;
        said.copy = copy;
        said.logOverwritten = true;
        EXPECT_EQ(a.messages.first(), datafile::letGoWords(file, said).replace(u'\r', u'|'));
        // Its own wal-index no longer describes the -wal at the path: it is gone, the -wal stays.
        EXPECT_FALSE(QFileInfo::exists(file + "-shm"));
        for (const datafile::HeldNote& n : datafile::heldNotes(file))
            EXPECT_FALSE(n.process == a.pid() && n.sawMove) << "the note of process " << n.process << " stays";
    }
    EXPECT_TRUE(fileBytes(file + "-wal") == syncedLog) << "the log that came with the file copied in changed";
    EXPECT_TRUE(fileBytes(path("elsewhere/Stock.db")) == held) << "pages went into the file moved away";
    EXPECT_EQ(pragmaOn(path("elsewhere/Stock.db"), "integrity_check"), "ok");
    EXPECT_EQ(items(path("elsewhere/Stock.db")), heldItems);

    // What the copy saved is not in the file copied in: the start asks first, after a let-go.
    EXPECT_EQ(startSaysNothing(dir.path(), {"items"}, Copy::User::Test, c.then == Then::LetsGo),
              QStringList{"ITEM 7,YROW1,YROW2"});
    EXPECT_TRUE(foldersIn(path("data"), "Stock.db-set-aside-*").isEmpty());
    EXPECT_EQ(itemsAsPythonReadsThem(file), "ITEM 7,YROW1,YROW2");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Wal, LogWrittenOverTest,
                         ::testing::Values(WrittenOverCase{"LetsGo", false, Then::LetsGo},
                                           WrittenOverCase{"KilledAfterItsMark", false, Then::Killed}),
                         caseName<WrittenOverCase>);

// ---- The let-go's words say only what was checked after the close

// `mv data/Stock.db` and the copy lets go; the copy program writes the synced pair over data/
// (`cp`) while the let-go reads the held file for its copy, or once its copy is made, before
// its close. Either way the close leaves that log for the file copied in, and the file moved
// away holds what its last checkpoint left; only a copy read through its log before it was
// written over holds the bill, and the words say which.
struct WrittenDuringCase {
    const char* name;
    const char* stop;        // where the let-go stops for the copy program: "copying" or "copied"
    bool copyHoldsTheBill;   // the -moved copy holds what the log held (it was read before the cp)
    const char* says;
    friend void PrintTo(const WrittenDuringCase& c, std::ostream* os) { *os << c.name; }
};

class LogWrittenOverDuringTheLetGoTest : public FirmFolderBase, public ::testing::WithParamInterface<WrittenDuringCase> {
protected:
    void SetUp() override { makeFirm(false); }
};

TEST_P(LogWrittenOverDuringTheLetGoTest, TheWordsSayWhereEachPartIs)
{
    const WrittenDuringCase& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(path("sync")) && QDir().mkpath(path("making")));
    const QString synced = path("sync/Stock.db");
    makeSyncedPair(backup, path("making/Stock.db"), synced);
    if (HasFatalFailure()) return;
    Copy a(dir.path());
    saveThenMaybeBusy(a, false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(a.run(QStringLiteral("letgohook ") + c.stop), "");
    renameNow(file, path("elsewhere/Stock.db"));
    ASSERT_EQ(a.waitFor("letgo "), QStringLiteral("letgo ") + c.stop) << a.errors().toStdString();
    ASSERT_EQ(QProcess::execute("cp", {synced, synced + "-wal", path("data")}), 0);
    a.send("go");
    const QString said = a.waitFor("message");
    ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();

    const QStringList moved = QDir(path("Backup")).entryList({"k_*-moved.db"}, QDir::Files);
    ASSERT_EQ(moved.size(), 1) << QDir(path("Backup")).entryList(QDir::Files | QDir::Hidden).join(" ").toStdString();
    const QString copy = path("Backup/" + moved.first());
    EXPECT_EQ(pragmaOn(copy, "integrity_check"), "ok");
    EXPECT_EQ(items(copy), c.copyHoldsTheBill ? "ITEM 7,ABRAND" : "ITEM 7");
    EXPECT_EQ(valueOn(copy, kBills), c.copyHoldsTheBill ? "1" : "");
    // The file moved away holds its last checkpoint, and the file copied in keeps its log.
    EXPECT_EQ(items(path("elsewhere/Stock.db")), "ITEM 7");
    EXPECT_EQ(pragmaOn(path("elsewhere/Stock.db"), "integrity_check"), "ok");
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.says).arg(copy))) << said.toStdString();
    EXPECT_FALSE(said.contains("with everything saved into it")) << said.toStdString();
    EXPECT_FALSE(said.contains("not copied")) << said.toStdString();
    EXPECT_EQ(said.contains("Everything saved into it was copied to " + copy), c.copyHoldsTheBill) << said.toStdString();

    EXPECT_EQ(startSaysNothing(dir.path(), {"items"}, Copy::User::Test, true), QStringList{"ITEM 7,YROW1,YROW2"});
}

INSTANTIATE_TEST_SUITE_P(
    Wal, LogWrittenOverDuringTheLetGoTest,
    ::testing::Values(
        WrittenDuringCase{"WhileItsCopyIsRead", "copying", false,
                          "is not in that file nor in its copy, which both hold the file as its last checkpoint left it"},
        WrittenDuringCase{"OnceItsCopyIsMade", "copied", true,
                          "is not in the file itself, which holds the file as that checkpoint left it, but it is in %1. "
                          "Go on with that copy, not with the file."}),
    caseName<WrittenDuringCase>);

// ---- Where the data file lies: in data/, or reached through a symbolic link

// data/Stock.db a link to real/Stock.db, or the data folder itself a link to realdata/.
enum class Link { None, File, Folder };

// The firm's data file, moved beside data/ and reached through a link where the case asks
// for one; SQLite keeps its logs beside the file the link leads to (`real`).
template <class Case>
class LinkedFirm : public FirmFolderCases<Case> {
protected:
    void SetUp() override
    {
        FirmFolderCases<Case>::SetUp();
        if (this->HasFatalFailure()) return;
        real = this->file;
        if (this->GetParam().link == Link::File) {
            real = this->path("real/Stock.db");
            ASSERT_TRUE(QDir().mkpath(this->path("real")));
            renameNow(this->file, real);
            ASSERT_TRUE(QFile::link(real, this->file));
        } else if (this->GetParam().link == Link::Folder) {
            real = this->path("realdata/Stock.db");
            renameNow(this->path("data"), this->path("realdata"));
            ASSERT_TRUE(QFile::link(this->path("realdata"), this->path("data")));
        }
    }
    QString realFolder() const { return QFileInfo(real).path(); }
    // Whether the file keeps the journal its case asks for (a file marked as shared keeps
    // the rollback journal wherever it lies), as its header says: 2 in byte 18 for WAL.
    bool keepsItsJournal() const
    {
        const QByteArray header = fileBytes(real).left(20);
        return header.size() == 20 && (header[18] == 2) == !this->GetParam().rollback;
    }
    QString real;
};

// ---- A copy killed after its watch marked its log as the moved file's

struct KilledCase {
    const char* name;
    bool rollback;
    Link link;
    bool folderCopied;  // the whole program folder copied with `cp -a`, the start made on the copy
    friend void PrintTo(const KilledCase& c, std::ostream* os) { *os << c.name; }
};

using KilledAfterItsMarkTest = LinkedFirm<KilledCase>;

TEST_P(KilledAfterItsMarkTest, TheNextStartSetsTheLogAsideBesideTheFileAndTheFileOpensWithItsOwnRows)
{
    const KilledCase& c = GetParam();
    const QString logEnd = logEndOf(c.rollback);
    Copy a(dir.path());
    saveThenMaybeBusy(a, !c.rollback);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(keepsItsJournal()) << "the copy put the file in another journal";
    if (c.rollback) holdASaveOpen(a);
    if (HasFatalFailure()) return;
    // The backup swapped in where the file lies: at the link's target.
    putBackupBackAt(real);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitForGuardBy(a));
    EXPECT_TRUE(waitForNoteBy(a, [&](const datafile::HeldNote& n) {
        return n.sawMove && n.log.kind == (c.rollback ? datafile::LogStamp::Journal : datafile::LogStamp::Wal);
    })) << "its mark claims no log";
    a.kill();
    const QByteArray marked = fileBytes(real + logEnd);
    ASSERT_FALSE(marked.isEmpty()) << "no log beside " << real.toStdString();

    // Copied as it is, every file of the copy is a new one: the marked log's bytes under
    // another inode.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QString folder = dir.path();
    if (c.folderCopied) {
        folder = elsewhere.filePath("firm");
        ASSERT_EQ(QProcess::execute("cp", {"-a", dir.path(), folder}), 0);
        ASSERT_TRUE(fileBytes(folder + "/data/Stock.db" + logEnd) == marked);
        ASSERT_FALSE(datafile::identityAt(folder + "/data/Stock.db" + logEnd) == datafile::identityAt(file + logEnd));
    }
    const QString startedOn = folder + QDir(dir.path()).relativeFilePath(real).prepend(u'/');

    Copy b(folder);
    ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString() << b.messages.join(" / ").toStdString();
    EXPECT_EQ(b.run("items"), "ITEM 7");
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    ASSERT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
    EXPECT_TRUE(b.messages.first().contains("lay the log of another file")) << b.messages.first().toStdString();
    // Set aside beside the file it lay by, and named by its path through the link or by the
    // real one: the same folder.
    const QString beside = QFileInfo(startedOn).path();
    const QStringList aside = foldersIn(beside, "Stock.db-set-aside-*");
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(b.messages.first().contains("/" + aside.first() + ",")) << b.messages.first().toStdString();
    EXPECT_TRUE(fileBytes(beside + "/" + aside.first() + "/Stock.db" + logEnd) == marked);
    EXPECT_EQ(items(startedOn), "ITEM 7");
    EXPECT_EQ(valueOn(startedOn, kBills), "");
    EXPECT_EQ(pragmaOn(startedOn, "integrity_check"), "ok");
    // With the file that copy held, the log set aside gives back what it saved.
    EXPECT_EQ(recoveredItems(folder, folder + "/elsewhere/Stock.db", beside + "/" + aside.first()), "ITEM 7,ABRAND");
}

INSTANTIATE_TEST_SUITE_P(Journals, KilledAfterItsMarkTest,
                         ::testing::Values(KilledCase{"WalFolderCopied", false, Link::None, true},
                                           KilledCase{"RollbackFolderCopied", true, Link::None, true},
                                           KilledCase{"WalFileLink", false, Link::File, false},
                                           KilledCase{"WalFolderLink", false, Link::Folder, false},
                                           KilledCase{"RollbackFileLink", true, Link::File, false},
                                           KilledCase{"RollbackFolderLink", true, Link::Folder, false}),
                         caseName<KilledCase>);

// ---- A file brought back while the copy holds its logs out of the path

struct BroughtBackCase {
    const char* name;
    bool secondCounter;  // a second counter starts once the file is back
    friend void PrintTo(const BroughtBackCase& c, std::ostream* os) { *os << c.name; }
};

// Logs are held out where the copy can neither write nor lock the file put back: as root
// the copies run as nobody and the file is root's; as any other user its mode forbids it.
class LogsHeldOutFirm : public FirmFolderBase {
protected:
    void SetUp() override
    {
        makeFirm(false);
        if (HasFatalFailure()) return;
        if (geteuid() == 0) giveToNobody(dir.path());
        if (const QString why = Copy::whyNobodyCannotEnter(dir.path()); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    }
    // Made so before it takes the data file's place: a look in between would guard it for writing.
    void putBackUnwritable()
    {
        putBackupBack(user, [](const QString& made) {
            if (geteuid() == 0) {
                changeOwner(made, 0);
                changeMode(made, 0644);
            } else {
                changeMode(made, 0444);
            }
        });
    }
    // A copy that saved and is busy with a long task, the file put back that it can neither
    // write nor lock: the folder it holds its logs out in, "" where it did not.
    QString logsHeldOutBy(Copy& a)
    {
        saveThenMaybeBusy(a, true);
        if (HasFatalFailure()) return QString();
        putBackUnwritable();
        EXPECT_TRUE(waitForNoteBy(a, [](const datafile::HeldNote& n) { return n.logsMovedOut; }));
        const QStringList held = foldersIn(path("data"), "Stock.db-held-*");
        EXPECT_EQ(held.size(), 1);
        return held.size() == 1 ? path("data/" + held.first()) : QString();
    }
    const Copy::User user = geteuid() == 0 ? Copy::User::Nobody : Copy::User::Test;
};

class BroughtBackTest : public LogsHeldOutFirm, public ::testing::WithParamInterface<BroughtBackCase> {};

TEST_P(BroughtBackTest, TheCopyBringsItsLogsBackBeforeItGoesOnAndEveryRowEndsInTheFile)
{
    Copy a(dir.path(), user);
    const QString heldOut = logsHeldOutBy(a);
    if (HasFailure()) return;
    const datafile::FileIdentity ownWal = datafile::identityAt(heldOut + "/Stock.db-wal");
    ASSERT_TRUE(ownWal.exists);

    // A start beside a copy whose logs are out of the path is refused in words, and writes nothing.
    {
        const QMap<QString, QByteArray> before = treeOf(path("data"));
        Copy refused(dir.path(), user);
        EXPECT_EQ(refused.exitStatus(), 1) << refused.errors().toStdString();
        EXPECT_EQ(refused.messages.size(), 1) << refused.messages.join(" / ").toStdString();
        const QMap<QString, QByteArray> after = treeOf(path("data"));
        EXPECT_EQ(after.keys(), before.keys());
        EXPECT_TRUE(after == before) << "something in data/ changed";
    }

    // The owner moves the copy's own file back into data/: its watch brings its logs back
    // beside it, and the hold is as if nothing had moved.
    renameNow(path("elsewhere/Stock.db"), file);
    EXPECT_TRUE(eventually([&]() { return foldersIn(path("data"), "Stock.db-held-*").isEmpty(); }))
        << "its logs stay in " << heldOut.toStdString();
    EXPECT_TRUE(datafile::identityAt(file + "-wal") == ownWal) << "the -wal at the path is not the copy's own";
    EXPECT_TRUE(waitForNoteBy(a, [](const datafile::HeldNote& n) { return !n.sawMove && !n.logsMovedOut; }));

    a.send("ended");
    ASSERT_FALSE(a.waitFor("done busy").isEmpty()) << a.errors().toStdString();
    EXPECT_EQ(a.run("item AFTER"), "9");
    if (GetParam().secondCounter) {
        Copy b(dir.path(), user);
        ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString() << b.messages.join(" / ").toStdString();
        EXPECT_EQ(b.run("items"), "ITEM 7,ABRAND,AFTER");
        EXPECT_EQ(b.run("item BNEW"), "10");
        EXPECT_EQ(b.run("bill"), "2");
        a.send("exit");
        EXPECT_EQ(a.exitStatus(), 0);
        // The second counter closes last, as where its pages would go over the first one's.
        b.send("exit");
        EXPECT_EQ(b.exitStatus(), 0);
        EXPECT_EQ(saidBesides(b.messages), QStringList());
    } else {
        a.send("exit");
        EXPECT_EQ(a.exitStatus(), 0);
    }
    EXPECT_EQ(saidBesides(a.messages), QStringList());
    EXPECT_TRUE(foldersIn(path("data"), "Stock.db-held-*").isEmpty());
    EXPECT_TRUE(foldersIn(path("data"), "Stock.db-set-aside-*").isEmpty());

    const QString every = GetParam().secondCounter ? "ITEM 7,ABRAND,AFTER,BNEW" : "ITEM 7,ABRAND,AFTER";
    EXPECT_EQ(startSaysNothing(dir.path(), {"items"}, user), QStringList{every});
    EXPECT_EQ(items(file), every);
    EXPECT_EQ(valueOn(file, kBills), GetParam().secondCounter ? "1,2" : "1");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Wal, BroughtBackTest,
                         ::testing::Values(BroughtBackCase{"Alone", false}, BroughtBackCase{"WithASecondCounter", true}),
                         caseName<BroughtBackCase>);

using LogsNotBroughtBackTest = LogsHeldOutFirm;

TEST_F(LogsNotBroughtBackTest, TheLetGoSaysWhereTheyWereHeldAndWhyNeverThatTheFileIsNowAtItsPath)
{
    Copy a(dir.path(), user);
    const QString heldOut = logsHeldOutBy(a);
    if (HasFailure()) return;

    // Another program makes its own log at the path first; then the owner moves the copy's
    // own file back into data/: its -wal cannot come back beside it.
    const QByteArray otherLog = "the log another program made beside the file put back" + QByteArray(4000, 'o');
    writeFileBytes(file + "-wal", otherLog);
    renameNow(path("elsewhere/Stock.db"), file);
    a.send("ended");
    const QString said = a.waitFor("message");
    ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
    EXPECT_TRUE(said.contains("The file it had open came back to " + file + ", but its log, which the program had held "
                              "out of the way in " + heldOut + ", could not come back beside it: another program made "
                              "its own Stock.db-wal beside the file first (File exists)."))
        << said.toStdString();
    EXPECT_FALSE(said.contains("is now " + file)) << said.toStdString();
    // The close wrote that log into the file: what to do is to move the log now beside it away.
    EXPECT_TRUE(said.contains("the program wrote that log into the file and removed that folder")) << said.toStdString();
    EXPECT_TRUE(said.contains("whoever helps the firm moves the log that lies beside it now (Stock.db-wal and "
                              "Stock.db-shm, where they are there) out of " + path("data")))
        << said.toStdString();
    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();
    EXPECT_EQ(a.messages.size(), 1) << a.messages.join(" / ").toStdString();

    EXPECT_FALSE(QFileInfo::exists(heldOut));
    EXPECT_TRUE(fileBytes(file + "-wal") == otherLog) << "the other program's log changed";
    const QStringList moved = QDir(path("Backup")).entryList({"*-moved.db"}, QDir::Files);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(items(path("Backup/" + moved.first())), "ITEM 7,ABRAND");
    // With that log moved out of data/, as the words say, the file opens with all it saved.
    renameNow(file + "-wal", path("elsewhere/other.db-wal"));
    QFile::remove(file + "-shm");
    EXPECT_EQ(items(file), "ITEM 7,ABRAND");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

// ---- The data file reached through a symbolic link

struct LinkCase {
    const char* name;
    bool rollback;
    Link link;
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

using BusyBesideALinkTest = LinkedFirm<LinkCase>;

TEST_P(BusyBesideALinkTest, AStartIsRefusedUntilTheCopyLetsGoThenOpensTheFilePutBackAtTheTarget)
{
    Copy a(dir.path());
    saveThenMaybeBusy(a, true);
    if (HasFatalFailure()) return;
    putBackupBackAt(real);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitForGuardBy(a));
    const QByteArray putBack = fileBytes(real);
    const QByteArray log = fileBytes(real + "-wal");
    {
        Copy refused(dir.path());
        EXPECT_EQ(refused.exitStatus(), 1) << refused.errors().toStdString();
        EXPECT_EQ(refused.messages.size(), 1) << refused.messages.join(" / ").toStdString();
    }
    EXPECT_TRUE(fileBytes(real) == putBack) << "the file put back changed";
    EXPECT_TRUE(fileBytes(real + "-wal") == log) << "the log changed";
    // Its task ended, the copy lets go: its saves are in the file moved away.
    a.send("ended");
    ASSERT_FALSE(a.waitFor("message").isEmpty()) << a.errors().toStdString();
    expectLetGoWords(a.messages.last());
    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0);
    EXPECT_EQ(items(path("elsewhere/Stock.db")), "ITEM 7,ABRAND");
    // The backup put back lacks ABRAND: the start asks first whether the shop goes on with it.
    EXPECT_EQ(startSaysNothing(dir.path(), {"items"}, Copy::User::Test, true), QStringList{"ITEM 7"});
    EXPECT_EQ(items(real), "ITEM 7");
}

INSTANTIATE_TEST_SUITE_P(Links, BusyBesideALinkTest,
                         ::testing::Values(LinkCase{"WalFileLink", false, Link::File},
                                           LinkCase{"WalFolderLink", false, Link::Folder}),
                         caseName<LinkCase>);

using TwoCountersThroughALinkTest = LinkedFirm<LinkCase>;

TEST_P(TwoCountersThroughALinkTest, SaveInTurnAndSeeEachOthersRowsWithNoLetGo)
{
    Copy a(dir.path()), b(dir.path());
    ASSERT_FALSE(a.waitFor("running").isEmpty()) << a.errors().toStdString();
    ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a.run("item A" + QString::number(round)), QString::number(8 + 2 * round));
        EXPECT_EQ(b.run("item B" + QString::number(round)), QString::number(9 + 2 * round));
        EXPECT_EQ(a.run("bill"), QString::number(1 + 2 * round));
        EXPECT_EQ(b.run("bill"), QString::number(2 + 2 * round));
        // Longer than a look takes: neither copy takes the link for a file moved in.
        QThread::msleep(1500);
    }
    EXPECT_EQ(a.run("items"), "ITEM 7,A0,B0,A1,B1");
    EXPECT_EQ(b.run("items"), "ITEM 7,A0,B0,A1,B1");
    a.send("exit");
    EXPECT_EQ(a.exitStatus(), 0);
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    EXPECT_EQ(saidBesides(a.messages + b.messages), QStringList());
    EXPECT_TRUE(keepsItsJournal()) << "the copies put the file in another journal";
    EXPECT_EQ(items(real), "ITEM 7,A0,B0,A1,B1");
    EXPECT_EQ(valueOn(real, kBills), "1,2,3,4");
    EXPECT_EQ(pragmaOn(real, "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Links, TwoCountersThroughALinkTest,
                         ::testing::Values(LinkCase{"WalFileLink", false, Link::File},
                                           LinkCase{"WalFolderLink", false, Link::Folder},
                                           LinkCase{"RollbackFileLink", true, Link::File},
                                           LinkCase{"RollbackFolderLink", true, Link::Folder}),
                         caseName<LinkCase>);

using LinkRepointedTest = LinkedFirm<LinkCase>;

TEST_P(LinkRepointedTest, IsAMoveTheCopyLetsGoAndNothingOfItsLogLandsBesideTheNewTarget)
{
    Copy a(dir.path());
    saveThenMaybeBusy(a, false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QDir().mkpath(path("real2")));
    ASSERT_TRUE(QFile::copy(backup, path("real2/Stock.db")));
    ASSERT_EQ(QProcess::execute("ln", {"-sfn", path("real2/Stock.db"), file}), 0);
    const QString said = a.waitFor("message");
    ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
    expectLetGoWords(said);
    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();
    EXPECT_EQ(a.messages.size(), 1) << a.messages.join(" / ").toStdString();
    EXPECT_EQ(QDir(path("real2")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"Stock.db"});
    EXPECT_EQ(items(real), "ITEM 7,ABRAND");
    EXPECT_TRUE(keepsItsJournal()) << "the copy put the file in another journal";

    EXPECT_EQ(startSaysNothing(dir.path(), {"items"}), QStringList{"ITEM 7"});
    EXPECT_EQ(items(path("real2/Stock.db")), "ITEM 7");
    EXPECT_EQ(pragmaOn(path("real2/Stock.db"), "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Links, LinkRepointedTest,
                         ::testing::Values(LinkCase{"WalFileLink", false, Link::File},
                                           LinkCase{"RollbackFileLink", true, Link::File}),
                         caseName<LinkCase>);

}  // namespace
