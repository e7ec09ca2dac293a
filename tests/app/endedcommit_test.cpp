// A bill saved while the data folder is replaced or moved under the copy that saves it:
// whatever the copy says of the bill is true of every file its one box, the let-go's,
// names. Under the rollback journal the commit deletes its journal by its name once every
// page is in the file; that name may have gone with the folder (core/datafile/ownjournals.h).
// Each copy is a process of its own (tests/app/programcopy.h); ProgramCopy.RunsWhenAsked
// is in movedcopies_test.cpp.
#include "programcopy.h"

namespace {

using namespace programcopy;

// How the data folder goes: `rm -rf data && cp -a old data` (`old` a copy of data/ made
// before the copy started), or `mv data x && mkdir data && cp x/Stock.db data/`. The step
// that takes the journal's name away is made here at once, the rest by the shell.
enum class Way { ReplacedByACopy, MovedAway };

void runIn(const QString& folder, const QString& script)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start("sh", {"-c", script});
    ASSERT_TRUE(shell.waitForFinished(kOutcomeWaitMs)) << script.toStdString();
    ASSERT_EQ(shell.exitCode(), 0) << script.toStdString() << ": " << shell.readAllStandardError().toStdString();
}

void takeDataFolder(const QString& folder, Way way)
{
    if (way == Way::ReplacedByACopy) {
        ASSERT_TRUE(QDir(folder + "/data").removeRecursively());
        runIn(folder, "cp -a old data");
    } else {
        ASSERT_EQ(::rename(QFile::encodeName(folder + "/data").constData(), QFile::encodeName(folder + "/x").constData()), 0);
        runIn(folder, "mkdir data && cp x/Stock.db data/");
    }
}

// The bills in a file as any other SQLite program reads it: a journal left beside it is
// played into it first.
QString billsIn(const QString& file) { return asAnotherProgram(file, {kBills}).value(0); }

// The copy in `folder` saves a bill while `way` takes its data folder, answers its boxes
// and ends; what it said of the bill (its number, or "refused", in *outcome) is checked
// against the files its box names: the let-go's copy in Backup/, the file it had open
// where the folder went, and the data file now in place. `command` is "bill", the folder
// taken `afterMs` later (0: before the command reaches the copy), or "heldbill": the
// folder is taken while the commit, its pages all in the file, waits before its journal
// is deleted ("heldbill go": at that moment, without waiting).
void expectTheBillWhereTheCopySaysIt(const QString& folder, const QString& command, Way way, QString* outcome,
                                     int afterMs = 0)
{
    Copy copy(folder);
    ASSERT_EQ(copy.started(), "running") << copy.errors().toStdString() << copy.messages.join(" / ").toStdString();
    copy.send(command);
    const QString verb = command.section(u' ', 0, 0);
    if (verb == "heldbill") ASSERT_EQ(copy.waitFor("committing"), "committing") << copy.errors().toStdString();
    const QString early = afterMs > 0 ? copy.waitForOneOf({"done " + verb}, afterMs) : QString();
    takeDataFolder(folder, way);
    if (::testing::Test::HasFatalFailure()) return;
    if (command == "heldbill") copy.send("go on");
    const QString done = early.isEmpty() ? copy.waitFor("done " + verb, kOutcomeWaitMs) : early;
    ASSERT_FALSE(done.isEmpty()) << copy.errors().toStdString();
    *outcome = done.section(u' ', 2);
    // Every box is answered; the let-go's comes once the save has ended.
    while (copy.messages.isEmpty() || !copy.messages.last().contains("has let go of the file")) {
        ASSERT_FALSE(copy.waitFor("message", kOutcomeWaitMs).isEmpty()) << copy.errors().toStdString();
        if (!copy.messages.last().contains("has let go of the file")) copy.send("ok");
    }
    copy.send("ok");
    EXPECT_EQ(copy.exitStatus(), 0) << copy.errors().toStdString();

    // One box, the let-go's: a save that ended as its file went is the move's trouble.
    EXPECT_EQ(copy.messages.size(), 1) << done.toStdString() << ": " << copy.messages.join(" / ").toStdString();
    const QString said = copy.messages.last();
    const QStringList moved = QDir(folder + "/Backup").entryList({"*-moved.db"}, QDir::Files);
    ASSERT_EQ(moved.size(), 1) << said.toStdString();
    const QString copied = folder + "/Backup/" + moved.first();
    EXPECT_TRUE(said.contains("Everything saved into it was copied to " + copied)) << said.toStdString();
    QStringList named = {copied, folder + "/data/Stock.db"};
    if (way == Way::MovedAway) {
        EXPECT_TRUE(said.contains("The file it had open, with everything saved into it, is now " + folder + "/x/Stock.db"))
            << said.toStdString();
        named << folder + "/x/Stock.db";
    }
    if (*outcome == "refused") {
        for (const QString& file : named) EXPECT_EQ(billsIn(file), "") << file.toStdString() << ": " << said.toStdString();
        return;
    }
    EXPECT_EQ(*outcome, "1");
    EXPECT_EQ(billsIn(copied), "1");
    EXPECT_EQ(pragmaOn(copied, "integrity_check"), "ok");
    if (way == Way::MovedAway) {
        // No journal of the commit is left beside it to take the bill back out.
        EXPECT_FALSE(QFileInfo::exists(folder + "/x/Stock.db-journal"));
        EXPECT_EQ(billsIn(folder + "/x/Stock.db"), "1");
        EXPECT_EQ(asAnotherProgram(folder + "/x/Stock.db", {"PRAGMA integrity_check"}), QStringList{"ok"});
    }
}

// A program folder for one round: data/ and Backup/ as the fixture made them, and `old`,
// a copy of data/ before the copy starts.
void copyFirmFolder(const QString& from, const QString& to)
{
    ASSERT_TRUE(QDir().mkpath(to));
    runIn(from, QStringLiteral("cp -a data '%1/data' && cp -a Backup '%1/Backup' && cp -a data '%1/old'").arg(to));
}

// ---- The commit held with its pages in the file, before its journal is deleted

struct EndedCase {
    const char* name;
    bool rollback;
    Way way;
    friend void PrintTo(const EndedCase& c, std::ostream* os) { *os << c.name; }
};

using EndedCommitTest = FirmFolderCases<EndedCase>;

TEST_P(EndedCommitTest, TheBillIsSavedInTheLetGosCopyAndInTheFileItHadOpenAndOneBoxSaysSo)
{
    const EndedCase& c = GetParam();
    const QString folder = path("round");
    copyFirmFolder(dir.path(), folder);
    if (HasFatalFailure()) return;
    QString outcome;
    expectTheBillWhereTheCopySaysIt(folder, "heldbill", c.way, &outcome);
    EXPECT_EQ(outcome, "1");
}

// Under WAL no journal is deleted: a commit's end is a frame in the -wal, which the
// guard and the let-go keep with the file held.
INSTANTIATE_TEST_SUITE_P(Journals, EndedCommitTest,
                         ::testing::Values(EndedCase{"RollbackReplacedByACopy", true, Way::ReplacedByACopy},
                                           EndedCase{"RollbackMovedAway", true, Way::MovedAway}),
                         caseName<EndedCase>);

// ---- The same as it comes, beside programs that keep the disk busy

// Two loops of `dd ... conv=fsync` on the disk of the data folder, each bounded, stopped
// (a file they look for) when it goes.
class DiskLoad {
public:
    explicit DiskLoad(const QString& folder) : m_stop(folder + "/stop-load")
    {
        for (int i = 0; i < 2; ++i) {
            m_loops[i].start("sh", {"-c",
                                    "i=0; while [ $i -lt 2000 ] && [ ! -e \"$1\" ]; do dd if=/dev/zero of=\"$2\" bs=1M "
                                    "count=32 conv=fsync 2>/dev/null; i=$((i + 1)); done; rm -f \"$2\"",
                                    "sh", m_stop, QStringLiteral("%1/load-%2").arg(folder).arg(i)});
            EXPECT_TRUE(m_loops[i].waitForStarted());
        }
    }
    ~DiskLoad()
    {
        QFile(m_stop).open(QIODevice::WriteOnly);
        for (QProcess& loop : m_loops) EXPECT_TRUE(loop.waitForFinished(kOutcomeWaitMs));
    }

private:
    QString m_stop;
    QProcess m_loops[2];
};

class EndedCommitUnderLoadTest : public FirmFolderBase {
protected:
    void SetUp() override { makeFirm(true); }
};

TEST_F(EndedCommitUnderLoadTest, NoBillCalledUnsavedIsInAFileTheOneBoxNames)
{
    const DiskLoad load(dir.path());
    // The folder goes as the commit writes its pages ("heldbill go"), or a few milliseconds
    // after a plain bill is asked for: before its commit, while it writes or after it.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const QString folder = path(QStringLiteral("round-%1").arg(round));
        copyFirmFolder(dir.path(), folder);
        if (HasFatalFailure()) return;
        const Way way = round % 2 == 0 ? Way::ReplacedByACopy : Way::MovedAway;
        const bool held = round % 4 < 2;
        QString outcome;
        expectTheBillWhereTheCopySaysIt(folder, held ? "heldbill go" : "bill", way, &outcome, held ? 0 : round * 3);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
