#pragma once
// SQLite ends every transaction under the rollback journal by deleting the journal by its
// name. When the data folder is moved or replaced while a save runs (a sync, a backup put
// back, `mv data x`), that name no longer reaches the journal the save began: it reaches
// nothing (the commit, its pages all in the file held, would fail as a disk error), or the
// journal of the file now at the path, which came with that file (a sync that brings a
// file and its hot journal), and deleting it would damage that file. Meanwhile the save's
// own journal, hot, lies on beside the file held wherever it went, and would take the
// save back out of it at the next open there.
#include "core/datafile/datafilewatch.h"

#include <functional>
#include <string>

namespace datafile {

// From now on SQLite's file layer deletes a rollback journal by its name only while that
// name reaches the very journal this program opened there. Otherwise the journal there is
// left as it is, this program's own is removed where it now lies (beside the data file
// held, wherever that went), and the end of the transaction stands: a commit is made, a
// rollback done. The journal it opened is the one SQLite's open gave it, whatever lies
// at its name a moment later. And while another file is at the held data file's path, a
// journal there is never taken for a hot journal of the file held (to be played into it
// and deleted), but for the very one a writer of the held file made there while that file
// was still in place (core/datafile/heldjournal.h). Called before the first data file
// opens; once is enough.
void deleteOnlyOwnJournals();

// The rollback journal this program opened for a save of its own on the file whose journal
// is `journal` (the name SQLite gives it), as SQLite's open gave it: from that open until
// the save ends by deleting it. `exists` false where no such save is under way. Any thread.
FileIdentity ownSaveJournal(const std::string& journal);
// How many saves of this program's own under the rollback journal have ended so far (their
// journal deleted, by a commit or a rollback): a count that moved tells that this program
// itself wrote into its files meanwhile. Any thread.
unsigned ownSavesEnded();

// For tests: called once, by the next end of a transaction whose journal this program
// deletes, before it looks at the journal's name. {} takes it away.
void beforeNextJournalDeleted(std::function<void()> call);
// For tests: called once, by the next end of a transaction whose journal this program
// deletes, once it has found that journal still at its name and before the system deletes it
// (the moment a folder moved then leaves the name reaching nothing). {} takes it away.
void afterNextJournalLookedAt(std::function<void()> call);
// For tests: called once, by the next rollback journal this program opens, right after
// SQLite has opened it and before the program notes which file it is. {} takes it away.
void afterNextJournalOpened(std::function<void()> call);

}  // namespace datafile
