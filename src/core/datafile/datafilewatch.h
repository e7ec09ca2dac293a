#pragma once
// Which file the program holds as its data file, and whether it is still the one at the
// data file's path. A sync, a copy program or a backup put back may move another file
// into that place while the program runs. The program still holds the file it opened,
// and SQLite keeps that file's log (-wal) and shared memory (-shm) at the path, where
// whatever opens the file now there would take them for its own. So the program notes
// the file it holds (device and inode) in the turn file beside the data file, under a
// lock it keeps while it holds the file, and a thread of its own looks whether the file
// at the path is still that one at every change the kernel reports in the data folder (a
// folder put in its place is followed) and once a second, also while the windows are
// busy with a long task. From the look that finds another file there until the program has let go of
// its own, that thread guards the file now at the path: it holds one byte of the range
// every SQLite reader must lock, so that nothing opens that file with this program's log
// (another SQLite program reads "database is locked"; a start of this program is refused
// in words). On a share that stops answering the look waits there, never in the windows.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <string>

struct sqlite3;
struct stat;

namespace datafile {

struct LetGoNote;

// A file as the file system knows it; `exists` false where no file is at the path.
struct FileIdentity {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity& o) const
    {
        return exists == o.exists && (!exists || (device == o.device && inode == o.inode));
    }
};
FileIdentity identityAt(const QString& path);
// The same of what stat() or fstat() gave.
FileIdentity identityOf(const struct stat& st);

// A log as its header names it: what identifies a log after a crash, when a device and
// inode no longer prove which file's it is. `kind` None where no log SQLite would play.
// A -wal's bytes are its checkpoint number and salts. A rollback journal's are what SQLite
// writes as it makes the journal (core/datafile/openlogs.h): a word of its sector and page
// size (its first byte zero), its nonce, and the data file's size in pages as the save
// began; a mark an older copy wrote in the turn file has the journal's magic, then its
// nonce (openlogs.h, claimIsLogAt). Equal stamps are the same log; no more is asked.
struct LogStamp {
    enum Kind : quint32 { None = 0, Wal = 1, Journal = 2 };
    quint32 kind = None;
    std::array<char, 12> bytes{};
    bool operator==(const LogStamp& o) const { return kind == o.kind && (kind == None || bytes == o.bytes); }
};

// Whether a log at the path of `file` holds something SQLite would apply to the file
// there: a -wal or a rollback journal with bytes in it.
bool logAt(const QString& file);

// The program now holds the data file `db` has open: noted for the other copies of the
// program, and watched. One data file at a time; holding another lets go of the first.
// The notes that copies which ended left behind are cleared: whatever log they left at
// the path was taken up by this open.
void holdDataFile(const QSqlDatabase& db);
// The program no longer holds it (its connection is closed): a log of its own it left at
// the path, emptied, is removed while nothing else has the file now there open (the guard
// is still held then), the guard and the watch end, and the note is cleared. A log it
// marked as its file's and could not empty keeps the note, so that the next start knows
// it for a log of another file; any other log at the path is the file there's own.
// What the release found of the file it let go of, once its connection had closed.
struct Released {
    // Another file's log was written over the held file's own -wal at some moment before the
    // close (heldLogOverwritten): the close left it, and the file holds its last checkpoint.
    bool logOverwritten = false;
    // The held file had moved, and the log it marked as its own still lies at the path with
    // what it held: the close could not write it into the file (another copy still holds it).
    bool logLeft = false;
};
Released releaseDataFile();
// The data file held, "" for none.
QString heldDataFile();

// Whether the file an SQLite connection holds is no longer the one at its path (renamed
// away, replaced or deleted, or a link to it pointed at another file), or anything of the
// hold is out of place (its logs held out of the path): for the data file held, by its
// device and inode as the watch compares them; for any other file, SQLite's own test. The one test of
// a move for the watch, a commit and the close. Any thread; false for no connection.
bool connectionFileMoved(sqlite3* h);

// Whether `path` is the held data file's (by the name SQLite gives it) and another file,
// or none, is there now: a log by that name beside it is not the held file's. Any thread.
bool anotherFileAtHeldPath(const std::string& path);
// The held data file's path as SQLite names it, with its links followed when the hold
// began (never anew: a link pointed at another file since leads elsewhere); "" for none.
// Any thread.
std::string heldLogsPath();

// For tests: called by the watch's thread between its look at the path (`moved`: another
// file or none is there) and what it does about it. {} takes it away.
void setLookHook(std::function<void(bool moved)> hook);
// For tests: called by a look once it has made the folder for the logs it moves out of the
// path, before it moves any (a share that answers late). {} takes it away.
void setFolderHook(std::function<void()> hook);

enum class Look {
    Same,      // the file at the path is the one held (or no look has answered yet)
    Replaced,  // another file is at the path
    Gone,      // no file is at the path
    NoAnswer,  // the last look has not answered (a share that does not answer)
};

// The answer of a look at the held file's path asked now, waiting a moment for it; the
// last answer while a look still waits on a share. Same when nothing is held.
Look lookAtDataFile();

// Where the file held is now, once it was moved: its path while a name still reaches it
// (moved within its disk, or a second name near the data file), "" where none is found
// (another file renamed over it, deleted, or moved to another disk, which copies it and
// deletes it) or nothing is held.
QString heldFileNowAt();
// Whether the file held still has a name on its disk, found or not.
bool heldFileStillOnDisk();
// Another file is at the path and the watch could not keep other openers from the held
// file's log (the file there can be neither locked nor its log moved out of the way).
bool heldFileUnguarded();
// The held file's -wal at the path no longer holds what this connection wrote there (its
// header's salts are not those of the connection's own wal-index): another file's log was
// written into that very file. Once found, for as long as the file is held.
bool heldLogOverwritten();
// Whether the close of `h` must leave the log at the path as it is: `h` has the held data
// file open and its -wal was written over (heldLogOverwritten). The close is then set to
// make no checkpoint, so that nothing of that log goes into the file held, and SQLite
// neither empties nor removes it. Asked by the close itself, so a log written over at any
// moment before it counts.
bool closeLeavesLog(sqlite3* h);
// The program's copy of the held file, made as it lets go of it (`note.copy`, "" where none
// could be made), noted in the turn file for every later start (core/datafile/letgonotes.h),
// with the held file's identity and where it is now; this program's own process, computer
// and time are filled in. False where nothing is held or it could not be written.
bool noteLetGoCopy(LetGoNote note);

// Where the held file's logs are kept when the file came back to the path but they could
// not come back beside it (`folder`), and why (`why`, in words); both empty otherwise.
struct KeptLogs {
    QString folder;
    Failure why;
};
KeptLogs heldLogsKeptAt();

// A running copy of the program that guards the file at `dataFile`'s path because it
// still holds another file that was there (its log lies at the path): its process, 0
// for none.
qint64 guardingProcess(const QString& dataFile);

// The notes in `dataFile`'s turn file of copies of the program: the file each holds (as
// its own computer knows it), whether that copy still runs (holds its lock), its process,
// and what its watch marked once it saw that file moved or replaced away.
struct HeldNote {
    FileIdentity file;
    bool running = false;
    qint64 process = 0;
    bool thisComputer = false;  // a device and inode mean something on their own computer only
    bool sawMove = false;       // marked: its file was no longer the one at the path
    LogStamp log;               // the log at the path that was its file's, at its last look
    bool logsMovedOut = false;  // it moved its log out of the path: it claims none there
    bool fileGone = false;      // marked: its file had no name left on its disk
};
QVector<HeldNote> heldNotes(const QString& dataFile);

}  // namespace datafile
