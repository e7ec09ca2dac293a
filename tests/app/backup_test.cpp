#include "app/backup.h"
#include "app/installation.h"
#include "app/ui/backupnotice.h"
#include "core/clock.h"
#include "support/datafilefaults.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct NameCase {
    const char* name;
    const char* dataFile;
    const char* expected;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class BackupNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(BackupNameTest, PrefixIsTheLastCharacterOfTheBaseName)
{
    const QDateTime at(QDate(2023, 8, 14), QTime(18, 7, 9));
    EXPECT_EQ(app::backupFileName(QString::fromUtf8(GetParam().dataFile), at), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BackupNameTest,
    ::testing::Values(NameCase{"MainFile", "/shop/data/Stock.db", "k_20230814180709.db"},
                      NameCase{"Organisation12", "/shop/data/Stock12.db", "2_20230814180709.db"},
                      NameCase{"Organisation7", "/shop/data/Stock7.db", "7_20230814180709.db"},
                      NameCase{"EndingInSmallL", "/shop/data/Stockl.db", "0_20230814180709.db"},
                      NameCase{"EndingInCapitalL", "/shop/data/SchooL.db", "0_20230814180709.db"},
                      NameCase{"SurroundingBlanks", "  /my shop/data/Stock3.db ", "3_20230814180709.db"}),
    [](const auto& info) { return std::string(info.param.name); });

class TakeBackupTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Clock::useManual(QDateTime(QDate(2023, 8, 14), QTime(18, 7, 9)));
        // A firm's file: only one that holds its company record is backed up whole.
        sql("INSERT INTO CompInfo (Co_Code, CName) VALUES ('0', 'Green Leaf Traders')");
    }
    QString target() const { return QDir(folder()).filePath("Backup/k_20230814180709.db"); }
    // Reads one value from a copy through a connection of its own.
    static QVariant valueIn(const QString& file, const QString& statement)
    {
        QVariant out;
        {
            QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "backupcheck");
            c.setDatabaseName(file);
            c.setConnectOptions("QSQLITE_OPEN_READONLY");
            if (c.open()) out = db::scalar(c, statement);
        }
        QSqlDatabase::removeDatabase("backupcheck");
        return out;
    }
};

TEST_F(TakeBackupTest, CreatesTheFolderAndTheCopyHoldsTheRows)
{
    // The row sits in the write-ahead log of the open file: the copy must still hold it.
    sql("INSERT INTO MExhibition (Code, Name, DateFrom) VALUES (1, '2023-24', '2023-04-01')");
    ASSERT_FALSE(QFileInfo::exists(QDir(folder()).filePath("Backup")));
    EXPECT_EQ(TakeBackup(dataFile()), app::BackupOutcome::Copied);
    EXPECT_EQ(messages.count(), 0);
    ASSERT_TRUE(QFileInfo::exists(target()));
    EXPECT_FALSE(QFileInfo::exists(target() + "-wal"));
    EXPECT_EQ(valueIn(target(), "SELECT Name FROM MExhibition WHERE Code = 1").toString(), "2023-24");
}

TEST_F(TakeBackupTest, AnExistingCopyIsReplacedOnlyAfterYes)
{
    ASSERT_EQ(TakeBackup(dataFile()), app::BackupOutcome::Copied);
    sql("INSERT INTO MExhibition (Code, Name) VALUES (1, 'later')");

    messages.answer(MsgAnswer::No);
    EXPECT_EQ(TakeBackup(dataFile()), app::BackupOutcome::Declined);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "File already exists, Replace");
    EXPECT_EQ(messages.requests().last().buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.requests().last().defaultAnswer, MsgAnswer::No);
    EXPECT_EQ(valueIn(target(), "SELECT COUNT(*) FROM MExhibition").toInt(), 0);

    messages.answer(MsgAnswer::Yes);
    EXPECT_EQ(TakeBackup(dataFile()), app::BackupOutcome::Copied);
    EXPECT_EQ(valueIn(target(), "SELECT Name FROM MExhibition").toString(), "later");
    EXPECT_EQ(QDir(QDir(folder()).filePath("Backup")).entryList(QDir::Files).size(), 1);
}

// A data file moved away or deleted while the program ran: the close says so in words,
// with the newest whole backup, and copies nothing.
TEST_F(TakeBackupTest, MissingDataFileIsSaidInWordsAndCopiesNothing)
{
    const QString backups = QDir(folder()).filePath("Backup");
    ASSERT_TRUE(QDir().mkpath(backups));
    writeFileBytes(backups + "/9_20230813100000.db", QByteArray(4096, 'x'));
    const QString file = QDir(folder()).filePath("data/Stock9.db");
    EXPECT_EQ(TakeBackup(file), app::BackupOutcome::Failed);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), app::goneAtCloseText(file));
    EXPECT_TRUE(messages.last().startsWith("The data file " + file + " is no longer in " + QDir(folder()).filePath("data")
                                           + ": it was moved away or deleted while the program was running, so nothing "
                                             "was copied into " + backups + " at this close.\rThe newest whole backup is "
                                           + backups + "/9_20230813100000.db.\rIf the file was moved on purpose, close the "
                                             "program on every computer and put it back in " + QDir(folder()).filePath("data")
                                           + " as Stock9.db."))
        << messages.last().toStdString();
    EXPECT_FALSE(messages.last().contains("Error No.")) << messages.last().toStdString();
    EXPECT_EQ(messages.requests().last().icon, MsgIcon::Critical);
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), QStringList{"9_20230813100000.db"});
}

// A close killed while it copied left its half copy and the copy's journal; every later
// close clears such leftovers of any data file's backups, under this version's names and
// an older one's. A half copy that a close running now writes stays: this version's is
// marked in use (here another close of the same second, writing the same target), an
// older version's holds SQLite's lock. So does every other file.
TEST_F(TakeBackupTest, HalfCopiesOfKilledClosesAreClearedAndTheOwnersFilesKept)
{
    const QDir backups(QDir(folder()).filePath("Backup"));
    ASSERT_TRUE(QDir().mkpath(backups.path()));
    const QStringList halfCopies{"k_20230812100000.db.part", "k_20230812100000.db.part-journal",
                                 "k_20230813100000-damaged.db.part", "3_20230813110000.db.part-journal",
                                 "k_20230812100000.db.part-4242-0123456789abcdef",
                                 "k_20230812100000.db.part-4242-0123456789abcdef-journal",
                                 "k_20230813100000-moved.db.part-77-fedcba9876543210",
                                 "3_20230813110000-damaged.db.part-5-00000000000000ff-journal"};
    const QStringList others{"k_20230811100000.db", "k_20230813120000-damaged.db", "k_20230813130000-moved.db",
                             "notes.db.part", "k_20230813100000.db.part.txt", "k_20230813100000.db.part-4242",
                             "k_20230813100000.db.part-4242-0123456789abcdef.txt", "Stock.db"};
    const QString marked = backups.filePath("k_20230814180709.db.part-4242-00000000000000aa");
    for (const QStringList& names : {halfCopies, others, QStringList{marked, marked + "-journal"}})
        for (const QString& name : names) writeFileBytes(backups.filePath(name), QByteArray(4096, 'x'));
    // The mark another close holds: a lock over the whole file on an open of its own,
    // which any lock through another open of the file meets, in this process too.
    const int markedFd = ::open(QFile::encodeName(marked).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(markedFd, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(markedFd, F_OFD_SETLK, &lock), 0) << std::strerror(errno);
    const QString writing = backups.filePath("5_20230814180700.db.part");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(writing).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; CREATE TABLE Pages (x);", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(QFileInfo::exists(writing + "-journal"));

    EXPECT_EQ(TakeBackup(dataFile()), app::BackupOutcome::Copied);
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
    QStringList expected = others + QStringList{"k_20230814180709.db", "5_20230814180700.db.part",
                                                "5_20230814180700.db.part-journal", QFileInfo(marked).fileName(),
                                                QFileInfo(marked).fileName() + "-journal"};
    QStringList found = backups.entryList(QDir::Files | QDir::Hidden);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ::close(markedFd);
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
    for (const QString& name : others + QStringList{marked, marked + "-journal"})
        EXPECT_EQ(fileBytes(backups.filePath(name)), QByteArray(4096, 'x')) << name.toStdString();
    EXPECT_EQ(valueIn(target(), "SELECT CName FROM CompInfo").toString(), "Green Leaf Traders");
    EXPECT_EQ(pragmaOn(target(), "integrity_check"), "ok");
}

// A close whose backup meets a full disk: what was saved stays saved, and the user reads
// that no backup was taken this time and which disk needs room, once.
enum class FullDisk { OfBackup, OfDataFile };

struct NoBackupCase {
    const char* name;
    FullDisk where;
    const char* folder;  // the folder whose disk is full, in the program folder
    const char* sqlite;  // SQLite's text, on the last line
};

void PrintTo(const NoBackupCase& c, std::ostream* os) { *os << c.name; }

class NoRoomBackupTest : public TakeBackupTest, public ::testing::WithParamInterface<NoBackupCase> {};

TEST_P(NoRoomBackupTest, SaysTheDataIsSavedAndWhereToMakeRoom)
{
    const NoBackupCase& c = GetParam();
    sql("INSERT INTO MExhibition (Code, Name) VALUES (1, '2023-24')");
    const QString full = QDir(folder()).filePath(QLatin1String(c.folder));
    ASSERT_TRUE(QDir().mkpath(full));
    {
        const NoRoomUnder noRoom(full);
        // SQLite fails as it does there: writes into Backup/ are refused as full, and the
        // data file's -shm cannot grow for the check.
        const SqliteNoRoom sqlite(c.where == FullDisk::OfBackup ? full : QString());
        EXPECT_EQ(TakeBackup(dataFile()), app::BackupOutcome::Failed);
    }
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    const QString text = messages.last();
    EXPECT_TRUE(text.startsWith("What was saved is kept in the data file " + dataFile()
                                + ", but no backup was taken at this close: the disk that holds " + full + " is full."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Make room on that disk")) << text.toStdString();
    EXPECT_TRUE(text.contains("old backups in " + QDir(folder()).filePath("Backup"))) << text.toStdString();
    EXPECT_FALSE(text.contains("Nothing was saved")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString("\rFor whoever helps the firm: ") + c.sqlite)) << text.toStdString();
    EXPECT_EQ(messages.requests().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(QDir(QDir(folder()).filePath("Backup")).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(app::isMarkedDamaged(dataFile()));
    EXPECT_EQ(value("SELECT Name FROM MExhibition WHERE Code = 1").toString(), "2023-24");
}

INSTANTIATE_TEST_SUITE_P(
    Disks, NoRoomBackupTest,
    ::testing::Values(NoBackupCase{"OfBackup", FullDisk::OfBackup, "Backup", "database or disk is full"},
                      NoBackupCase{"OfDataFile", FullDisk::OfDataFile, "data", "disk I/O error"}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged data file is still copied, under a name that keeps it from passing for a
// whole backup, and the user hears which backup is the newest whole one.
enum class Damage { BrokenIndex, NotADatabase };

struct DamageCase {
    const char* name;
    Damage damage;
    const char* finding;  // the check's first finding, on the message's last line
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedBackupTest : public TakeBackupTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedBackupTest, IsCopiedUnderADamagedNameAndMarked)
{
    // An earlier whole copy of the same file, and one of another organisation's file, newer.
    ASSERT_EQ(TakeBackup(dataFile()), app::BackupOutcome::Copied);
    Clock::advance(60'000);
    const QString file = QDir(folder()).filePath("data/Stock6.db");
    ASSERT_FALSE(app::copyDataFile(dataFile(), QDir(folder()).filePath("Backup/5_20230814180900.db")).failed());
    if (GetParam().damage == Damage::BrokenIndex) {
        ASSERT_FALSE(app::copyDataFile(dataFile(), file).failed());
        ASSERT_FALSE(app::copyDataFile(dataFile(), QDir(folder()).filePath("Backup/6_20230814180000.db")).failed());
        {
            QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "categories");
            c.setDatabaseName(file);
            ASSERT_TRUE(c.open());
            EXPECT_TRUE(db::exec(c, "INSERT INTO MLoanCategory (Code, Name) VALUES (1, 'Agriculture'), (2, 'Dairy')").ok);
        }
        QSqlDatabase::removeDatabase("categories");
        damageAnIndex(file);
    } else {
        writeFileBytes(file, "Sales 2023-24\n");
    }
    const QByteArray bytes = fileBytes(file);

    const app::BackupResult r = app::backUpDataFile(file, {});
    EXPECT_EQ(r.outcome, app::BackupOutcome::Copied);
    EXPECT_TRUE(r.damaged);
    const QString copy = QDir(folder()).filePath("Backup/6_20230814180809-damaged.db");
    EXPECT_EQ(r.copy, copy);
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath("Backup/6_20230814180809.db")));
    EXPECT_EQ(fileBytes(file), bytes);
    if (GetParam().damage == Damage::BrokenIndex)
        EXPECT_EQ(valueIn(copy, "SELECT COUNT(*) FROM MLoanCategory").toInt(), 2);
    else
        EXPECT_EQ(fileBytes(copy), bytes);
    EXPECT_TRUE(app::isMarkedDamaged(file));

    const QString text = r.failure.description;
    EXPECT_TRUE(r.failure.procedure.isEmpty());
    EXPECT_TRUE(text.startsWith("The data file " + file + " is damaged")) << text.toStdString();
    EXPECT_TRUE(text.contains("It was copied all the same, as " + copy));
    const QString whole = QDir(folder()).filePath("Backup/6_20230814180000.db");
    EXPECT_TRUE(text.contains(GetParam().damage == Damage::BrokenIndex
                                  ? "The newest whole backup is " + whole + "."
                                  : "There is no whole backup of it in " + QDir(folder()).filePath("Backup") + "."))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString("\rFor whoever helps the firm: ") + GetParam().finding)) << text.toStdString();

    // A file that checks whole again clears the mark at its next close.
    if (GetParam().damage == Damage::NotADatabase) {
        QFile::remove(file);
        ASSERT_FALSE(app::copyDataFile(dataFile(), file).failed());
        Clock::advance(1000);
        const app::BackupResult again = app::backUpDataFile(file, {});
        EXPECT_EQ(again.outcome, app::BackupOutcome::Copied);
        EXPECT_FALSE(again.damaged);
        EXPECT_FALSE(again.failure.failed());
        EXPECT_EQ(again.copy, QDir(folder()).filePath("Backup/6_20230814180810.db"));
        EXPECT_FALSE(app::isMarkedDamaged(file));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedBackupTest,
    ::testing::Values(DamageCase{"BrokenIndex", Damage::BrokenIndex, "row 1 missing from index ix_MLoanCategory_Name"},
                      DamageCase{"NotADatabase", Damage::NotADatabase, "file is not a database"}),
    [](const auto& info) { return std::string(info.param.name); });

// A program that lets go of its data file (moved or replaced under it) copies the file it
// still holds, through its own connection, into Backup/ as "-moved": checked as the close
// checks it, and never the file now at the path, which nothing opens or marks.
enum class Held { Whole, BrokenIndex, NoFirmRecord, HeaderOverwritten };

struct HeldCase {
    const char* name;
    Held held;
    bool shared;  // the rollback journal; else WAL, the last save still in the held file's log
    bool damaged;
    bool logOverwritten = false;  // another file's log was written over that log: nothing is read through it
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class HeldFileBackupTest : public TakeBackupTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldFileBackupTest, CopiesTheFileHeldAndNotTheOneNowAtThePath)
{
    const HeldCase& c = GetParam();
    const QDir root(folder());
    ASSERT_TRUE(QDir().mkpath(root.filePath("Backup")) && QDir().mkpath(root.filePath("elsewhere")));
    const QString file = root.filePath("data/Stock6.db"), away = root.filePath("elsewhere/Stock6.db");
    const QString whole = root.filePath("Backup/6_20230814180000.db");
    const QString copy = root.filePath(QString("Backup/6_20230814180709%1.db").arg(c.damaged ? "-damaged" : "-moved"));
    ASSERT_FALSE(app::copyDataFile(dataFile(), file).failed());
    ASSERT_FALSE(app::copyDataFile(dataFile(), whole).failed());
    changeOn(file, "INSERT INTO MLoanCategory (Code, Name) VALUES (1, 'Agriculture'), (2, 'Dairy')");
    if (c.shared) changeOn(file, "PRAGMA application_id=1448298564");
    if (c.held == Held::NoFirmRecord) changeOn(file, "DELETE FROM CompInfo");
    if (c.held == Held::BrokenIndex) damageAnIndex(file);
    // What the owner puts in its place: the firm's file with rows of its own.
    const QString incoming = root.filePath("elsewhere/incoming.db");
    ASSERT_FALSE(app::copyDataFile(dataFile(), incoming).failed());
    changeOn(incoming, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (9, 'PATH DAL', 'P9')");
    // A copy of that name from before is replaced without a question.
    writeFileBytes(copy, QByteArray(4096, 'x'));
    // The close's finding on the file at the path stays as it was.
    app::markDamaged(file, !c.damaged);

    QSqlDatabase held;
    ASSERT_FALSE(db::openDataFile(file, "held", &held).failed());
    EXPECT_EQ(db::scalar(held, "PRAGMA journal_mode").toString(), c.shared ? "delete" : "wal");
    EXPECT_TRUE(db::exec(held, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (8, 'HELD RICE', 'H8')").ok);
    ASSERT_EQ(std::rename(QFile::encodeName(file).constData(), QFile::encodeName(away).constData()), 0);
    ASSERT_EQ(std::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(file).constData()), 0);
    const QByteArray atPath = fileBytes(file);
    if (c.held == Held::HeaderOverwritten) {
        QFile f(away);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(QByteArray(100, 'x')), 100);
    }

    const app::BackupResult r = app::backUpHeldFile(held, file, c.logOverwritten);
    held = QSqlDatabase();
    db::closeConnection("held");

    EXPECT_EQ(r.outcome, app::BackupOutcome::Copied) << r.failure.description.toStdString();
    EXPECT_EQ(r.damaged, c.damaged);
    EXPECT_EQ(r.copy, copy);
    EXPECT_FALSE(r.failure.failed()) << r.failure.description.toStdString();
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(QDir(root.filePath("Backup")).entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(QFileInfo::exists(copy + "-wal"));
    EXPECT_TRUE(fileBytes(file) == atPath) << "the file at the path changed";
    EXPECT_EQ(app::isMarkedDamaged(file), !c.damaged);
    if (c.held == Held::HeaderOverwritten) {
        // SQLite cannot read it as a database any more: its bytes are kept as they are.
        EXPECT_TRUE(fileBytes(copy) == fileBytes(away)) << "the copy differs from the file held";
    } else {
        // The last save lies in the log alone: not in a copy of the file as its last checkpoint left it.
        EXPECT_EQ(valueIn(copy, "SELECT group_concat(Name) FROM MItemMaster").toString(),
                  c.logOverwritten ? "" : "HELD RICE");
        EXPECT_EQ(valueIn(copy, "SELECT COUNT(*) FROM MLoanCategory").toInt(), 2);
        EXPECT_EQ(valueIn(copy, "PRAGMA journal_mode").toString(), "delete");
    }
    if (c.damaged) {
        EXPECT_EQ(datafile::newestWholeBackup(file), whole);
        EXPECT_EQ(datafile::newestDamagedCopy(file), copy);
    } else {
        EXPECT_EQ(pragmaOn(copy, "integrity_check"), "ok");
        EXPECT_EQ(datafile::newestWholeBackup(file), copy);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HeldFileBackupTest,
    ::testing::Values(HeldCase{"WholeWal", Held::Whole, false, false},
                      HeldCase{"WholeRollback", Held::Whole, true, false},
                      HeldCase{"BrokenIndex", Held::BrokenIndex, false, true},
                      HeldCase{"NoFirmRecord", Held::NoFirmRecord, false, true},
                      HeldCase{"HeaderOverwritten", Held::HeaderOverwritten, true, true},
                      HeldCase{"WholeLogOverwritten", Held::Whole, false, false, true},
                      HeldCase{"BrokenIndexLogOverwritten", Held::BrokenIndex, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
