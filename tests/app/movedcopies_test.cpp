// Two copies of the program on one computer while the data file is moved or replaced
// under them, as an owner putting a backup back might do. Each copy is a process of its
// own (tests/app/programcopy.h).
#include "programcopy.h"
#include "programfolder.h"

namespace {

using namespace programcopy;

// The copy itself: skipped unless a test starts this program as a copy.
TEST(ProgramCopy, RunsWhenAsked)
{
    if (qEnvironmentVariable(kFolderVariable).isEmpty()) GTEST_SKIP() << "runs only as another copy of the program";
    runProgramCopyWhenAsked();
}

class MovedCopiesTest : public FirmFolder {};

TEST_P(MovedCopiesTest, TwoCopiesOnOneWholeFileKeepAndSeeEachOthersSaves)
{
    Copy a(dir.path()), b(dir.path());
    ASSERT_FALSE(a.waitFor("running").isEmpty()) << a.errors().toStdString();
    ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString();
    EXPECT_EQ(a.run("item ABRAND"), "8");
    EXPECT_EQ(b.run("item BBRAND"), "9");
    EXPECT_FALSE(a.run("bill").isEmpty());
    EXPECT_FALSE(b.run("bill").isEmpty());
    // Longer than a look takes: neither copy takes the other for a file moved in.
    QThread::msleep(1500);
    EXPECT_EQ(a.run("items"), "ITEM 7,ABRAND,BBRAND");
    EXPECT_EQ(b.run("items"), "ITEM 7,ABRAND,BBRAND");
    a.send("exit");
    EXPECT_EQ(a.exitStatus(), 0);
    QThread::msleep(1100);  // the backups' names differ by their second
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    EXPECT_TRUE(a.messages.isEmpty() && b.messages.isEmpty()) << (a.messages + b.messages).join(" / ").toStdString();
    EXPECT_EQ(items(file), "ITEM 7,ABRAND,BBRAND");
    EXPECT_EQ(valueOn(file, "SELECT group_concat(Name) FROM (SELECT Name FROM SalesMain ORDER BY Name)"), "1,2");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

// What another SQLite program reads from a file: the statement's first value, or "locked".
QString readAsAnotherProgram(const QString& f, const char* statement) { return asAnotherProgram(f, {statement}).value(0); }

// The files in Backup/, by name.
QStringList backupsIn(const QString& folder) { return QDir(folder + "/Backup").entryList(QDir::Files, QDir::Name); }

TEST_P(MovedCopiesTest, ACopyLeftWaitingLetsGoAtOnceAndTheFileInItsPlaceKeepsOnlyItsOwnRows)
{
    Copy a(dir.path());
    ASSERT_FALSE(a.waitFor("running").isEmpty()) << a.errors().toStdString();
    EXPECT_EQ(a.run("item ABRAND"), "8");

    putBackupBack();
    // The copy only waits for the clerk: it says so by itself, and waits on its box.
    const QString said = a.waitFor("message");
    ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
    expectLetGoWords(said);
    // Where the file it had open is now, and its copy in Backup/.
    EXPECT_TRUE(said.contains("The file it had open, with everything saved into it, is now " + path("elsewhere/Stock.db")))
        << said.toStdString();
    const QStringList backups = backupsIn(dir.path());
    ASSERT_EQ(backups.size(), 2) << backups.join(" ").toStdString();
    EXPECT_EQ(backups.first(), "k_20230813100000.db");
    EXPECT_TRUE(backups.last().endsWith("-moved.db")) << backups.last().toStdString();
    EXPECT_TRUE(said.contains("copied to " + path("Backup/" + backups.last()))) << said.toStdString();
    EXPECT_EQ(items(path("Backup/" + backups.last())), "ITEM 7,ABRAND");

    // It has let go: nothing of its log is at the path, and what else opens the file
    // there finds that file's own rows, whole.
    EXPECT_FALSE(QFileInfo::exists(file + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(file + "-shm"));
    EXPECT_EQ(items(file), "ITEM 7");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
    EXPECT_EQ(items(path("elsewhere/Stock.db")), "ITEM 7,ABRAND");

    // A second copy starts on it while the first still shows its box, and keeps its saves,
    // once it is told that the file now there is not the one let go of, and goes on with it.
    Copy b(dir.path());
    b.answerTheQuestion("yes");
    ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString();
    ASSERT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
    EXPECT_TRUE(tookThePlace(b.messages.first()) && b.messages.first().contains(path("Backup/" + backups.last())))
        << b.messages.first().toStdString();
    EXPECT_EQ(b.run("item BBRAND"), "8");
    EXPECT_EQ(b.run("items"), "ITEM 7,BBRAND");
    EXPECT_EQ(b.run("bill"), "1");

    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();
    EXPECT_EQ(a.messages.size(), 1) << a.messages.join(" / ").toStdString();
    // The let-go's close took no backup of the file now at the path.
    EXPECT_EQ(backupsIn(dir.path()), backups);
    EXPECT_EQ(b.run("items"), "ITEM 7,BBRAND");
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    EXPECT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
    EXPECT_EQ(items(file), "ITEM 7,BBRAND");
    EXPECT_EQ(valueOn(file, "SELECT COUNT(*) FROM SalesMain"), "1");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Journals, MovedCopiesTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Rollback" : "Wal"); });

// ---- A copy busy with a long task when the file is put back: its windows do not run

// What became of the turn file beside the data file while the copy was busy: a folder
// sync brings the other computer's data file and turn file together.
enum class Turns { Kept, Deleted, Replaced };

struct BusyCase {
    const char* name;
    bool rollback;
    Turns turns;
    friend void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.name; }
};

using BusyCopyTest = FirmFolderCases<BusyCase>;

TEST_P(BusyCopyTest, NothingOpensTheFileInPlaceWithItsLogAndAStartIsRefusedUntilItLetsGo)
{
    const BusyCase& c = GetParam();
    Copy a(dir.path());
    // A long task: the copy's windows cannot look, nor let go, until it ends.
    saveThenMaybeBusy(a, true);
    if (HasFatalFailure()) return;
    putBackupBack();
    const QString turns = file + "-turns";
    if (c.turns == Turns::Deleted) ASSERT_TRUE(QFile::remove(turns));
    if (c.turns == Turns::Replaced) {
        writeFileBytes(path("data/other-turns"), QByteArray(4096, '\0'));
        ASSERT_EQ(::rename(QFile::encodeName(path("data/other-turns")).constData(), QFile::encodeName(turns).constData()), 0);
    }
    const auto logs = [this]() {
        QStringList sizes;
        for (const char* end : {"-wal", "-shm"})
            sizes << QString::number(QFileInfo(file + end).exists() ? QFileInfo(file + end).size() : -1);
        return sizes + QStringList{QString::fromLatin1(fileBytes(file + "-wal").toHex().left(64))};
    };
    const QStringList logsBefore = logs();
    const QByteArray inPlace = fileBytes(file);
    QThread::sleep(2);

    // Another SQLite program opening the file in place is refused as locked, or reads
    // that file's own rows.
    for (const char* statement : {kItems, "PRAGMA integrity_check"}) {
        const QString read = readAsAnotherProgram(file, statement);
        EXPECT_TRUE(read == "locked" || read == (statement == kItems ? "ITEM 7" : "ok")) << statement << ": " << read.toStdString();
    }
    // A start beside it is refused in words, and writes nothing.
    {
        Copy refused(dir.path());
        EXPECT_EQ(refused.exitStatus(), 1) << refused.errors().toStdString();
        ASSERT_EQ(refused.messages.size(), 1) << refused.messages.join(" / ").toStdString();
        const QString words = refused.messages.first();
        EXPECT_TRUE(words.startsWith("Another copy of the program on this computer still works on the data file " + file
                                     + " as it was before it was moved or replaced"))
            << words.toStdString();
        EXPECT_TRUE(words.contains("The bills and other records saved in that copy are in its log beside the data file "
                                   "and not yet written into its own file"))
            << words.toStdString();
        EXPECT_TRUE(words.contains("|Close every copy of the program on this computer")) << words.toStdString();
        EXPECT_TRUE(words.contains(QStringLiteral("process %1 holds").arg(a.pid()))) << words.toStdString();
    }
    EXPECT_EQ(logs(), logsBefore);
    EXPECT_TRUE(fileBytes(file) == inPlace) << "the file in place changed";

    // Once the long task ends the copy lets go: the file in place is whole, with its own
    // rows, and the copy's saves are in the file moved away and in its copy.
    a.send("ended");
    ASSERT_FALSE(a.waitFor("message").isEmpty()) << a.errors().toStdString();
    expectLetGoWords(a.messages.last());
    EXPECT_FALSE(QFileInfo::exists(file + "-wal"));
    EXPECT_EQ(readAsAnotherProgram(file, kItems), "ITEM 7");
    EXPECT_EQ(readAsAnotherProgram(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(items(path("elsewhere/Stock.db")), "ITEM 7,ABRAND");

    // A copy started then keeps its saves, whatever the first copy's close does, once it was
    // told that the file in place is not the one let go of (also where the sync replaced or
    // deleted the turn file), and goes on with it.
    Copy b(dir.path());
    b.answerTheQuestion("yes");
    ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString();
    ASSERT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
    EXPECT_TRUE(tookThePlace(b.messages.first())) << b.messages.first().toStdString();
    EXPECT_EQ(b.run("item BBRAND"), "8");
    EXPECT_EQ(b.run("bill"), "1");
    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0);
    EXPECT_EQ(b.run("bill"), "2");
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    EXPECT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
    EXPECT_EQ(items(file), "ITEM 7,BBRAND");
    EXPECT_EQ(valueOn(file, "SELECT group_concat(Name) FROM (SELECT Name FROM SalesMain ORDER BY Code)"), "1,2");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Journals, BusyCopyTest,
                         ::testing::Values(BusyCase{"Wal", false, Turns::Kept},
                                           BusyCase{"WalTurnsDeleted", false, Turns::Deleted},
                                           BusyCase{"WalTurnsReplaced", false, Turns::Replaced},
                                           BusyCase{"Rollback", true, Turns::Kept},
                                           BusyCase{"RollbackTurnsDeleted", true, Turns::Deleted},
                                           BusyCase{"RollbackTurnsReplaced", true, Turns::Replaced}),
                         caseName<BusyCase>);

// ---- A copy that ends while it holds a moved file (killed, or the computer stopped)

struct KilledCase {
    const char* name;
    bool rollback;
    bool vacuumed;  // the backup put back was compacted first, so its pages differ from the log's
    friend void PrintTo(const KilledCase& c, std::ostream* os) { *os << c.name; }
};

using KilledCopyTest = FirmFolderCases<KilledCase>;

TEST_P(KilledCopyTest, TheNextStartNeverTakesUpItsLogAndKeepsIt)
{
    const KilledCase& c = GetParam();
    if (c.vacuumed) changeOn(backup, "VACUUM");
    Copy a(dir.path());
    saveThenMaybeBusy(a, true);
    if (HasFatalFailure()) return;
    putBackupBack();
    // Killed once its watch has seen the move (its guard shows): what the copy noted then
    // proves the log at the path is the moved file's. Killed before, nothing tells that
    // log from the file's own, and it is taken up as after any crash.
    ASSERT_TRUE(waitForGuardBy(a));
    a.kill();
    const bool logLeft = QFileInfo(file + "-wal").size() > 0;
    EXPECT_EQ(logLeft, !c.rollback);

    Copy b(dir.path());
    const QString running = b.waitFor("running");
    ASSERT_FALSE(running.isEmpty()) << b.errors().toStdString() << b.messages.join(" / ").toStdString();
    EXPECT_EQ(b.run("items"), "ITEM 7");
    EXPECT_EQ(b.run("item BBRAND"), "8");
    EXPECT_EQ(b.run("bill"), "1");
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    EXPECT_EQ(items(file), "ITEM 7,BBRAND");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
    if (!logLeft) {
        EXPECT_TRUE(b.messages.isEmpty()) << b.messages.join(" / ").toStdString();
        return;
    }
    // The log was set aside and said so: with the file it belongs to, it still holds the
    // killed copy's saves.
    ASSERT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
    const QString said = b.messages.first();
    EXPECT_TRUE(said.startsWith("Beside the data file " + file + " lay the log of another file (Stock.db-wal, "
                                "Stock.db-shm)"))
        << said.toStdString();
    const QStringList folders = QDir(path("data")).entryList({"Stock.db-set-aside-*"}, QDir::Dirs);
    ASSERT_EQ(folders.size(), 1);
    const QString aside = path("data/" + folders.first());
    EXPECT_TRUE(said.contains("so the log was moved into " + aside)) << said.toStdString();
    ASSERT_TRUE(QDir().mkpath(path("recovered")));
    ASSERT_TRUE(QFile::copy(path("elsewhere/Stock.db"), path("recovered/Stock.db")));
    ASSERT_TRUE(QFile::copy(aside + "/Stock.db-wal", path("recovered/Stock.db-wal")));
    EXPECT_EQ(items(path("recovered/Stock.db")), "ITEM 7,ABRAND");
    EXPECT_EQ(pragmaOn(path("recovered/Stock.db"), "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Journals, KilledCopyTest,
                         ::testing::Values(KilledCase{"Wal", false, false}, KilledCase{"WalVacuumed", false, true},
                                           KilledCase{"Rollback", true, false}),
                         caseName<KilledCase>);

// ---- The data file moved out of data/, nothing in its place, its log left at the path

struct NothingInPlaceCase {
    const char* name;
    bool rollback;
    bool killed;  // the copy that held the file ended; else it is still busy with a long task
    Turns turns;
    friend void PrintTo(const NothingInPlaceCase& c, std::ostream* os) { *os << c.name; }
};

using NothingInPlaceTest = FirmFolderCases<NothingInPlaceCase>;

TEST_P(NothingInPlaceTest, NoNewDataFileTakesUpTheLogOfTheFileMovedAway)
{
    const NothingInPlaceCase& c = GetParam();
    Copy a(dir.path());
    saveThenMaybeBusy(a, true);
    if (HasFatalFailure()) return;
    ASSERT_EQ(::rename(QFile::encodeName(file).constData(), QFile::encodeName(path("elsewhere/Stock.db")).constData()), 0);
    if (c.killed && c.turns == Turns::Kept) {
        // Killed once its watch has noted that the log at the path is the moved file's.
        ASSERT_TRUE(waitForNoteBy(a, [](const datafile::HeldNote& n) {
            return n.sawMove && n.log.kind == datafile::LogStamp::Wal;
        }));
    }
    if (c.turns == Turns::Deleted) ASSERT_TRUE(QFile::remove(file + "-turns"));
    if (c.killed) a.kill();
    const QByteArray log = fileBytes(file + "-wal");
    ASSERT_FALSE(log.isEmpty());

    Copy b(dir.path());
    if (!c.killed) {
        // Beside a copy that still has the log open, the start is refused before it makes a file.
        EXPECT_EQ(b.exitStatus(), 1) << b.errors().toStdString();
        ASSERT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
        EXPECT_TRUE(b.messages.first().startsWith("Another copy of the program on this computer still works on the "
                                                  "data file " + file))
            << b.messages.first().toStdString();
        EXPECT_TRUE(b.messages.first().contains(QStringLiteral("process %1 holds").arg(a.pid())))
            << b.messages.first().toStdString();
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_TRUE(fileBytes(file + "-wal") == log) << "the log changed";
        // Once its task ends, the copy lets go: its log goes into the file moved away.
        a.send("ended");
        ASSERT_FALSE(a.waitFor("message").isEmpty()) << a.errors().toStdString();
        EXPECT_TRUE(a.messages.last().contains("was moved away or deleted while this program was running"))
            << a.messages.last().toStdString();
        a.send("ok");
        EXPECT_EQ(a.exitStatus(), 0);
        EXPECT_FALSE(QFileInfo::exists(file + "-wal"));
        EXPECT_FALSE(QFileInfo::exists(file + "-shm"));
        EXPECT_EQ(items(path("elsewhere/Stock.db")), "ITEM 7,ABRAND");
        return;
    }
    if (c.turns == Turns::Deleted) {
        // What the copy noted went with the turn file: nothing tells that log from the
        // moved file's own, so it stays where it is, and the start says to put the file
        // back; put back, the file opens with everything the copy saved.
        EXPECT_EQ(b.exitStatus(), 1) << b.errors().toStdString();
        ASSERT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
        EXPECT_TRUE(b.messages.first().startsWith("There is no data file " + file + ", but its log (Stock.db-wal, "
                                                  "Stock.db-shm) lies in its folder"))
            << b.messages.first().toStdString();
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_TRUE(fileBytes(file + "-wal") == log) << "the log changed";
        ASSERT_EQ(::rename(QFile::encodeName(path("elsewhere/Stock.db")).constData(), QFile::encodeName(file).constData()),
                  0);
        Copy put(dir.path());
        ASSERT_FALSE(put.waitFor("running").isEmpty()) << put.errors().toStdString() << put.messages.join(" / ").toStdString();
        EXPECT_EQ(put.run("items"), "ITEM 7,ABRAND");
        put.send("exit");
        EXPECT_EQ(put.exitStatus(), 0);
        EXPECT_TRUE(put.messages.isEmpty()) << put.messages.join(" / ").toStdString();
        EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
        return;
    }
    // After a copy that ended having noted the log as its file's, the log is set aside and
    // said so before the New Data File window (cancelled here); with the file moved away it
    // still holds that copy's saves.
    EXPECT_EQ(b.exitStatus(), 0) << b.errors().toStdString();
    ASSERT_GE(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
    EXPECT_TRUE(b.messages.first().startsWith("There is no data file " + file + ", but the log of one "
                                              "(Stock.db-wal, Stock.db-shm) lay in its folder"))
        << b.messages.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(file + "-wal"));
    const QStringList folders = QDir(path("data")).entryList({"Stock.db-set-aside-*"}, QDir::Dirs);
    ASSERT_EQ(folders.size(), 1);
    ASSERT_TRUE(QDir().mkpath(path("recovered")));
    ASSERT_TRUE(QFile::copy(path("elsewhere/Stock.db"), path("recovered/Stock.db")));
    ASSERT_TRUE(QFile::copy(path("data/" + folders.first() + "/Stock.db-wal"), path("recovered/Stock.db-wal")));
    EXPECT_EQ(items(path("recovered/Stock.db")), "ITEM 7,ABRAND");
    EXPECT_EQ(pragmaOn(path("recovered/Stock.db"), "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Journals, NothingInPlaceTest,
                         ::testing::Values(NothingInPlaceCase{"WalBusy", false, false, Turns::Kept},
                                           NothingInPlaceCase{"WalBusyTurnsDeleted", false, false, Turns::Deleted},
                                           NothingInPlaceCase{"WalKilled", false, true, Turns::Kept},
                                           NothingInPlaceCase{"WalKilledTurnsDeleted", false, true, Turns::Deleted}),
                         caseName<NothingInPlaceCase>);

// ---- What a copy that lets go keeps, and names

// How the file was taken from under the copy: moved out of data/ as the README's steps
// do, or another file renamed over it, as a sync tool puts its file in place.
struct KeptCase {
    const char* name;
    bool rollback;
    bool renamedOver;
    // A second name (a hard link) still reaches the file held: beside the program's
    // folder, where the let-go finds it, or in a folder of its own elsewhere on the disk.
    enum { None, Near, Far } linked = None;
    friend void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }
};

using LetGoKeepsTest = FirmFolderCases<KeptCase>;

TEST_P(LetGoKeepsTest, WhatItsCopySavedIsWhereItsMessageSaysAndNoBackupOfThePutBackFileIsTaken)
{
    const KeptCase& c = GetParam();
    Copy a(dir.path());
    saveThenMaybeBusy(a, false);
    if (HasFatalFailure()) return;
    QTemporaryDir far;
    const QString linkedAs = c.linked == KeptCase::Far ? far.filePath("kept.db") : path("elsewhere/kept.db");
    if (c.linked != KeptCase::None)
        ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(linkedAs).constData()), 0);
    if (c.renamedOver) {
        ASSERT_TRUE(QFile::copy(backup, path("data/Stock.db.sync")));
        ASSERT_EQ(::rename(QFile::encodeName(path("data/Stock.db.sync")).constData(), QFile::encodeName(file).constData()), 0);
    } else {
        putBackupBack();
    }
    const QString said = a.waitFor("message");
    ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0);
    EXPECT_EQ(a.messages.size(), 1) << a.messages.join(" / ").toStdString();

    // Backup/ holds the first day's backup and the copy of the file the copy held, and
    // nothing of the file put back.
    const QStringList backups = backupsIn(dir.path());
    ASSERT_EQ(backups.size(), 2) << backups.join(" ").toStdString();
    EXPECT_EQ(backups.first(), "k_20230813100000.db");
    const QString copy = path("Backup/" + backups.last());
    EXPECT_TRUE(copy.endsWith("-moved.db")) << copy.toStdString();
    EXPECT_EQ(items(copy), "ITEM 7,ABRAND");
    EXPECT_EQ(valueOn(copy, "SELECT COUNT(*) FROM SalesMain"), "1");
    EXPECT_EQ(pragmaOn(copy, "integrity_check"), "ok");
    EXPECT_TRUE(said.contains("Everything saved into it was copied to " + copy + ", the newest whole backup."))
        << said.toStdString();
    if (c.linked == KeptCase::Near)
        EXPECT_TRUE(said.contains("is now " + linkedAs)) << said.toStdString();
    else if (c.linked == KeptCase::Far)
        EXPECT_TRUE(said.contains("is still on the disk under another name")) << said.toStdString();
    else if (c.renamedOver)
        EXPECT_TRUE(said.contains("No name reaches the file it had open any more")) << said.toStdString();
    else
        EXPECT_TRUE(said.contains("is now " + path("elsewhere/Stock.db"))) << said.toStdString();

    // A start then asks whether the shop goes on with the file put back, which lacks what the
    // copy saved, and names the copy that holds it. No, its default, closes the program and
    // opens nothing, so no close's backup of the file put back passes for the newest.
    for (int start = 1; start <= 2; ++start) {
        Copy no(dir.path());
        EXPECT_EQ(no.exitStatus(), 0) << no.errors().toStdString();
        ASSERT_EQ(no.messages.size(), 1) << no.messages.join(" / ").toStdString();
        const QString asked = no.messages.first();
        EXPECT_TRUE(asked.startsWith("The data file " + file + " took the place of the one the program was working on. On "))
            << asked.toStdString();
        EXPECT_TRUE(asked.contains("It copied that file, with everything saved into it, to " + copy + "."))
            << asked.toStdString();
        EXPECT_TRUE(asked.contains("|To go on with that file's bills, answer No: the program closes. Then put " + copy
                                   + " back in place of the data file"))
            << asked.toStdString();
        EXPECT_EQ(backupsIn(dir.path()), backups) << "start " << start;
    }
    // Yes works on the file put back, with its own rows; its close's backup is the newest, as
    // every close's is, and no start asks again.
    const StartRun yes = runAStart(dir.path(), {"items"}, "yes");
    EXPECT_EQ(yes.answers, QStringList{"ITEM 7"});
    EXPECT_EQ(yes.messages.size(), 1) << yes.messages.join(" / ").toStdString();
    EXPECT_EQ(backupsIn(dir.path()).size(), 3);
    EXPECT_EQ(saidBesides(runAStart(dir.path(), {}).messages), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Journals, LetGoKeepsTest,
                         ::testing::Values(KeptCase{"WalMovedAway", false, false}, KeptCase{"WalRenamedOver", false, true},
                                           KeptCase{"RollbackMovedAway", true, false},
                                           KeptCase{"RollbackRenamedOver", true, true},
                                           KeptCase{"WalRenamedOverALinkedFile", false, true, KeptCase::Near},
                                           KeptCase{"WalRenamedOverAFileLinkedFarAway", false, true, KeptCase::Far}),
                         caseName<KeptCase>);

// ---- Every start names the copy a let-go made, until that file or its copy is back

// What the owner does once a copy let go of the file it worked on (moved away, the first
// day's backup put in its place), before the next start.
enum class Back {
    Nothing,         // the backup stays in data/
    CopyPutBack,     // the README's put-back: the file in data/ moved out, the -moved copy copied in
    FileMovedBack,   // the file moved away moved back
    FileCopiedBack,  // a copy of the file moved away copied in
};

struct LetGoNoteCase {
    const char* name;
    bool rollback;
    Back back;
    bool secondCounterKilled;  // a second counter on the same file is killed while the first lets go
    friend void PrintTo(const LetGoNoteCase& c, std::ostream* os) { *os << c.name; }
};

using LetGoNoteTest = FirmFolderCases<LetGoNoteCase>;

TEST_P(LetGoNoteTest, EveryStartAsksUntilTheFileLetGoOfOrACopyOfItIsBack)
{
    const LetGoNoteCase& c = GetParam();
    std::unique_ptr<Copy> killed;
    if (c.secondCounterKilled) {
        // Busy with a long task meanwhile: it does not let go before it is killed.
        killed = std::make_unique<Copy>(dir.path());
        ASSERT_FALSE(killed->waitFor("running").isEmpty()) << killed->errors().toStdString();
        killed->send("busy");
        ASSERT_FALSE(killed->waitFor("busy").isEmpty());
    }
    Copy a(dir.path());
    saveThenMaybeBusy(a, false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(a.run("bill"), "2");
    putBackupBack();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(a.waitFor("message").isEmpty()) << a.errors().toStdString();
    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();
    if (killed) killed->kill();
    const QStringList moved = QDir(path("Backup")).entryList({"k_*-moved.db"}, QDir::Files);
    ASSERT_EQ(moved.size(), 1);
    const QString copy = path("Backup/" + moved.first());
    ASSERT_EQ(valueOn(copy, kBills), "1,2");

    const auto moveOut = [&]() {
        ASSERT_TRUE(QDir().mkpath(path("aside")));
        for (const QString& end : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
            if (QFileInfo::exists(file + end))
                ASSERT_TRUE(QFile::rename(file + end, path("aside/Stock.db" + end))) << end.toStdString();
    };
    switch (c.back) {
    case Back::Nothing:
        break;
    case Back::CopyPutBack:
        moveOut();
        ASSERT_TRUE(QFile::copy(copy, file));
        break;
    case Back::FileMovedBack:
        moveOut();
        ASSERT_TRUE(QFile::rename(path("elsewhere/Stock.db"), file));
        break;
    case Back::FileCopiedBack:
        moveOut();
        ASSERT_TRUE(QFile::copy(path("elsewhere/Stock.db"), file));
        break;
    }
    if (HasFatalFailure()) return;

    const auto saysNothingOfIt = [](const StartRun& run) {
        EXPECT_TRUE(std::none_of(run.messages.begin(), run.messages.end(), tookThePlace))
            << run.messages.join(" / ").toStdString();
    };
    // The file let go of, or a copy of it, is back: the start says nothing, and its next bill
    // follows the copy's.
    if (c.back != Back::Nothing) {
        const StartRun back = runAStart(dir.path(), {"bill"});
        EXPECT_EQ(back.answers, QStringList{"3"});
        saysNothingOfIt(back);
        return;
    }
    // The start asks while the file there lacks the copy's bills (its next bill would take a
    // number the copy has), naming that copy; No closes it, and it asks again next time.
    for (int start = 1; start <= 2; ++start) {
        Copy next(dir.path());
        EXPECT_EQ(next.exitStatus(), 0) << next.errors().toStdString();
        ASSERT_EQ(next.messages.size(), 1) << next.messages.join(" / ").toStdString();
        EXPECT_TRUE(tookThePlace(next.messages.first()) && next.messages.first().contains(copy))
            << next.messages.first().toStdString();
    }
    // Once the shop goes on with the file there, no start asks again.
    EXPECT_EQ(runAStart(dir.path(), {"bill"}, "yes").answers, QStringList{"1"});
    saysNothingOfIt(runAStart(dir.path(), {}));
}

INSTANTIATE_TEST_SUITE_P(
    Journals, LetGoNoteTest,
    ::testing::Values(LetGoNoteCase{"WalNothingBack", false, Back::Nothing, false},
                      LetGoNoteCase{"RollbackNothingBack", true, Back::Nothing, false},
                      LetGoNoteCase{"WalSecondCounterKilled", false, Back::Nothing, true},
                      LetGoNoteCase{"RollbackSecondCounterKilled", true, Back::Nothing, true},
                      LetGoNoteCase{"WalCopyPutBack", false, Back::CopyPutBack, false},
                      LetGoNoteCase{"RollbackCopyPutBack", true, Back::CopyPutBack, false},
                      LetGoNoteCase{"WalFileMovedBack", false, Back::FileMovedBack, false},
                      LetGoNoteCase{"WalFileCopiedBack", false, Back::FileCopiedBack, false},
                      LetGoNoteCase{"RollbackFileCopiedBack", true, Back::FileCopiedBack, false},
                      LetGoNoteCase{"WalCopyPutBackAfterTheSecondCounterWasKilled", false, Back::CopyPutBack, true}),
    caseName<LetGoNoteCase>);

}  // namespace
