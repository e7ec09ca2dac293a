#pragma once
// What the user reads when the data file itself is the trouble: it is not a data file of
// this program or it is damaged, it or its folder cannot be written, or the disk is full.
// SQLite's and Qt's texts say none of that to a shop's counter; here they become what
// happened and what to do, naming the file, and SQLite's own text follows on a last line
// for whoever helps the firm. Start-up, every save's failure box and the backup at close
// all turn their failures into words here.
#include "core/failure.h"

#include <QString>
#include <QVector>
#include <functional>

namespace datafile {

enum class Trouble {
    None,          // any other failure: shown as it is
    NotADataFile,  // SQLITE_NOTADB, SQLITE_CORRUPT
    CannotWrite,   // SQLITE_READONLY, SQLITE_CANTOPEN, SQLITE_PERM
    DiskFull,      // SQLITE_FULL, or any of these on a disk with no room left
    DiskFault,     // SQLITE_IOERR and its extended codes
    NewerFile,     // a NOT NULL column this version does not declare, so never fills
    NoFirm,        // a data file of this program without its company record (kNoFirmRecord)
    Moved,         // the file the program opened is no longer at the data file's path (kFileMoved)
};

// The trouble of an SQLite result code (primary or extended).
Trouble troubleOf(int sqliteCode);

// The reason a start gives for a file that holds none of this program's tables (an empty
// file, another program's database), before the details: troubleIn reads it as
// NotADataFile, as SQLite's own "file is not a database".
inline const QString kNoTablesOfOurs = QStringLiteral("the file holds none of this program's tables");

// The reason for a data file of this program whose company record is gone (table
// CompInfo without a row): it holds no firm. troubleIn reads it as NoFirm.
inline const QString kNoFirmRecord = QStringLiteral("table CompInfo has no row");

// The reason a save is refused when the file the program opened was moved, replaced or
// deleted since (a sync, a copy, a backup put back while the program runs): the program
// still holds that file, which is no longer at the data file's path. troubleIn reads it
// as Moved.
inline const QString kFileMoved = QStringLiteral("the file at the data file's path is not the one this program opened");

// The trouble whose SQLite text a failure's description holds (the stores keep the
// driver's text, not the code).
Trouble troubleIn(const QString& text);

// Bytes the program may still write on the file system that holds `path` (a file or a
// folder, there yet or not); -1 when the file system does not say.
using FreeSpaceProbe = std::function<qint64(const QString& path)>;

// Stands in for the file system's own answer (a test's "no room"); {} puts it back.
void setFreeSpaceProbe(FreeSpaceProbe probe);

// True when the disk that holds `path` has no room left for a data file's next pages.
bool noRoomFor(const QString& path);

// The trouble once the disk has had its say: on a disk with no room, SQLite fails in
// many ways (SQLITE_IOERR_SHMSIZE on the -shm, SQLITE_CANTOPEN on a -wal it cannot make,
// SQLITE_FULL), and each of them is the full disk. A folder or file the program may not
// write stays CannotWrite; a file that is not ours, or a newer one, stays what it is.
// A data file that cannot be written because the file g_cnnMain holds was moved away
// (SQLite's rollback journal refuses such a write as read-only) is Moved.
Trouble troubleAt(Trouble trouble, const QString& path);

// A path as the user reads it in a message: whole, with this system's separators.
QString shownPath(const QString& path);

// The first character of a backup's name: the last character of the data file's base
// name ("k" for Stock.db, "2" for Stock12.db), "0" for none or an "l".
QString backupPrefix(const QString& dataFile);

// What a backup's name carries before ".db" when the data file failed its integrity
// check: such a copy never counts as a whole backup.
inline const QString kDamagedMark = QStringLiteral("-damaged");

// What a backup's name carries before ".db" when a program that let go of a data file
// moved or replaced under it copied the file it had held into Backup/: everything saved
// into that file, checked whole; a whole backup like the others.
inline const QString kMovedMark = QStringLiteral("-moved");

// The newest copy of the data file in <program folder>/Backup that is not marked
// damaged (newest by the time stamp in its name, a let-go's copy among them), as a full
// path; "" when there is none.
QString newestWholeBackup(const QString& dataFile);

// The newest copy of the data file in <program folder>/Backup under the damaged name
// (taken of a file that failed its check or held no firm), as newestWholeBackup.
QString newestDamagedCopy(const QString& dataFile);

// "The newest whole backup is <path>." or that Backup/ holds none.
QString newestBackupSentence(const QString& dataFile);

// newestBackupSentence, then what to do: `putBack` (how to put that backup in the data
// file's place) where there is one; where there is none, to keep the file and ask for
// help, and to keep the newest damaged copy too, naming it, where there is one.
QString backupAdvice(const QString& dataFile, const QString& putBack);

// The user's words for a trouble with `dataFile`, `detail` (SQLite's or Qt's text) after
// kHelperLine. "" for Trouble::None. For NoFirm, that the file holds no firm, the newest
// whole backup and how to put it back.
QString troubleWords(Trouble trouble, const QString& dataFile, const QString& detail);

// What to do where the data file is missing and a backup of it was named: to put the file
// back where it was moved on purpose, else to put that backup back.
QString putMovedFileBackWords(const QString& dataFile);

// A long task that writes all its work in one transaction (an import, the stock
// recalculation) whose write was refused because the data file moved: what the let-go's
// message says of it, since the window of the task shows nothing of its own.
struct RefusedTask {
    QString what;      // the task as a sentence begins with it: "The import of items"; "" for none
    QString file;      // the file it read, "" for none
    int rowsRead = 0;  // rows of that file read before the write was refused
    QString runFrom;   // the menu entry that runs it: "Master > Import Item"
};

// What a program that let go of its data file knows of the file it had held.
struct LetGo {
    bool nothingInPlace = false;  // moved away or deleted, and no file at the path now
    QString nowAt;                // where that file is now ("" where no name of it was found)
    bool stillOnDisk = false;     // it still has a name on its disk, found or not
    bool unguarded = false;       // nothing kept other programs from its log beside the file now in place
    QString copy;                 // its copy in Backup/ ("" for none)
    bool copyDamaged = false;     // that copy has the damaged name
    QString notCopied;            // why no copy was made ("" when one was)
    RefusedTask refused;          // the long task refused by the move, if any
    // Another file's log was written into the held file's own -wal at the path (a copy
    // program that rewrites a file in place), at any moment before the close: what that log
    // still held of the held file is not in the file, which holds its last checkpoint.
    bool logOverwritten = false;
    // The copy was read through that log before it was written over, and checked whole: it
    // holds everything saved, though the file itself does not. Else, where the log was
    // written over, the copy holds the file as its last checkpoint left it.
    bool copiedBeforeOverwrite = false;
    // The close could not write the held file's log into it (another copy still holds that
    // file): what was saved since its last checkpoint is still in that log, not in the file.
    bool logLeft = false;
    // The held file came back to the path, but its logs could not come back beside it:
    // the folder they are kept in, and why ("" for none).
    QString logsKeptAt;
    QString logsKeptWhy;
    // Those logs were written into the held file as the program let go of it, and their
    // folder removed: nothing is kept there any more.
    bool logsWrittenIn = false;
};

// What a running program says once it has let go of its data file because the file was
// moved or replaced (or moved away or deleted) while it ran: what happened, that nothing
// is saved from now on, not even what the windows hold, that it closes, that a refused
// long task was not done and is to be run again, where the file it had open and its copy
// are, and what to do.
QString letGoWords(const QString& dataFile, const LetGo& letGo);

// Noted by the main window as it closes the connection to let go of the data file, and
// taken back as it goes: after the let-go every statement finds no connection, which Qt
// says only as "Driver not loaded"; troubleIn then reads that as Moved.
void noteLetGo(bool letGo);

struct LetGoNote;

// What a start asks where the file at `dataFile`'s path took the place of the one a copy of
// the program let go of (`notes`, core/datafile/letgonotes.h): which file is now there, when
// and where that copy let go, what its copy in Backup/ holds and how to go on with it (No: the
// program closes, for that copy to be put back), or with the file now there (Yes: said no
// more). Said at every start until one or the other.
QString tookThePlaceWords(const QString& dataFile, const QVector<LetGoNote>& notes);

// What a start reads when the data file could not be opened: the trouble's words (the
// disk asked, as troubleAt does); for any other driver's failure, that the file could not
// be opened, the driver's text on the last line. The program's own words come back as
// they are.
QString cannotOpenWords(const QString& dataFile, const QString& description);

// What a start says before it opens `dataFile` where this program, as the user it runs
// as, may not read and write that file or write in its folder: SQLite opens a file it may
// not write read-only without a word, and the first save, once a bill is filled, would be
// the first to fail. What is looked at is the file a link leads to, and its folder, where
// SQLite keeps the logs. The CannotWrite words, the system's own on the last line; "" where
// it may, and where no file is there (a new data file is made on purpose).
QString cannotWorkOnWords(const QString& dataFile);

// What the close reads when it took no backup for a trouble at `where` (the folder
// whose disk is full or that cannot be written: Backup/ or the data file's): that what
// was saved is in the data file, that no backup was taken at this close, and where to
// make room or what to ask for. "" for Trouble::None and the file's own troubles.
QString backupNotTakenWords(Trouble trouble, const QString& dataFile, const QString& where, const QString& detail);

// The last line of the user's words, before SQLite's or the check's own text.
inline const QString kHelperLine = QStringLiteral("\rFor whoever helps the firm: ");

// The system's words for an error number (errno), as whoever helps the firm reads them.
QString systemWords(int error);

// A user of this computer by name, as whoever looks after it knows the user ("number
// <id>" for one without a name); for -1, the user this program runs as.
QString userName(qint64 user = -1);

// True for a text already in the user's words (it holds kHelperLine): the SQLite text on
// its last line must not be turned into words a second time.
bool inUserWords(const QString& text);

// A failure whose SQLite text shows one of the troubles (the disk asked, as troubleAt
// does), as the user reads it: a plain failure (no error box) with troubleWords, its
// number kept and the module it came from on the last line. Any other failure, and one
// already in words, comes back as it is.
Failure inUserWords(const Failure& failure, const QString& dataFile);

}  // namespace datafile
