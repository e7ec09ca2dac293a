#include "app/backup.h"

#include "app/installation.h"
#include "core/clock.h"
#include "core/datafile/datafilewords.h"
#include "core/db.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDriver>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace app {

QString backupFileName(const QString& dataFile, const QDateTime& at, BackupMark mark)
{
    const QString marked = mark == BackupMark::Damaged ? datafile::kDamagedMark
                           : mark == BackupMark::Moved ? datafile::kMovedMark
                                                       : QString();
    return datafile::backupPrefix(dataFile) + u'_' + at.toString(QStringLiteral("yyyyMMddHHmmss")) + marked
        + QStringLiteral(".db");
}

namespace {

struct Handle {
    sqlite3* h = nullptr;
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { if (h) sqlite3_close(h); }
};

Failure fail(sqlite3* h, int code)
{
    return numberedFailure(code, QString::fromUtf8(h ? sqlite3_errmsg(h) : sqlite3_errstr(code)), QString());
}

Failure sqliteFailure(int code) { return numberedFailure(code, QString::fromUtf8(sqlite3_errstr(code)), QString()); }

// A system call's failure numbered as SQLite numbers the same trouble, so that the close
// says it in the same words; the system's own text.
Failure systemFailure(int error)
{
    const int code = error == ENOSPC || error == EDQUOT                    ? SQLITE_FULL
                     : error == EACCES || error == EPERM || error == EROFS ? SQLITE_CANTOPEN
                                                                           : SQLITE_IOERR;
    return numberedFailure(code, QString::fromLocal8Bit(std::strerror(error)), QString());
}

// Read-write without create: a missing file is an error, and a WAL file can be read.
int openExisting(const QString& file, Handle* handle)
{
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &handle->h, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(handle->h, 5000);
    return rc;
}

sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.data());
}

// ---- Half copies

const QString kJournal = QStringLiteral("-journal");

// The byte whose lock marks a half copy as in use: far beyond SQLite's own locks (512
// bytes from 0x40000000), which SQLite holds neither between the open and the first
// write nor after the backup ends.
constexpr off_t kInUseByte = off_t(1) << 62;

// Takes the in-use mark on the file of `fd` without waiting: 0, or the errno (EAGAIN or
// EACCES while another holds it). It is the lock of an open file description, so the
// close of any other descriptor of the file, SQLite's among them, does not drop it.
int markInUse(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kInUseByte;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

// Whether `path` still names the file of `fd`: nobody removed it, nor put another there.
bool stillNamed(int fd, const QByteArray& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

// Removes a half copy of this version, and its journal, unless a close holds it in use:
// the mark is taken here first (so no close can take this file up meanwhile), then let go.
void removeUnlessInUse(const QString& half)
{
    const QByteArray name = QFile::encodeName(half);
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // A journal outlives its half copy only where the close was killed.
        if (errno == ENOENT) QFile::remove(half + kJournal);
        return;
    }
    // No POSIX lock of this process is on another close's half copy, so closing `fd` drops none.
    if (markInUse(fd) == 0 && stillNamed(fd, name)) {
        ::unlink(name.constData());
        QFile::remove(half + kJournal);
    }
    ::close(fd);
}

// Bytes of a file as they are: each call gives the next block, none at the end.
using ReadBytes = std::function<Failure(QByteArray*)>;
constexpr qint64 kBlock = 1 << 20;

// The half copy a copy is written into: <target>.part-<process id>-<random>, a name no
// other copy uses (two closes in one second have one target), marked in use from its
// creation until it is put in place or removed, so that no close clearing killed
// closes' half copies removes it. SQLite's connection to it must be closed before this
// ends: closing the descriptor drops every POSIX lock this process has on the file.
class HalfCopy {
public:
    explicit HalfCopy(const QString& target)
    {
        for (;;) {
            m_path = target
                + QStringLiteral(".part-%1-%2")
                      .arg(::getpid())
                      .arg(QString::number(QRandomGenerator::global()->generate64(), 16), 16, u'0');
            m_name = QFile::encodeName(m_path);
            m_fd = ::open(m_name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
            if (m_fd < 0 && errno != EEXIST) {
                m_failure = systemFailure(errno);
                return;
            }
            if (m_fd < 0) continue;
            // A clearing close may have met the file between its creation and its mark: it
            // holds the mark or removed the file then, and another name is taken. A file
            // system without such locks leaves it unmarked, and no clearing close removes it.
            const int marked = markInUse(m_fd);
            if (marked != EAGAIN && marked != EACCES && stillNamed(m_fd, m_name)) return;
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~HalfCopy()
    {
        if (m_fd < 0) return;
        // Removed while still marked; a failed copy may leave SQLite's journal beside it.
        if (!m_placed) ::unlink(m_name.constData());
        QFile::remove(m_path + kJournal);
        ::close(m_fd);
    }
    HalfCopy(const HalfCopy&) = delete;
    HalfCopy& operator=(const HalfCopy&) = delete;

    Failure failure() const { return m_failure; }
    const QString& path() const { return m_path; }

    // Bytes as they are, from `next`, in place of what it held.
    Failure writeBytes(const ReadBytes& next)
    {
        if (::ftruncate(m_fd, 0) != 0) return systemFailure(errno);
        off_t at = 0;
        for (QByteArray block;;) {
            if (const Failure read = next(&block)) return read;
            // On the disk before the rename puts it in place, as SQLite's copy is.
            if (block.isEmpty()) return ::fdatasync(m_fd) == 0 ? Failure() : systemFailure(errno);
            for (qsizetype done = 0; done < block.size();) {
                const ssize_t n = ::pwrite(m_fd, block.constData() + done, size_t(block.size() - done), at);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) return systemFailure(errno);
                done += n;
                at += n;
            }
        }
    }

    // Puts the finished copy in the place of `target` in one step.
    Failure putInPlace(const QString& target)
    {
        if (::rename(m_name.constData(), QFile::encodeName(target).constData()) != 0) return systemFailure(errno);
        m_placed = true;
        return {};
    }

private:
    QString m_path;
    QByteArray m_name;
    int m_fd = -1;
    bool m_placed = false;
    Failure m_failure;
};

ReadBytes bytesOfFile(const QString& file)
{
    auto source = std::make_shared<QFile>(file);
    return [source](QByteArray* block) -> Failure {
        if (!source->isOpen() && !source->open(QIODevice::ReadOnly))
            return numberedFailure(SQLITE_IOERR, source->errorString(), QString());
        *block = source->read(kBlock);
        if (block->isEmpty() && source->error() != QFileDevice::NoError)
            return numberedFailure(SQLITE_IOERR, source->errorString(), QString());
        return {};
    };
}

// The bytes of the file a connection holds, read through SQLite's own handle of it: the
// file may be at no path at all now. Its log is written into it first, as far as no
// reader holds it back, so that the pages saved last are among them; not with `logFirst`
// false (the log is another file's): the file as its last checkpoint left it.
ReadBytes bytesHeldBy(sqlite3* h, bool logFirst = true)
{
    auto at = std::make_shared<sqlite3_int64>(-1);
    return [h, at, logFirst](QByteArray* block) -> Failure {
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
            return sqliteFailure(SQLITE_CANTOPEN);
        if (*at < 0) {
            if (logFirst) sqlite3_wal_checkpoint_v2(h, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            *at = 0;
        }
        sqlite3_int64 size = 0;
        int rc = file->pMethods->xFileSize(file, &size);
        if (rc != SQLITE_OK) return sqliteFailure(rc);
        const int n = int(std::clamp<sqlite3_int64>(size - *at, 0, kBlock));
        block->resize(n);
        if (n == 0) return {};
        rc = file->pMethods->xRead(file, block->data(), n, *at);
        if (rc != SQLITE_OK) return sqliteFailure(rc);
        *at += n;
        return {};
    };
}

// The bytes of a file in WAL with its header saying the rollback journal (bytes 18 and
// 19): SQLite reads such a copy with no log or shared memory of its own beside it.
ReadBytes asRollbackFile(const ReadBytes& next)
{
    auto first = std::make_shared<bool>(true);
    return [next, first](QByteArray* block) -> Failure {
        const Failure read = next(block);
        if (!read.failed() && std::exchange(*first, false) && block->startsWith("SQLite format 3") && block->size() > 19
            && block->at(18) == 2 && block->at(19) == 2)
            (*block)[18] = (*block)[19] = 1;
        return read;
    };
}

// SQLite's consistent copy of the database `from` into the half copy, which then stands
// alone: one file, no write-ahead log beside it.
Failure backUpPages(sqlite3* from, const QString& half)
{
    Handle dst;
    // Made by HalfCopy: none is created here if it went.
    int rc = sqlite3_open_v2(QFile::encodeName(half).constData(), &dst.h, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) return fail(dst.h, rc);
    sqlite3_backup* b = sqlite3_backup_init(dst.h, "main", from, "main");
    if (!b) return fail(dst.h, sqlite3_errcode(dst.h));
    rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) return sqliteFailure(rc);
    sqlite3_exec(dst.h, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    return {};
}

// The copy of the database `from` (null when it could not be opened) at `to`, through a
// half copy of its own. A damaged file may stop SQLite's backup before its end: with
// `asItIs` given, the bytes it reads are copied instead.
Failure copyInto(const QString& to, sqlite3* from, const ReadBytes& asItIs)
{
    HalfCopy half(to);
    if (half.failure().failed()) return half.failure();
    Failure copied = from ? backUpPages(from, half.path()) : Failure();
    if (!from || (copied.failed() && asItIs)) copied = half.writeBytes(asItIs);
    if (copied.failed()) return copied;
    return half.putInPlace(to);
}

// copyDataFile, and for a damaged file its bytes as they are where SQLite cannot copy it.
Failure copyFile(const QString& from, const QString& to, bool damaged)
{
    Handle src;
    const int rc = openExisting(from, &src);
    if (rc != SQLITE_OK && !damaged) return fail(src.h, rc);
    return copyInto(to, rc == SQLITE_OK ? src.h : nullptr, damaged ? bytesOfFile(from) : ReadBytes());
}

std::atomic<int> g_checksMade{0};

// A close killed while it copies (the computer shut down during a long close) leaves its
// half copy, <p>_<time>[-damaged|-moved].db.part-<process id>-<random> and often its
// -journal, as large as the data file and on the disk the full-disk message asks the
// owner to clear; a later close has another time in its name, so each close clears them
// all. One that another close is writing now is marked in use and stays; an older
// version's, named <...>.db.part, stays while that close holds SQLite's lock on it.
// Nothing else in Backup/ is touched.
void removeHalfCopies(const QString& folder)
{
    static const QRegularExpression half(
        QStringLiteral(R"(^._\d{14}(-damaged|-moved)?\.db\.part(-\d+-[0-9a-f]{16})?(-journal)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = half.match(name);
        if (!m.hasMatch()) continue;
        const QString copy = dir.filePath(name.chopped(m.captured(3).size()));
        if (!m.captured(2).isEmpty()) {
            removeUnlessInUse(copy);
            continue;
        }
        if (QFileInfo::exists(copy) && db::fileInUse(copy)) continue;
        QFile::remove(dir.filePath(name));
    }
}

// No backup for a trouble at `where`, in the user's words: the data itself is saved.
Failure notTaken(datafile::Trouble trouble, const QString& dataFile, const QString& where, const QString& detail)
{
    return plainFailure(datafile::backupNotTakenWords(trouble, dataFile, where, detail));
}

// SQLite's full integrity check through the connection `h`: no lines for a whole file,
// else what it found; a file it cannot read at all fails.
Fetched<QStringList> runCheck(sqlite3* h)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(h, "PRAGMA main.integrity_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) return fetchFailed<QStringList>(fail(h, rc));
    QStringList found;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        found << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return fetchFailed<QStringList>(fail(h, rc));
    if (found == QStringList{QStringLiteral("ok")}) return QStringList();
    return found;
}

// runCheck with a cache that can hold the file (up to 256 MB, taken only as pages are
// read): the check looks every row up in each index of its table, and is spared reading
// pages again. The connection's own cache size comes back after, as a held one goes on.
Fetched<QStringList> checkWhole(sqlite3* h)
{
    sqlite3_stmt* st = nullptr;
    int cacheBefore = 0;
    if (sqlite3_prepare_v2(h, "PRAGMA cache_size", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        cacheBefore = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_exec(h, "PRAGMA cache_size=-262144", nullptr, nullptr, nullptr);
    Fetched<QStringList> found = runCheck(h);
    if (cacheBefore != 0) {
        const QByteArray back = "PRAGMA cache_size=" + QByteArray::number(cacheBefore);
        sqlite3_exec(h, back.constData(), nullptr, nullptr, nullptr);
    }
    return found;
}

}  // namespace

Failure copyDataFile(const QString& from, const QString& to) { return copyFile(from, to, false); }

Fetched<QStringList> integrityProblems(const QString& dataFile)
{
    ++g_checksMade;
    Handle h;
    const int rc = openExisting(dataFile, &h);
    if (rc != SQLITE_OK) return fetchFailed<QStringList>(fail(h.h, rc));
    return checkWhole(h.h);
}

int integrityChecksMade() { return g_checksMade; }

namespace {

// What to do once the data file cannot be backed up whole.
const QString kPutBack = QStringLiteral(
    "Close the program on every computer and put that backup back in place of the data file (the README says how "
    "under \"A damaged data file\"); what was saved after it must be entered again.");

// The sentence on the copy made under the damaged name; "" for none.
QString copySentence(const QString& copy)
{
    if (copy.isEmpty()) return QString();
    return QStringLiteral("It was copied all the same, as %1: that name keeps it from passing for a whole backup.\r")
        .arg(QDir::toNativeSeparators(copy));
}

}  // namespace

QString damagedFileText(const QString& dataFile, const QString& copy, const QStringList& findings)
{
    return QStringLiteral("The data file %1 is damaged: SQLite's integrity check finds faults in it. What is saved "
                          "into it now may be lost.\r")
               .arg(datafile::shownPath(dataFile))
        + copySentence(copy) + datafile::backupAdvice(dataFile, kPutBack)
        + QStringLiteral(" Until then the program says so at every start.") + datafile::kHelperLine
        + (findings.isEmpty() ? QString() : findings.first());
}

QString noFirmAtCloseText(const QString& dataFile, const QString& copy, const QString& reason)
{
    return QStringLiteral("The data file %1 holds no firm: the firm's own record (its name and company code) is not "
                          "in it, so no whole backup was taken at this close.\r")
               .arg(datafile::shownPath(dataFile))
        + copySentence(copy) + datafile::backupAdvice(dataFile, kPutBack) + datafile::kHelperLine + reason.trimmed();
}

QString goneAtCloseText(const QString& dataFile)
{
    const QString folder = QFileInfo(dataFile).absolutePath();
    return QStringLiteral("The data file %1 is no longer in %2: it was moved away or deleted while the program was "
                          "running, so nothing was copied into %3 at this close.\r")
               .arg(datafile::shownPath(dataFile), datafile::shownPath(folder),
                    datafile::shownPath(programPath(QStringLiteral("Backup"))))
        + datafile::backupAdvice(dataFile, datafile::putMovedFileBackWords(dataFile))
        + datafile::kHelperLine + QStringLiteral("no file at %1").arg(datafile::shownPath(dataFile));
}

BackupResult backUpDataFile(const QString& dataFile, const std::function<bool()>& replaceExisting)
{
    static const QString kProc = QStringLiteral("TakeBackup");
    QCoreApplication::processEvents();

    const QString file = dataFile.trimmed();
    const QString folder = programPath(QStringLiteral("Backup"));
    removeHalfCopies(folder);
    if (!QFileInfo::exists(file)) return {BackupOutcome::Failed, plainFailure(goneAtCloseText(file))};
    const auto inUse = []() {
        return BackupResult{BackupOutcome::InUse, plainFailure(QStringLiteral("Cannot take backup, file open elsewhere"))};
    };

    // Only a file that holds the firm, read as the start reads it, is a whole backup. One
    // without the firm's tables (0 bytes, another program's) is not copied at all; one of
    // ours without its company record is kept under the damaged name, so its rows are not
    // lost. A read that fails is left to the check below, which meets the same trouble.
    const Failure firm = db::fileHoldsFirm(file);
    if (firm.description.startsWith(datafile::kNoTablesOfOurs))
        return {BackupOutcome::Failed, plainFailure(noFirmAtCloseText(file, QString(), firm.description))};
    const bool noFirm = firm.description == datafile::kNoFirmRecord;

    // The check next: the copy's name says whether it is whole.
    QStringList findings;
    const Fetched<QStringList> checked = integrityProblems(file);
    if (checked.ok()) {
        findings = checked.value();
    } else {
        const int code = checked.failure.number & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return inUse();
        const datafile::Trouble trouble = datafile::troubleAt(datafile::troubleOf(code), file);
        if (trouble == datafile::Trouble::None)
            return {BackupOutcome::Failed, numberedFailure(db::kErrGeneral, checked.failure.description, kProc)};
        // A file SQLite cannot read as a database at all is damaged beyond the check: it
        // is kept under the damaged name all the same.
        if (trouble != datafile::Trouble::NotADataFile)
            return {BackupOutcome::Failed, notTaken(trouble, file, QFileInfo(file).absolutePath(), checked.failure.description)};
        findings << checked.failure.description;
    }
    const bool damaged = !findings.isEmpty();
    markDamaged(file, damaged);

    const BackupMark mark = damaged || noFirm ? BackupMark::Damaged : BackupMark::Whole;
    const QString target = QDir(folder).filePath(backupFileName(file, Clock::now(), mark));
    // What the user reads with the copy `made` ("" for none).
    const auto told = [&](const QString& made) {
        if (damaged) return plainFailure(damagedFileText(file, made, findings));
        if (noFirm) return plainFailure(noFirmAtCloseText(file, made, firm.description));
        return Failure();
    };
    if (QFileInfo::exists(target) && !(replaceExisting && replaceExisting()))
        return {BackupOutcome::Declined, told(QString()), damaged};
    if (!QDir().mkpath(folder)) {
        const QString why = QStringLiteral("Path not found: %1").arg(folder);
        // Something not a folder in its place is no trouble of the disk.
        if (QFileInfo::exists(folder)) return {BackupOutcome::Failed, numberedFailure(76, why, kProc), damaged};
        const datafile::Trouble trouble = datafile::troubleAt(datafile::Trouble::CannotWrite, folder);
        return {BackupOutcome::Failed, notTaken(trouble, file, folder, why), damaged};
    }
    const Failure copied = copyFile(file, target, damaged);
    if (!copied.failed()) return {BackupOutcome::Copied, told(target), damaged, target};
    const int code = copied.number & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return inUse();
    // The copy fails where there is no room: on the disk of Backup/, or of the data file
    // (whose -shm and -wal the copy's reading needs).
    const datafile::Trouble atBackup = datafile::troubleAt(datafile::troubleOf(code), target);
    if (atBackup == datafile::Trouble::DiskFull && !datafile::noRoomFor(target) && datafile::noRoomFor(file))
        return {BackupOutcome::Failed, notTaken(atBackup, file, QFileInfo(file).absolutePath(), copied.description), damaged};
    if (atBackup != datafile::Trouble::None && atBackup != datafile::Trouble::NotADataFile)
        return {BackupOutcome::Failed, notTaken(atBackup, file, folder, copied.description), damaged};
    return {BackupOutcome::Failed, numberedFailure(db::kErrGeneral, copied.description, kProc), damaged};
}

BackupResult backUpHeldFile(const QSqlDatabase& held, const QString& dataFile, bool logOverwritten)
{
    const QString file = dataFile.trimmed();
    const QString folder = programPath(QStringLiteral("Backup"));
    removeHalfCopies(folder);
    sqlite3* h = handleOf(held);
    if (!h) return {BackupOutcome::Failed, sqliteFailure(SQLITE_MISUSE)};
    const auto noFolder = [&](bool damaged) {
        const QString why = QStringLiteral("Path not found: %1").arg(folder);
        return BackupResult{BackupOutcome::Failed, numberedFailure(SQLITE_CANTOPEN, why, QString()), damaged};
    };

    // Another file's log written over the held file's own: a read through the connection
    // would take that file's pages for the held file's. The held file's own bytes are
    // copied into a half copy first, and everything below reads that (its connection is
    // closed before the half copy goes).
    std::unique_ptr<HalfCopy> alone;
    Handle fromAlone;
    if (logOverwritten) {
        if (!QDir().mkpath(folder)) return noFolder(false);
        alone = std::make_unique<HalfCopy>(QDir(folder).filePath(backupFileName(file, Clock::now(), BackupMark::Moved)));
        Failure copied = alone->failure();
        if (!copied.failed()) copied = alone->writeBytes(asRollbackFile(bytesHeldBy(h, false)));
        if (copied.failed()) return {BackupOutcome::Failed, copied};
        const int rc = sqlite3_open_v2(QFile::encodeName(alone->path()).constData(), &fromAlone.h, SQLITE_OPEN_READONLY,
                                       nullptr);
        if (rc != SQLITE_OK) return {BackupOutcome::Failed, fail(fromAlone.h, rc)};
    }
    sqlite3* from = logOverwritten ? fromAlone.h : h;

    // Everything reads the file held, through its connection (or that half copy): `file`
    // names another file now, or none. One that holds no firm, or that the check finds at
    // fault or cannot read as a database at all, is kept under the damaged name. A read of
    // the firm's record that fails is left to the check, which meets the same trouble.
    const QString firm = (logOverwritten ? db::fileHoldsFirm(alone->path()) : db::holdsFirm(held)).description;
    const bool noFirm = firm.startsWith(datafile::kNoTablesOfOurs) || firm == datafile::kNoFirmRecord;
    ++g_checksMade;
    const Fetched<QStringList> checked = checkWhole(from);
    if (!checked.ok() && datafile::troubleOf(checked.failure.number) != datafile::Trouble::NotADataFile)
        return {BackupOutcome::Failed, checked.failure};
    const bool damaged = noFirm || !checked.ok() || !checked.value().isEmpty();

    const BackupMark mark = damaged ? BackupMark::Damaged : BackupMark::Moved;
    const QString target = QDir(folder).filePath(backupFileName(file, Clock::now(), mark));
    if (!QDir().mkpath(folder)) return noFolder(damaged);
    const Failure copied = copyInto(target, from, damaged ? bytesHeldBy(h, !logOverwritten) : ReadBytes());
    if (copied.failed()) return {BackupOutcome::Failed, copied, damaged};
    return {BackupOutcome::Copied, Failure(), damaged, target};
}

}  // namespace app
