// The README's steps as whoever helps the firm follows them, read from the README itself
// and run as it writes them: the command that finds the file a set-aside's log belongs with
// searches the disk the set-aside folder lies on, links followed, so it lists that file,
// and never a file of another disk that has the same number; the steps that bring that
// file and its log together give back what that copy saved with the `sqlite3` tool, and
// leave nothing else; the integrity check the let-go asks for tells a whole file from a
// damaged one.
#include "programfolder.h"
#include "readme.h"
#include "support/params.h"

#include "app/newdatafile.h"
#include "core/datafile/datafilewords.h"
#include "core/datafile/openlogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr char kSetAsideSection[] = "A damaged data file: a set-aside folder's bills";

// The README's step that finds a file by its number, as it is written there: the one
// command line of it.
QString readmeFindStep()
{
    QStringList steps;
    for (const QString& line : readme::lines()) {
        const QString step = line.trimmed();
        if (step.startsWith(QLatin1String("find ")) && step.contains(QLatin1String("-inum <number>"))) steps << step;
    }
    EXPECT_EQ(steps.size(), 1) << steps.join(u'\n').toStdString();
    return steps.value(0);
}

struct stat statOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// What the step prints, run with bash in the program folder: one name a line.
QStringList listed(const QString& step, const QString& programFolder, const QString& folder, ino_t number)
{
    QString command = step;
    command.replace(QLatin1String("<folder>"), folder).replace(QLatin1String("<number>"), QString::number(number));
    QProcess bash;
    bash.setWorkingDirectory(programFolder);
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), command});
    EXPECT_TRUE(bash.waitForFinished(-1)) << command.toStdString();
    return QString::fromLocal8Bit(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The numbers of every file and folder below `folder` on its disk.
QSet<ino_t> numbersBelow(const QString& folder)
{
    QSet<ino_t> numbers;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat st {};
        if (::lstat(QFile::encodeName(it.next()).constData(), &st) == 0) numbers << st.st_ino;
    }
    return numbers;
}

enum class Layout { Plain, DataFolderLink, DataFileLink };

struct LayoutCase {
    const char* name;
    Layout layout;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class ReadmeFindStepTest : public ::testing::TestWithParam<LayoutCase> {};

// A program folder on this disk and the data file's folder on another (a USB disk, a
// share): the set-aside folder lies where the program makes it, beside the file a link
// leads to; the file that copy held lies elsewhere on that disk, where a sync kept it.
TEST_P(ReadmeFindStepTest, ListsTheHeldFileOnTheSetAsideFoldersDiskAndNothingOfAnotherDisk)
{
    const QString step = readmeFindStep();
    ASSERT_FALSE(step.isEmpty());
    const QTemporaryDir here;
    const QTemporaryDir other(QStringLiteral("/dev/shm/vessaro-readme-XXXXXX"));
    ASSERT_TRUE(here.isValid());
    if (!other.isValid()) GTEST_SKIP() << "no folder can be made in /dev/shm";
    if (statOf(here.path()).st_dev == statOf(other.path()).st_dev)
        GTEST_SKIP() << "/dev/shm is not another disk than " << here.path().toStdString();

    // A plain data folder lies on the other disk too, so that the search stays short.
    const QString programFolder = (GetParam().layout == Layout::Plain ? other.path() : here.path()) + "/shop";
    const QString data = programFolder + "/data";
    QString inPlace = data + "/Stock.db";
    ASSERT_TRUE(QDir().mkpath(programFolder));
    switch (GetParam().layout) {
    case Layout::Plain:
        break;
    case Layout::DataFolderLink:
        ASSERT_TRUE(QDir().mkpath(other.path() + "/data"));
        ASSERT_TRUE(QFile::link(other.path() + "/data", data));
        break;
    case Layout::DataFileLink:
        inPlace = other.path() + "/files/Stock.db";
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(QFile::link(inPlace, data + "/Stock.db"));
        break;
    }
    for (const QString& file : {inPlace, other.path() + "/kept/Stock.db", here.path() + "/Stock.db"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    }
    // Where the program makes a set-aside folder: beside the file a link leads to.
    const QString setAside = datafile::logsPathOf(data + "/Stock.db") + "-set-aside-20240101120000";
    ASSERT_TRUE(QDir().mkpath(setAside));

    const QString held = other.path() + "/kept/Stock.db";
    EXPECT_EQ(listed(step, programFolder, setAside, statOf(held).st_ino), QStringList{held});

    // A file of this disk whose number no file on the other disk has.
    const ino_t elsewhere = statOf(here.path() + "/Stock.db").st_ino;
    if (numbersBelow(QStringLiteral("/dev/shm")).contains(elsewhere))
        GTEST_SKIP() << "a file on /dev/shm has the number of " << here.path().toStdString() << "/Stock.db";
    EXPECT_EQ(listed(step, programFolder, setAside, elsewhere), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadmeFindStepTest,
    ::testing::Values(LayoutCase{"PlainDataFolder", Layout::Plain},
                      LayoutCase{"DataALinkToAFolderOnAnotherDisk", Layout::DataFolderLink},
                      LayoutCase{"DataFileALinkToAFileOnAnotherDisk", Layout::DataFileLink}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// ---- Bringing back a set-aside folder's bills

constexpr char kItems[] = "SELECT group_concat(Name) FROM (SELECT Name FROM MItemMaster ORDER BY Code)";
constexpr char kHalfSaved[] = "SELECT count(*) FROM MItemMaster WHERE Name LIKE 'HALF %'";

enum class Log { Wal, Journal };

struct RecoveryCase {
    const char* name;
    Log log;
    const char* query;  // what is asked of the file recovered
    const char* value;  // and what it answers
    friend void PrintTo(const RecoveryCase& c, std::ostream* os) { *os << c.name; }
};

class ReadmeRecoveryStepsTest : public ::testing::TestWithParam<RecoveryCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(path("data")) && QDir().mkpath(path("elsewhere")) && QDir().mkpath(setAside()));
        const Failure made = app::createDataFile(path("making/Stock.db"), {"Green Leaf Traders", "admin", "pa55", "pa55"});
        ASSERT_FALSE(made.failed()) << made.description.toStdString();
        changeOn(path("making/Stock.db"), "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (7, 'ITEM 7', 'IC7')");
    }
    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString held() const { return path("elsewhere/Stock.db"); }
    QString setAside() const { return path("data/Stock.db-set-aside-20240101120000"); }

    // The file a copy held, moved away, and its log in the set-aside folder: two items that
    // copy saved, only in its -wal.
    void leaveSavesInTheLog()
    {
        programcopy::copyWithSavesInItsLog(path("making/Stock.db"), held(),
                                           "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (8, 'SAVED 8', 'S8');"
                                           "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (9, 'SAVED 9', 'S9');");
        ASSERT_TRUE(QFile::rename(held() + "-wal", setAside() + "/Stock.db-wal"));
    }
    // The file a copy held, moved away, with half a save in it and the hot journal of that
    // save in the set-aside folder: `sqlite3` killed before its commit, with pages of the
    // file's own items already written over.
    void leaveAHalfSave()
    {
        ASSERT_TRUE(QFile::copy(path("making/Stock.db"), held()));
        changeOn(held(), "PRAGMA journal_mode=DELETE");
        changeOn(held(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                         "INSERT INTO MItemMaster (Code, Name, ItemCode, Capacity) "
                         "SELECT 1000 + i, 'STOCK ' || i, 'SC' || i, hex(randomblob(200)) FROM n");
        QProcess sqlite;
        sqlite.setProcessChannelMode(QProcess::MergedChannels);
        sqlite.start("sqlite3", {held()});
        ASSERT_TRUE(sqlite.waitForStarted(-1)) << "no sqlite3 tool: scripts/setup installs it";
        sqlite.write("PRAGMA cache_size=1;\nBEGIN;\nUPDATE MItemMaster SET Name = 'HALF ' || Name;\n"
                     "SELECT 'half saved';\n");
        while (!QString::fromUtf8(sqlite.readAll()).contains("half saved") && sqlite.state() == QProcess::Running)
            sqlite.waitForReadyRead(-1);
        sqlite.kill();
        sqlite.waitForFinished(-1);
        ASSERT_TRUE(QFile::rename(held() + "-journal", setAside() + "/Stock.db-journal"));
        // Without its journal the file holds half of that save.
        ASSERT_TRUE(QFile::copy(held(), path("alone.db")));
        ASSERT_NE(valueOn(path("alone.db"), kHalfSaved), "0");
    }
    QTemporaryDir dir;
};

// The README's steps 2 and 3 as it writes them, its placeholders filled in: the file `find`
// listed and the set-aside folder as the message names it, and the journal where the
// folder holds one in place of a -wal, as the step's own words say.
QStringList recoverySteps(const QString& file, const QString& folder, Log log)
{
    QStringList commands;
    for (const QStringList& block : readme::codeBlocks(readme::section(kSetAsideSection))) {
        if (block.join(u' ').contains(QLatin1String("find "))) continue;
        for (QString line : block) {
            const QString instead = line.section(QLatin1String("# or "), 1).trimmed();
            line = line.section(u'#', 0, 0).trimmed();
            if (log == Log::Journal && !instead.isEmpty())
                line.replace(QRegularExpression(QStringLiteral("\"<folder>/[^\"]*\"")), instead);
            commands << line.replace(QLatin1String("<that file>"), file).replace(QLatin1String("<folder>"), folder);
        }
    }
    return commands;
}

// What the log held with the file it belongs with is in the file recovered: the saves of a
// -wal written into it, the half save of a journal undone, SQLite's check finding it whole,
// and nothing left beside it that a later step would have to leave out; the set-aside
// folder keeps the log as it was.
TEST_P(ReadmeRecoveryStepsTest, GiveBackWhatTheCopySavedInTheFileAloneAndWriteNothingElse)
{
    const RecoveryCase& c = GetParam();
    if (c.log == Log::Wal) leaveSavesInTheLog();
    else leaveAHalfSave();
    if (HasFatalFailure()) return;
    const QString log = setAside() + (c.log == Log::Wal ? "/Stock.db-wal" : "/Stock.db-journal");
    const QByteArray logBefore = fileBytes(log);

    const QStringList steps = recoverySteps(held(), setAside(), c.log);
    ASSERT_FALSE(steps.isEmpty());
    int status = -1;
    const QString printed = readme::runInShell(steps, dir.path(), &status);
    EXPECT_EQ(status, 0) << printed.toStdString();
    EXPECT_EQ(printed.trimmed(), "ok") << steps.join(" ; ").toStdString();

    const QString recovered = path("recovered");
    EXPECT_EQ(QDir(recovered).entryList(QDir::Files | QDir::Hidden), QStringList{"Stock.db"});
    EXPECT_EQ(valueOn(recovered + "/Stock.db", c.query), c.value);
    EXPECT_EQ(fileBytes(log), logBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Logs, ReadmeRecoveryStepsTest,
    ::testing::Values(RecoveryCase{"TheWalOfACopyThatEnded", Log::Wal, kItems, "ITEM 7,SAVED 8,SAVED 9"},
                      RecoveryCase{"TheJournalOfASaveCutShort", Log::Journal, kHalfSaved, "0"}),
    caseName<RecoveryCase>);

// ---- The integrity check the let-go asks for

struct CheckCase {
    const char* name;
    bool damaged;
    friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

class ReadmeIntegrityCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Where the let-go says that nothing kept other programs from its log, the README's row
// for it gives the check to run on the file now in place: run as written, it answers "ok"
// for a whole file only, and leaves no log beside it.
TEST_P(ReadmeIntegrityCheckTest, AnswersOkForAWholeFileOnly)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("data/Stock.db");
    const Failure made = app::createDataFile(file, {"Green Leaf Traders", "admin", "pa55", "pa55"});
    ASSERT_FALSE(made.failed()) << made.description.toStdString();
    if (GetParam().damaged) damageAnIndex(file);
    if (HasFatalFailure()) return;

    datafile::LetGo letGo;
    letGo.nowAt = dir.filePath("elsewhere/Stock.db");
    letGo.stillOnDisk = true;
    letGo.copy = dir.filePath("Backup/k_20240101120000-moved.db");
    letGo.unguarded = true;
    const std::optional<readme::Row> row = readme::rowFor(datafile::letGoWords(file, letGo));
    ASSERT_TRUE(row.has_value());
    const QStringList checks = readme::commandsIn(row->toDo).filter("integrity_check");
    ASSERT_EQ(checks.size(), 1) << row->toDo.toStdString();

    const QString printed = readme::runInShell(checks, dir.path()).trimmed();
    EXPECT_EQ(printed == "ok", !GetParam().damaged) << printed.toStdString();
    EXPECT_EQ(QDir(dir.filePath("data")).entryList(QDir::Files | QDir::Hidden), QStringList{"Stock.db"});
}

INSTANTIATE_TEST_SUITE_P(Files, ReadmeIntegrityCheckTest,
                         ::testing::Values(CheckCase{"WholeFile", false}, CheckCase{"DamagedIndex", true}),
                         caseName<CheckCase>);

}  // namespace
