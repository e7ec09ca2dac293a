#include "core/datafile/heldjournal.h"

#include "core/datafile/fileguard.h"
#include "core/datafile/openlogs.h"
#include "core/datafile/ownjournals.h"

#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace datafile {

namespace {

// One data file is held at a time (heldLogsPath): the journal last noted at its path while
// it was there.
std::mutex g_mutex;
SeenJournal g_seen;

// A writer's journal is made empty and the first bytes of its header (kJournalMadeSize)
// written at once after: a look woken as it was made reads again this often, then leaves it
// to a look soon after.
constexpr int kHeaderTries = 5;
constexpr std::chrono::microseconds kHeaderWait{1000};

// Whether another process holds the write lock of the data file `held`, asked as SQLite asks
// it, through a descriptor SQLite has open on that file (found by its device and inode, and
// checked again after): opening and closing one of this program's own would drop every lock
// SQLite holds on the file in this process. False where none is found.
bool writerHolds(const FileIdentity& held)
{
    if (!held.exists) return false;
    bool holds = false;
    eachOwnDescriptor([&](int fd, const struct stat& st) {
        if (!S_ISREG(st.st_mode) || !(identityOf(st) == held)) return true;
        // A descriptor that locks nothing (O_PATH) refuses the test; one closed and reused
        // meanwhile is another file's.
        const std::optional<bool> others = othersHoldReservedLock(fd);
        struct stat after = {};
        if (!others || fstat(fd, &after) != 0 || !(identityOf(after) == held)) return true;
        holds = *others;
        return false;
    });
    return holds;
}

}  // namespace

SeenJournal journalAt(const std::string& path)
{
    const std::string journal = path + "-journal";
    SeenJournal seen;
    struct stat st = {};
    const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // One this program may not read is still a journal there, known by its identity alone.
        if (::stat(journal.c_str(), &st) == 0) {
            seen.file = identityOf(st);
            seen.justMade = st.st_size < kJournalMadeSize;
        }
        return seen;
    }
    if (fstat(fd, &st) == 0) {
        seen.file = identityOf(st);
        const JournalStamp stamp = journalStampThrough(fd);
        seen.stamp = stamp.stamp;
        seen.sealed = stamp.sealed;
        seen.justMade = seen.stamp.kind == LogStamp::None && st.st_size < kJournalMadeSize;
    }
    ::close(fd);
    return seen;
}

JournalInPlace lookAtJournalInPlace(const std::string& path, const FileIdentity& held)
{
    JournalInPlace found;
    for (int tries = 0;; ++tries) {
        found.journal = journalAt(path);
        if (!found.journal.file.exists) return found;
        // The save under way of this program's own needs no lock test: it holds the lock.
        const FileIdentity own = ownSaveJournal(path + "-journal");
        found.own = own.exists && own == found.journal.file;
        // Read after the stamp: the stamp read is of a journal a live writer had there.
        found.writer = !found.own && writerHolds(held);
        found.early = found.writer && found.journal.stamp.kind == LogStamp::None && found.journal.justMade;
        if (!found.early || tries + 1 >= kHeaderTries) return found;
        std::this_thread::sleep_for(kHeaderWait);
    }
}

void noteJournalInPlace(const JournalInPlace& found)
{
    const SeenJournal& j = found.journal;
    const std::lock_guard<std::mutex> lock(g_mutex);
    const bool stamped = j.file.exists && j.stamp.kind != LogStamp::None;
    const bool noted = g_seen.file.exists && g_seen.file == j.file && g_seen.stamp == j.stamp;
    if (stamped && (found.writer || found.own || found.heldWritten)) g_seen = j;
    else if (!stamped || !noted) g_seen = {};
}

void forgetJournalInPlace()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_seen = {};
}

SeenJournal heldFilesJournalAt(const std::string& path)
{
    SeenJournal noted;
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        noted = g_seen;
    }
    if (!noted.file.exists || noted.stamp.kind == LogStamp::None || heldLogsPath() != path) return {};
    const SeenJournal now = journalAt(path);
    // The same file with another stamp is another save's journal (a copy written into it).
    return now.file == noted.file && now.stamp == noted.stamp ? now : SeenJournal{};
}

}  // namespace datafile
