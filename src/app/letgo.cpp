#include "app/letgo.h"

#include "app/backup.h"
#include "app/startup.h"
#include "core/datafile/datafilewatch.h"
#include "core/datafile/letgonotes.h"
#include "core/globals.h"

#include <QFile>
#include <QFileInfo>

namespace app {

namespace {

std::function<void(bool)>& letGoHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

datafile::CopyHolds holdsOf(const BackupResult& copy, bool readThroughLog)
{
    if (copy.outcome != BackupOutcome::Copied) return datafile::CopyHolds::NoCopy;
    if (copy.damaged) return datafile::CopyHolds::Damaged;
    return readThroughLog ? datafile::CopyHolds::Everything : datafile::CopyHolds::LastCheckpoint;
}

}  // namespace

datafile::LetGo letGoOfHeldFile(const QString& dataFile)
{
    datafile::LetGo said;
    // Asked while the file is still held: once let go, nothing here reaches it.
    said.nowAt = datafile::heldFileNowAt();
    said.stillOnDisk = datafile::heldFileStillOnDisk();
    said.unguarded = datafile::heldFileUnguarded();
    const datafile::KeptLogs kept = datafile::heldLogsKeptAt();
    said.logsKeptAt = kept.folder;
    said.logsKeptWhy = kept.why.description;

    const bool overwrittenBefore = datafile::heldLogOverwritten();
    if (letGoHook()) letGoHook()(false);
    BackupResult copy = backUpHeldFile(g_cnnMain, dataFile, overwrittenBefore);
    // A copy program writes a log from its first bytes on: a header still the held file's own
    // once the copy is made means that the copy read that log before anything was written
    // over it. One written over meanwhile leaves a copy of pages that may be another file's,
    // so it goes, and the file alone is copied instead.
    const bool overwrittenByNow = datafile::heldLogOverwritten();
    if (!overwrittenBefore && overwrittenByNow) {
        if (copy.outcome == BackupOutcome::Copied) QFile::remove(copy.copy);
        copy = backUpHeldFile(g_cnnMain, dataFile, true);
    }
    if (copy.outcome == BackupOutcome::Copied) {
        said.copy = copy.copy;
        said.copyDamaged = copy.damaged;
    } else {
        said.notCopied = copy.failure.description;
    }

    // Noted before the close: a copy killed in it leaves its note, and the next start names that copy.
    datafile::LetGoNote note;
    note.holds = holdsOf(copy, !overwrittenByNow);
    note.copy = said.copy;
    note.lastSeenAt = said.nowAt;
    if (note.holds == datafile::CopyHolds::Everything || note.holds == datafile::CopyHolds::LastCheckpoint) {
        const Fetched<QByteArray> content = datafile::contentFingerprint(said.copy, true);
        if (content.ok()) note.content = content.value();
    }
    datafile::noteLetGoCopy(note);
    if (letGoHook()) letGoHook()(true);

    // The close writes the log into the file it belongs to and empties it (unless another
    // file's log was written over it: db's close leaves that one as it is); the guard on
    // the file now at the path keeps every other opener out until then.
    const datafile::Released released = closeMainConnection();
    said.logOverwritten = overwrittenByNow || released.logOverwritten;
    said.copiedBeforeOverwrite = said.logOverwritten && note.holds == datafile::CopyHolds::Everything;
    said.logLeft = released.logLeft;
    // Logs held out of the path that the close wrote into the file are removed with their folder.
    said.logsWrittenIn = !said.logsKeptAt.isEmpty() && !QFileInfo::exists(said.logsKeptAt);
    return said;
}

void setLetGoHook(std::function<void(bool copied)> hook) { letGoHook() = std::move(hook); }

}  // namespace app
