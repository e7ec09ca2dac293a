#pragma once
// Which log lies at a data file's path, and who has it open. SQLite finds a file's log
// (-wal and -shm, or the rollback journal -journal) by the file's name alone, so the
// device and inode of a file prove nothing about the log beside it after a crash (a
// folder copied, a file rewritten by a sync, a disk whose device number changed at
// boot). What identifies a log is its own header: the salts a -wal is begun with, the
// nonce of a rollback journal (with the sizes SQLite writes beside it as it makes it).
// See core/datafile/datafilewatch.h and core/datafile/foreignlogs.h.
#include "core/datafile/datafilewatch.h"
#include "core/failure.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <string>

namespace datafile {

// What SQLite writes of a rollback journal's header in one write when it makes the journal:
// the place of its magic and record count (zeros until the journal's first sync, unless the
// file is saved without syncs), then the nonce of its checksums, the data file's size in
// pages when the save began, the sector size and the page size. A journal shorter than this
// was just made.
constexpr int kJournalMadeSize = 28;

// The path SQLite keeps `file`'s logs beside: its full path with every link in it followed,
// as SQLite's own file layer follows them (a link to no file yet too). The watch, the
// guard, the marks, the scan, the set-aside and the held-out folders all look there.
QString logsPathOf(const QString& file);

// The stamp of the log with bytes in it at `file`'s path (-wal first, then -journal),
// read through a descriptor of its own: only for a caller that has no connection on it.
LogStamp logStampAt(const QString& file);
// Whether the log at `file`'s path is the one a mark in the turn file claims, `claimed`
// (turnnotes.h), `found` being its stamp as logStampAt read it. A journal's claim that a
// copy older than this one wrote (the journal's magic, then its nonce) is compared in that
// form, with the journal's own header.
bool claimIsLogAt(const LogStamp& claimed, const LogStamp& found, const QString& file);

// This process's own descriptors of the logs at `file`'s path (SQLite's), -1 for none:
// a log at the path is this program's only while it has that very file open.
struct OwnLogs {
    int wal = -1;
    int shm = -1;
    int journal = -1;
};
OwnLogs ownLogsAt(const QString& file);
// Calls `visit` with each descriptor this process has open and what fstat says of it, until
// it answers false. Nothing is opened or closed but the listing of the descriptors.
void eachOwnDescriptor(const std::function<bool(int fd, const struct stat& st)>& visit);

// This program's own logs at the path, as the file system knows them (by SQLite's
// descriptors): only those are ever moved out of the way or removed; a log put at the path
// by another program (a sync bringing a file with its own -wal) is that file's.
struct OwnFiles {
    FileIdentity wal, shm, journal;
};
OwnFiles identitiesOf(const OwnLogs& own);

// Moves this program's -wal and -shm out of `path`'s folder into a folder made new for them
// (`path`-held-<process>), where nothing that opens the file now at the path finds them;
// SQLite goes on with them through the descriptors it has. All of them or none, and a
// rename never takes the place of another file. `goOn`, asked once the folder is made,
// false takes back what was made. The folder, "" when nothing moved.
std::string moveLogsOut(const std::string& path, const OwnFiles& own, const std::function<bool()>& goOn);
// Puts the logs moveLogsOut put in `folder` back at `path`, never in the place of another
// file, and removes the emptied folder: no failure where all are back; where one cannot
// come back, every log stays in the folder, and the failure says which and why, the
// system's words for its error number in it.
Failure bringLogsBack(const std::string& path, const std::string& folder);
// Removes the logs of the file `name` that moveLogsOut put in `folder` and the folder, once
// they were emptied into their file: nothing opens them by that name. A -wal that still
// holds something stays, and its folder with it.
void removeLogsOut(const QString& folder, const QString& name);

// The stamp of the log behind one of this process's own descriptors, read with pread
// alone (no descriptor of the file is opened or closed, which would drop SQLite's locks).
LogStamp stampThrough(int fd, LogStamp::Kind kind);
// The stamp of the rollback journal behind `fd` (one of this process's own descriptors, or
// one the caller opened and may close), read as stampThrough reads, from what SQLite writes
// when it makes the journal: also while the place of its magic still holds zeros, before
// the journal's first sync, and `sealed`: whether the magic is written (only then does
// SQLite play the journal). None while it has fewer bytes than that (it was just made), or
// where its first bytes are neither.
struct JournalStamp {
    LogStamp stamp;
    bool sealed = false;
};
JournalStamp journalStampThrough(int fd);

// Whether the -wal behind `own.wal` no longer holds what this connection wrote there (a
// copy program rewrote that very file with another file's log): the connection's wal-index
// (`own.shm`) says frames of its own are in it, and the -wal's header has salts other than
// those the wal-index took from it, or is too short to be a header. With no frames of its
// own in the log, nothing of it is lost: false; so too without either descriptor. Decided
// only where the wal-index read before and after the -wal's header is the same: a new
// header or a cut -wal beside an index being rewritten is a checkpoint beginning the log
// anew (another copy's close), and where the index does not hold still, false this time.
// Read as stampThrough reads.
bool logOverwritten(const OwnLogs& own);
// For tests: called by logOverwritten between its read of the wal-index and its read of the
// -wal's header (where another connection's checkpoint may restart the log). {} takes it away.
void setWalHeaderHook(std::function<void()> hook);

// The running programs of this computer (those whose open files this user may read),
// other than this one, that have a log at `file`'s path open (its -shm, which every
// SQLite connection in WAL keeps open, or its -journal) but not the file now there:
// each works on another file whose log lies at the path (a file moved or replaced
// away). Also found while such a program is stopped whole.
QVector<qint64> processesWithForeignLog(const QString& file);

// Renames `from` to `to` only where nothing is at `to` yet: 0, or the error number. A log
// moved out of the way never takes the place of another file.
int renameNoReplace(const char* from, const char* to);

// Takes the first free name of `base`, `base-2`, `base-3` ...: `take` makes the entry of
// that name and answers 0, EEXIST where the name is taken, or another error number. The
// name taken; "" (the error number in `error`) where none was.
std::string takeNewName(const std::string& base, const std::function<int(const std::string&)>& take, int* error);

// A folder made new for logs moved out of the data file's path (never one that holds
// something already), by takeNewName.
std::string makeNewFolder(const std::string& base, unsigned mode, int* error);

// Another name of the file `held` on its disk, found near `nearPaths` (their folders and
// the folders around them): "" for none found.
QString otherNameOf(const FileIdentity& held, const QStringList& nearPaths);

}  // namespace datafile
