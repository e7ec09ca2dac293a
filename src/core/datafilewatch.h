#pragma once
// Which file the program holds as its data file, and whether it is still the one at the
// data file's path. A sync, a copy program or a backup put back may move another file
// into that place while the program runs. The program still holds the file it opened,
// and SQLite keeps that file's log (-wal) and shared memory (-shm) at the path, where
// whatever opens the file now there would take them for its own. So the program notes
// the file it holds (device and inode) in the turn file beside the data file, under a
// lock it keeps while it holds the file, and looks once a second whether the file at the
// path is still that one. The look runs on a thread of its own: on a share that stops
// answering it waits there, never in the windows.
#include <QSqlDatabase>
#include <QString>

namespace datafile {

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

// The program now holds the data file `db` has open: noted for the other copies of the
// program, and watched. One data file at a time; holding another lets go of the first.
void holdDataFile(const QSqlDatabase& db);
// The program no longer holds it: the note and the watch end.
void releaseDataFile();
// The data file held, "" for none.
QString heldDataFile();

enum class Look {
    Same,      // the file at the path is the one held (or no look has answered yet)
    Replaced,  // another file is at the path
    Gone,      // no file is at the path
    NoAnswer,  // the last look has not answered (a share that does not answer)
};

// The answer of the latest look at the held file's path, waiting a moment for a look
// asked by the call before; the next look is asked at once. Same when nothing is held.
Look lookAtDataFile();

// What a start reads when another running copy of the program on this computer still
// holds a file that was at `dataFile`'s path before it was moved or replaced: starting
// beside it would share that file's -wal and -shm. "" when there is none (a copy that
// holds the file at the path is another counter, and opens as ever).
QString heldBeforeMoveWords(const QString& dataFile);

}  // namespace datafile
