#pragma once
// The copy of the data file that every orderly shut-down leaves in Backup/, and the
// integrity check that comes with it.
#include "core/failure.h"
#include "core/globals.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

namespace app {

// What a backup's name says of the copy: a whole one of the data file; one of a file
// that failed its check or held no firm (datafile::kDamagedMark); or the one a program
// that let go of its data file took of the file it held (datafile::kMovedMark).
enum class BackupMark { Whole, Damaged, Moved };

// "<p>_YYYYMMDDHHNNSS.db": p is the last character of the data file's base name
// ("k" for Stock.db, "2" for Stock12.db), or "0" when that character is an "l". A marked
// copy carries its mark before ".db".
QString backupFileName(const QString& dataFile, const QDateTime& at, BackupMark mark = BackupMark::Whole);

// A consistent copy of an SQLite file through SQLite's backup API, written beside the
// target first so that a failed copy never spoils an older one: into a half copy of its
// own (<to>.part-<process id>-<random>, no other copy's at the same time), marked in use
// until it is put in place with one rename or removed. A failure carries SQLite's result
// code as its number and SQLite's words; the backup says what it means to the user.
Failure copyDataFile(const QString& from, const QString& to);

// SQLite's full integrity check of a data file (it compares every index with its table,
// which the quick check does not): no lines for a whole file, else what it found. A file
// it cannot read at all fails, SQLite's result code as the failure's number.
Fetched<QStringList> integrityProblems(const QString& dataFile);

// How many integrity checks this run has made: a start after a close that found the
// file whole makes none.
int integrityChecksMade();

// What the user reads about a damaged data file: that it is damaged, `copy` (the copy
// just made under a damaged name, "" for none), the newest whole backup and what to do,
// the check's first finding last.
QString damagedFileText(const QString& dataFile, const QString& copy, const QStringList& findings);

// What the user reads when the close found that the data file holds no firm (it is
// empty, another program's file, or its company record is gone): no whole backup was
// taken, `copy` (the file kept under a damaged name, "" for none), the newest whole
// backup and what to do, `reason` on the last line.
QString noFirmAtCloseText(const QString& dataFile, const QString& copy, const QString& reason);

// What the user reads when the close finds no file at the data file's path (moved away
// or deleted while the program ran): nothing was copied, the newest whole backup and
// how to put it, or the file moved, back.
QString goneAtCloseText(const QString& dataFile);

enum class BackupOutcome { Copied, Declined, InUse, Failed };

struct BackupResult {
    BackupOutcome outcome = BackupOutcome::Copied;
    // Set for InUse (a plain message) and Failed (under "TakeBackup", or in the user's
    // words when the data file is the trouble), and for a damaged data file or one that
    // holds no firm (their words).
    Failure failure;
    // The data file failed its integrity check; for backUpHeldFile, the copy has the
    // damaged name (the check failed or the file held no firm).
    bool damaged = false;
    QString copy;  // the copy made
};

// Clears the half copies that killed closes left in Backup/ (backups' names ending in
// ".part", ".part-<process id>-<random>" or either with "-journal", unless a close is
// writing them now), then checks the data file (integrityProblems) and copies it into
// <program folder>/Backup (created when missing) under backupFileName at the clock's
// time, the damaged name when the check failed; the finding is kept in the
// installation's settings (markDamaged). A file that does not hold the firm
// (db::fileHoldsFirm) is never copied under a whole backup's name: one without the
// firm's tables is not copied at all, one without its company record only under the
// damaged name, and the user reads noFirmAtCloseText. An existing copy of that name is
// replaced only when `replaceExisting` answers true (the window asks "File already
// exists, Replace"). A file in use elsewhere gives "Cannot take backup, file open
// elsewhere".
BackupResult backUpDataFile(const QString& dataFile, const std::function<bool()>& replaceExisting);

// The copy a program that let go of its data file takes of the file it held (not the
// file now at the data file's path), through its connection `held`: checked as the close
// checks (the full integrity check, the firm's record), then copied into
// <program folder>/Backup under backupFileName with BackupMark::Moved ("k_<time>-moved.db"),
// or the damaged name when the check fails or it holds no firm (`damaged` set). Half
// copies of killed closes are cleared first, as at the close. It asks nothing: a copy of
// that name already there is replaced (no save goes into a file moved away, so both hold
// the same). Nothing opens `dataFile` by name, and the installation's mark of a damaged
// data file (markDamaged) is left as it is: it speaks of the file at the path. A held file
// SQLite's backup cannot read through is copied byte for byte, its log written into it
// first. With `logOverwritten` (another file's log was written over the held file's own -wal,
// datafile::heldLogOverwritten) nothing is read through that log: the file is checked and
// copied as its last checkpoint left it, from a half copy of its own bytes. Copied with `copy`,
// or Failed with SQLite's result code and words (no procedure; SQLITE_CANTOPEN with the folder
// when Backup/ cannot be made); never InUse or Declined.
BackupResult backUpHeldFile(const QSqlDatabase& held, const QString& dataFile, bool logOverwritten = false);

}  // namespace app
