#include "core/datafile/heldjournal.h"

#include "core/datafile/openlogs.h"
#include "core/datafile/ownjournals.h"

#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace datafile {

namespace {

// One data file is held at a time (heldLogsPath): the journal last seen at its path while
// it was there.
std::mutex g_mutex;
SeenJournal g_seen;

}  // namespace

SeenJournal journalAt(const std::string& path)
{
    const std::string journal = path + "-journal";
    SeenJournal seen;
    struct stat st = {};
    const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // One this program may not read is still a journal there, known by its identity alone.
        if (::stat(journal.c_str(), &st) == 0) seen.file = identityOf(st);
        return seen;
    }
    if (fstat(fd, &st) == 0) {
        seen.file = identityOf(st);
        seen.stamp = stampThrough(fd, LogStamp::Journal);
    }
    ::close(fd);
    return seen;
}

void noteJournalInPlace(const std::string& path, const SeenJournal& seen)
{
    const bool own = ownSaveUnderWay(path + "-journal");
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_seen = own ? SeenJournal{} : seen;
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
    if (!noted.file.exists || heldLogsPath() != path) return {};
    const SeenJournal now = journalAt(path);
    // A header read in place that differs now is another save's journal in the same file.
    const bool same = now.file == noted.file && (noted.stamp.kind == LogStamp::None || now.stamp == noted.stamp);
    return same ? now : SeenJournal{};
}

}  // namespace datafile
