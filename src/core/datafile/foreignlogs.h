#pragma once
// What a start finds at the data file's path before anything of it opens the file there.
// SQLite finds a file's log (-wal and -shm, or the rollback journal -journal) by the
// file's name alone, so a log another file left at the path would be taken up by the
// file now there as its own: its rows changed, or the file damaged. Such a log comes from
// a copy of the program that held a file moved or replaced away from the path: one still
// running (busy with a long task, it has not let go yet) or one that ended without
// letting go (killed, or the computer stopped). See core/datafile/datafilewatch.h.
#include <QString>

namespace datafile {

struct BeforeOpening {
    // The start does not go on: another running copy still works on a file moved away
    // from the path (it guards the file now there, or its note says so, or it has the log
    // of a file no longer there open); nothing was opened or written.
    QString refused;
    // What the start says and goes on: a copy that ended left the log of another file at
    // the path, moved into a folder of its own beside the data file; or a folder of logs
    // such a copy held out of the path, kept among those folders.
    QString notice;
};

// Looks at `dataFile`'s path (there or not yet) before the start opens or makes it.
BeforeOpening lookBeforeOpening(const QString& dataFile);

}  // namespace datafile
