#pragma once
// Under the rollback journal a hot journal at the data file's path may be the held file's
// own while no connection of this program has it open: another writer of the same file (a
// counter on another computer) stopped half-way through a save, and its journal takes that
// save back out of the file. When the file alone is then moved away and another file put
// at the path, that journal still lies there, and is still the held file's: SQLite plays
// it into that file at its next read (and deletes it there), never into the file now at
// the path. What tells it from a journal that came with the file put there is the watch's
// look while the held file was still in place (core/datafile/datafilewatch.h): the journal
// it saw at the path then, by its device and inode and its header's stamp.
#include "core/datafile/datafilewatch.h"

#include <string>

namespace datafile {

// A rollback journal as the file system and its header know it; `file.exists` false for none.
struct SeenJournal {
    FileIdentity file;
    LogStamp stamp;  // None while its header is not written yet
};

// The journal at the path of the data file `path` (the name SQLite gives the file) now, its
// identity and stamp read through one descriptor of its own.
SeenJournal journalAt(const std::string& path);

// Notes `seen`, what a look found at `path` while the held file was in place there. While
// this program has a save of its own under way on that file, nothing is noted: it holds the
// file's write lock, so no other writer's journal of it can lie at the path.
void noteJournalInPlace(const std::string& path, const SeenJournal& seen);
// Forgets what was noted: a hold begins, or ends.
void forgetJournalInPlace();

// The journal now at `path`'s path where it is the one last noted there in place: that very
// file, with the same stamp where one was read then. None for any other. Any thread.
SeenJournal heldFilesJournalAt(const std::string& path);

}  // namespace datafile
