// Under the rollback journal, which journal at the data file's path is the held file's own:
// only one a writer of that very file made there while the file was in place (another
// program holding the file's write lock as the watch read it, or this program's own save),
// known by that file and the stamp SQLite writes as it makes it, also before its magic is
// written. A journal a sync brings a moment before its own file is never played into the
// held file, nor one copied into the file of a journal noted before its magic was written;
// a writer's journal found before its header is written is taken at a look soon after.
// And a start knows a journal's claim in the turn file as a copy older than this one wrote
// it. The writers are tests/core/helpers/journalwriter.cpp, processes of their own; the
// watch is this process's own.
#include "core/busyturns.h"
#include "core/datafile/datafilewatch.h"
#include "core/datafile/foreignlogs.h"
#include "core/datafile/heldjournal.h"
#include "core/datafile/openlogs.h"
#include "core/datafile/ownjournals.h"
#include "core/datafile/turnnotes.h"
#include "support/datafilefaults.h"
#include "support/outcomewait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

const QByteArray kJournalMagic = QByteArray::fromHex("d9d505f920a163d7");

// Another writer of a file, stopped in the middle of its save (journalwriter's `mode`).
class Writer {
public:
    Writer(const QString& file, const char* mode)
    {
        m_process.start(QStringLiteral(VESSARO_TEST_HELPERS "/journalwriter"), {file, QString::fromLatin1(mode)});
        ready = lineIs(mode);
        EXPECT_TRUE(ready) << mode << ": " << m_process.readAllStandardError().toStdString();
    }
    ~Writer() { kill(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    // Ends it at once, as a kill or a computer that stops does: its save is left half-way.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished(-1);
    }
    bool commit()
    {
        const bool done = next("committed");
        m_process.waitForFinished(kOutcomeWaitMs);
        return done;
    }
    // Its next step, as it says it has taken it.
    bool next(const char* said)
    {
        m_process.write("go\n");
        return lineIs(said);
    }
    bool ready = false;

private:
    bool lineIs(const char* what)
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_process.canReadLine() && waited.elapsed() < kOutcomeWaitMs)
            if (!m_process.waitForReadyRead(1000) && m_process.state() == QProcess::NotRunning) break;
        return m_process.canReadLine() && m_process.readLine().trimmed() == what;
    }
    QProcess m_process;
};

void renameNow(const QString& from, const QString& to)
{
    ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0)
        << from.toStdString() << " -> " << to.toStdString() << ": " << std::strerror(errno);
}

// A file with table t of `rows` rows, each of a few hundred bytes, under the rollback journal.
void makeFile(const QString& file, int rows)
{
    changeOn(file, QStringLiteral("CREATE TABLE t(x INTEGER PRIMARY KEY, y)"));
    changeOn(file, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                  "INSERT INTO t (x, y) SELECT i, hex(randomblob(150)) FROM n")
                       .arg(rows));
}

// The data file data/Stock.db held by this process as the program holds its own, its watch
// running, and other/Stock.db: the same file as a sync or another computer has it, copied
// before the held file took 20 rows more (70 rows there, 50 here).
class HeldJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(path("data")) && QDir().mkpath(path("other")) && QDir().mkpath(path("elsewhere")));
        datafile::deleteOnlyOwnJournals();
        makeFile(file, 50);
        ASSERT_TRUE(QFile::copy(file, other));
        changeOn(file, QStringLiteral("INSERT INTO t (x, y) SELECT x + 100, y FROM t WHERE x <= 20"));
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kHeld);
        c.setDatabaseName(file);
        ASSERT_TRUE(c.open());
        ASSERT_EQ(rowsThroughHeld(), "70");
        ASSERT_EQ(valueOn(file, QStringLiteral("PRAGMA journal_mode")), "delete");
        datafile::holdDataFile(c);
        logs = datafile::heldLogsPath();
        ASSERT_FALSE(logs.empty());
        heldBefore = fileBytes(file);
    }
    void TearDown() override { letGo(); }
    // The program lets go of the file: its connection closes, and the hold ends.
    static void letGo()
    {
        QSqlDatabase::database(kHeld, false).close();
        datafile::releaseDataFile();
        QSqlDatabase::removeDatabase(kHeld);
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    // What the program's own connection reads of the file it holds: SQLite first plays into
    // it a journal at the path it takes for that file's hot journal.
    static QString rowsThroughHeld()
    {
        QSqlQuery q(QSqlDatabase::database(kHeld, false));
        return q.exec(QStringLiteral("SELECT COUNT(*) || CASE WHEN SUM(y = 'HOT') > 0 THEN ' HOT' ELSE '' END FROM t"))
                       && q.next()
                   ? q.value(0).toString()
                   : q.lastError().text();
    }
    // A look asked now, and what the watch then takes for the held file's journal.
    datafile::SeenJournal noted()
    {
        datafile::lookAtDataFile();
        return datafile::heldFilesJournalAt(logs);
    }
    // The file held moved out of data/ and the other put there; the watch has seen it.
    void moveHeldAwayAndPutOtherThere()
    {
        renameNow(file, path("elsewhere/Stock.db"));
        renameNow(other, file);
        EXPECT_EQ(datafile::lookAtDataFile(), datafile::Look::Replaced);
    }
    // The other file's own hot journal, another writer of it killed half-way through a save.
    QByteArray othersHotJournal()
    {
        {
            Writer w(other, "hot");
            if (!w.ready) return {};
        }
        const QByteArray journal = fileBytes(other + "-journal");
        EXPECT_TRUE(journal.size() > 512 && journal.startsWith(kJournalMagic)) << "no hot journal";
        return journal;
    }
    // The mark of this process's note in the turn file: the log it claims as its file's.
    datafile::LogStamp markedLog() const
    {
        for (const datafile::HeldNote& n : datafile::heldNotes(file))
            if (n.process == getpid()) return n.log;
        return {};
    }

    static constexpr char kHeld[] = "held";
    QTemporaryDir dir;
    const QString file = dir.filePath("data/Stock.db");
    const QString other = dir.filePath("other/Stock.db");
    std::string logs;
    QByteArray heldBefore;
};

TEST_F(HeldJournalTest, AJournalBroughtBeforeItsFileWithNoWriterBehindItStaysWithThatFile)
{
    const QByteArray journal = othersHotJournal();
    ASSERT_FALSE(journal.isEmpty());
    // The sync renames the journal into data/ first, the held file still there, and a look
    // comes between the two renames.
    renameNow(other + "-journal", file + "-journal");
    EXPECT_FALSE(noted().file.exists) << "a journal no writer of the held file made is taken for its own";
    moveHeldAwayAndPutOtherThere();
    if (HasFatalFailure()) return;
    EXPECT_EQ(markedLog().kind, datafile::LogStamp::None) << "the mark claims the sync's journal";

    // The held file reads as it was, and the journal is left for the file it came with.
    EXPECT_EQ(rowsThroughHeld(), "70");
    EXPECT_TRUE(fileBytes(path("elsewhere/Stock.db")) == heldBefore) << "the sync's journal was played into the held file";
    EXPECT_TRUE(fileBytes(file + "-journal") == journal) << "the sync's journal changed or went";
    // Once this program lets go, the file there opens with its own journal played into it.
    letGo();
    EXPECT_TRUE(fileBytes(file + "-journal") == journal) << "the let-go changed the sync's journal or removed it";
    EXPECT_EQ(valueOn(file, QStringLiteral("SELECT COUNT(*) FROM t")), "50");
    EXPECT_EQ(pragmaOn(file, QStringLiteral("integrity_check")), "ok");
}

TEST_F(HeldJournalTest, AJournalNotedBeforeItsMagicIsNeverTheOneACopyWritesIntoThatFile)
{
    datafile::FileIdentity made;
    {
        Writer w(file, "made");
        ASSERT_TRUE(w.ready);
        const QByteArray header = fileBytes(file + "-journal").left(28);
        ASSERT_EQ(header.size(), 28);
        ASSERT_TRUE(header.startsWith(QByteArray(8, '\0'))) << "the journal's magic is written already";
        const datafile::SeenJournal seen = noted();
        EXPECT_TRUE(seen.file.exists) << "the journal of a writer of the held file is not taken for its own";
        EXPECT_FALSE(seen.sealed);
        made = datafile::identityAt(file + "-journal");
        // Killed there: its journal stays, with nothing SQLite would play.
    }
    EXPECT_TRUE(noted().file.exists) << "the journal its writer left is no longer taken for the held file's";
    const QByteArray journal = othersHotJournal();
    ASSERT_FALSE(journal.isEmpty());
    moveHeldAwayAndPutOtherThere();
    if (HasFatalFailure()) return;

    // GNU cp writes the other file's journal into the journal file already at the path.
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {other + "-journal", path("data")}), 0);
    ASSERT_TRUE(datafile::identityAt(file + "-journal") == made) << "cp made the journal anew";
    EXPECT_FALSE(noted().file.exists) << "the other file's journal is taken for the held file's";
    EXPECT_EQ(markedLog().kind, datafile::LogStamp::None) << "the mark claims the other file's journal";
    EXPECT_EQ(rowsThroughHeld(), "70");
    EXPECT_TRUE(fileBytes(path("elsewhere/Stock.db")) == heldBefore) << "the other's journal was played into the held file";
    EXPECT_TRUE(fileBytes(file + "-journal") == journal) << "the other file's journal changed or went";
}

TEST_F(HeldJournalTest, AWritersHotJournalLeftInPlaceIsPlayedIntoTheHeldFileAfterTheMove)
{
    {
        Writer w(file, "hot");
        ASSERT_TRUE(w.ready);
        EXPECT_TRUE(noted().sealed) << "the journal of a writer of the held file is not taken for its own";
    }
    ASSERT_TRUE(fileBytes(file) != heldBefore) << "the writer's save wrote none of the file's pages";
    EXPECT_TRUE(noted().sealed) << "the hot journal its writer left is no longer taken for the held file's";
    moveHeldAwayAndPutOtherThere();
    if (HasFatalFailure()) return;
    EXPECT_EQ(markedLog().kind, datafile::LogStamp::Journal) << "the mark claims no journal";
    // SQLite takes the half save back out of the held file, and the journal goes.
    EXPECT_EQ(rowsThroughHeld(), "70");
    EXPECT_TRUE(fileBytes(path("elsewhere/Stock.db")) == heldBefore);
    EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
    letGo();
    EXPECT_EQ(valueOn(file, QStringLiteral("SELECT COUNT(*) FROM t")), "50");
}

TEST_F(HeldJournalTest, AWritersJournalWithAnotherStampInItsFileIsAnotherSaves)
{
    {
        Writer w(file, "made");
        ASSERT_TRUE(w.ready);
        EXPECT_TRUE(noted().file.exists);
        // The writer goes on and commits: its journal goes; the next save's is another.
        EXPECT_TRUE(w.commit());
    }
    EXPECT_FALSE(noted().file.exists);
    const QByteArray journal = othersHotJournal();
    ASSERT_FALSE(journal.isEmpty());
    // A journal noted, then another's bytes written into that very file while the held file
    // is still in place, with no writer behind them: the note goes.
    {
        Writer w(file, "made");
        ASSERT_TRUE(w.ready);
        EXPECT_TRUE(noted().file.exists);
    }
    const datafile::FileIdentity left = datafile::identityAt(file + "-journal");
    writeFileBytes(path("other/copied"), journal);
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {path("other/copied"), file + "-journal"}), 0);
    ASSERT_TRUE(datafile::identityAt(file + "-journal") == left) << "cp made the journal anew";
    EXPECT_FALSE(noted().file.exists) << "the bytes another journal wrote into a noted one are taken for the held file's";
}

TEST_F(HeldJournalTest, AWritersJournalFoundBeforeItsHeaderIsNotedByALookSoonAfter)
{
    Writer w(file, "empty");
    ASSERT_TRUE(w.ready);
    // A look as the journal is made finds no header yet: no stamp, so not the held file's.
    EXPECT_FALSE(noted().file.exists);
    ASSERT_TRUE(w.next("header"));
    // The writer still holds the file's lock: a look soon after takes its journal, with no
    // notice of the write (none is asked while the held file is in place) and well before
    // the look of every second.
    QElapsedTimer waited;
    waited.start();
    while (!datafile::heldFilesJournalAt(logs).file.exists && waited.elapsed() < 500) QThread::msleep(5);
    EXPECT_TRUE(datafile::heldFilesJournalAt(logs).file.exists) << "no look took the journal within half a second";
    EXPECT_FALSE(datafile::heldFilesJournalAt(logs).sealed);
}

TEST_F(HeldJournalTest, ThisProgramsOwnSaveJournalIsTheHeldFilesAndNoByteCopyOfIt)
{
    QSqlQuery q(QSqlDatabase::database(kHeld, false));
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA cache_size=1")));
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE t SET y = hex(randomblob(150))")));
    const datafile::FileIdentity own = datafile::identityAt(file + "-journal");
    ASSERT_TRUE(own.exists);
    EXPECT_TRUE(datafile::ownSaveJournal(logs + "-journal") == own);
    EXPECT_TRUE(noted().file == own) << "this program's own save's journal is not taken for the held file's";
    // A sync's byte copy of it put in its place is not.
    writeFileBytes(path("other/copy-journal"), fileBytes(file + "-journal"));
    renameNow(path("other/copy-journal"), file + "-journal");
    EXPECT_FALSE(noted().file.exists) << "a byte copy of the save's journal is taken for the held file's";
    EXPECT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
}

// ---- The stamp of a journal

// The stamp, and whether it is sealed, of a journal whose first bytes are `header`.
datafile::JournalStamp stampOfBytes(const QString& at, const QByteArray& header)
{
    writeFileBytes(at, header);
    const int fd = ::open(QFile::encodeName(at).constData(), O_RDONLY | O_CLOEXEC);
    const datafile::JournalStamp s = datafile::journalStampThrough(fd);
    ::close(fd);
    return s;
}

// A journal's first bytes as SQLite writes them: `first` (its magic, or zeros), the record
// count, the nonce, the file's size in pages, the sector size and the page size.
QByteArray header(const QByteArray& first, quint32 nonce, quint32 pages, quint32 sector, quint32 page)
{
    QByteArray h = first.left(8);
    for (quint32 v : {quint32(0), nonce, pages, sector, page})
        for (int shift = 24; shift >= 0; shift -= 8) h += char((v >> shift) & 0xff);
    return h;
}

TEST(JournalStampTest, IsWhatSQLiteWritesAsItMakesTheJournalWithItsMagicOrStillZeros)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString at = dir.filePath("Stock.db-journal");
    const datafile::JournalStamp unsealed = stampOfBytes(at, header(QByteArray(8, '\0'), 0x1234, 70, 512, 4096));
    const datafile::LogStamp zeros = unsealed.stamp;
    EXPECT_EQ(zeros.kind, datafile::LogStamp::Journal);
    EXPECT_FALSE(unsealed.sealed);
    const datafile::JournalStamp sealed = stampOfBytes(at, header(kJournalMagic, 0x1234, 70, 512, 4096) + "records");
    const datafile::LogStamp magic = sealed.stamp;
    EXPECT_TRUE(sealed.sealed);
    EXPECT_TRUE(magic == zeros) << "the journal's stamp changed as its magic was written";
    EXPECT_NE(magic.bytes[0], char(0xd9)) << "a stamp begins as an older copy's claim does";
    // Another nonce, size or page size is another journal.
    for (const QByteArray& h : {header(kJournalMagic, 0x1235, 70, 512, 4096), header(kJournalMagic, 0x1234, 71, 512, 4096),
                                header(kJournalMagic, 0x1234, 70, 4096, 4096), header(kJournalMagic, 0x1234, 70, 512, 1024)})
        EXPECT_FALSE(stampOfBytes(at, h).stamp == magic) << h.toHex().toStdString();
    // Fewer bytes than SQLite writes as it makes one (just made), other first bytes, or a
    // page size SQLite stops at: no journal SQLite would play, and no stamp.
    for (const QByteArray& h : {QByteArray(), header(kJournalMagic, 0x1234, 70, 512, 4096).left(27),
                                header(QByteArray("\x01\0\0\0\0\0\0\0", 8), 0x1234, 70, 512, 4096),
                                header(kJournalMagic, 0x1234, 70, 512, 4000), header(kJournalMagic, 0x1234, 70, 16, 4096)})
        EXPECT_EQ(stampOfBytes(at, h).stamp.kind, datafile::LogStamp::None) << h.toHex().toStdString();
    // What a start and a mark read of a journal is what SQLite would play: its magic written.
    writeFileBytes(at, header(QByteArray(8, '\0'), 0x1234, 70, 512, 4096));
    EXPECT_EQ(datafile::logStampAt(dir.filePath("Stock.db")).kind, datafile::LogStamp::None);
    writeFileBytes(at, header(kJournalMagic, 0x1234, 70, 512, 4096));
    EXPECT_TRUE(datafile::logStampAt(dir.filePath("Stock.db")) == magic);
}

// ---- A start and a journal's claim in the turn file

enum class Claim { AsNow, AsAnOlderCopyWroteIt, AsAnOlderCopyWroteAnother };

struct ClaimCase {
    const char* name;
    Claim claim;
    bool setAside;  // else refused: the journal there may not be the one the copy noted
    friend void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }
};

class ClaimedJournalTest : public ::testing::TestWithParam<ClaimCase> {};

// A copy that ended holding a file moved away (another file put at the path), its mark
// claiming the journal left at the path as its file's: the next start sets that journal
// aside where it is the one claimed, in the form a copy of this program writes the claim
// or an older one wrote it, and refuses where another journal lies there.
TEST_P(ClaimedJournalTest, TheNextStartSetsAsideTheJournalClaimedAndRefusesAnother)
{
    const ClaimCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("data")) && QDir().mkpath(dir.filePath("moved")));
    const QString file = dir.filePath("data/Stock.db");
    const QString moved = dir.filePath("moved/Stock.db");
    makeFile(moved, 50);
    ASSERT_TRUE(QFile::copy(moved, file));
    {
        Writer w(moved, "hot");
        ASSERT_TRUE(w.ready);
    }
    const QByteArray journal = fileBytes(moved + "-journal");
    ASSERT_TRUE(journal.startsWith(kJournalMagic));
    writeFileBytes(file + "-journal", journal);

    datafile::LogStamp claimed = datafile::logStampAt(file);
    ASSERT_EQ(claimed.kind, datafile::LogStamp::Journal);
    if (c.claim != Claim::AsNow) {
        // An older copy's claim: the journal's magic, then its nonce.
        const QByteArray older = journal.left(8) + journal.mid(12, 4);
        std::memcpy(claimed.bytes.data(), older.constData(), 12);
        if (c.claim == Claim::AsAnOlderCopyWroteAnother) claimed.bytes[11] = char(claimed.bytes[11] ^ 1);
    }
    const int fd = db::turnFile(datafile::logsPathOf(file));
    ASSERT_GE(fd, 0);
    const struct stat held = [&]() {
        struct stat st = {};
        ::stat(QFile::encodeName(moved).constData(), &st);
        return st;
    }();
    const int slot = datafile::takeSlot(fd, datafile::identityOf(held));
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(datafile::writeMarkAt(
        fd, slot, datafile::markOf(datafile::LogStamp::Journal, claimed, datafile::identityAt(file + "-journal"))));
    datafile::releaseSlot(fd, slot, true);

    const datafile::BeforeOpening found = datafile::lookBeforeOpening(file);
    const QStringList aside = QDir(dir.filePath("data")).entryList({"Stock.db-set-aside-*"}, QDir::Dirs);
    if (c.setAside) {
        EXPECT_TRUE(found.refused.isEmpty()) << found.refused.toStdString();
        EXPECT_TRUE(found.notice.contains("lay the log of another file")) << found.notice.toStdString();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(fileBytes(dir.filePath("data/" + aside.first() + "/Stock.db-journal")) == journal);
        EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
    } else {
        EXPECT_TRUE(found.refused.startsWith("Beside the data file")) << found.refused.toStdString();
        EXPECT_TRUE(aside.isEmpty());
        EXPECT_TRUE(fileBytes(file + "-journal") == journal);
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, ClaimedJournalTest,
                         ::testing::Values(ClaimCase{"AsThisCopyWritesIt", Claim::AsNow, true},
                                           ClaimCase{"AsAnOlderCopyWroteIt", Claim::AsAnOlderCopyWroteIt, true},
                                           ClaimCase{"AnOlderCopysClaimOfAnotherJournal",
                                                     Claim::AsAnOlderCopyWroteAnother, false}),
                         [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

}  // namespace
