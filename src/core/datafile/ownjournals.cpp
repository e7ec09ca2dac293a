#include "core/datafile/ownjournals.h"

#include "core/datafile/datafilewatch.h"
#include "core/datafile/heldjournal.h"

#include <QFile>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace datafile {

namespace {

// The system's own file layer, and ours: the same in all but opening and deleting a file.
sqlite3_vfs* g_system = nullptr;
sqlite3_vfs g_own;

// Each rollback journal this program has open, by its name: the file it opened there, and
// whether for writing (a save's own) or only to look whether it is hot.
struct OpenJournal {
    FileIdentity file;
    bool writing = false;
};
std::mutex g_mutex;
std::unordered_map<std::string, OpenJournal> g_journals;
std::function<void()> g_beforeDelete;
// How many saves of this program's own have ended (their journal deleted), under g_mutex.
unsigned g_savesEnded = 0;
std::function<void()> g_afterOpen;
std::function<void()> g_afterLook;

// SQLite's own open() of its file layer, and on each thread the journal being opened and
// the descriptor the system gave for it: the journal is known by that very descriptor. By
// its name a moment later, a folder swapped in meanwhile would give another file.
using OpenCall = int (*)(const char*, int, int);
OpenCall g_systemOpen = nullptr;
thread_local const char* t_opening = nullptr;
thread_local int t_opened = -1;

int openNoting(const char* path, int flags, int mode)
{
    const int fd = g_systemOpen(path, flags, mode);
    if (fd >= 0 && t_opening && std::strcmp(path, t_opening) == 0) t_opened = fd;
    return fd;
}

FileIdentity identityByName(const char* name)
{
    struct stat st = {};
    return ::lstat(name, &st) == 0 ? identityOf(st) : FileIdentity{};
}

int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    const bool journal = name && (flags & SQLITE_OPEN_MAIN_JOURNAL);
    if (journal) {
        t_opening = name;
        t_opened = -1;
    }
    const int rc = g_system->xOpen(g_system, name, file, flags, outFlags);
    t_opening = nullptr;
    if (rc != SQLITE_OK || !journal) return rc;
    std::function<void()> after;
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        std::swap(after, g_afterOpen);
    }
    if (after) after();
    // Where the system's open() could not be followed, the name is all there is.
    struct stat st = {};
    const FileIdentity opened = t_opened >= 0 && fstat(t_opened, &st) == 0 ? identityOf(st)
                                : g_systemOpen                         ? FileIdentity{}
                                                                       : identityByName(name);
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_journals[name] = {opened, (flags & SQLITE_OPEN_READWRITE) != 0};
    return rc;
}

// The journal `mine` of the data file held, where the file went with it (its folder moved):
// removed, so that it plays nothing back into that file. The held file's journal is known by
// the path found when the hold began: a link followed anew may lead to another file by now.
void removeWhereItWent(const std::string& name, const FileIdentity& mine)
{
    const std::string held = heldLogsPath();
    if (held.empty() || held + "-journal" != name) return;
    const QString now = heldFileNowAt();
    if (now.isEmpty()) return;
    const QByteArray there = QFile::encodeName(now + QStringLiteral("-journal"));
    if (identityByName(there.constData()) == mine) ::unlink(there.constData());
}

// The data file held, where another file is now at its path: a journal by its name there
// is that file's, and never a hot journal of the file held (whose own lies open in a save,
// or went with it), which SQLite would otherwise play into it and delete; but for the very
// journal a writer of the held file made there while that file was in place, as the watch
// found it (another writer's, killed half-way through a save of that file), which SQLite
// plays into it and deletes, as it would have there.
int accessFile(sqlite3_vfs*, const char* name, int flags, int* result)
{
    const int rc = g_system->xAccess(g_system, name, flags, result);
    constexpr std::string_view kJournal = "-journal";
    const std::string_view n(name);
    if (rc != SQLITE_OK || !*result || flags != SQLITE_ACCESS_EXISTS || n.size() <= kJournal.size()
        || n.substr(n.size() - kJournal.size()) != kJournal)
        return rc;
    const std::string file(n.substr(0, n.size() - kJournal.size()));
    if (anotherFileAtHeldPath(file) && !heldFilesJournalAt(file).file.exists) *result = 0;
    return rc;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncFolder)
{
    FileIdentity mine;
    std::function<void()> before;
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        if (const auto it = g_journals.find(name); it != g_journals.end()) {
            mine = it->second.file;
            if (it->second.writing) ++g_savesEnded;
            g_journals.erase(it);
            std::swap(before, g_beforeDelete);
        }
    }
    if (before) before();
    if (!mine.exists || identityByName(name) == mine) {
        std::function<void()> looked;
        if (mine.exists) {
            const std::lock_guard<std::mutex> lock(g_mutex);
            std::swap(looked, g_afterLook);
        }
        if (looked) looked();
        const int rc = g_system->xDelete(g_system, name, syncFolder);
        // The folder went between the look and the delete: as below, the name reaches no
        // journal any more, and the commit, its pages all in the file held, stands.
        if (!mine.exists || rc != SQLITE_IOERR_DELETE_NOENT) return rc;
    }
    // The name reaches another file's journal, or none: what the transaction wrote is in
    // the file held, and its journal is gone with its name or lies where the file went.
    removeWhereItWent(name, mine);
    return SQLITE_OK;
}

}  // namespace

void deleteOnlyOwnJournals()
{
    static std::once_flag once;
    std::call_once(once, []() {
        g_system = sqlite3_vfs_find(nullptr);
        if (!g_system) return;
        g_own = *g_system;
        g_own.zName = "vessaro-own-journals";
        g_own.pNext = nullptr;
        g_own.xOpen = openFile;
        g_own.xDelete = deleteFile;
        g_own.xAccess = accessFile;
        // SQLite's open() followed (openFile), where its file layer lets it be; the
        // original is in place before it is called.
        if (g_system->iVersion >= 3 && g_system->xGetSystemCall && g_system->xSetSystemCall) {
            g_systemOpen = reinterpret_cast<OpenCall>(g_system->xGetSystemCall(g_system, "open"));
            if (g_systemOpen
                && g_system->xSetSystemCall(g_system, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openNoting))
                       != SQLITE_OK)
                g_systemOpen = nullptr;
        }
        sqlite3_vfs_register(&g_own, 1);
    });
}

unsigned ownSavesEnded()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    return g_savesEnded;
}

FileIdentity ownSaveJournal(const std::string& journal)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = g_journals.find(journal);
    return it != g_journals.end() && it->second.writing ? it->second.file : FileIdentity{};
}

void beforeNextJournalDeleted(std::function<void()> call)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_beforeDelete = std::move(call);
}

void afterNextJournalLookedAt(std::function<void()> call)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_afterLook = std::move(call);
}

void afterNextJournalOpened(std::function<void()> call)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_afterOpen = std::move(call);
}

}  // namespace datafile
