#pragma once
// Under the rollback journal a hot journal at the data file's path may be the held file's
// own while no connection of this program has it open: another writer of the same file (a
// counter on another computer) stopped half-way through a save, and its journal takes that
// save back out of the file. When the file alone is then moved away and another file put
// at the path, that journal still lies there, and is still the held file's: SQLite plays
// it into that file at its next read (and deletes it there), never into the file now at
// the path. Nothing in a journal names its file, so what tells it from a journal that came
// with another file (a sync that brings a file's hot journal a moment before the file) is
// who made it: the watch's look while the held file is still in place
// (core/datafile/datafilewatch.h) takes a journal at the path for the held file's only
// where a writer of that very file is behind it as the look reads it (another process holds
// the file's write lock, SQLite's reserved lock byte, which a writer takes before it makes
// its journal and keeps until its commit has deleted it; or this program's own save made
// it), and keeps it so while that very journal, with the same stamp, lies there after its
// writer stopped. Any other journal there is not the held file's.
#include "core/datafile/datafilewatch.h"

#include <string>

namespace datafile {

// A rollback journal as the file system and its header know it; `file.exists` false for none.
struct SeenJournal {
    FileIdentity file;
    // What SQLite writes of its header as it makes it (openlogs.h, journalStampThrough),
    // also while the place of its magic is still zeros; None while it has fewer bytes.
    LogStamp stamp;
    bool sealed = false;    // its magic is written: SQLite would play it
    bool justMade = false;  // fewer bytes than SQLite writes of its header as it makes it
};

// The journal at the path of the data file `path` (the name SQLite gives the file) now, its
// identity and stamp read through one descriptor of its own.
SeenJournal journalAt(const std::string& path);

// What a look found of the journal at the path of the held data file while that file was
// in place there, and who is behind it.
struct JournalInPlace {
    SeenJournal journal;
    bool writer = false;  // another process held the file's write lock once the stamp was read
    bool own = false;     // the very journal this program opened for a save of its own
    bool early = false;   // a writer's journal whose header is not written yet: look again soon
    // The held file was written into since the last look that found no journal at the path
    // (the watch's to tell): a writer of that file made this journal and stopped before a
    // look found it at work.
    bool heldWritten = false;
};

// Looks at the journal at `path`, the path of the held data file `held` (in place there),
// and whether a writer of that very file is behind it: the lock is read, after the stamp,
// through a descriptor SQLite itself has open on the file, so that no lock of SQLite's in
// this process is dropped. A writer's journal whose header is not written yet (the look
// woken as it was made) is read again a few times within the look. May wait on a share
// that does not answer, as the look's other calls may.
JournalInPlace lookAtJournalInPlace(const std::string& path, const FileIdentity& held);

// Notes what a look found at the path while the held file was in place: a journal with a
// stamp and a writer behind it (its lock held, or the held file written into since the last
// look without a journal) is the held file's; one noted before stays so while the look finds
// that very file with the same stamp (its writer stopped half-way: the held file's hot
// journal); any other journal (a sync's, brought before its file while no one saves), or
// none, and nothing is noted.
void noteJournalInPlace(const JournalInPlace& found);
// Forgets what was noted: a hold begins, or ends.
void forgetJournalInPlace();

// The journal now at `path`'s path where it is the one last noted there in place: that very
// file, with the stamp it was noted with. None for any other. Any thread.
SeenJournal heldFilesJournalAt(const std::string& path);

}  // namespace datafile
