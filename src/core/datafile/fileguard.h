#pragma once
// The guard a copy of the program keeps on the file put at its data file's path while it
// still holds the file that was there (core/datafile/datafilewatch.h): locks of SQLite's own lock
// bytes, held by a descriptor of their own, that keep every other opener from the held
// file's log beside it.
#include "core/datafile/datafilewatch.h"

#include <optional>
#include <string>
#include <unistd.h>

namespace datafile {

// How the watch keeps every other opener from the held file's log while another file is
// at the path.
enum class GuardKind {
    None,
    Write,   // one byte of the shared range: nothing opens the file there
    Read,    // the whole shared range for reading (the file there cannot be written here):
             // nothing writes it, nor rolls a journal at the path back into it
    Others,  // another copy that holds the same moved file guards it
};

struct Guard {
    int fd = -1;
    GuardKind kind = GuardKind::None;
    FileIdentity file;
    bool holds() const { return kind != GuardKind::None; }
    void release()
    {
        if (fd >= 0) ::close(fd);
        *this = Guard();
    }
};

// The process of a guard on the file behind `fd` (-1 for one without its mark), 0 for none.
qint64 guardOn(int fd);

// Whether another process holds SQLite's reserved lock on the file behind `fd`: a writer
// holds it from the start of its save, before it makes its journal, until its commit has
// deleted it. A lock test of the process's own kind, so this process's own locks never show;
// on a share the server answers. Safe on a descriptor SQLite itself has open: nothing is
// opened, closed or locked. None where the descriptor allows no lock test (O_PATH).
std::optional<bool> othersHoldReservedLock(int fd);

// Guards the file now at `path`, unless it is the one held: for writing where this
// program may write it (another copy that holds the same moved file guards with another
// byte beside it), else for reading. None where another program has it open already (its
// read lock covers the range): that one took up the log as it opened.
Guard guardFileAt(const std::string& path, const FileIdentity& held);

}  // namespace datafile
