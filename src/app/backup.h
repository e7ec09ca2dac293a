#pragma once
// The copy of the data file that every orderly shut-down leaves in Backup/.
#include "core/failure.h"
#include "core/globals.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace app {

// "<p>_YYYYMMDDHHNNSS.db": p is the last character of the data file's base name
// ("k" for Stock.db, "2" for Stock12.db), or "0" when that character is an "l".
QString backupFileName(const QString& dataFile, const QDateTime& at);

// A consistent copy of an SQLite file through SQLite's backup API, written beside the
// target first so that a failed copy never spoils an older one. A failure carries SQLite's
// result code as its number and SQLite's words; the backup says what it means to the user.
Failure copyDataFile(const QString& from, const QString& to);

enum class BackupOutcome { Copied, Declined, InUse, Failed };

struct BackupResult {
    BackupOutcome outcome = BackupOutcome::Copied;
    Failure failure;  // set for InUse (a plain message) and Failed (under "TakeBackup")
};

// Copies the data file into <program folder>/Backup (created when missing) under
// backupFileName at the clock's time. An existing copy of that name is replaced only
// when `replaceExisting` answers true (the window asks "File already exists, Replace").
// A file in use elsewhere gives "Cannot take backup, file open elsewhere".
BackupResult backUpDataFile(const QString& dataFile, const std::function<bool()>& replaceExisting);

}  // namespace app
