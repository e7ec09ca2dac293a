#pragma once
// The let-go of the data file g_cnnMain holds, once that file was moved or replaced (or
// moved away or deleted) while the program runs: the copy of the file it held, checked, its
// note in the turn file for every later start, and the close, which writes its log into it.
// What the user then reads is built from what was found after the close, never before.
#include "core/datafile/datafilewords.h"

#include <QString>
#include <functional>

namespace app {

// Lets go of the held file: copies it into Backup/ (backUpHeldFile), the file alone where its
// log was written over before the copy, or while it was read (that copy is then made again
// from the file alone), notes the let-go with that copy (datafile::noteLetGoCopy), and closes
// the main connection (closeMainConnection). `dataFile` is the data file's path. What the
// let-go's words need of the file held, the copy and the close; `refused` and `nothingInPlace`
// are the caller's to fill in.
datafile::LetGo letGoOfHeldFile(const QString& dataFile);

// For tests: called by every let-go once it has asked whether the held file's log was written
// over and before it copies the file (`copied` false), and once that copy is made and noted,
// before the close (`copied` true). {} takes it away.
void setLetGoHook(std::function<void(bool copied)> hook);

}  // namespace app
