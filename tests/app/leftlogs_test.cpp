// What a start does with the logs a copy of the program left beside the data file when it
// ended holding a moved file: the log it marked as that file's is set aside whole or not
// at all; logs it held out of the path stay in a folder of their own, never another
// copy's; a log it never proved its own is the file's; and a process working on a file of
// the same name in another folder refuses no start. Each copy is a process of its own
// (tests/app/programcopy.h); ProgramCopy.RunsWhenAsked is in movedcopies_test.cpp.
#include "programcopy.h"
#include "programfolder.h"

#include "core/datafile/datafilewatch.h"
#include "core/datafile/openlogs.h"

#include <QMap>

namespace {

using namespace programcopy;

// A start that opens the firm (its item 7 there), then closes: the messages it gave on the way.
QStringList messagesOfAStart(const QString& folder, Copy::User user = Copy::User::Test)
{
    const StartRun run = runAStart(folder, {"items"}, "yes", user);
    if (!run.answers.isEmpty()) EXPECT_EQ(run.answers.first(), "ITEM 7");
    return run.messages;
}

// The same with the program, as the README says: the data file in data/ and its logs
// moved out, the file that copy held and the log kept of it put there, and the program
// started. What it reads, or what it said where it said anything.
QString itemsWithItsLog(const QString& programFolder, Copy::User user, const QString& heldFile, const QString& logsFolder)
{
    const QString data = programFolder + "/data/";
    const QString replaced = programFolder + "/replaced/";
    QDir().mkpath(replaced);
    for (const QString name : {"Stock.db", "Stock.db-wal", "Stock.db-shm", "Stock.db-journal"})
        if (QFileInfo::exists(data + name)) EXPECT_TRUE(QFile::rename(data + name, replaced + name));
    EXPECT_TRUE(QFile::copy(heldFile, data + "Stock.db"));
    for (const QString name : {"/Stock.db-wal", "/Stock.db-journal"})
        if (QFileInfo::exists(logsFolder + name)) EXPECT_TRUE(QFile::copy(logsFolder + name, data + name));
    if (Copy::runsAsNobody(user)) giveToNobody(data);
    Copy c(programFolder, user);
    if (c.waitFor("running").isEmpty()) return "not started: " + c.messages.join(" / ");
    const QString read = c.run("items");
    c.send("exit");
    EXPECT_EQ(c.exitStatus(), 0);
    return saidBesides(c.messages).isEmpty() ? read : "said: " + c.messages.join(" / ");
}

void renameNow(const QString& from, const QString& to)
{
    ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0)
        << from.toStdString() << " -> " << to.toStdString() << ": " << std::strerror(errno);
}

// ---- A set-aside that cannot be done whole refuses the start and leaves data/ as it was

struct AllOrNothingCase {
    const char* name;
    bool rollback;
    friend void PrintTo(const AllOrNothingCase& c, std::ostream* os) { *os << c.name; }
};

using SetAsideAllOrNothingTest = FirmFolderCases<AllOrNothingCase>;

TEST_P(SetAsideAllOrNothingTest, IsRefusedInWordsWithDataLeftByteForByteThenDoneIntoAFolderMadeNew)
{
    const AllOrNothingCase& c = GetParam();
    const QString logEnd = c.rollback ? "-journal" : "-wal";
    // As root the copies run as nobody, so that a folder's sticky bit can refuse one rename
    // and let another through; as any other user, a folder it may not write refuses all.
    const bool root = geteuid() == 0;
    const Copy::User user = root ? Copy::User::Nobody : Copy::User::Test;
    if (root) giveToNobody(dir.path());
    if (const QString why = Copy::whyNobodyCannotEnter(dir.path()); !why.isEmpty()) GTEST_SKIP() << why.toStdString();

    Copy a(dir.path(), user);
    // Under WAL a long task keeps the copy from letting go; under the rollback journal a
    // save cut short keeps its journal at the path.
    saveThenMaybeBusy(a, !c.rollback);
    if (HasFatalFailure()) return;
    if (c.rollback) {
        a.send("midsave");
        ASSERT_EQ(a.waitFor("midsave"), "midsave") << a.errors().toStdString();
    }
    putBackupBack(user);
    ASSERT_TRUE(waitForNoteBy(a, [&](const datafile::HeldNote& n) {
        return n.sawMove && n.log.kind == (c.rollback ? datafile::LogStamp::Journal : datafile::LogStamp::Wal);
    }));
    a.kill();
    const QByteArray marked = fileBytes(file + logEnd);
    ASSERT_FALSE(marked.isEmpty());

    // Every name a set-aside could take in the next two minutes holds a folder already.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int s = -5; s <= 120; ++s) {
        const QString name = "Stock.db-set-aside-" + now.addSecs(s).toString("yyyyMMddHHmmss");
        ASSERT_TRUE(QDir().mkpath(path("data/" + name)));
        writeFileBytes(path("data/" + name + "/kept"), name.toUtf8());
        if (root) giveToNobody(path("data/" + name));
        taken << name;
    }
    // One rename refused: as root the -shm (or the journal) becomes root's in a folder with
    // the sticky bit, where nobody may not move it; else data/ itself may not be written.
    const QString refusedLog = file + (c.rollback ? "-journal" : "-shm");
    if (root) {
        changeOwner(path("data"), 0);
        changeMode(path("data"), 01777);
        changeOwner(refusedLog, 0);
    } else {
        changeMode(path("data"), 0555);
    }
    const QMap<QString, QByteArray> before = treeOf(path("data"));

    {
        Copy b(dir.path(), user);
        EXPECT_EQ(b.exitStatus(), 1) << b.errors().toStdString();
        ASSERT_EQ(b.messages.size(), 1) << b.messages.join(" / ").toStdString();
        const QString words = b.messages.first();
        if (root) {
            EXPECT_TRUE(words.startsWith("Beside the data file " + file + " lies the log of another file ("
                                         + (c.rollback ? QString("Stock.db-journal") : QString("Stock.db-wal, Stock.db-shm"))
                                         + ")"))
                << words.toStdString();
            EXPECT_TRUE(words.contains("could not be moved into a folder of its own (")) << words.toStdString();
            EXPECT_TRUE(words.contains("so the program was not started, and the log was left as it was"))
                << words.toStdString();
            // A right refused: what to do leads with who may not do what where, not with
            // closing other programs, which would mend nothing.
            EXPECT_TRUE(words.section(u'|', 1).startsWith(
                "The user nobody, as whom the program runs, may not move " + refusedLog
                + ". Ask whoever looks after this computer to let that user write in " + path("data")))
                << words.toStdString();
            EXPECT_FALSE(words.contains("Close every other program")) << words.toStdString();
        } else {
            // A data folder it may not write is said before anything at the path is looked at.
            EXPECT_TRUE(words.startsWith("The folder " + path("data") + ", which holds the data file, cannot be written"))
                << words.toStdString();
        }
    }
    const QMap<QString, QByteArray> after = treeOf(path("data"));
    EXPECT_EQ(after.keys(), before.keys());
    EXPECT_TRUE(after == before) << "something in data/ changed";

    // The cause gone, the next start sets the log aside whole, into a folder of its own.
    if (root) {
        changeOwner(refusedLog, Copy::kNobody);
        changeOwner(path("data"), Copy::kNobody);
        changeMode(path("data"), 0700);
    } else {
        changeMode(path("data"), 0755);
    }
    Copy d(dir.path(), user);
    ASSERT_FALSE(d.waitFor("running").isEmpty()) << d.errors().toStdString() << d.messages.join(" / ").toStdString();
    EXPECT_EQ(d.run("items"), "ITEM 7");
    d.send("exit");
    EXPECT_EQ(d.exitStatus(), 0);
    ASSERT_EQ(d.messages.size(), 1) << d.messages.join(" / ").toStdString();
    EXPECT_TRUE(d.messages.first().startsWith("Beside the data file " + file + " lay the log of another file ("))
        << d.messages.first().toStdString();
    QStringList made = foldersIn(path("data"), "Stock.db-set-aside-*");
    for (const QString& t : taken) made.removeOne(t);
    ASSERT_EQ(made.size(), 1) << made.join(" ").toStdString();
    const QString aside = path("data/" + made.first());
    EXPECT_TRUE(d.messages.first().contains("so the log was moved into " + aside + ",")) << d.messages.first().toStdString();
    EXPECT_TRUE(fileBytes(aside + "/Stock.db" + logEnd) == marked);
    for (const QString& t : taken) EXPECT_EQ(treeOf(path("data/" + t)).keys(), QStringList{"kept"}) << t.toStdString();
    for (const QString& t : taken) EXPECT_EQ(fileBytes(path("data/" + t + "/kept")), t.toUtf8());
    EXPECT_EQ(items(file), "ITEM 7");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
    // With the file that copy held, the log set aside gives back all it saved.
    EXPECT_EQ(recoveredItems(dir.path(), path("elsewhere/Stock.db"), aside), "ITEM 7,ABRAND");
    EXPECT_EQ(itemsWithItsLog(dir.path(), user, path("elsewhere/Stock.db"), aside), "ITEM 7,ABRAND");
}

INSTANTIATE_TEST_SUITE_P(Journals, SetAsideAllOrNothingTest,
                         ::testing::Values(AllOrNothingCase{"Wal", false}, AllOrNothingCase{"Rollback", true}),
                         caseName<AllOrNothingCase>);

// ---- What a set-aside says of the file its log can be read with

enum class HeldFile {
    Gone,    // a backup put over it with a file manager's Replace: no name of it is left
    OnDisk,  // moved out of data/ on the same disk
};

struct SetAsideWordsCase {
    const char* name;
    bool rollback;
    HeldFile held;
    // Killed once its let-go had copied the file it held into Backup/, before its close (else
    // busy with a long task, before any let-go). Backup/ also holds an older incident's copy.
    bool killedOnceCopied = false;
    friend void PrintTo(const SetAsideWordsCase& c, std::ostream* os) { *os << c.name; }
};

using SetAsideWordsTest = FirmFolderCases<SetAsideWordsCase>;

// Where the disk that holds `path` is mounted, as whoever helps the firm asks for it.
QString mountPointOf(const QString& path)
{
    QProcess stat;
    stat.start("stat", {"-c", "%m", path});
    return stat.waitForFinished() ? QString::fromUtf8(stat.readAllStandardOutput()).trimmed() : QString();
}

TEST_P(SetAsideWordsTest, SayWhetherTheBillsInTheLogCanBeReadAndWhereToLookForTheFileTheyNeed)
{
    const SetAsideWordsCase& c = GetParam();
    const QString older = path("Backup/k_20230813120000-moved.db");
    ASSERT_TRUE(QFile::copy(backup, older));
    Copy a(dir.path());
    saveThenMaybeBusy(a, !c.rollback && !c.killedOnceCopied);
    if (HasFatalFailure()) return;
    if (c.killedOnceCopied) EXPECT_EQ(a.run("letgohook copied"), "");
    if (c.rollback) {
        a.send("midsave");
        ASSERT_EQ(a.waitFor("midsave"), "midsave") << a.errors().toStdString();
    }
    const datafile::FileIdentity heldFile = datafile::identityAt(file);
    if (c.held == HeldFile::Gone) {
        // A file manager's Replace: the backup written beside the file, then renamed over it.
        const QString written = path("data/.goutputstream-K4C1S2");
        ASSERT_TRUE(QFile::copy(backup, written));
        renameNow(written, file);
    } else {
        putBackupBack();
    }
    ASSERT_TRUE(waitForNoteBy(a, [&](const datafile::HeldNote& n) {
        return n.sawMove && n.log.kind == (c.rollback ? datafile::LogStamp::Journal : datafile::LogStamp::Wal)
               && n.fileGone == (c.held == HeldFile::Gone);
    }));
    if (c.killedOnceCopied) ASSERT_EQ(a.waitFor("letgo "), "letgo copied") << a.errors().toStdString();
    a.kill();
    const QStringList copies = QDir(path("Backup")).entryList({"k_*-moved.db"}, QDir::Files, QDir::Name);
    ASSERT_EQ(copies.size(), c.killedOnceCopied ? 2 : 1) << copies.join(" ").toStdString();
    const QString copy = path("Backup/" + copies.last());

    // After a let-go that made its copy, the start asks too whether the shop goes on with the
    // file now there (and goes on).
    const QStringList messages = messagesOfAStart(dir.path());
    ASSERT_EQ(messages.size(), c.killedOnceCopied ? 2 : 1) << messages.join(" / ").toStdString();
    if (c.killedOnceCopied) EXPECT_TRUE(tookThePlace(messages.last())) << messages.last().toStdString();
    const QString said = messages.first();
    // Which copy in Backup/ is that file's, and only that one, or that its copy had made none.
    const QString copied = "That copy had begun to let go of its file and had copied it, with everything it saved, to "
                           + copy + ": to go on with those bills, put that copy back in place of the data file as a "
                                    "backup is put back";
    EXPECT_EQ(said.contains(copied), c.killedOnceCopied) << said.toStdString();
    EXPECT_EQ(said.contains("That copy had not begun to let go of its file: it made no copy of it in Backup/."),
              !c.killedOnceCopied)
        << said.toStdString();
    EXPECT_FALSE(said.contains(older)) << said.toStdString();
    if (c.killedOnceCopied) {
        EXPECT_EQ(items(copy), "ITEM 7,ABRAND");
        EXPECT_EQ(valueOn(copy, kBills), "1");
    }
    EXPECT_TRUE(said.startsWith("Beside the data file " + file + " lay the log of another file (")) << said.toStdString();
    ASSERT_EQ(foldersIn(path("data"), "Stock.db-set-aside-*").size(), 1);
    const QString gone = "The file that copy worked on is gone: it has no name left on its disk (another file was put "
                         "over it, or it was deleted). Without that file the bills in that log cannot be read, so they "
                         "are to be entered again";
    const QString onDisk = QString("Keep that folder as it is: it may hold bills saved at that copy that are in no other "
                                   "file. They can be read only with the file that copy worked on, which may still be "
                                   "on the disk mounted at %1 under another name: whoever helps the firm looks for it "
                                   "on that disk, as the file of inode %2 there.")
                               .arg(mountPointOf(path("data")))
                               .arg(heldFile.inode);
    // A file gone whose copy holds its bills loses nothing: only the copy is to be put back.
    EXPECT_EQ(said.contains(gone), c.held == HeldFile::Gone && !c.killedOnceCopied) << said.toStdString();
    EXPECT_EQ(said.contains("it was deleted), so that folder is needed no more once its copy is back."),
              c.held == HeldFile::Gone && c.killedOnceCopied)
        << said.toStdString();
    EXPECT_EQ(said.contains(onDisk), c.held == HeldFile::OnDisk) << said.toStdString();
    if (c.held == HeldFile::OnDisk) EXPECT_TRUE(datafile::identityAt(path("elsewhere/Stock.db")) == heldFile);
}

INSTANTIATE_TEST_SUITE_P(Journals, SetAsideWordsTest,
                         ::testing::Values(SetAsideWordsCase{"WalFileGone", false, HeldFile::Gone},
                                           SetAsideWordsCase{"WalFileOnDisk", false, HeldFile::OnDisk},
                                           SetAsideWordsCase{"RollbackFileGone", true, HeldFile::Gone},
                                           SetAsideWordsCase{"RollbackFileOnDisk", true, HeldFile::OnDisk},
                                           SetAsideWordsCase{"WalFileOnDiskKilledOnceCopied", false, HeldFile::OnDisk, true},
                                           SetAsideWordsCase{"WalFileGoneKilledOnceCopied", false, HeldFile::Gone, true}),
                         caseName<SetAsideWordsCase>);

// ---- Logs held out of the path: a folder made new for each hold

// Held out only where the copy can neither write nor lock the file put back: under WAL,
// a file of root's while the copy runs as nobody.
class HeldOutLogsTest : public FirmFolder {
protected:
    void SetUp() override
    {
        FirmFolder::SetUp();
        if (HasFatalFailure()) return;
        if (geteuid() != 0) GTEST_SKIP() << "runs as root only: the copies then run as nobody";
        giveToNobody(dir.path());
        if (const QString why = Copy::whyNobodyCannotEnter(dir.path()); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    }
    // The backup put back as root's own file, which nobody may read but not write: made so
    // before it takes the data file's place, so that no look guards it for writing.
    void putBackUnwritable()
    {
        putBackupBack(Copy::User::Test, [](const QString& made) {
            changeOwner(made, 0);
            changeMode(made, 0644);
        });
    }
    // A copy that saved ABRAND and bill 1, killed in a long task once it has held its logs
    // out of the path of that file: its folder of logs, "" where that failed.
    QString killedHoldingLogsOut()
    {
        Copy a(dir.path(), Copy::User::Nobody);
        saveThenMaybeBusy(a, true);
        if (HasFatalFailure()) return QString();
        putBackUnwritable();
        if (!waitForNoteBy(a, [](const datafile::HeldNote& n) { return n.logsMovedOut; })) return QString();
        const QStringList held = foldersIn(path("data"), "Stock.db-held-*");
        if (held.size() != 1) return QString();
        a.kill();
        return path("data/" + held.first());
    }
};

TEST_P(HeldOutLogsTest, AnEarlierCopysFolderOfTheSameProcessNumberKeepsItsLogByteForByte)
{
    Copy a(dir.path(), Copy::User::Nobody);
    saveThenMaybeBusy(a, false);
    if (HasFatalFailure()) return;
    // What an earlier copy that had this process number left when it was killed.
    const QString earlier = path("data/Stock.db-held-" + QString::number(a.pid()));
    ASSERT_TRUE(QDir().mkpath(earlier));
    const QByteArray wal = "what an earlier copy saved and had not written into its file" + QByteArray(4000, 'w');
    const QByteArray shm = QByteArray(32768, 's');
    writeFileBytes(earlier + "/Stock.db-wal", wal);
    writeFileBytes(earlier + "/Stock.db-shm", shm);
    giveToNobody(earlier);

    putBackUnwritable();
    const QString said = a.waitFor("message");
    ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
    expectLetGoWords(said);
    // Its own logs were held out of the path: nothing else could take them up.
    EXPECT_FALSE(said.contains("could not keep other programs from its log")) << said.toStdString();
    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();

    EXPECT_EQ(treeOf(earlier).keys(), (QStringList{"Stock.db-shm", "Stock.db-wal"}));
    EXPECT_TRUE(fileBytes(earlier + "/Stock.db-wal") == wal);
    EXPECT_TRUE(fileBytes(earlier + "/Stock.db-shm") == shm);
    // Its own folder went with its let-go.
    EXPECT_EQ(foldersIn(path("data"), "Stock.db-held-*"), QStringList{QFileInfo(earlier).fileName()});
    EXPECT_EQ(items(path("elsewhere/Stock.db")), "ITEM 7,ABRAND");
    EXPECT_EQ(items(file), "ITEM 7");
}

TEST_P(HeldOutLogsTest, TheStartAfterACopyKilledWithItsLogsHeldOutSaysOnceWhereTheyAre)
{
    const QString held = killedHoldingLogsOut();
    ASSERT_FALSE(held.isEmpty());
    const QByteArray wal = fileBytes(held + "/Stock.db-wal");
    ASSERT_FALSE(wal.isEmpty());
    // While the file put back is root's, a start as the copies' user says at once that it
    // may not work on it, as the file is, and moves nothing: it never says that a file it
    // cannot open opens.
    const QMap<QString, QByteArray> before = treeOf(path("data"));
    for (const auto& [mode, words] : {std::pair{0644, "cannot be written"}, std::pair{0000, "cannot be read"}}) {
        changeMode(file, mode_t(mode));
        Copy refused(dir.path(), Copy::User::Nobody);
        EXPECT_EQ(refused.exitStatus(), 1) << refused.errors().toStdString();
        ASSERT_EQ(refused.messages.size(), 1) << refused.messages.join(" / ").toStdString();
        EXPECT_TRUE(refused.messages.first().startsWith("The data file " + file + " " + words))
            << refused.messages.first().toStdString();
        EXPECT_TRUE(treeOf(path("data")) == before) << "something in data/ changed at mode " << mode;
    }
    // The owner gives the file put back to the copies' user.
    changeMode(file, 0644);
    changeOwner(file, Copy::kNobody);

    const QStringList messages = messagesOfAStart(dir.path(), Copy::User::Nobody);
    ASSERT_EQ(messages.size(), 1) << messages.join(" / ").toStdString();
    const QString said = messages.first();
    EXPECT_TRUE(said.startsWith("Beside the data file " + file + " lay the log of another file, held out of its way by "
                                "a copy of the program that ended"))
        << said.toStdString();
    EXPECT_TRUE(said.contains("It holds what that copy saved and had not yet written into its own file"))
        << said.toStdString();
    EXPECT_TRUE(said.contains("Keep that folder as it is")) << said.toStdString();
    // The file that copy worked on was moved out of data/: its disk and its inode are named.
    EXPECT_TRUE(said.contains(QString("which may still be on the disk mounted at %1 under another name: whoever helps "
                                      "the firm looks for it on that disk, as the file of inode %2 there.")
                                  .arg(mountPointOf(path("data")))
                                  .arg(datafile::identityAt(path("elsewhere/Stock.db")).inode)))
        << said.toStdString();
    EXPECT_TRUE(foldersIn(path("data"), "Stock.db-held-*").isEmpty());
    const QStringList aside = foldersIn(path("data"), "Stock.db-set-aside-*");
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(said.contains("The log is now in " + path("data/" + aside.first()) + " (it was " + held + ")"))
        << said.toStdString();
    EXPECT_TRUE(fileBytes(path("data/" + aside.first() + "/Stock.db-wal")) == wal);
    EXPECT_EQ(recoveredItems(dir.path(), path("elsewhere/Stock.db"), path("data/" + aside.first())), "ITEM 7,ABRAND");

    // Said once: the next start has nothing to say.
    Copy c(dir.path(), Copy::User::Nobody);
    ASSERT_FALSE(c.waitFor("running").isEmpty()) << c.errors().toStdString();
    c.send("exit");
    EXPECT_EQ(c.exitStatus(), 0);
    EXPECT_EQ(saidBesides(c.messages), QStringList());
    // Put back with the file that copy held, the log opens in the program with all it saved.
    EXPECT_EQ(itemsWithItsLog(dir.path(), Copy::User::Nobody, path("elsewhere/Stock.db"), path("data/" + aside.first())),
              "ITEM 7,ABRAND");
}

TEST_P(HeldOutLogsTest, AFolderThatCannotBeRenamedIsNamedWhereItLiesAtEveryStart)
{
    const QString folder = killedHoldingLogsOut();
    ASSERT_FALSE(folder.isEmpty());
    const QByteArray wal = fileBytes(folder + "/Stock.db-wal");
    ASSERT_FALSE(wal.isEmpty());
    changeOwner(file, Copy::kNobody);
    // The held-out folder root's (nobody may look in it), in a data folder of root's with
    // the sticky bit: nobody may write there, but not rename a folder of another user's.
    changeOwner(folder, 0);
    changeMode(folder, 0755);
    changeOwner(path("data"), 0);
    changeMode(path("data"), 01777);

    for (int start = 1; start <= 2; ++start) {
        const QStringList messages = messagesOfAStart(dir.path(), Copy::User::Nobody);
        ASSERT_EQ(saidBesides(messages).size(), 1) << messages.join(" / ").toStdString();
        const QString said = saidBesides(messages).first();
        EXPECT_TRUE(said.startsWith("Beside the data file " + file + " lies the log of another file, held out of its way"))
            << "start " << start << ": " << said.toStdString();
        EXPECT_TRUE(said.contains("The log is still in " + folder + " (it could not be renamed among the set-aside "
                                  "folders: Operation not permitted), so each start says this"))
            << "start " << start << ": " << said.toStdString();
        EXPECT_FALSE(said.contains("now in")) << said.toStdString();
        EXPECT_EQ(foldersIn(path("data"), "Stock.db-held-*"), QStringList{QFileInfo(folder).fileName()});
        EXPECT_TRUE(foldersIn(path("data"), "Stock.db-set-aside-*").isEmpty());
        EXPECT_TRUE(fileBytes(folder + "/Stock.db-wal") == wal);
    }
}

INSTANTIATE_TEST_SUITE_P(Wal, HeldOutLogsTest, ::testing::Values(false), [](const auto&) { return std::string("Wal"); });

// ---- A file put back with its own -wal: the copy claims nothing of it

enum class Then { LetsGo, Killed };

struct SyncCase {
    const char* name;
    bool rollback;  // false: a -wal is what such a sync brings
    bool busy;
    Then then;
    friend void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }
};

using SyncWithItsOwnLogTest = FirmFolderCases<SyncCase>;

// The backup with one more item in its own -wal, not yet written into it, as a sync brings
// a file from a computer where the program still ran: the file and its -wal, beside data/.
void makeSyncedFile(const QString& backup, const QString& folder)
{
    ASSERT_TRUE(QDir().mkpath(folder + "/source"));
    const QString source = folder + "/source/Stock.db";
    ASSERT_TRUE(QFile::copy(backup, source));
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(source).constData(), &h), SQLITE_OK);
    const auto run = [&h](const char* sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    ASSERT_TRUE(run("PRAGMA journal_mode=WAL") && run("PRAGMA wal_autocheckpoint=0")
                && run("INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (20, 'SYNCED', 'SY20')"));
    // Copied while its program still has it open: the -wal is not written into the file.
    ASSERT_TRUE(QFile::copy(source, folder + "/Stock.db") && QFile::copy(source + "-wal", folder + "/Stock.db-wal"));
    sqlite3_close(h);
    ASSERT_GT(QFileInfo(folder + "/Stock.db-wal").size(), 32);
}

TEST_P(SyncWithItsOwnLogTest, TheNextStartOpensTheFilePutBackWithItsOwnRowsAndNoWord)
{
    const SyncCase& c = GetParam();
    const QString synced = path("data/.sync");
    makeSyncedFile(backup, synced);
    if (HasFatalFailure()) return;
    Copy a(dir.path());
    saveThenMaybeBusy(a, c.busy);
    if (HasFatalFailure()) return;
    // The sync puts each file in place in one step: the file, then its -wal.
    ASSERT_EQ(::rename(QFile::encodeName(file).constData(), QFile::encodeName(path("elsewhere/Stock.db")).constData()), 0);
    ASSERT_EQ(::rename(QFile::encodeName(synced + "/Stock.db").constData(), QFile::encodeName(file).constData()), 0);
    ASSERT_EQ(::rename(QFile::encodeName(synced + "/Stock.db-wal").constData(), QFile::encodeName(file + "-wal").constData()),
              0);
    const QByteArray syncedWal = fileBytes(file + "-wal");

    if (c.busy) {
        // Its watch has seen that none of its own logs is at the path, and guards the file there.
        ASSERT_TRUE(waitForNoteBy(a, [](const datafile::HeldNote& n) {
            return n.sawMove && n.log.kind == datafile::LogStamp::None && !n.logsMovedOut;
        }));
        ASSERT_TRUE(waitForGuardBy(a));
    }
    if (c.then == Then::Killed) {
        a.kill();
    } else {
        if (c.busy) a.send("ended");
        const QString said = a.waitFor("message");
        ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
        expectLetGoWords(said);
        a.send("ok");
        EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();
        // Its let-go left the file put back its own -wal.
        EXPECT_TRUE(fileBytes(file + "-wal") == syncedWal);
    }

    // What the let-go saved (ABRAND) is not in the synced file: the start asks first, once, whether
    // the shop goes on with that file; a copy killed before its let-go noted none.
    Copy b(dir.path());
    b.answerTheQuestion("yes");
    ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString() << b.messages.join(" / ").toStdString();
    EXPECT_EQ(b.run("items"), "ITEM 7,SYNCED");
    EXPECT_EQ(b.run("item BBRAND"), "21");
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    ASSERT_EQ(b.messages.size(), c.then == Then::LetsGo ? 1 : 0) << b.messages.join(" / ").toStdString();
    if (c.then == Then::LetsGo) EXPECT_TRUE(tookThePlace(b.messages.first())) << b.messages.first().toStdString();
    EXPECT_TRUE(foldersIn(path("data"), "Stock.db-set-aside-*").isEmpty());
    EXPECT_EQ(items(file), "ITEM 7,SYNCED,BBRAND");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
    // The sync took the -wal of the file moved away from the path: a copy that lets go
    // writes it into its file first; one killed took what was only in it along.
    EXPECT_EQ(items(path("elsewhere/Stock.db")), c.then == Then::LetsGo ? "ITEM 7,ABRAND" : "ITEM 7");
    EXPECT_EQ(pragmaOn(path("elsewhere/Stock.db"), "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Wal, SyncWithItsOwnLogTest,
                         ::testing::Values(SyncCase{"IdleLetsGo", false, false, Then::LetsGo},
                                           SyncCase{"BusyLetsGo", false, true, Then::LetsGo},
                                           SyncCase{"BusyKilled", false, true, Then::Killed}),
                         caseName<SyncCase>);

// ---- A file of the same name open in another folder refuses no start

class OtherFolderLogTest : public FirmFolder {
protected:
    // A program that holds `open` open (and, given `churn`, makes it anew and deletes it
    // again and again, as a rollback save does with its journal), until the test ends.
    void holdOpen(const QString& open, bool churn)
    {
        const QString script = churn ? QStringLiteral("while :; do exec 3>\"$1\"; rm -f \"$1\"; exec 3>&-; done")
                                     : QStringLiteral("exec 3<\"$1\"; exec sleep 600");
        other.start("sh", {"-c", script, "sh", open});
        ASSERT_TRUE(other.waitForStarted());
    }
    void TearDown() override
    {
        other.kill();
        other.waitForFinished();
        FirmFolder::TearDown();
    }
    QProcess other;
};

TEST_P(OtherFolderLogTest, ALinkToTheLogInAnotherFolderIsNotTheLogAtThePath)
{
    // The log's very inode, open under another folder's name: what the inode number of a
    // journal made and deleted at every save may be by the time a start looks.
    writeFileBytes(file + "-journal", QByteArray());
    ASSERT_EQ(::link(QFile::encodeName(file + "-journal").constData(),
                     QFile::encodeName(path("elsewhere/Stock.db-journal")).constData()),
              0);
    holdOpen(path("elsewhere/Stock.db-journal"), false);
    if (HasFatalFailure()) return;
    QElapsedTimer waited;
    waited.start();
    while (datafile::identityAt(QString("/proc/%1/fd/3").arg(other.processId())) != datafile::identityAt(file + "-journal")
           && waited.elapsed() < kOutcomeWaitMs)
        QThread::msleep(20);
    ASSERT_TRUE(datafile::identityAt(QString("/proc/%1/fd/3").arg(other.processId())) == datafile::identityAt(file + "-journal"));

    EXPECT_TRUE(datafile::processesWithForeignLog(file).isEmpty());
    Copy b(dir.path());
    ASSERT_EQ(b.started(), "running") << b.errors().toStdString() << b.messages.join(" / ").toStdString();
    EXPECT_EQ(b.run("items"), "ITEM 7");
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    EXPECT_TRUE(b.messages.isEmpty()) << b.messages.join(" / ").toStdString();
}

TEST_P(OtherFolderLogTest, StartsBesideACounterSavingWhileAJournalOfTheSameNameComesAndGoesElsewhere)
{
    holdOpen(path("elsewhere/Stock.db-journal"), true);
    if (HasFatalFailure()) return;
    Copy a(dir.path());
    ASSERT_FALSE(a.waitFor("running").isEmpty()) << a.errors().toStdString();
    for (int round = 0; round < 6; ++round) {
        // The counter saves while the next copy starts beside it.
        for (int i = 0; i < 20; ++i) a.send("bill");
        Copy b(dir.path());
        ASSERT_EQ(b.started(), "running") << "round " << round << ": " << b.messages.join(" / ").toStdString();
        b.send("exit");
        EXPECT_EQ(b.exitStatus(), 0);
        EXPECT_EQ(saidBesides(b.messages), QStringList()) << "round " << round;
        for (int i = 0; i < 20; ++i) EXPECT_FALSE(a.waitFor("done bill").isEmpty());
    }
    a.send("exit");
    EXPECT_EQ(a.exitStatus(), 0);
    EXPECT_EQ(saidBesides(a.messages), QStringList());
    EXPECT_EQ(valueOn(file, "SELECT COUNT(*) FROM SalesMain"), "120");
}

INSTANTIATE_TEST_SUITE_P(Journals, OtherFolderLogTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Rollback" : "Wal"); });

// ---- The data folder itself replaced while a copy runs

struct FolderCase {
    const char* name;
    bool rollback;
    bool deleted;  // `rm -rf data; cp -a restore data`; else data/ moved away, the other moved in
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

using DataFolderReplacedTest = FirmFolderCases<FolderCase>;

TEST_P(DataFolderReplacedTest, TheCopyLetsGoAndTheFolderPutInPlaceKeepsItsOwnRows)
{
    const FolderCase& c = GetParam();
    // The folder put in place: the backup as its data file.
    ASSERT_TRUE(QDir().mkpath(path("restore/data")));
    ASSERT_TRUE(QFile::copy(backup, path("restore/data/Stock.db")));
    Copy a(dir.path());
    saveThenMaybeBusy(a, false);
    if (HasFatalFailure()) return;
    if (c.deleted) {
        ASSERT_TRUE(QDir(path("data")).removeRecursively());
        ASSERT_EQ(QProcess::execute("cp", {"-a", path("restore/data"), path("data")}), 0);
    } else {
        ASSERT_EQ(::rename(QFile::encodeName(path("data")).constData(), QFile::encodeName(path("data-old")).constData()), 0);
        ASSERT_EQ(::rename(QFile::encodeName(path("restore/data")).constData(), QFile::encodeName(path("data")).constData()), 0);
    }
    const QString said = a.waitFor("message");
    ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
    expectLetGoWords(said);
    if (!c.deleted) EXPECT_TRUE(said.contains("is now " + path("data-old/Stock.db"))) << said.toStdString();
    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();

    // Nothing of the copy's is in the folder now in place but the turn file with its let-go's
    // note; what it saved is in its copy, which the next start names, once.
    EXPECT_EQ(QDir(path("data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"Stock.db", "Stock.db-turns"}));
    const QStringList moved = QDir(path("Backup")).entryList({"*-moved.db"}, QDir::Files);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(items(path("Backup/" + moved.first())), "ITEM 7,ABRAND");
    if (!c.deleted) EXPECT_EQ(items(path("data-old/Stock.db")), "ITEM 7,ABRAND");
    const QStringList messages = messagesOfAStart(dir.path());
    ASSERT_EQ(messages.size(), 1) << messages.join(" / ").toStdString();
    EXPECT_TRUE(tookThePlace(messages.first()) && messages.first().contains(path("Backup/" + moved.first())))
        << messages.first().toStdString();
    EXPECT_EQ(saidBesides(messagesOfAStart(dir.path())), QStringList());
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Journals, DataFolderReplacedTest,
                         ::testing::Values(FolderCase{"WalMovedAway", false, false}, FolderCase{"WalDeleted", false, true},
                                           FolderCase{"RollbackMovedAway", true, false},
                                           FolderCase{"RollbackDeleted", true, true}),
                         caseName<FolderCase>);

}  // namespace
