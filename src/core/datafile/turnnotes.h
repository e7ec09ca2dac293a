#pragma once
// The notes a running copy of the program keeps in the turn file beside its data file
// (core/busyturns.h): which file it holds, under a lock it keeps while it holds it, and
// the mark its watch writes once it sees that file moved or replaced away, which says
// which log at the path was that file's. A start reads them to know a log at the path
// for another file's (core/datafile/foreignlogs.h); the watch writes them
// (core/datafile/datafilewatch.h).
#include "core/datafile/datafilewatch.h"

#include <QString>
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

}  // namespace datafile
