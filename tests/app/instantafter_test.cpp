// The instant after a backup is put back under a running copy of the program: what
// another start, or another SQLite program, finds at the data file's path before that
// copy has let go of the file it holds, and when that copy cannot write the file put in
// its place. Each copy is a process of its own (tests/app/programcopy.h); the copy itself
// runs through ProgramCopy.RunsWhenAsked (movedcopies_test.cpp).
#include "programcopy.h"

#include <QDirIterator>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace programcopy;

const QString kRefusedBeside = QStringLiteral("Another copy of the program on this computer still works on the data file ");

// The copy that held the data file when the backup was put back, once it has saved
// ABRAND and bill 1: waiting for the clerk, busy with a long task, or stopped (SIGSTOP: a
// debugger, a suspended session), so that none of its threads looks or guards.
// Under the rollback journal also in the middle of a large save (its hot journal at the path).
enum class First { Idle, Busy, Stopped, MidSave };

const char* firstName(First f)
{
    switch (f) {
    case First::Idle: return "Idle";
    case First::Busy: return "Busy";
    case First::Stopped: return "Stopped";
    case First::MidSave: return "MidSave";
    }
    return "";
}

template <class Case>
class InstantAfterPutBack : public FirmFolderCases<Case> {
protected:
    // The first copy saves ABRAND and bill 1, then waits, goes busy, or is stopped.
    static void readyFirst(Copy& a, First kind)
    {
        FirmFolderBase::saveThenMaybeBusy(a, kind == First::Busy);
        if (kind == First::Stopped) a.stop();
        if (kind == First::MidSave) {
            a.send("midsave");
            ASSERT_EQ(a.waitFor("midsave"), "midsave") << a.errors().toStdString();
        }
    }
    // The first copy runs on, lets go with its one message, answered, and ends.
    static void letFirstGo(Copy& a, First kind, bool saysUnguarded = false)
    {
        if (kind == First::Stopped) a.resume();
        // A save held open goes on to its commit, which the move refuses.
        if (kind == First::Busy || kind == First::MidSave) a.send("ended");
        const QString said = a.waitFor("message");
        ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
        FirmFolderBase::expectLetGoWords(said);
        EXPECT_EQ(said.contains("could not keep other programs from its log beside the file now in place"),
                  saysUnguarded)
            << said.toStdString();
        a.send("ok");
        EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();
        EXPECT_EQ(a.messages.size(), 1) << a.messages.join(" / ").toStdString();
    }
    // The file the first copy held, moved away, has everything it saved, whole.
    void expectMovedFileKept()
    {
        const QString moved = this->path("elsewhere/Stock.db");
        EXPECT_EQ(this->items(moved), "ITEM 7,ABRAND");
        EXPECT_EQ(valueOn(moved, kBills), "1");
        EXPECT_EQ(pragmaOn(moved, "integrity_check"), "ok");
    }
};

// ---- A start in the instant after the put-back, the turn file gone or an older one

// What became of the turn file (and the first copy's note in it) with the put-back: a
// sync that deleted it, or brought an older copy of it along.
enum class Turns { Deleted, Older };

struct StartCase {
    std::string name;
    bool rollback;
    First first;
    Turns turns;
    int afterMs;  // from the put-back to the start
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<StartCase> startCases()
{
    std::vector<StartCase> cases;
    for (const bool rollback : {false, true})
        for (const First first : {First::Idle, First::Busy, First::Stopped})
            for (const Turns turns : {Turns::Deleted, Turns::Older})
                for (const int afterMs : {0, 250, 500})
                    cases.push_back({std::string(rollback ? "Rollback" : "Wal") + firstName(first)
                                         + (turns == Turns::Deleted ? "TurnsDeleted" : "OlderTurns") + "At"
                                         + std::to_string(afterMs) + "ms",
                                     rollback, first, turns, afterMs});
    return cases;
}

using StartInTheInstantTest = InstantAfterPutBack<StartCase>;

TEST_P(StartInTheInstantTest, IsRefusedInWordsOrKeepsEverySaveOnTheFilePutBackAlone)
{
    const StartCase& c = GetParam();
    const QString turns = file + "-turns";
    const QString older = path("data/older-turns");
    if (c.turns == Turns::Older) {
        // The turn file as an earlier run of the program left it, copied before this run.
        Copy earlier(dir.path());
        ASSERT_FALSE(earlier.waitFor("running").isEmpty()) << earlier.errors().toStdString();
        earlier.send("exit");
        ASSERT_EQ(earlier.exitStatus(), 0);
        ASSERT_TRUE(QFile::copy(turns, older));
    }

    Copy a(dir.path());
    readyFirst(a, c.first);
    if (HasFatalFailure()) return;
    putBackupBack();
    if (c.turns == Turns::Deleted) ASSERT_TRUE(QFile::remove(turns));
    else ASSERT_EQ(::rename(QFile::encodeName(older).constData(), QFile::encodeName(turns).constData()), 0);
    if (c.afterMs > 0) QThread::msleep(c.afterMs);

    // Where the first copy has let go by then, the start asks first whether the shop goes on
    // with the file put back: it does.
    Copy b(dir.path());
    b.answerTheQuestion("yes");
    const QString start = b.started();
    ASSERT_FALSE(start.isEmpty()) << b.errors().toStdString();
    const bool ran = start == "running";
    RecordProperty("start", start.toStdString());
    QString item, bill;
    if (ran) {
        // It works on the file put back, and on nothing of the first copy's.
        EXPECT_EQ(b.run("items"), "ITEM 7");
        item = b.run("item BBRAND");
        bill = b.run("bill");
        EXPECT_FALSE(item.isEmpty() || bill.isEmpty()) << b.errors().toStdString();
    } else {
        EXPECT_EQ(b.exitStatus(), 1) << b.errors().toStdString();
        ASSERT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
        EXPECT_TRUE(b.messages.first().startsWith(kRefusedBeside + file)) << b.messages.first().toStdString();
    }

    letFirstGo(a, c.first);
    if (ran) {
        b.send("exit");
        EXPECT_EQ(b.exitStatus(), 0) << b.errors().toStdString();
    }
    // The file at the path holds what the start said it saved, and nothing else.
    const bool itemSaved = !item.isEmpty() && item != "refused";
    const bool billSaved = !bill.isEmpty() && bill != "refused";
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
    EXPECT_EQ(items(file), itemSaved ? "ITEM 7,BBRAND" : "ITEM 7") << "the start saved item " << item.toStdString();
    EXPECT_EQ(valueOn(file, kBills), billSaved ? bill : QString()) << "the start saved bill " << bill.toStdString();
    expectMovedFileKept();
}

INSTANTIATE_TEST_SUITE_P(Journals, StartInTheInstantTest, ::testing::ValuesIn(startCases()), caseName<StartCase>);

// ---- Another SQLite program in the instant after the put-back

struct ReaderCase {
    const char* name;
    bool rollback;
    First first;
    bool checkpoints;  // it also writes whatever log it finds into the file: PRAGMA wal_checkpoint
    friend void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }
};

using AnotherProgramInTheInstantTest = InstantAfterPutBack<ReaderCase>;

TEST_P(AnotherProgramInTheInstantTest, ReadsLockedOrTheFilesOwnRowsAndTheFileStaysWhole)
{
    const ReaderCase& c = GetParam();
    // Compacted, the backup's pages differ from those in the first copy's log.
    changeOn(backup, "VACUUM");
    Copy a(dir.path());
    readyFirst(a, c.first);
    if (HasFatalFailure()) return;
    putBackupBack();
    QThread::msleep(200);

    QStringList statements = {kItems, "PRAGMA integrity_check"};
    if (c.checkpoints) statements << "PRAGMA wal_checkpoint";
    const QStringList read = asAnotherProgram(file, statements);
    RecordProperty("read", read.join(" / ").toStdString());
    ASSERT_FALSE(read.isEmpty());
    EXPECT_TRUE(read.first() == "locked" || read.first() == "ITEM 7") << read.join(" / ").toStdString();
    if (read.first() != "locked" && read.size() > 1)
        EXPECT_TRUE(read[1] == "locked" || read[1] == "ok") << read.join(" / ").toStdString();

    letFirstGo(a, c.first);
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
    EXPECT_EQ(items(file), "ITEM 7");
    EXPECT_EQ(valueOn(file, kBills), "");
    expectMovedFileKept();
}

INSTANTIATE_TEST_SUITE_P(Journals, AnotherProgramInTheInstantTest,
                         ::testing::Values(ReaderCase{"WalIdle", false, First::Idle, false},
                                           ReaderCase{"WalBusy", false, First::Busy, false},
                                           ReaderCase{"WalIdleCheckpointed", false, First::Idle, true},
                                           ReaderCase{"WalBusyCheckpointed", false, First::Busy, true},
                                           ReaderCase{"RollbackIdle", true, First::Idle, false},
                                           ReaderCase{"RollbackBusy", true, First::Busy, false},
                                           ReaderCase{"RollbackMidSave", true, First::MidSave, false}),
                         caseName<ReaderCase>);

// ---- A file put back that the copy cannot write

enum class Unwritable {
    OtherUsers,  // another user's (root's), mode 0644
    ReadOnly,    // the copy's user's own, mode 0444
    Unreadable,  // another user's, mode 0000: not even a read lock can be had on it
};

struct UnwritableCase {
    const char* name;
    bool rollback;
    Unwritable how;
    First first;
    friend void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }
};

using UnwritablePutBackTest = InstantAfterPutBack<UnwritableCase>;

TEST_P(UnwritablePutBackTest, NothingTakesTheCopysLogForTheFilePutBack)
{
    const UnwritableCase& c = GetParam();
    const bool root = geteuid() == 0;
    if (c.how != Unwritable::ReadOnly && !root) GTEST_SKIP() << "runs as root only: the copies then run as nobody";
    // Run as root, the copies run as nobody, in a folder of nobody's: root writes any file.
    const Copy::User user = Copy::User::Nobody;
    if (root) giveToNobody(dir.path());
    if (const QString why = Copy::whyNobodyCannotEnter(dir.path()); !why.isEmpty()) GTEST_SKIP() << why.toStdString();

    Copy a(dir.path(), user);
    readyFirst(a, c.first);
    if (HasFatalFailure()) return;
    // Made so before it takes the data file's place: a look in between would guard it for writing.
    putBackupBack(Copy::User::Test, [&](const QString& made) {
        const QByteArray put = QFile::encodeName(made);
        if (c.how == Unwritable::ReadOnly) {
            if (root) ASSERT_EQ(::chown(put.constData(), Copy::kNobody, Copy::kNobody), 0);
            ASSERT_EQ(::chmod(put.constData(), 0444), 0);
        } else {
            ASSERT_EQ(::chmod(put.constData(), c.how == Unwritable::Unreadable ? 0 : 0644), 0);
            struct stat st = {};
            ASSERT_EQ(::stat(put.constData(), &st), 0);
            ASSERT_EQ(st.st_uid, uid_t(0));
        }
    });
    if (HasFatalFailure()) return;
    QThread::sleep(2);

    for (const char* statement : {kItems, "PRAGMA integrity_check"}) {
        const QStringList read = asAnotherProgram(file, {statement});
        RecordProperty(statement == kItems ? "items" : "check", read.join(" / ").toStdString());
        ASSERT_EQ(read.size(), 1);
        EXPECT_TRUE(read.first() == "locked" || read.first() == (statement == kItems ? "ITEM 7" : "ok"))
            << statement << ": " << read.first().toStdString();
    }
    // A start as the copy's user is refused in words, or works on the file put back alone.
    {
        Copy b(dir.path(), user);
        b.answerTheQuestion("yes");
        const QString start = b.started();
        ASSERT_FALSE(start.isEmpty()) << b.errors().toStdString();
        RecordProperty("start", start.toStdString());
        if (start == "running") {
            EXPECT_EQ(b.run("items"), "ITEM 7");
            b.send("exit");
            EXPECT_EQ(b.exitStatus(), 0) << b.errors().toStdString();
        } else {
            EXPECT_EQ(b.exitStatus(), 1) << b.errors().toStdString();
            ASSERT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
            const QString words = b.messages.first();
            // Refused beside the copy, or at once on a file its user may not open as it is.
            EXPECT_TRUE(words.startsWith(kRefusedBeside + file)
                        || words.startsWith("The data file " + file
                                            + (c.how == Unwritable::Unreadable ? " cannot be read" : " cannot be written")))
                << words.toStdString();
        }
    }

    // Under the rollback journal nothing keeps a journal at the path from a file that can
    // be neither written nor read here: the let-go says so. Under WAL the log left the path.
    letFirstGo(a, c.first, c.rollback && c.how == Unwritable::Unreadable);
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
    EXPECT_EQ(items(file), "ITEM 7");
    EXPECT_EQ(valueOn(file, kBills), "");
    expectMovedFileKept();
    // What the copy moved aside of its own went with its let-go.
    EXPECT_EQ(QDir(path("data")).entryList({"Stock.db-held-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Journals, UnwritablePutBackTest,
                         ::testing::Values(UnwritableCase{"WalOtherUsersIdle", false, Unwritable::OtherUsers, First::Idle},
                                           UnwritableCase{"WalOtherUsersBusy", false, Unwritable::OtherUsers, First::Busy},
                                           UnwritableCase{"WalReadOnlyIdle", false, Unwritable::ReadOnly, First::Idle},
                                           UnwritableCase{"WalReadOnlyBusy", false, Unwritable::ReadOnly, First::Busy},
                                           UnwritableCase{"RollbackOtherUsersIdle", true, Unwritable::OtherUsers,
                                                          First::Idle},
                                           UnwritableCase{"RollbackOtherUsersBusy", true, Unwritable::OtherUsers,
                                                          First::Busy},
                                           UnwritableCase{"RollbackReadOnlyIdle", true, Unwritable::ReadOnly, First::Idle},
                                           UnwritableCase{"RollbackReadOnlyBusy", true, Unwritable::ReadOnly,
                                                          First::Busy},
                                           UnwritableCase{"RollbackOtherUsersMidSave", true, Unwritable::OtherUsers,
                                                          First::MidSave},
                                           UnwritableCase{"RollbackReadOnlyMidSave", true, Unwritable::ReadOnly,
                                                          First::MidSave},
                                           UnwritableCase{"WalUnreadableBusy", false, Unwritable::Unreadable, First::Busy},
                                           UnwritableCase{"RollbackUnreadableIdle", true, Unwritable::Unreadable,
                                                          First::Idle}),
                         caseName<UnwritableCase>);

}  // namespace
