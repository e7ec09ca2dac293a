// What a start or a close says about the data file leads the shop, by the message's own
// first words, to one row of the README's table of messages: the owner finds what to do by
// what the box says. The messages are the program's own, made as a start or a close makes
// them where a test can without copies of the program running beside it.
#include "programfolder.h"
#include "readme.h"

#include "app/backup.h"
#include "app/newdatafile.h"
#include "app/startup.h"
#include "core/datafile/datafilewords.h"
#include "core/datafile/foreignlogs.h"
#include "core/datafile/turnnotes.h"
#include "core/db.h"
#include "core/paths.h"
#include "support/params.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A program folder with a whole backup of the firm's file in Backup/ and no data file.
struct Shop {
    QString folder;
    QString path(const QString& relative) const { return folder + u'/' + relative; }
    // Where the data file would lie. SetUp makes only its folder, so a case that needs a file or a
    // log there puts it there itself.
    QString file() const { return path("data/Stock.db"); }
};

struct MessageCase {
    const char* name;
    std::function<QString(const Shop&)> said;  // "" where this test cannot make it here
    // GoogleTest finds this by argument lookup and prints the case's name in place of the object's
    // raw bytes.
    friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
};

// Gives each case a fresh temporary program folder, so a file or permission one case leaves behind
// cannot change the message of the next.
class ReadmeRowsTest : public ::testing::TestWithParam<MessageCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        shop.folder = dir.path();
        // The program folder is a setting of the whole process, not of this fixture, which is why
        // TearDown clears it again.
        setProgramFolder(shop.folder);
        ASSERT_TRUE(QDir().mkpath(shop.path("data")) && QDir().mkpath(shop.path("Backup")));
        // The backup is made as a new data file under a backup's name, so it is a real database
        // that cases can copy from.
        const Failure made =
            app::createDataFile(shop.path("Backup/k_20240101120000.db"), {"Green Leaf Traders", "admin", "pa55", "pa55"});
        ASSERT_FALSE(made.failed()) << made.description.toStdString();
    }
    void TearDown() override
    {
        // One case takes the write right from data/. Without it the entries inside could not be
        // deleted, and the temporary folder, removed when `dir` is destroyed after TearDown, would
        // stay on the disk.
        QFile::setPermissions(shop.path("data"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setProgramFolder(QString());
    }
    QTemporaryDir dir;
    Shop shop;
};

// Makes the case's message, then looks it up in the README. A message that no row matches fails
// the first check; one that two rows match equally well fails the second.
TEST_P(ReadmeRowsTest, TheMessageLeadsToOneRowByItsFirstWords)
{
    const QString said = GetParam().said(shop);
    // An ASSERT that fails in a helper leaves only that helper, so the failure is looked for here.
    // It comes before the test for an empty text, which would otherwise go on to report a skip.
    if (HasFatalFailure()) return;
    if (said.isEmpty()) GTEST_SKIP() << "this message cannot be made here";
    QString alsoLeadsTo;
    // The row with the longest match wins. If two rows each match 20 characters, the first is
    // returned and the second is named in alsoLeadsTo; a later row matching 25 replaces the first
    // and clears that name.
    const std::optional<readme::Row> row = readme::rowFor(said, &alsoLeadsTo);
    EXPECT_TRUE(row.has_value()) << "no row of the README begins as this message does:\n" << said.toStdString();
    EXPECT_TRUE(alsoLeadsTo.isEmpty()) << "it leads as far to \"" << alsoLeadsTo.toStdString() << "\" as to \""
                                       << (row ? row->begins.toStdString() : std::string()) << "\":\n"
                                       << said.toStdString();
}

// `sqlite` is the error text as SQLite words it, passed in directly so that a full or failing disk
// need not be brought about.
QString troubleSaid(datafile::Trouble trouble, const Shop& shop, const QString& sqlite)
{
    return datafile::troubleWords(trouble, shop.file(), sqlite);
}

// The state the let-go cases start from: the file moved elsewhere but still on disk, and a copy of
// it in Backup/. The paths are only named, nothing is created at them, and each case changes just
// the fields its message depends on.
datafile::LetGo letGoAway(const Shop& shop)
{
    datafile::LetGo l;
    l.nowAt = shop.path("elsewhere/Stock.db");
    l.stillOnDisk = true;
    l.copy = shop.path("Backup/k_20240101130000-moved.db");
    return l;
}

// A folder of logs a copy that ended held out of the path, beside a data file; `stuck`: in a
// data folder that lets nothing be renamed.
QString heldOutSaid(const Shop& shop, bool stuck)
{
    // An empty result makes the test skip, so a copy that fails here shows up as a skipped case
    // and not as a failed one.
    if (!QFile::copy(shop.path("Backup/k_20240101120000.db"), shop.file())) return QString();
    const QString held = shop.path("data/Stock.db-held-4000000");
    QDir().mkpath(held);
    // Filler bytes, not a real log: the case needs only a folder with a file of a log's name in
    // it.
    writeFileBytes(held + "/Stock.db-wal", QByteArray(4096, 'w'));
    if (!stuck) return datafile::lookBeforeOpening(shop.file()).notice;
    // The change of user is of use only if that user can reach the temporary folder, so the folder
    // above it is looked at first and the case is skipped when there is a reason against it.
    if (!whyNobodyCannotEnter(QFileInfo(shop.folder).absolutePath()).isEmpty()) return QString();
    // A named object, so it lasts until the return and the look at the data file happens while it
    // is in force. Missing write permission does not hold root back, so a run as root would not
    // meet the refusal this case is about.
    const AsNobody asNobody(shop.folder);
    // Renaming an entry needs write permission on the folder that holds it. With only read and
    // enter left on data/, the held-out folder can be found but not renamed; TearDown gives the
    // right back.
    QFile::setPermissions(shop.path("data"), QFile::ReadOwner | QFile::ExeOwner);
    return datafile::lookBeforeOpening(shop.file()).notice;
}

// The lambdas are only stored here and run inside the test body, after SetUp has made the folder,
// so they may read and write below the Shop they are given.
INSTANTIATE_TEST_SUITE_P(
    Messages, ReadmeRowsTest,
    ::testing::Values(
        MessageCase{"Damaged",
                    [](const Shop& s) { return app::damagedFileText(s.file(), QString(), {"row 3 missing from index"}); }},
        MessageCase{"NotADataFile",
                    [](const Shop& s) { return troubleSaid(datafile::Trouble::NotADataFile, s, "file is not a database"); }},
        MessageCase{"NoFirm",
                    [](const Shop& s) { return troubleSaid(datafile::Trouble::NoFirm, s, "table CompInfo has no row"); }},
        MessageCase{"NoFirmAtTheClose",
                    [](const Shop& s) { return app::noFirmAtCloseText(s.file(), QString(), datafile::kNoFirmRecord); }},
        MessageCase{"CouldNotOpen",
                    [](const Shop& s) {
                        return datafile::cannotOpenWords(s.file(), "no such collation sequence: X Unable to execute statement");
                    }},
        MessageCase{"NewerFile",
                    [](const Shop& s) {
                        return troubleSaid(datafile::Trouble::NewerFile, s, "NOT NULL constraint failed: MItemMaster.X");
                    }},
        // Neither the file nor its folder is refused to the program: what SQLite met lies elsewhere.
        MessageCase{"NeitherFileNorFolderRefused",
                    [](const Shop& s) {
                        return troubleSaid(datafile::Trouble::CannotWrite, s, "attempt to write a readonly database");
                    }},
        MessageCase{"DiskFull",
                    [](const Shop& s) { return troubleSaid(datafile::Trouble::DiskFull, s, "database or disk is full"); }},
        MessageCase{"DiskFault", [](const Shop& s) { return troubleSaid(datafile::Trouble::DiskFault, s, "disk I/O error"); }},
        MessageCase{"KeptBusy", [](const Shop&) { return db::busyText(); }},
        MessageCase{"ShareThatKeepsItsLocks", [](const Shop& s) { return db::unsafeShareText(s.file(), "fuse.sshfs"); }},
        MessageCase{"OpenAsAFileOfOneComputer", [](const Shop& s) { return db::sharedFileInUseText(s.file()); }},
        MessageCase{"NoBackupOnAFullDisk",
                    [](const Shop& s) {
                        // This case and the two after it differ only in the kind of trouble and
                        // the error text; file and backup folder stay the same, so the wording for
                        // the trouble has to lead to the row.
                        return datafile::backupNotTakenWords(datafile::Trouble::DiskFull, s.file(), s.path("Backup"),
                                                             "database or disk is full");
                    }},
        MessageCase{"NoBackupIntoAFolderNotWritten",
                    [](const Shop& s) {
                        return datafile::backupNotTakenWords(datafile::Trouble::CannotWrite, s.file(), s.path("Backup"),
                                                             "Permission denied");
                    }},
        MessageCase{"NoBackupFromAFailingDisk",
                    [](const Shop& s) {
                        return datafile::backupNotTakenWords(datafile::Trouble::DiskFault, s.file(), s.path("Backup"),
                                                             "disk I/O error");
                    }},
        MessageCase{"GoneAtTheClose", [](const Shop& s) { return app::goneAtCloseText(s.file()); }},
        MessageCase{"ASaveAfterAMove",
                    [](const Shop& s) { return troubleSaid(datafile::Trouble::Moved, s, datafile::kFileMoved); }},
        MessageCase{"LetGo", [](const Shop& s) { return datafile::letGoWords(s.file(), letGoAway(s)); }},
        MessageCase{"LetGoUnguarded",
                    [](const Shop& s) {
                        datafile::LetGo l = letGoAway(s);
                        l.unguarded = true;
                        return datafile::letGoWords(s.file(), l);
                    }},
        MessageCase{"LetGoWithNothingInPlace",
                    [](const Shop& s) {
                        datafile::LetGo l = letGoAway(s);
                        // Nothing stands at the new place either, so the path is emptied together
                        // with setting the flag, which keeps the two fields in agreement.
                        l.nowAt.clear();
                        l.nothingInPlace = true;
                        return datafile::letGoWords(s.file(), l);
                    }},
        MessageCase{"LetGoWithTheLogsNotBack",
                    [](const Shop& s) {
                        datafile::LetGo l = letGoAway(s);
                        // Here the file is back under its own name and only its logs are still
                        // held in a folder beside it, so nowAt is the data file's usual path.
                        l.nowAt = s.file();
                        l.logsKeptAt = s.path("data/Stock.db-held-41");
                        l.logsKeptWhy = "another program made its own Stock.db-wal beside the file first (File exists)";
                        return datafile::letGoWords(s.file(), l);
                    }},
        MessageCase{"NoDataFileButABackup", [](const Shop& s) { return app::missingDataFileWords(s.file()); }},
        MessageCase{"NoDataFileButItsLog",
                    [](const Shop& s) {
                        QFile::copy(s.path("Backup/k_20240101120000.db"), s.path("making.db"));
                        // The copy is made at the top of the program folder and not in data/, with
                        // row 8 saved in its log. Moving only the -wal into data/ then leaves a
                        // log there with no data file beside it.
                        programcopy::copyWithSavesInItsLog(s.path("making.db"), s.path("Stock.db"),
                                                           "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES "
                                                           "(8, 'SAVED 8', 'S8');");
                        QFile::rename(s.path("Stock.db-wal"), s.file() + "-wal");
                        // Reads `refused`, where the held-out cases read `notice`: a log without
                        // its file stops the opening.
                        return datafile::lookBeforeOpening(s.file()).refused;
                    }},
        MessageCase{"HeldOutFolderSetAside", [](const Shop& s) { return heldOutSaid(s, false); }},
        MessageCase{"HeldOutFolderThatCouldNotBeRenamed", [](const Shop& s) { return heldOutSaid(s, true); }},
        MessageCase{"TookThePlaceOfTheFileLetGoOf",
                    [](const Shop& s) {
                        // A note with its fields filled by hand, as if a copy on this computer had
                        // let go of the file at 13:00 with everything saved in its copy.
                        datafile::LetGoNote n;
                        n.holds = datafile::CopyHolds::Everything;
                        n.thisComputer = true;
                        n.at = QDateTime(QDate(2024, 1, 1), QTime(13, 0));
                        n.copy = s.path("Backup/k_20240101130000-moved.db");
                        return datafile::tookThePlaceWords(s.file(), {n});
                    }}),
    caseName<MessageCase>);

}  // namespace
