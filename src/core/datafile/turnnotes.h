#pragma once
// The notes a running copy of the program keeps in the turn file beside its data file
// (core/busyturns.h): which file it holds, under a lock it keeps while it holds it, and
// the mark its watch writes once it sees that file moved or replaced away, which says
// which log at the path was that file's. A start reads them to know a log at the path
// for another file's (core/datafile/foreignlogs.h); the watch writes them
// (core/datafile/datafilewatch.h).
#include "core/datafile/datafilewatch.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <sys/types.h>

namespace datafile {

// The mark beside a note, as it lies in the turn file.
struct MovedMark {
    char mark[4];      // kMovedMark: a mark, not bytes left from before
    quint32 kind;      // LogStamp::Kind of the log it had open at the path, or kLogsMovedOut
    char stamp[12];    // that log's stamp
    char logFile[12];  // that log's inode, then its device's low 32 bits; zeros where not noted
};
static_assert(sizeof(MovedMark) == 32);
// The kind of a mark that claims no log at the path: the copy moved its logs out of it.
constexpr quint32 kLogsMovedOut = 3;

// A mark of a log of `kind` with `stamp`, that very file being `log`.
MovedMark markOf(quint32 kind, const LogStamp& stamp, const FileIdentity& log = {});
// The log a mark claims as the held file's; kind None where it claims none (it saw the
// move with none of its own logs at the path, or moved them out of it).
LogStamp claimOf(const MovedMark& m);
// Whether the log a mark claims still lies at `file`'s path as that very file (its stamp
// and its inode): a copy a sync put in its place, whatever its bytes, came with the file
// now there and is that file's.
bool claimedLogAt(const MovedMark& m, const QString& file);

// Takes a free slot of the turn file `fd` and notes there this program as holding `file`,
// its mark cleared; the slot, -1 where none was free. The notes of copies that ended are
// cleared first.
int takeSlot(int fd, const FileIdentity& file);
// Writes `m` as the mark of `slot`.
bool writeMarkAt(int fd, int slot, const MovedMark& m);
// Marks in `slot` that the file held, `file`, has no name left on its disk (another file was put
// over it, or it was deleted): once the programs that have it open end, nothing of it is
// left, and a log of it can no longer be read.
bool writeFileGoneAt(int fd, int slot, const FileIdentity& file);
// Gives the slot back; its note and marks stay where `keepNote` (the next start reads them).
void releaseSlot(int fd, int slot, bool keepNote);

// ---- What a copy that let go of its file leaves for every later start

// What the let-go's copy in Backup/ holds of the file it was made of.
enum class CopyHolds : quint32 {
    NoCopy = 0,          // none could be made
    Everything = 1,      // made through the file's log and checked whole: everything saved
    LastCheckpoint = 2,  // made from the file alone, its log written over by another file's
    Damaged = 3,         // the check found faults: kept under the damaged name
};

// A let-go, noted in the turn file as soon as the copy has made (or failed to make) its copy
// of the file it held: also a copy killed right after leaves it. Not tied to a slot, so the
// next start of any copy, on any computer, still finds it once the copy's note is cleared.
struct LetGoNote {
    FileIdentity file;          // the file it held, as its own computer knows it
    bool thisComputer = false;  // a device and inode mean something on their own computer only
    QString computer;           // the host name of that computer
    qint64 process = 0;
    QDateTime at;               // when it made its copy (or tried to)
    CopyHolds holds = CopyHolds::NoCopy;
    QString copy;               // its copy in Backup/, "" for none
    QByteArray content;         // the copy's rows as contentFingerprint gives them; empty for none
    QString lastSeenAt;         // where the file held was at the let-go, "" where no name of it was found
    // The same let-go: noted by the same process of the same computer for the same file.
    bool sameLetGo(const LetGoNote& o) const
    {
        return process == o.process && computer == o.computer && file == o.file;
    }
};

// Notes `note` in the turn file `fd` in place of an earlier note of the same let-go, else in a
// free place, else in place of the oldest. `computer`, `thisComputer` and `process` are this
// program's own whatever `note` says. False where it could not be written.
bool writeLetGoNoteAt(int fd, const LetGoNote& note);
// The let-go notes in the turn file of `dataFile` (the path SQLite keeps its logs beside),
// oldest first.
QVector<LetGoNote> letGoNotes(const QString& dataFile);
// Clears the notes of `dataFile`'s turn file that are `which`'s let-gos.
void clearLetGoNotes(const QString& dataFile, const QVector<LetGoNote>& which);

}  // namespace datafile
