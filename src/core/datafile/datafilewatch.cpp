#include "core/datafile/datafilewatch.h"

#include "core/busyturns.h"
#include "core/clock.h"
#include "core/db.h"
#include "core/datafile/fileguard.h"
#include "core/datafile/heldjournal.h"
#include "core/datafile/holdstate.h"
#include "core/datafile/openlogs.h"
#include "core/datafile/ownjournals.h"
#include "core/datafile/turnnotes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sqlite3.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace datafile {

namespace {

// The watch's thread and what it shares with the program: a look asked, its answer, and
// the guard it keeps on the file now at the path.
struct Watch {
    std::mutex mutex;
    std::condition_variable changed;
    std::string path;   // where SQLite keeps the held file's logs: its links followed
    std::string named;  // the path as the program names it, where a link leads from it; else ""
    FileIdentity held;
    bool asked = false;
    bool looking = false;
    // Also read by the thread between its looks' steps, without the lock.
    std::atomic<bool> stop = false;
    Look answer = Look::Same;
    Guard guard;
    // Another file is at the path and nothing of the above keeps other openers from the
    // held file's log: the let-go says so.
    bool unguarded = false;
    // Where the held file's -wal and -shm went when the file at the path could not be
    // guarded ("" while they are at the path); with the hold's state, read and changed
    // under `act` alone.
    std::string logsOut;
    Hold hold = Hold::InPlace;
    Failure logsNotBack;  // why they could not come back beside the held file, once it was back
    // The held file is in WAL: its log stays beside it between saves (a rollback journal
    // lies at the path only while a save is under way).
    bool wal = false;
    // What a look changes (the hold, the mark, the guard, the logs moved out or back, the
    // folder's watch) is done under this, and only while `stop` is not set: once the
    // release has it, no look changes anything any more.
    std::mutex act;
    // The mark in the turn file, written by the thread; and this program's own logs at the
    // path as last seen (once moved, SQLite's descriptors tell no more than that).
    int turnFd = -1;
    int slot = -1;
    MovedMark marked = {};
    OwnFiles own;
    // The held file as the program's own descriptor reaches it, and whether the turn file
    // says it has no name left on its disk.
    int heldFd = -1;
    bool goneMarked = false;
    // The held file's size and the time of its last change as the last look in place that
    // found no journal at the path saw them: changed when a look finds a journal there, a
    // writer of that file was at work since (rollback journal only).
    std::pair<qint64, qint64> heldWhenNoJournal{-1, -1};
    // The count of this program's own saves ended (ownSavesEnded) at the last look in place:
    // what a save of its own wrote into the held file tells nothing of another writer.
    unsigned ownSavesSeen = 0;
    // Another file's log was written over the held file's own -wal, as a look or the let-go
    // found: for good, also once another copy that held the same file took its -shm from the
    // path (heldLogOverwritten); the release leaves that -wal, whatever a look last saw.
    std::atomic<bool> logOverwritten = false;
    // The kernel's notice of a change in the data file's folder, and a wake for a look
    // asked or the end: either ends the thread's wait at once. Where the folder itself
    // goes (moved, deleted), the folder above it is watched until one is at the path again.
    int notices = -1;
    int folderWatch = -1;
    int aboveWatch = -1;
    FileIdentity watchedFolder;
    bool folderGone = false;
    bool watchingWrites = false;
    int wake = -1;
    ~Watch()
    {
        if (notices >= 0) ::close(notices);
        if (wake >= 0) ::close(wake);
        if (heldFd >= 0) ::close(heldFd);
    }
    void wakeUp() const
    {
        const quint64 one = 1;
        if (wake < 0) return;
        [[maybe_unused]] const ssize_t n = ::write(wake, &one, sizeof one);
    }
};

// The watch looks by itself this often, also where the folder sends no notice (a share).
constexpr std::chrono::milliseconds kLookEvery{1000};
// A writer's journal at the path whose header is not written yet is looked at again soon,
// while its writer still holds the file's lock (core/datafile/heldjournal.h).
constexpr std::chrono::milliseconds kLookSoon{20};
constexpr uint32_t kFolderChanges = IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE | IN_MOVE_SELF | IN_DELETE_SELF;

std::string folderOf(const std::string& path)
{
    const std::string folder = path.substr(0, path.rfind('/'));
    return folder.empty() ? std::string("/") : folder;
}

// Watches the folder now at the data file's path (a new one where it was replaced); where
// none is there, the folder above it, for the one put there.
void watchFolder(Watch& w)
{
    if (w.notices < 0) return;
    if (w.folderWatch >= 0) inotify_rm_watch(w.notices, w.folderWatch);
    const std::string folder = folderOf(w.path);
    w.folderWatch = inotify_add_watch(w.notices, folder.c_str(),
                                      kFolderChanges | (w.watchingWrites ? IN_MODIFY : 0) | IN_ONLYDIR);
    w.folderGone = false;
    struct stat st = {};
    w.watchedFolder = w.folderWatch >= 0 && ::stat(folder.c_str(), &st) == 0 ? identityOf(st) : FileIdentity{};
    if (w.folderWatch >= 0 && w.aboveWatch >= 0) {
        inotify_rm_watch(w.notices, w.aboveWatch);
        w.aboveWatch = -1;
    } else if (w.folderWatch < 0 && w.aboveWatch < 0) {
        w.aboveWatch = inotify_add_watch(w.notices, folderOf(folder).c_str(), IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
    }
}

void startNotices(Watch& w)
{
    w.wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    w.notices = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    watchFolder(w);
    // A link re-pointed or replaced where the program names the file is a look too (a
    // folder of its own: a second watch of the same folder would replace the first's).
    struct stat named = {}, real = {};
    if (!w.named.empty() && ::stat(folderOf(w.named).c_str(), &named) == 0 && ::stat(folderOf(w.path).c_str(), &real) == 0
        && !(identityOf(named) == identityOf(real)))
        inotify_add_watch(w.notices, folderOf(w.named).c_str(), kFolderChanges | IN_ONLYDIR);
}

// Reads the notices waiting; true when there was one. A notice that the watched folder
// itself went (moved, deleted) or that one came into the folder above asks for a new
// watch of the folder at the path, taken by the next look.
bool readNotices(Watch& w)
{
    bool notice = false;
    alignas(struct inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(w.notices, buffer, sizeof buffer)) > 0;) {
        notice = true;
        for (ssize_t at = 0; at + ssize_t(sizeof(struct inotify_event)) <= n;) {
            const auto* e = reinterpret_cast<const struct inotify_event*>(buffer + at);
            if ((e->wd == w.folderWatch && (e->mask & (IN_MOVE_SELF | IN_DELETE_SELF | IN_IGNORED)))
                || (e->wd == w.aboveWatch && w.aboveWatch >= 0) || (e->mask & IN_Q_OVERFLOW))
                w.folderGone = true;
            at += ssize_t(sizeof(struct inotify_event)) + e->len;
        }
    }
    return notice;
}

// Waits for the next look: asked, a notice, or the time for one. Called and returns
// with the lock held.
void waitForLook(Watch& w, std::unique_lock<std::mutex>& lock, std::chrono::steady_clock::time_point next)
{
    while (!w.stop && !w.asked) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        lock.unlock();
        struct pollfd fds[2] = {{w.wake, POLLIN, 0}, {w.notices, POLLIN, 0}};
        const int n = ::poll(fds, w.notices >= 0 ? 2 : 1, int(left.count()) + 1);
        if (n > 0 && (fds[0].revents & POLLIN)) {
            quint64 count = 0;
            [[maybe_unused]] const ssize_t r = ::read(w.wake, &count, sizeof count);
        }
        const bool notice = n > 0 && w.notices >= 0 && (fds[1].revents & POLLIN) && readNotices(w);
        lock.lock();
        if (notice) return;
    }
}

// The mark a look writes once the held file has moved: which log at the path is that
// file's, read through SQLite's own descriptors (so it is that file's, not one another
// program made there), or the journal a writer of that file made there while the file was
// in place, once SQLite would play it (its magic written). Where none
// of them is at the path it claims no log; but a claim made before stays while that very
// log still lies at the path (the let-go's close has closed SQLite's descriptors of a log
// it could not empty).
MovedMark markFor(const Watch& w, const OwnLogs& own)
{
    const OwnFiles files = identitiesOf(own);
    if (const LogStamp wal = stampThrough(own.wal, LogStamp::Wal); wal.kind != LogStamp::None)
        return markOf(wal.kind, wal, files.wal);
    if (const LogStamp journal = stampThrough(own.journal, LogStamp::Journal); journal.kind != LogStamp::None)
        return markOf(journal.kind, journal, files.journal);
    if (const SeenJournal seen = heldFilesJournalAt(w.path); seen.sealed)
        return markOf(seen.stamp.kind, seen.stamp, seen.file);
    if (claimedLogAt(w.marked, QFile::decodeName(QByteArray::fromStdString(w.path)))) return w.marked;
    return markOf(LogStamp::None, {});
}

void writeMark(Watch& w, const MovedMark& m)
{
    if (w.turnFd < 0 || w.slot < 0 || std::memcmp(&m, &w.marked, sizeof m) == 0) return;
    if (writeMarkAt(w.turnFd, w.slot, m)) w.marked = m;
}

std::function<void(bool)>& lookHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

std::function<void()>& folderHook()
{
    static std::function<void()> hook;
    return hook;
}

void noteOutOfPlace(bool out);

void watchLoop(const std::shared_ptr<Watch>& w)
{
    std::unique_lock<std::mutex> lock(w->mutex);
    auto next = std::chrono::steady_clock::now() + kLookEvery;
    for (;;) {
        waitForLook(*w, lock, next);
        if (w->stop) return;
        w->asked = false;
        w->looking = true;
        w->changed.notify_all();  // a look asked is under way
        const FileIdentity guarded = w->guard.holds() && w->guard.kind != GuardKind::Others ? w->guard.file
                                                                                              : FileIdentity{};
        lock.unlock();
        // The only calls that may wait on a share that does not answer.
        struct stat st = {};
        const bool there = ::stat(w->path.c_str(), &st) == 0;
        const FileIdentity now = there ? identityOf(st) : FileIdentity{};
        const bool moved = !(now == w->held);
        // Under the rollback journal, a journal at the path while the held file is there, and
        // whether a writer of that very file is behind it: only then is it that file's.
        JournalInPlace journal = moved || w->wal ? JournalInPlace{} : lookAtJournalInPlace(w->path, w->held);
        if (!moved && !w->wal) {
            // A writer on another computer may have made its journal, written into the held
            // file and stopped between two looks (once a second on a share): the file's own
            // change since the last look without a journal shows it was at work.
            const std::pair<qint64, qint64> written =
                ::fstat(w->heldFd, &st) == 0
                    ? std::pair<qint64, qint64>{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec}
                    : std::pair<qint64, qint64>{-1, -1};
            const unsigned ownSaves = ownSavesEnded();
            const bool ownWrites = journal.own || ownSaves != w->ownSavesSeen
                                   || ownSaveJournal(w->path + "-journal").exists;
            w->ownSavesSeen = ownSaves;
            if (!journal.journal.file.exists || ownWrites) w->heldWhenNoJournal = written;
            else journal.heldWritten = w->heldWhenNoJournal.first >= 0 && written != w->heldWhenNoJournal;
        }
        // Where a link leads to the file, the file it leads to now: another is a move too.
        FileIdentity named = now;
        if (!w->named.empty()) named = ::stat(w->named.c_str(), &st) == 0 ? identityOf(st) : FileIdentity{};
        // The folder itself replaced or moved (its watch then hears nothing of the new one).
        const FileIdentity folderNow = ::stat(folderOf(w->path).c_str(), &st) == 0 ? identityOf(st) : FileIdentity{};
        // The held file's own logs at the path, and the mark first: a copy killed from the
        // moment its guard shows leaves the proof that the log at the path is its file's.
        const bool ownAsked = w->logsOut.empty() && (moved || (w->wal && !w->own.wal.exists));
        OwnLogs own = ownAsked ? ownLogsAt(QFile::decodeName(QByteArray::fromStdString(w->path))) : OwnLogs();
        if (lookHook()) lookHook()(moved);
        bool walAtPath = own.wal >= 0 || own.shm >= 0;
        const bool guardAgain = there && moved && !(now == guarded);
        Guard fresh;
        Hold hold = Hold::Released;
        {
            const std::lock_guard<std::mutex> acting(w->act);
            if (!w->stop) {
                // Asked last before the mark: such a -wal is never claimed, moved nor removed.
                if (w->logOverwritten || logOverwritten(own)) {
                    own.wal = -1;
                    w->logOverwritten = true;
                }
                const OwnFiles seen = identitiesOf(own);
                if (seen.wal.exists || seen.shm.exists) w->own = seen;
                if (!moved && !w->wal) noteJournalInPlace(journal);
                if (w->folderGone || !(folderNow == w->watchedFolder)) watchFolder(*w);
                if (moved && advanceHold(w->hold, HoldStep::SawMove)) {
                    writeMark(*w, w->hold == Hold::LogsOut ? markOf(kLogsMovedOut, {}) : markFor(*w, own));
                    if (!w->goneMarked && ::fstat(w->heldFd, &st) == 0 && st.st_nlink == 0)
                        w->goneMarked = writeFileGoneAt(w->turnFd, w->slot, w->held);
                    if (guardAgain) fresh = guardFileAt(w->path, w->held);
                    // A read lock keeps no reader from a -wal: where the file there cannot be locked
                    // for writing, the held file's -wal and -shm leave the path.
                    if (w->hold == Hold::Moved && guardAgain && walAtPath && fresh.kind != GuardKind::Write
                        && fresh.kind != GuardKind::Others) {
                        const std::string out = moveLogsOut(w->path, seen, [&]() {
                            if (folderHook()) folderHook()();
                            return !w->stop;
                        });
                        if (!out.empty() && advanceHold(w->hold, HoldStep::MovedLogsOut)) {
                            w->logsOut = out;
                            walAtPath = false;
                            writeMark(*w, markOf(kLogsMovedOut, {}));
                        }
                    }
                } else if (!moved && w->hold == Hold::LogsOut) {
                    // The held file is back: its logs come back beside it before it goes on, or it lets go.
                    w->logsNotBack = bringLogsBack(w->path, w->logsOut);
                    const bool back = !w->logsNotBack.failed();
                    advanceHold(w->hold, back ? HoldStep::BroughtLogsBack : HoldStep::LogsNotBack);
                    if (back) w->logsOut.clear();
                }
                if (!moved && advanceHold(w->hold, HoldStep::SawFileBack)) writeMark(*w, MovedMark{});
                noteOutOfPlace(!holdInPlace(w->hold));
                // Once moved, every write into the folder is a look: the mark follows the log.
                if (moved && w->notices >= 0 && w->folderWatch >= 0 && !w->watchingWrites) {
                    w->watchingWrites = true;
                    inotify_add_watch(w->notices, folderOf(w->path).c_str(), kFolderChanges | IN_MODIFY | IN_ONLYDIR);
                }
            }
            hold = w->hold;
        }
        lock.lock();
        // A hold its logs could not come back to is let go of, as a move is.
        const bool elsewhere = moved || !(named == w->held) || hold == Hold::Stranded;
        w->answer = !named.exists ? Look::Gone : elsewhere ? Look::Replaced : Look::Same;
        // The guard follows the file at the path: a file no longer there has nothing of
        // this program's beside it. One the program let go of meanwhile is not taken.
        if (w->stop) fresh.release();
        else if (guardAgain || !(w->guard.file == now)) std::swap(w->guard, fresh);
        fresh.release();
        // Kept from the held file's log: under WAL, once its -wal is locked out or out of the
        // path (another copy may have moved it); under the rollback journal, once the file
        // there is locked, so that no journal at the path is rolled back into it.
        const GuardKind k = w->guard.kind;
        const bool kept = k == GuardKind::Write || k == GuardKind::Others || (w->wal ? !walAtPath : k == GuardKind::Read);
        w->unguarded = there && moved && !kept;
        w->looking = false;
        w->changed.notify_all();
        next = std::chrono::steady_clock::now() + (journal.early ? kLookSoon : kLookEvery);
    }
}

// A look under way is answered within this on any disk that answers at all; one that
// waits longer waits on a share that does not answer, and the windows go on.
constexpr std::chrono::milliseconds kAnswerWait{500};
// An idle watch only has to wake for a look asked; on a busy machine that may take a
// while, and nothing can wait on a share meanwhile.
constexpr std::chrono::milliseconds kWakeWait{5000};

struct Held {
    QString file;
    QString logs;  // where SQLite keeps its logs: the file's path with its links followed
    FileIdentity identity;
    int pathFd = -1;  // the held file by a descriptor that locks nothing: where it is now
    int turnFd = -1;
    int slot = -1;
    std::shared_ptr<Watch> watch;
    std::thread thread;
};

// Never destroyed: the process may end holding the file, its watch still running.
Held& held()
{
    static Held* h = new Held;
    return *h;
}

// A copy that let go of a file moved away emptied its log into that file (db's close),
// yet the empty -wal and the -shm stay at the path. Only this program's own (as the watch
// last saw them) are removed: a log a sync put at the path is the file there's. `guarded`:
// the guard on the file now there kept every other opener out; else they are removed only
// while no connection has the file now at the path: one that has it uses them. A -wal not
// emptied (another copy still holds the same moved file) stays for that copy.
void removeEmptyLogs(const QString& file, const OwnFiles& own, bool guarded)
{
    const QString wal = file + QStringLiteral("-wal");
    const QString shm = file + QStringLiteral("-shm");
    const auto remove = [&]() {
        const bool walOurs = own.wal.exists && identityAt(wal) == own.wal;
        if (walOurs && QFileInfo(wal).size() != 0) return;
        if (walOurs) QFile::remove(wal);
        if (own.shm.exists && identityAt(shm) == own.shm) QFile::remove(shm);
    };
    if (guarded) remove();
    else db::whileNoOneElseHolds(file, remove);
}

}  // namespace

FileIdentity identityOf(const struct stat& st) { return {true, quint64(st.st_dev), quint64(st.st_ino)}; }

bool logAt(const QString& file)
{
    return QFileInfo(file + QStringLiteral("-wal")).size() > 0 || QFileInfo(file + QStringLiteral("-journal")).size() > 0;
}

FileIdentity identityAt(const QString& path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return identityOf(st);
}

namespace {

// The file held and its identity, for the test of a move that any thread's commit makes:
// by the name SQLite gives the file (its links followed), and the name the program gives
// it where a link leads from there; and whether anything of the hold is out of place.
std::mutex g_heldMutex;
struct HeldForCommits {
    std::string path, named;
    FileIdentity identity;
    bool outOfPlace = false;
} g_held;

void noteHeld(const std::string& path, const std::string& named, const FileIdentity& identity)
{
    forgetJournalInPlace();
    const std::lock_guard<std::mutex> lock(g_heldMutex);
    g_held = {path, named, identity, false};
}

void noteOutOfPlace(bool out)
{
    const std::lock_guard<std::mutex> lock(g_heldMutex);
    g_held.outOfPlace = out;
}

}  // namespace

bool connectionFileMoved(sqlite3* h)
{
    if (!h) return false;
    const char* path = sqlite3_db_filename(h, "main");
    // Only the identity and a name of a link are copied: this runs at every commit.
    HeldForCommits here;
    if (path && *path) {
        const std::lock_guard<std::mutex> lock(g_heldMutex);
        if (g_held.path == path) {
            here.identity = g_held.identity;
            here.named = g_held.named;
            here.outOfPlace = g_held.outOfPlace;
        }
    }
    if (!here.identity.exists) {
        int moved = 0;
        return sqlite3_file_control(h, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
    }
    const auto elsewhere = [&](const char* p) {
        struct stat st = {};
        return ::stat(p, &st) != 0 || !(identityOf(st) == here.identity);
    };
    return here.outOfPlace || elsewhere(path) || (!here.named.empty() && elsewhere(here.named.c_str()));
}

bool anotherFileAtHeldPath(const std::string& path)
{
    FileIdentity identity;
    {
        const std::lock_guard<std::mutex> lock(g_heldMutex);
        if (g_held.path != path) return false;
        identity = g_held.identity;
    }
    struct stat st = {};
    return ::stat(path.c_str(), &st) != 0 || !(identityOf(st) == identity);
}

std::string heldLogsPath()
{
    const std::lock_guard<std::mutex> lock(g_heldMutex);
    return g_held.path;
}

void setLookHook(std::function<void(bool moved)> hook) { lookHook() = std::move(hook); }

void setFolderHook(std::function<void()> hook) { folderHook() = std::move(hook); }

void holdDataFile(const QSqlDatabase& db)
{
    releaseDataFile();
    Held& h = held();
    h.file = QFileInfo(db.databaseName()).absoluteFilePath();
    h.logs = logsPathOf(db.databaseName());
    const QByteArray path = QFile::encodeName(h.logs);
    h.pathFd = ::open(path.constData(), O_PATH | O_CLOEXEC);
    struct stat st = {};
    h.identity = h.pathFd >= 0 && fstat(h.pathFd, &st) == 0 ? identityOf(st) : identityAt(h.logs);
    // Asked after the path: a file moved in between is taken for moved at the first look.
    if (db::hasMoved(db)) {
        h.identity = FileIdentity{true, 0, 0};
        ::close(h.pathFd);
        h.pathFd = -1;
    }

    h.turnFd = db::turnFile(h.logs);
    if (h.turnFd >= 0) h.slot = takeSlot(h.turnFd, h.identity);

    h.watch = std::make_shared<Watch>();
    h.watch->path = path.toStdString();
    if (h.logs != h.file) h.watch->named = QFile::encodeName(h.file).toStdString();
    h.watch->held = h.identity;
    h.watch->turnFd = h.turnFd;
    h.watch->slot = h.slot;
    h.watch->heldFd = h.pathFd >= 0 ? ::fcntl(h.pathFd, F_DUPFD_CLOEXEC, 0) : -1;
    const OwnLogs own = ownLogsAt(h.logs);
    h.watch->wal = own.wal >= 0;
    h.watch->own = identitiesOf(own);
    startNotices(*h.watch);
    noteHeld(h.watch->path, h.watch->named, h.identity);
    h.thread = std::thread(watchLoop, h.watch);
}

Released releaseDataFile()
{
    Held& h = held();
    if (h.file.isEmpty()) return {};
    Watch& w = *h.watch;
    Released released;
    // The watch ends first, so that it changes nothing anew; its guard is kept until the
    // log is removed. A look asks `stop` under `act` before every step that changes
    // anything, and takes back what it made for a step it then does not take: once the
    // release has `act` (as long as a slow disk keeps a step under way), no look changes
    // anything. Only a look waiting on a share that does not answer, outside any step, is
    // left to end by itself.
    {
        std::unique_lock<std::mutex> lock(w.mutex);
        w.stop = true;
        w.changed.notify_all();
        w.wakeUp();
        w.changed.wait_for(lock, kAnswerWait, [&]() { return !w.looking; });
    }
    Guard guard;
    {
        const std::lock_guard<std::mutex> acting(w.act);
        advanceHold(w.hold, HoldStep::Release);
        {
            const std::lock_guard<std::mutex> lock(w.mutex);
            std::swap(guard, w.guard);
        }
        const FileIdentity now = identityAt(h.logs);
        // Logs moved out of the path are the held file's alone; those at the path now are
        // the file there's own, but for the very log this program marked as its file's and
        // could not empty: the note and its mark stay, for the next start to know it by.
        bool logLeft = false;
        if (!w.logsOut.empty()) {
            removeLogsOut(QFile::decodeName(QByteArray::fromStdString(w.logsOut)), QFileInfo(h.logs).fileName());
        } else if (!(now == h.identity)) {
            OwnFiles own = w.own;
            if (w.logOverwritten) own.wal = FileIdentity{};
            removeEmptyLogs(h.logs, own, guard.kind == GuardKind::Write && guard.file == now);
            logLeft = claimedLogAt(w.marked, h.logs);
        }
        released = {w.logOverwritten, logLeft};
        if (h.slot >= 0) releaseSlot(h.turnFd, h.slot, logLeft);
        guard.release();
        noteHeld(std::string(), std::string(), FileIdentity{});
    }
    {
        std::unique_lock<std::mutex> lock(w.mutex);
        if (!w.changed.wait_for(lock, kAnswerWait, [&]() { return !w.looking; })) {
            lock.unlock();
            h.thread.detach();
        }
    }
    if (h.thread.joinable()) h.thread.join();
    if (h.pathFd >= 0) ::close(h.pathFd);
    h = Held();
    return released;
}

QString heldDataFile() { return held().file; }

Look lookAtDataFile()
{
    Held& h = held();
    if (!h.watch) return Look::Same;
    Watch& w = *h.watch;
    std::unique_lock<std::mutex> lock(w.mutex);
    // The look asked before still waits on a share that does not answer: not again.
    if (w.asked && w.looking) return Look::NoAnswer;
    // A look of its own, begun after this call: one the watch is making may have begun before the move.
    const bool idle = !w.looking;
    w.asked = true;
    w.changed.notify_all();
    w.wakeUp();
    if (idle) w.changed.wait_for(lock, kWakeWait, [&]() { return !w.asked; });
    w.changed.wait_for(lock, kAnswerWait, [&]() { return !w.asked && !w.looking; });
    return w.asked || w.looking ? Look::NoAnswer : w.answer;
}

bool heldFileUnguarded()
{
    Held& h = held();
    if (!h.watch) return false;
    const std::lock_guard<std::mutex> lock(h.watch->mutex);
    return h.watch->unguarded;
}

bool heldLogOverwritten()
{
    Held& h = held();
    if (!h.watch) return false;
    if (logOverwritten(ownLogsAt(h.logs))) h.watch->logOverwritten = true;
    return h.watch->logOverwritten;
}

bool closeLeavesLog(sqlite3* h)
{
    const char* path = h ? sqlite3_db_filename(h, "main") : nullptr;
    if (!path || !*path || heldLogsPath() != path || !heldLogOverwritten()) return false;
    sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return true;
}

QString heldFileNowAt()
{
    const Held& h = held();
    struct stat st = {};
    if (h.pathFd < 0 || fstat(h.pathFd, &st) != 0 || st.st_nlink == 0) return QString();
    // The system follows the file through its renames; a name replaced by another file
    // reads "(deleted)", though another name (a hard link) may still reach it.
    char target[4096];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(h.pathFd)).c_str(), target, sizeof target - 1);
    QString now = n > 0 ? QFile::decodeName(QByteArray(target, int(n))) : QString();
    const QString deleted = QStringLiteral(" (deleted)");
    if (now.endsWith(deleted)) now.chop(deleted.size());
    if (!now.isEmpty() && identityAt(now) == h.identity) return now;
    return otherNameOf(h.identity, {now.isEmpty() ? h.file : now, h.file});
}

bool noteLetGoCopy(LetGoNote note)
{
    const Held& h = held();
    if (h.file.isEmpty()) return false;
    note.file = h.identity;
    note.at = Clock::now();
    // Into the turn file the later starts read: the one now beside the path, also where a sync
    // replaced or deleted the one this program has held since its start. A descriptor of
    // another turn file than its own may be closed: this program holds no lock on that one.
    const QByteArray turns = QFile::encodeName(h.logs + QStringLiteral("-turns"));
    struct stat own = {}, there = {};
    if (h.turnFd >= 0 && fstat(h.turnFd, &own) == 0 && ::stat(turns.constData(), &there) == 0
        && identityOf(own) == identityOf(there))
        return writeLetGoNoteAt(h.turnFd, note);
    const int fd = ::open(turns.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const bool written = writeLetGoNoteAt(fd, note);
    if (fd >= 0) ::close(fd);
    return written;
}

KeptLogs heldLogsKeptAt()
{
    const Held& h = held();
    if (!h.watch) return {};
    const std::lock_guard<std::mutex> acting(h.watch->act);
    if (h.watch->hold != Hold::Stranded) return {};
    return {QFile::decodeName(QByteArray::fromStdString(h.watch->logsOut)), h.watch->logsNotBack};
}

bool heldFileStillOnDisk()
{
    const Held& h = held();
    struct stat st = {};
    return h.pathFd >= 0 && fstat(h.pathFd, &st) == 0 && st.st_nlink > 0;
}

qint64 guardingProcess(const QString& dataFile)
{
    // A plain descriptor: a start asks before anything of this program has the file open.
    const int fd = ::open(QFile::encodeName(dataFile).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    const qint64 pid = guardOn(fd);
    ::close(fd);
    return pid;
}


}  // namespace datafile
