#include "core/datafile/ownjournals.h"

#include "core/datafile/datafilewatch.h"
#include "core/datafile/openlogs.h"

#include <QFile>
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

// Each rollback journal this program has open, by its name: the file it opened there.
std::mutex g_mutex;
std::unordered_map<std::string, FileIdentity> g_journals;
std::function<void()> g_beforeDelete;

FileIdentity identityByName(const char* name)
{
    struct stat st = {};
    return ::lstat(name, &st) == 0 ? identityOf(st) : FileIdentity{};
}

int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    const int rc = g_system->xOpen(g_system, name, file, flags, outFlags);
    if (rc == SQLITE_OK && name && (flags & SQLITE_OPEN_MAIN_JOURNAL)) {
        const FileIdentity opened = identityByName(name);
        const std::lock_guard<std::mutex> lock(g_mutex);
        g_journals[name] = opened;
    }
    return rc;
}

// The journal `mine` of the data file held, where the file went with it (its folder moved):
// removed, so that it plays nothing back into that file.
void removeWhereItWent(const std::string& name, const FileIdentity& mine)
{
    const QString held = heldDataFile();
    if (held.isEmpty() || QFile::encodeName(logsPathOf(held) + QStringLiteral("-journal")).toStdString() != name) return;
    const QString now = heldFileNowAt();
    if (now.isEmpty()) return;
    const QByteArray there = QFile::encodeName(now + QStringLiteral("-journal"));
    if (identityByName(there.constData()) == mine) ::unlink(there.constData());
}

// The data file held, where another file is now at its path: a journal by its name there
// is that file's, and never a hot journal of the file held (whose own lies open in a save,
// or went with it), which SQLite would otherwise play into it and delete.
int accessFile(sqlite3_vfs*, const char* name, int flags, int* result)
{
    const int rc = g_system->xAccess(g_system, name, flags, result);
    constexpr std::string_view kJournal = "-journal";
    const std::string_view n(name);
    if (rc == SQLITE_OK && *result && flags == SQLITE_ACCESS_EXISTS && n.size() > kJournal.size()
        && n.substr(n.size() - kJournal.size()) == kJournal
        && anotherFileAtHeldPath(std::string(n.substr(0, n.size() - kJournal.size()))))
        *result = 0;
    return rc;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncFolder)
{
    FileIdentity mine;
    std::function<void()> before;
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        if (const auto it = g_journals.find(name); it != g_journals.end()) {
            mine = it->second;
            g_journals.erase(it);
            std::swap(before, g_beforeDelete);
        }
    }
    if (before) before();
    if (!mine.exists || identityByName(name) == mine) return g_system->xDelete(g_system, name, syncFolder);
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
        sqlite3_vfs_register(&g_own, 1);
    });
}

void beforeNextJournalDeleted(std::function<void()> call)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_beforeDelete = std::move(call);
}

}  // namespace datafile
