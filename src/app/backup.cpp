#include "app/backup.h"

#include "app/installation.h"
#include "core/clock.h"
#include "core/datafilewords.h"
#include "core/db.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <filesystem>
#include <sqlite3.h>

namespace app {

QString backupFileName(const QString& dataFile, const QDateTime& at, bool damaged)
{
    return datafile::backupPrefix(dataFile) + u'_' + at.toString(QStringLiteral("yyyyMMddHHmmss"))
        + (damaged ? datafile::kDamagedMark : QString()) + QStringLiteral(".db");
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

// Read-write without create: a missing file is an error, and a WAL file can be read.
int openExisting(const QString& file, Handle* handle)
{
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &handle->h, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(handle->h, 5000);
    return rc;
}

// Puts the finished copy `temp` in the place of `to` in one step.
Failure putInPlace(const QString& temp, const QString& to)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(to).toStdString(), ec);
    if (!ec) return {};
    QFile::remove(temp);
    return numberedFailure(SQLITE_IOERR, QString::fromStdString(ec.message()), QString());
}

// A damaged file may stop SQLite's backup part way; its bytes are copied as they are.
Failure copyBytes(const QString& from, const QString& to)
{
    const QString temp = to + QStringLiteral(".part");
    QFile::remove(temp);
    QFile source(from);
    if (!source.copy(temp)) return numberedFailure(SQLITE_IOERR, source.errorString(), QString());
    return putInPlace(temp, to);
}

std::atomic<int> g_checksMade{0};

// A close killed while it copies (the computer shut down during a long close) leaves its
// half copy, <p>_<time>[-damaged].db.part and often its -journal, as large as the data
// file and on the disk the full-disk message asks the owner to clear; a later close has
// another time in its name, so each close clears them all. One that another program's
// close is writing right now holds SQLite's lock on it and stays. Nothing else in Backup/
// is touched.
void removeHalfCopies(const QString& folder)
{
    static const QRegularExpression half(QStringLiteral(R"(^._\d{14}(-damaged)?\.db\.part(-journal)?$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = half.match(name);
        if (!m.hasMatch()) continue;
        const QString copy = dir.filePath(m.captured(2).isEmpty() ? name : name.chopped(m.captured(2).size()));
        if (QFileInfo::exists(copy) && db::fileInUse(copy)) continue;
        QFile::remove(dir.filePath(name));
    }
}

// No backup for a trouble at `where`, in the user's words: the data itself is saved.
Failure notTaken(datafile::Trouble trouble, const QString& dataFile, const QString& where, const QString& detail)
{
    return plainFailure(datafile::backupNotTakenWords(trouble, dataFile, where, detail));
}

}  // namespace

Failure copyDataFile(const QString& from, const QString& to)
{
    const QString temp = to + QStringLiteral(".part");
    QFile::remove(temp);
    {
        Handle src, dst;
        int rc = openExisting(from, &src);
        if (rc != SQLITE_OK) return fail(src.h, rc);
        rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &dst.h,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(dst.h, rc);
        sqlite3_backup* b = sqlite3_backup_init(dst.h, "main", src.h, "main");
        if (!b) return fail(dst.h, sqlite3_errcode(dst.h));
        rc = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE) {
            const QString msg = QString::fromUtf8(sqlite3_errstr(rc));
            sqlite3_close(dst.h);
            dst.h = nullptr;
            QFile::remove(temp);
            return numberedFailure(rc, msg, QString());
        }
        // The copy stands alone: one file, no write-ahead log beside it.
        sqlite3_exec(dst.h, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    return putInPlace(temp, to);
}

Fetched<QStringList> integrityProblems(const QString& dataFile)
{
    ++g_checksMade;
    Handle h;
    int rc = openExisting(dataFile, &h);
    if (rc != SQLITE_OK) return fetchFailed<QStringList>(fail(h.h, rc));
    // The check looks every row up in each index of its table: a cache that can hold the
    // file (up to 256 MB, taken only as pages are read) spares reading pages again.
    sqlite3_exec(h.h, "PRAGMA cache_size=-262144", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(h.h, "PRAGMA integrity_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) return fetchFailed<QStringList>(fail(h.h, rc));
    QStringList found;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        found << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return fetchFailed<QStringList>(fail(h.h, rc));
    if (found == QStringList{QStringLiteral("ok")}) return QStringList();
    return found;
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
        + datafile::backupAdvice(dataFile, QStringLiteral("If the file was moved on purpose, close the program on every "
                                                          "computer and put it back in %1 as %2. Else put that backup "
                                                          "back in place of the data file (the README says how under "
                                                          "\"A damaged data file\"); what was saved after it must be "
                                                          "entered again.")
                                               .arg(datafile::shownPath(folder), QFileInfo(dataFile).fileName()))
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

    const QString target = QDir(folder).filePath(backupFileName(file, Clock::now(), damaged || noFirm));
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
    Failure copied = copyDataFile(file, target);
    if (copied.failed() && damaged) copied = copyBytes(file, target);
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

}  // namespace app
