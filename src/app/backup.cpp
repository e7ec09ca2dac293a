#include "app/backup.h"

#include "core/clock.h"
#include "core/db.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <sqlite3.h>

namespace app {

QString backupFileName(const QString& dataFile, const QDateTime& at)
{
    const QString base = QFileInfo(dataFile.trimmed()).completeBaseName();
    QString prefix = base.isEmpty() ? QStringLiteral("0") : base.right(1);
    if (prefix.compare(QLatin1String("l"), Qt::CaseInsensitive) == 0) prefix = QStringLiteral("0");
    return prefix + u'_' + at.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".db");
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

}  // namespace

Failure copyDataFile(const QString& from, const QString& to)
{
    const QString temp = to + QStringLiteral(".part");
    QFile::remove(temp);
    {
        Handle src, dst;
        // Read-write without create: a missing source is an error, and a WAL file can be read.
        int rc = sqlite3_open_v2(QFile::encodeName(from).constData(), &src.h, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK) return fail(src.h, rc);
        sqlite3_busy_timeout(src.h, 5000);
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
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(to).toStdString(), ec);
    if (ec) {
        QFile::remove(temp);
        return numberedFailure(SQLITE_IOERR, QString::fromStdString(ec.message()), QString());
    }
    return {};
}

}  // namespace app

namespace app {

BackupResult backUpDataFile(const QString& dataFile, const std::function<bool()>& replaceExisting)
{
    static const QString kProc = QStringLiteral("TakeBackup");
    QCoreApplication::processEvents();

    const QString folder = programPath(QStringLiteral("Backup"));
    const QString target = QDir(folder).filePath(backupFileName(dataFile, Clock::now()));
    if (!QFileInfo::exists(dataFile.trimmed()))
        return {BackupOutcome::Failed, numberedFailure(53, QStringLiteral("File not found: %1").arg(dataFile), kProc)};
    if (QFileInfo::exists(target) && !(replaceExisting && replaceExisting())) return {BackupOutcome::Declined, {}};
    if (!QDir().mkpath(folder))
        return {BackupOutcome::Failed, numberedFailure(76, QStringLiteral("Path not found: %1").arg(folder), kProc)};
    const Failure copied = copyDataFile(dataFile.trimmed(), target);
    if (!copied.failed()) return {BackupOutcome::Copied, {}};
    const int code = copied.number & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return {BackupOutcome::InUse, plainFailure(QStringLiteral("Cannot take backup, file open elsewhere"))};
    return {BackupOutcome::Failed, numberedFailure(db::kErrGeneral, copied.description, kProc)};
}

}  // namespace app
