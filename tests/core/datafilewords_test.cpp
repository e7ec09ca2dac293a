#include "core/datafile/datafilewords.h"
#include "core/datafile/turnnotes.h"
#include "core/db.h"
#include "core/paths.h"
#include "support/datafilefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A save's failure as the stores hand it back: the driver's text, under its module.
Failure saveFailed(const QString& text) { return numberedFailure(db::kErrGeneral, text, "SaveSale"); }

TEST(DataFileWords, ASaveOnAFullDiskReadsPlainlyWithItsModuleLast)
{
    const Failure shown = datafile::inUserWords(saveFailed("database or disk is full Unable to fetch row"), "/shop/data/Stock.db");
    EXPECT_TRUE(shown.procedure.isEmpty());  // a plain box, not the error box
    EXPECT_EQ(shown.number, db::kErrGeneral);
    EXPECT_TRUE(shown.description.startsWith("The disk that holds the data file /shop/data/Stock.db is full. Nothing was saved."));
    EXPECT_TRUE(shown.description.endsWith("\rFor whoever helps the firm: database or disk is full Unable to fetch row "
                                           "(Error No.: -2147467259 in module:SaveSale)"))
        << shown.description.toStdString();

    // Words are never turned into words again, though SQLite's text is on their last line.
    EXPECT_EQ(datafile::inUserWords(shown, "/shop/data/Stock.db").description, shown.description);
}

// The troubles a data file meets and the words they give, on a disk with room and on
// one without: the file system's free space, not SQLite's code, tells a full disk.
struct TroubleCase {
    const char* name;
    const char* sqlite;  // the driver's text, as the stores keep it
    bool noRoom;
    const char* words;   // how the words begin, %1 the data file; "" when shown as it is
    bool readOnlyFile = false;
};

void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.name; }

const char* const kFull = "The disk that holds the data file %1 is full. Nothing was saved.\rMake room on that disk";
const char* const kFault = "The data file %1 could not be read or written: the disk that holds it, or the network to "
                           "it, failed. Nothing was saved.";
const char* const kNewer = "The data file %1 was made by a newer version of the program: it holds columns that this "
                           "version does not fill, so this version cannot save into it. Nothing was saved.\rUse that "
                           "newer version";
const char* const kNotOurs = "The file %1 is not a data file of this program, or it is damaged";
const char* const kReadOnly = "The data file %1 cannot be written (it is read-only).";
const char* const kMoved = "The data file %1 was moved or replaced (by another program, a sync or a copy) while this "
                           "program was running, so nothing of this was saved.\rClose the program on every computer";

class TroubleWordsTest : public ::testing::TestWithParam<TroubleCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setProgramFolder(dir.path());
        ASSERT_TRUE(QDir().mkpath(dir.filePath("data")));
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void TearDown() override { setProgramFolder(QString()); }
    QString file() const { return dir.filePath("data/Stock.db"); }
    QTemporaryDir dir;
};

TEST_P(TroubleWordsTest, ASaveSaysWhatHappenedWithTheDriversTextLast)
{
    const TroubleCase& c = GetParam();
    // AsNobody gives the test's folder to nobody; the folders above it must let nobody in.
    if (const QString why = whyNobodyCannotEnter(QFileInfo(dir.path()).absolutePath()); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    std::optional<NoRoomUnder> noRoom;
    if (c.noRoom) noRoom.emplace(dir.path());
    if (c.readOnlyFile) ASSERT_TRUE(QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const Failure f = saveFailed(QString::fromUtf8(c.sqlite));
    Failure shown;
    {
        const AsNobody asNobody(dir.path());
        shown = datafile::inUserWords(f, file());
    }
    if (!*c.words) {
        EXPECT_EQ(shown.description, f.description);
        EXPECT_EQ(shown.procedure, "SaveSale");
        return;
    }
    EXPECT_TRUE(shown.procedure.isEmpty());
    EXPECT_TRUE(shown.description.startsWith(QString::fromUtf8(c.words).arg(file()))) << shown.description.toStdString();
    const QString last = QString("\rFor whoever helps the firm: %1 (Error No.: -2147467259 in module:SaveSale)").arg(c.sqlite);
    EXPECT_TRUE(shown.description.endsWith(last)) << shown.description.toStdString();
    EXPECT_EQ(shown.description.count(datafile::kHelperLine), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Troubles, TroubleWordsTest,
    ::testing::Values(
        TroubleCase{"FullDisk", "database or disk is full Unable to fetch row", false, kFull},
        TroubleCase{"ShmOnFullDisk", "disk I/O error Unable to fetch row", true, kFull},
        TroubleCase{"DiskFaultWithRoom", "disk I/O error Unable to fetch row", false, kFault},
        TroubleCase{"NoWalOnFullDisk", "unable to open database file Unable to begin transaction", true, kFull},
        TroubleCase{"ReadOnlyShmOnFullDisk", "attempt to write a readonly database Unable to fetch row", true, kFull},
        // A file the program may not write says so, whatever room there is.
        TroubleCase{"ReadOnlyFileOnFullDisk", "attempt to write a readonly database Unable to fetch row", true,
                    kReadOnly, true},
        TroubleCase{"NotOursOnFullDisk", "file is not a database Unable to fetch row", true, kNotOurs},
        // A save refused for a file moved away, on any disk: not the rights, not the room.
        TroubleCase{"MovedOnFullDisk",
                    "the file at the data file's path is not the one this program opened (SQLITE_READONLY_DBMOVED)",
                    true, kMoved},
        TroubleCase{"NewerFile", "NOT NULL constraint failed: MItemMaster.HsnGroup Unable to fetch row", false, kNewer},
        TroubleCase{"LockedOnFullDisk", "database is locked Unable to fetch row", true, ""},
        TroubleCase{"UniqueOnFullDisk", "UNIQUE constraint failed: MItemMaster.Code Unable to fetch row", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A start that could not open the file: a driver's failure of no known trouble still
// reads that the file could not be opened; the program's own words stay as they are.
TEST(DataFileWords, AStartThatCannotOpenTheFileSaysSoWithTheDriversTextLast)
{
    const QString file = "/shop/data/Stock.db";
    const QString driver = "no such collation sequence: NOCASE2 Unable to execute statement";
    EXPECT_EQ(datafile::cannotOpenWords(file, driver),
              "The program could not open the data file /shop/data/Stock.db.\rAsk whoever looks after this computer."
              "\rFor whoever helps the firm: " + driver);
    EXPECT_EQ(datafile::cannotOpenWords(file, db::sharedFileInUseText(file)), db::sharedFileInUseText(file));
    const QString words = datafile::cannotOpenWords(file, "file is not a database Unable to fetch row");
    EXPECT_TRUE(words.startsWith("The file /shop/data/Stock.db is not a data file of this program")) << words.toStdString();
    EXPECT_EQ(datafile::cannotOpenWords(file, words), words);
}

TEST(DataFileWords, OtherFailuresStayAsTheyAre)
{
    // A connection with no driver is the move's only once the program has let go of its file.
    for (const char* text : {"database is locked", "UNIQUE constraint failed: MItemMaster.Code", "no such table: X",
                             "Driver not loaded Driver not loaded"}) {
        const Failure f = saveFailed(text);
        const Failure shown = datafile::inUserWords(f, "/shop/data/Stock.db");
        EXPECT_EQ(shown.description, f.description) << text;
        EXPECT_EQ(shown.procedure, "SaveSale") << text;
    }
}

TEST(DataFileWords, ADamagedFileIsToldToBePutBackOnlyWhereABackupIsThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setProgramFolder(dir.path());
    const auto words = [] {
        return datafile::troubleWords(datafile::Trouble::NotADataFile, "/shop/data/Stock.db", "file is not a database");
    };
    const QString none = words();
    EXPECT_FALSE(none.contains("put that backup back")) << none.toStdString();
    EXPECT_TRUE(none.contains("There is no whole backup of it")) << none.toStdString();
    EXPECT_TRUE(none.contains("Keep the file as it is")) << none.toStdString();
    EXPECT_TRUE(none.endsWith("For whoever helps the firm: file is not a database")) << none.toStdString();

    // A copy taken of the file when it was damaged may hold what it lost: it is named as one to keep.
    const QString backups = QDir(dir.path()).filePath("Backup");
    ASSERT_TRUE(QDir().mkpath(backups));
    QFile damaged(QDir(backups).filePath("k_20230814090000-damaged.db"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    const QString onlyDamaged = words();
    EXPECT_TRUE(onlyDamaged.contains("There is no whole backup of it")) << onlyDamaged.toStdString();
    EXPECT_TRUE(onlyDamaged.contains("Keep the file as it is (do not delete it), and keep " + damaged.fileName()
                                     + ", the copy of it taken when it was damaged or held no firm"))
        << onlyDamaged.toStdString();
    EXPECT_FALSE(onlyDamaged.contains("put that backup back")) << onlyDamaged.toStdString();

    QFile whole(QDir(backups).filePath("k_20230815090000.db"));
    ASSERT_TRUE(whole.open(QIODevice::WriteOnly));
    const QString one = words();
    EXPECT_TRUE(one.contains("The newest whole backup is " + whole.fileName() + ".\rClose the program and put that "
                             "backup back in its place"))
        << one.toStdString();
    EXPECT_FALSE(one.contains("Keep the file as it is")) << one.toStdString();
    setProgramFolder(QString());
}

TEST(DataFileWords, NewestWholeBackupIsTheLatestOfThisFileNotMarkedDamaged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setProgramFolder(dir.path());
    const QString backups = QDir(dir.path()).filePath("Backup");
    EXPECT_EQ(datafile::newestWholeBackup("/shop/data/Stock.db"), QString());
    EXPECT_EQ(datafile::newestBackupSentence("/shop/data/Stock.db"), "There is no whole backup of it in " + backups + ".");
    ASSERT_TRUE(QDir().mkpath(backups));
    for (const char* name : {"k_20230814180709.db", "k_20230815090000.db", "k_20230816090000-damaged.db",
                             "k_20230817090000.db.part", "3_20230818090000.db", "k_2023081709.db"}) {
        QFile f(QDir(backups).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(datafile::newestWholeBackup("/shop/data/Stock.db"), QDir(backups).filePath("k_20230815090000.db"));
    EXPECT_EQ(datafile::newestWholeBackup("/shop/data/Stock3.db"), QDir(backups).filePath("3_20230818090000.db"));
    EXPECT_EQ(datafile::newestWholeBackup("/shop/data/Stock4.db"), QString());
    EXPECT_EQ(datafile::newestDamagedCopy("/shop/data/Stock.db"), QDir(backups).filePath("k_20230816090000-damaged.db"));
    EXPECT_EQ(datafile::newestDamagedCopy("/shop/data/Stock3.db"), QString());
    setProgramFolder(QString());
}

// What the let-go says of the file it had open: where a name of it was found, that it is
// still on the disk where none was, and only where no name is left, that what was not
// copied is lost; and whether other programs were kept from its log. A long task the move
// refused is said to be not done, with the rows it read, before where the file is. A file
// that came back while its logs could not is never said to be "now" at the data file's
// path: where its logs were, why they stayed, and what to do are; and a file whose log
// another file's overwrote is never said to have everything saved in it or its copy.
struct LetGoWordsCase {
    const char* name;
    datafile::LetGo letGo;
    const char* says;
    const char* never;
    const char* alsoSays = "";
    friend void PrintTo(const LetGoWordsCase& c, std::ostream* os) { *os << c.name; }
};

class LetGoWordsTest : public ::testing::TestWithParam<LetGoWordsCase> {};

TEST_P(LetGoWordsTest, SayWhereTheFileHeldIsAndWhatMayBeLost)
{
    const LetGoWordsCase& c = GetParam();
    const QString words = datafile::letGoWords("/shop/data/Stock.db", c.letGo);
    EXPECT_TRUE(words.contains(QString::fromUtf8(c.says))) << words.toStdString();
    EXPECT_TRUE(words.contains(QString::fromUtf8(c.alsoSays))) << words.toStdString();
    EXPECT_FALSE(words.contains(QString::fromUtf8(c.never))) << words.toStdString();
    EXPECT_EQ(words.contains("could not keep other programs from its log beside the file now in place"),
              c.letGo.unguarded)
        << words.toStdString();
}

datafile::LetGo letGo(const QString& nowAt, bool stillOnDisk, bool copied, bool unguarded = false)
{
    datafile::LetGo l;
    l.nowAt = nowAt;
    l.stillOnDisk = stillOnDisk;
    if (copied) l.copy = "/shop/Backup/k_20230814180709-moved.db";
    else l.notCopied = "disk full";
    l.unguarded = unguarded;
    return l;
}

datafile::LetGo refusedBy(const datafile::RefusedTask& task)
{
    datafile::LetGo l = letGo("/shop/elsewhere/kept.db", true, true);
    l.refused = task;
    return l;
}

// The file held back at the data file's path (where the watch then finds it), its logs
// held out in a folder beside it: still kept there, or written into the file by the close.
datafile::LetGo logsNotBack(bool writtenIn)
{
    datafile::LetGo l = letGo("/shop/data/Stock.db", true, true);
    l.logsKeptAt = "/shop/data/Stock.db-held-41";
    l.logsKeptWhy = "another program made its own Stock.db-wal beside the file first (File exists)";
    l.logsWrittenIn = writtenIn;
    return l;
}

datafile::LetGo overwritten(bool copied)
{
    datafile::LetGo l = letGo("/shop/elsewhere/kept.db", true, copied);
    l.logOverwritten = true;
    return l;
}

// The log was written over once the copy had read it: the copy holds everything, the file not.
datafile::LetGo overwrittenAfterItsCopy()
{
    datafile::LetGo l = overwritten(true);
    l.copiedBeforeOverwrite = true;
    return l;
}

// The close could not write the log into the file: another copy still had it open.
datafile::LetGo logLeft()
{
    datafile::LetGo l = letGo("/shop/elsewhere/kept.db", true, true);
    l.logLeft = true;
    return l;
}

INSTANTIATE_TEST_SUITE_P(
    Held, LetGoWordsTest,
    ::testing::Values(
        LetGoWordsCase{"NameFound", letGo("/shop/elsewhere/kept.db", true, false),
                       "is now /shop/elsewhere/kept.db. It could not be copied into", "is lost when"},
        LetGoWordsCase{"StillOnDiskUnderAnotherName", letGo("", true, false),
                       "is still on the disk under another name", "is lost when"},
        LetGoWordsCase{"NoNameLeft", letGo("", false, false), "No name reaches the file it had open any more",
                       "still on the disk"},
        LetGoWordsCase{"CopiedButUnguarded", letGo("", false, true, true),
                       "copied to /shop/Backup/k_20230814180709-moved.db", "is lost when"},
        LetGoWordsCase{"ImportOfOneRowRefused",
                       refusedBy({"The import of items", "/shop/items.csv", 1, "Master > Import Item"}),
                       "The program closes now.\rThe import of items from /shop/items.csv was not done: 1 row was read "
                       "from that file, and it was not saved. Run it again (Master > Import Item) once the program has "
                       "started again on the data file the firm goes on with.\rThe file it had open",
                       "none of them"},
        LetGoWordsCase{"RecalculationRefused", refusedBy({"The stock recalculation", "", 0, "File > Update Stock"}),
                       "The program closes now.\rThe stock recalculation was not done: nothing of it was saved. Run it "
                       "again (File > Update Stock) once",
                       "was read"},
        LetGoWordsCase{"LogsKeptOut", logsNotBack(false),
                       "The file it had open came back to /shop/data/Stock.db, but its log, which the program had held "
                       "out of the way in /shop/data/Stock.db-held-41, could not come back beside it: another program "
                       "made its own Stock.db-wal beside the file first (File exists). That log is kept in "
                       "/shop/data/Stock.db-held-41",
                       "is now /shop/data/Stock.db",
                       "\rClose the program on every computer. Whoever helps the firm then puts the log kept in "
                       "/shop/data/Stock.db-held-41 back beside the file, as the README says under \"A damaged data "
                       "file\" for a held-out folder"},
        LetGoWordsCase{"LogsOutWrittenIn", logsNotBack(true),
                       "could not come back beside it: another program made its own Stock.db-wal beside the file first "
                       "(File exists). Before it let go, the program wrote that log into the file and removed that "
                       "folder, so the file holds everything saved into it.",
                       "is now /shop/data/Stock.db",
                       "whoever helps the firm moves the log that lies beside it now (Stock.db-wal and Stock.db-shm, "
                       "where they are there) out of /shop/data into a folder of its own"},
        LetGoWordsCase{"LogsOutHelperLine", logsNotBack(true),
                       "\rFor whoever helps the firm: the file held came back to the path; its logs did not come back "
                       "from /shop/data/Stock.db-held-41: another program made its own Stock.db-wal beside the file "
                       "first (File exists)",
                       "is kept in"},
        LetGoWordsCase{"LogOverwrittenCopied", overwritten(true),
                       "It was copied to /shop/Backup/k_20230814180709-moved.db, the newest whole backup. While it ran, "
                       "another file's log was written over that file's own log beside the data file",
                       "verything saved into it",
                       "what its log still held was overwritten, so what was saved since the file's last checkpoint is "
                       "not in that file nor in its copy, which both hold the file as its last checkpoint left it. "
                       "Enter again what is missing from them. The file put in its place keeps that log as its own."},
        LetGoWordsCase{"CopiedWhole", letGo("/shop/elsewhere/kept.db", true, true),
                       "The file it had open, with everything saved into it, is now /shop/elsewhere/kept.db. Everything "
                       "saved into it was copied to /shop/Backup/k_20230814180709-moved.db, the newest whole backup.",
                       "written over"},
        LetGoWordsCase{"NotCopiedSaysNothingOfEverything", letGo("/shop/elsewhere/kept.db", true, false),
                       "The file it had open is now /shop/elsewhere/kept.db.", "verything saved into it"},
        LetGoWordsCase{"LogOverwrittenAfterItsCopy", overwrittenAfterItsCopy(),
                       "The file it had open is now /shop/elsewhere/kept.db. Everything saved into it was copied to "
                       "/shop/Backup/k_20230814180709-moved.db, the newest whole backup. After it was copied, another "
                       "file's log was written over that file's own log beside the data file",
                       "with everything saved into it",
                       "is not in the file itself, which holds the file as that checkpoint left it, but it is in "
                       "/shop/Backup/k_20230814180709-moved.db. Go on with that copy, not with the file. The file put in "
                       "its place keeps that log as its own.\rClose the program on every computer. To go on with the "
                       "file this program had open, put its copy (not the file itself) in /shop/data as Stock.db"},
        LetGoWordsCase{"LogLeftForAnotherCopy", logLeft(),
                       "The file it had open is now /shop/elsewhere/kept.db. The program could not write its log into it "
                       "as it let go (another copy of the program still has that file open, and writes it in as it lets "
                       "go). Everything saved into it was copied to",
                       "with everything saved into it"},
        LetGoWordsCase{"LogOverwrittenNotCopied", overwritten(false),
                       "The file it had open is now /shop/elsewhere/kept.db. It could not be copied into",
                       "verything saved into it",
                       "is not in that file, which holds the file as its last checkpoint left it. Enter again what is "
                       "missing from it. The file put in its place keeps that log as its own."}),
    [](const auto& info) { return std::string(info.param.name); });

// What a start asks where the file at the path took the place of one a copy let go of: which
// copy holds that file's bills and what it holds, or where the file was where none could be
// made; where and when; and which answer does what.
struct TookThePlaceCase {
    const char* name;
    datafile::CopyHolds holds;
    bool thisComputer;
    const char* says;
    const char* puts;  // what the No answer puts back
    friend void PrintTo(const TookThePlaceCase& c, std::ostream* os) { *os << c.name; }
};

class TookThePlaceWordsTest : public ::testing::TestWithParam<TookThePlaceCase> {};

TEST_P(TookThePlaceWordsTest, NameTheCopyAndWhatEachAnswerDoes)
{
    const TookThePlaceCase& c = GetParam();
    datafile::LetGoNote n;
    n.holds = c.holds;
    n.thisComputer = c.thisComputer;
    n.computer = "counter2";
    n.process = 4242;
    n.file = {true, 2049, 1311};
    n.at = QDateTime(QDate(2026, 12, 30), QTime(18, 7, 9));
    if (c.holds != datafile::CopyHolds::NoCopy) n.copy = "/shop/Backup/k_20261230180709-moved.db";
    n.lastSeenAt = "/shop/elsewhere/Stock.db";
    const QString words = datafile::tookThePlaceWords("/shop/data/Stock.db", {n});
    EXPECT_TRUE(words.startsWith("The data file /shop/data/Stock.db took the place of the one the program was working "
                                 "on. On 30/12/2026 at 18:07:09, that file was moved or replaced (by another program, a "
                                 "sync or a copy) while a copy of the program "
                                 + QString(c.thisComputer ? "on this computer" : "on the computer counter2")
                                 + " worked on it, and that copy let go of it."))
        << words.toStdString();
    EXPECT_TRUE(words.contains(QString::fromUtf8(c.says))) << words.toStdString();
    EXPECT_TRUE(words.contains("To go on with that file's bills, answer No: the program closes. Then put "
                               + QString::fromUtf8(c.puts) + " back in place of the data file"))
        << words.toStdString();
    EXPECT_TRUE(words.contains("To go on with the file now in /shop/data instead, answer Yes")) << words.toStdString();
    EXPECT_TRUE(words.contains("\rGo on with the file now in /shop/data?"))
        << words.toStdString();
    EXPECT_TRUE(words.contains(datafile::kHelperLine + "process 4242 on counter2 let go of the file of inode 1311 on "
                                                       "device 2049"))
        << words.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Copies, TookThePlaceWordsTest,
    ::testing::Values(
        TookThePlaceCase{"Everything", datafile::CopyHolds::Everything, true,
                         "It copied that file, with everything saved into it, to /shop/Backup/k_20261230180709-moved.db.",
                         "/shop/Backup/k_20261230180709-moved.db"},
        TookThePlaceCase{"OnAnotherComputer", datafile::CopyHolds::Everything, false,
                         "It copied that file, with everything saved into it, to", "/shop/Backup/k_20261230180709-moved.db"},
        TookThePlaceCase{"LastCheckpoint", datafile::CopyHolds::LastCheckpoint, true,
                         "It copied that file to /shop/Backup/k_20261230180709-moved.db as the file's last checkpoint "
                         "left it",
                         "/shop/Backup/k_20261230180709-moved.db"},
        TookThePlaceCase{"Damaged", datafile::CopyHolds::Damaged, true,
                         "but SQLite's integrity check finds faults in that copy; the file itself was then "
                         "/shop/elsewhere/Stock.db.",
                         "that file"},
        TookThePlaceCase{"NoCopy", datafile::CopyHolds::NoCopy, true,
                         "It could not copy that file into Backup/; the file was then /shop/elsewhere/Stock.db.",
                         "that file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
