#include "core/datafilewatch.h"

#include "core/busyturns.h"
#include "core/db.h"
#include "core/openlogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <climits>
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

// The notes in the turn file, after the bytes the turns use (core/busyturns.h): one
// slot a running program, each locked (its first byte) by the program whose note it
// holds for as long as that program holds the file. A program that ends, or is killed,
// loses its lock with it; its note stays, and says which file's log it may have left.
constexpr off_t kFirstSlot = 64;
constexpr off_t kSlotSize = 64;
constexpr int kSlots = 32;

struct Note {
    char mark[4];     // kMark: a note, not bytes left from before
    quint32 pid;      // for whoever helps the firm
    quint64 device;
    quint64 inode;
    char host[40];    // the computer: a device number means something on its own computer only
};
static_assert(sizeof(Note) == kSlotSize);
constexpr char kMark[4] = {'V', 'H', 'L', 'D'};

off_t slotAt(int slot) { return kFirstSlot + off_t(slot) * kSlotSize; }

bool lockSlot(int fd, int slot, short type) { return db::turnfile::setLock(fd, type, slotAt(slot)); }

// Beside the notes, one mark a slot: written by the watch at the look that finds the held
// file moved or replaced away, it says which log at the path was that file's (its
// header's stamp), or that the copy moved its log out of the path. Only such a mark tells
// a start that a log at the path is another file's: after a crash a device and inode
// prove nothing (a folder copied, a file rewritten by a sync, a new device number).
constexpr off_t kFirstMovedMark = kFirstSlot + off_t(kSlots) * kSlotSize;
constexpr off_t kMovedMarkSize = 32;

struct MovedMark {
    char mark[4];      // kMovedMark: a mark, not bytes left from before
    quint32 kind;      // LogStamp::Kind of the log it had open at the path, or kLogsMovedOut
    char stamp[12];    // that log's stamp
    char unused[12];
};
static_assert(sizeof(MovedMark) == kMovedMarkSize);
constexpr char kMovedMark[4] = {'V', 'M', 'O', 'V'};
constexpr quint32 kLogsMovedOut = 3;

off_t movedMarkAt(int slot) { return kFirstMovedMark + off_t(slot) * kMovedMarkSize; }

bool isMark(const MovedMark& m) { return std::memcmp(m.mark, kMovedMark, sizeof kMovedMark) == 0; }

MovedMark markOf(quint32 kind, const LogStamp& stamp)
{
    MovedMark m = {};
    std::memcpy(m.mark, kMovedMark, sizeof kMovedMark);
    m.kind = kind;
    std::memcpy(m.stamp, stamp.bytes.data(), sizeof m.stamp);
    return m;
}

// The log a mark claims as the held file's; kind None where it claims none (it saw the
// move with none of its own logs at the path, or moved them out of it).
LogStamp claimOf(const MovedMark& m)
{
    LogStamp s;
    if (!isMark(m) || (m.kind != LogStamp::Wal && m.kind != LogStamp::Journal)) return s;
    s.kind = m.kind;
    std::memcpy(s.bytes.data(), m.stamp, sizeof m.stamp);
    return s;
}

void clearSlot(int fd, int slot)
{
    const Note cleared = {};
    const MovedMark unmarked = {};
    [[maybe_unused]] ssize_t written = pwrite(fd, &cleared, sizeof cleared, slotAt(slot));
    written = pwrite(fd, &unmarked, sizeof unmarked, movedMarkAt(slot));
}

void thisHost(char (&host)[40])
{
    std::memset(host, 0, sizeof host);
    gethostname(host, sizeof host - 1);
}

bool isOurs(const Note& note, const char (&host)[40])
{
    return std::memcmp(note.mark, kMark, sizeof kMark) == 0 && std::memcmp(note.host, host, sizeof host) == 0;
}

// SQLite's lock bytes on a database file, as its file layer on this system takes them: a
// reader first locks the whole shared range for reading, so a write lock on any one byte
// of it keeps every reader and writer out.
constexpr off_t kPendingByte = 0x40000000;
constexpr off_t kSharedFirst = kPendingByte + 2;
constexpr off_t kSharedSize = 510;
// A guard also holds the byte at kGuardMarks + its process id, so that a start can name it.
constexpr off_t kGuardMarks = 0x60000000;
constexpr off_t kProcessIds = off_t(1) << 22;  // the system's largest process id

// The guard's locks belong to its descriptor, not to the process: closing another
// descriptor of the file (SQLite's own) does not drop them, and they keep this process's
// own SQLite connections out as well.
bool descriptorLock(int fd, short type, off_t start, off_t len)
{
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// The first lock that keeps a lock of `type` on the bytes out (l_type F_UNLCK and no
// bytes for none, or where the file system cannot say).
struct flock conflictingLock(int fd, short type, off_t start, off_t len)
{
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type == F_UNLCK) {
        fl.l_type = F_UNLCK;
        fl.l_len = 0;
    }
    return fl;
}

// How the watch keeps every other opener from the held file's log while another file is
// at the path.
enum class GuardKind {
    None,
    Write,   // one byte of the shared range: nothing opens the file there
    Read,    // the whole shared range for reading (the file there cannot be written here):
             // nothing writes it, nor rolls a journal at the path back into it
    Others,  // another copy that holds the same moved file guards it
};

struct Guard {
    int fd = -1;
    GuardKind kind = GuardKind::None;
    FileIdentity file;
    bool holds() const { return kind != GuardKind::None; }
    void release()
    {
        if (fd >= 0) ::close(fd);
        *this = Guard();
    }
};

// The process of a guard on the file behind `fd` (its mark; -1 for one byte of the
// range without a mark), 0 for none.
qint64 guardOn(int fd)
{
    const struct flock mark = conflictingLock(fd, F_WRLCK, kGuardMarks, kProcessIds);
    if (mark.l_type != F_UNLCK) return qint64(mark.l_start - kGuardMarks);
    const struct flock reader = conflictingLock(fd, F_RDLCK, kSharedFirst, kSharedSize);
    return reader.l_type == F_WRLCK && reader.l_len == 1 ? -1 : 0;
}

Guard writeGuard(Guard g)
{
    const off_t pid = getpid();
    bool taken = false;
    for (off_t k = 0; k < kSharedSize && !taken; ++k) {
        const off_t byte = kSharedFirst + (pid + k) % kSharedSize;
        if (descriptorLock(g.fd, F_WRLCK, byte, 1)) taken = true;
        // Only another guard holds a single byte; a reader holds them all.
        else if (conflictingLock(g.fd, F_WRLCK, byte, 1).l_len != 1) break;
    }
    if (!taken) {
        g.release();
        return {};
    }
    descriptorLock(g.fd, F_WRLCK, kGuardMarks + pid % kProcessIds, 1);
    g.kind = GuardKind::Write;
    return g;
}

Guard readGuard(Guard g)
{
    const off_t pid = getpid();
    if (descriptorLock(g.fd, F_RDLCK, kSharedFirst, kSharedSize)) {
        descriptorLock(g.fd, F_RDLCK, kGuardMarks + pid % kProcessIds, 1);
        g.kind = GuardKind::Read;
        return g;
    }
    const bool others = guardOn(g.fd) != 0;
    const FileIdentity file = g.file;
    g.release();
    if (others) {
        g.kind = GuardKind::Others;
        g.file = file;
    }
    return g;
}

// Guards the file now at `path`, unless it is the one held: for writing where this
// program may write it (another copy that holds the same moved file guards with another
// byte beside it), else for reading. None where another program has it open already (its
// read lock covers the range): that one took up the log as it opened.
Guard guardFileAt(const std::string& path, const FileIdentity& held)
{
    // First a descriptor of the path alone, which locks nothing and whose close drops no
    // lock: the file there may be the one held, and closing a plain descriptor of it would
    // drop SQLite's locks on it.
    const int at = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (at < 0) return {};
    Guard g;
    bool writable = true;
    struct stat st = {};
    if (fstat(at, &st) == 0 && !(identityOf(st) == held)) {
        g.file = identityOf(st);
        const std::string self = "/proc/self/fd/" + std::to_string(at);
        g.fd = ::open(self.c_str(), O_RDWR | O_CLOEXEC);
        if (g.fd < 0) {
            writable = false;
            g.fd = ::open(self.c_str(), O_RDONLY | O_CLOEXEC);
        }
    }
    ::close(at);
    if (g.fd < 0) return {};
    return writable ? writeGuard(g) : readGuard(g);
}

// This program's own -wal and -shm at the path, as the file system knows them: only those
// are ever moved out of the way or removed; a log put at the path by another program (a
// sync bringing a file with its own -wal) is that file's.
struct OwnFiles {
    FileIdentity wal, shm;
};

OwnFiles identitiesOf(const OwnLogs& own)
{
    OwnFiles f;
    struct stat st = {};
    if (own.wal >= 0 && fstat(own.wal, &st) == 0) f.wal = identityOf(st);
    if (own.shm >= 0 && fstat(own.shm, &st) == 0) f.shm = identityOf(st);
    return f;
}

// Moves this program's -wal and -shm out of `path`'s folder into one made new for them,
// where nothing that opens the file now at the path finds them; SQLite goes on with them
// through the descriptors it has. All of them or none: a -shm of this program's without
// its -wal (or the other way round) beside another file is as harmful as both, and a
// rename never takes the place of another file (an earlier copy's folder of the same
// process number holds what that copy saved). The folder, "" when not moved.
std::string moveLogsOut(const std::string& path, const OwnFiles& own)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    struct Log {
        const char* end;
        FileIdentity identity;
    };
    std::vector<Log> logs;
    for (const Log& l : {Log{"-shm", own.shm}, Log{"-wal", own.wal}})
        if (l.identity.exists && identityAt(QFile::decodeName(QByteArray::fromStdString(path + l.end))) == l.identity)
            logs.push_back(l);
    if (logs.empty()) return std::string();
    int error = 0;
    const std::string folder = makeNewFolder(path + "-held-" + std::to_string(getpid()), 0700, &error);
    if (folder.empty()) return std::string();
    std::vector<const Log*> moved;
    for (const Log& l : logs) {
        if (renameNoReplace((path + l.end).c_str(), (folder + '/' + name + l.end).c_str()) != 0) break;
        moved.push_back(&l);
    }
    if (moved.size() == logs.size()) return folder;
    for (const Log* l : moved) renameNoReplace((folder + '/' + name + l->end).c_str(), (path + l->end).c_str());
    ::rmdir(folder.c_str());
    return std::string();
}

// The watch's thread and what it shares with the program: a look asked, its answer, and
// the guard it keeps on the file now at the path.
struct Watch {
    std::mutex mutex;
    std::condition_variable changed;
    std::string path;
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
    // guarded ("" while they are at the path).
    std::string logsOut;
    // The held file is in WAL: its log stays beside it between saves (a rollback journal
    // lies at the path only while a save is under way).
    bool wal = false;
    // What a look changes (the mark, the guard, the logs moved out, the folder's watch) is
    // done under this, and only while `stop` is not set: once the release has it, no look
    // changes anything any more.
    std::timed_mutex act;
    // The mark in the turn file, written by the thread; and this program's own logs at the
    // path as last seen (once moved, SQLite's descriptors tell no more than that).
    int turnFd = -1;
    int slot = -1;
    MovedMark marked = {};
    OwnFiles own;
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
// program made there). Where none of them is at the path it claims no log; but a claim
// made before stays while that very log still lies at the path (the let-go's close has
// closed SQLite's descriptors of a log it could not empty).
MovedMark markFor(const Watch& w, const OwnLogs& own)
{
    LogStamp stamp;
    if (own.wal >= 0) stamp = stampThrough(own.wal, LogStamp::Wal);
    if (stamp.kind == LogStamp::None && own.journal >= 0) stamp = stampThrough(own.journal, LogStamp::Journal);
    if (stamp.kind != LogStamp::None) return markOf(stamp.kind, stamp);
    const LogStamp claimed = claimOf(w.marked);
    if (claimed.kind != LogStamp::None && logStampAt(QFile::decodeName(QByteArray::fromStdString(w.path))) == claimed)
        return w.marked;
    return markOf(LogStamp::None, {});
}

void writeMark(Watch& w, const MovedMark& m)
{
    if (w.turnFd < 0 || w.slot < 0 || std::memcmp(&m, &w.marked, sizeof m) == 0) return;
    if (pwrite(w.turnFd, &m, sizeof m, movedMarkAt(w.slot)) == ssize_t(sizeof m)) w.marked = m;
}

std::function<void(bool)>& lookHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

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
        // The folder itself replaced or moved (its watch then hears nothing of the new one).
        const FileIdentity folderNow = ::stat(folderOf(w->path).c_str(), &st) == 0 ? identityOf(st) : FileIdentity{};
        // The held file's own logs at the path, and the mark first: a copy killed from the
        // moment its guard shows leaves the proof that the log at the path is its file's.
        const bool ownAsked = w->logsOut.empty() && (moved || (w->wal && !w->own.wal.exists));
        const OwnLogs own = ownAsked ? ownLogsAt(QFile::decodeName(QByteArray::fromStdString(w->path))) : OwnLogs();
        if (lookHook()) lookHook()(moved);
        bool walAtPath = own.wal >= 0 || own.shm >= 0;
        const bool guardAgain = there && moved && !(now == guarded);
        Guard fresh;
        std::string out;
        {
            const std::lock_guard<std::timed_mutex> acting(w->act);
            if (!w->stop) {
                const OwnFiles seen = identitiesOf(own);
                if (seen.wal.exists || seen.shm.exists) w->own = seen;
                if (w->folderGone || !(folderNow == w->watchedFolder)) watchFolder(*w);
                if (moved) writeMark(*w, w->logsOut.empty() ? markFor(*w, own) : markOf(kLogsMovedOut, {}));
                else writeMark(*w, MovedMark{});
                if (guardAgain) fresh = guardFileAt(w->path, w->held);
                // A read lock keeps no reader from a -wal: where the file there cannot be locked
                // for writing, the held file's -wal and -shm leave the path.
                if (guardAgain && walAtPath && fresh.kind != GuardKind::Write && fresh.kind != GuardKind::Others) {
                    out = moveLogsOut(w->path, seen);
                    if (!out.empty()) {
                        walAtPath = false;
                        writeMark(*w, markOf(kLogsMovedOut, {}));
                    }
                }
                // Once moved, every write into the folder is a look: the mark follows the log.
                if (moved && w->notices >= 0 && w->folderWatch >= 0 && !w->watchingWrites) {
                    w->watchingWrites = true;
                    inotify_add_watch(w->notices, folderOf(w->path).c_str(), kFolderChanges | IN_MODIFY | IN_ONLYDIR);
                }
            }
        }
        lock.lock();
        if (!out.empty()) w->logsOut = out;
        w->answer = !there ? Look::Gone : now == w->held ? Look::Same : Look::Replaced;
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
        next = std::chrono::steady_clock::now() + kLookEvery;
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

// The log moved out of the path, emptied into its file: nothing opens it by that name.
void removeLogsOut(const QString& folder, const QString& name)
{
    const QString wal = folder + u'/' + name + QStringLiteral("-wal");
    if (QFileInfo(wal).size() != 0) return;
    QFile::remove(wal);
    QFile::remove(folder + u'/' + name + QStringLiteral("-shm"));
    QDir().rmdir(folder);
}

// The notes of copies that ended, on this computer or another one on a share (its
// lock goes with it there too): whatever log they left at the path has just been taken
// up by the open (or set aside before it), and a mark kept would speak of a log gone.
void clearEndedNotes(int fd)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        Note note = {};
        if (pread(fd, &note, sizeof note, slotAt(slot)) != ssize_t(sizeof note)
            || std::memcmp(note.mark, kMark, sizeof kMark) != 0)
            continue;
        if (!lockSlot(fd, slot, F_WRLCK)) continue;
        clearSlot(fd, slot);
        lockSlot(fd, slot, F_UNLCK);
    }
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

// The file held and its identity, for the test of a move that any thread's commit makes.
std::mutex g_heldMutex;
std::string g_heldPath;
FileIdentity g_heldIdentity;

void noteHeld(const std::string& path, const FileIdentity& identity)
{
    const std::lock_guard<std::mutex> lock(g_heldMutex);
    g_heldPath = path;
    g_heldIdentity = identity;
}

}  // namespace

bool connectionFileMoved(sqlite3* h)
{
    if (!h) return false;
    const char* path = sqlite3_db_filename(h, "main");
    FileIdentity heldHere;
    if (path && *path) {
        const std::lock_guard<std::mutex> lock(g_heldMutex);
        if (g_heldPath == path) heldHere = g_heldIdentity;
    }
    if (!heldHere.exists) {
        int moved = 0;
        return sqlite3_file_control(h, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
    }
    struct stat st = {};
    return ::stat(path, &st) != 0 || !(identityOf(st) == heldHere);
}

void setLookHook(std::function<void(bool moved)> hook) { lookHook() = std::move(hook); }

void holdDataFile(const QSqlDatabase& db)
{
    releaseDataFile();
    Held& h = held();
    h.file = QFileInfo(db.databaseName()).absoluteFilePath();
    const QByteArray path = QFile::encodeName(h.file);
    h.pathFd = ::open(path.constData(), O_PATH | O_CLOEXEC);
    struct stat st = {};
    h.identity = h.pathFd >= 0 && fstat(h.pathFd, &st) == 0 ? identityOf(st) : identityAt(h.file);
    // Asked after the path: a file moved in between is taken for moved at the first look.
    if (db::hasMoved(db)) {
        h.identity = FileIdentity{true, 0, 0};
        ::close(h.pathFd);
        h.pathFd = -1;
    }

    h.turnFd = db::turnFile(h.file);
    if (h.turnFd >= 0) {
        clearEndedNotes(h.turnFd);
        Note note = {};
        std::memcpy(note.mark, kMark, sizeof kMark);
        note.pid = quint32(getpid());
        note.device = h.identity.device;
        note.inode = h.identity.inode;
        thisHost(note.host);
        const MovedMark unmarked = {};
        for (int slot = 0; slot < kSlots && h.slot < 0; ++slot)
            if (lockSlot(h.turnFd, slot, F_WRLCK)) {
                if (pwrite(h.turnFd, &unmarked, sizeof unmarked, movedMarkAt(slot)) == ssize_t(sizeof unmarked)
                    && pwrite(h.turnFd, &note, sizeof note, slotAt(slot)) == ssize_t(sizeof note))
                    h.slot = slot;
                else lockSlot(h.turnFd, slot, F_UNLCK);
            }
    }

    h.watch = std::make_shared<Watch>();
    h.watch->path = path.toStdString();
    h.watch->held = h.identity;
    h.watch->turnFd = h.turnFd;
    h.watch->slot = h.slot;
    const OwnLogs own = ownLogsAt(h.file);
    h.watch->wal = own.wal >= 0;
    h.watch->own = identitiesOf(own);
    startNotices(*h.watch);
    // By the name SQLite gives the file: its full path, with its links followed.
    char resolved[PATH_MAX];
    noteHeld(::realpath(path.constData(), resolved) ? std::string(resolved) : path.toStdString(), h.identity);
    h.thread = std::thread(watchLoop, h.watch);
}

void releaseDataFile()
{
    Held& h = held();
    if (h.file.isEmpty()) return;
    Watch& w = *h.watch;
    // The watch ends first, so that it guards nothing anew; its guard is kept until the
    // log is removed. A look under way ends at once on any disk that answers; one that
    // waits on a share that does not answer is left to end by itself, and changes nothing
    // once it goes on (it asks `stop` under `act` before every step).
    Guard guard;
    std::string logsOut;
    bool ended = false;
    {
        std::unique_lock<std::mutex> lock(w.mutex);
        w.stop = true;
        w.changed.notify_all();
        w.wakeUp();
        ended = w.changed.wait_for(lock, kAnswerWait, [&]() { return !w.looking; });
        std::swap(guard, w.guard);
        logsOut = w.logsOut;
    }
    if (ended) h.thread.join();
    else h.thread.detach();
    std::unique_lock<std::timed_mutex> acting(w.act, std::defer_lock);
    const bool quiet = acting.try_lock_for(kAnswerWait);
    const LogStamp claimed = quiet ? claimOf(w.marked) : LogStamp();
    const OwnFiles own = quiet ? w.own : OwnFiles();

    const FileIdentity now = identityAt(h.file);
    const bool moved = !(now == h.identity);
    // Logs moved out of the path are the held file's alone; those at the path now are
    // the file there's own, but for a log this program marked as its file's and could not
    // empty: the note and its mark stay, for the next start to know it by.
    bool logLeft = false;
    if (!logsOut.empty()) {
        const QString folder = QFile::decodeName(QByteArray::fromStdString(logsOut));
        removeLogsOut(folder, QFileInfo(h.file).fileName());
    } else if (moved) {
        removeEmptyLogs(h.file, own, guard.kind == GuardKind::Write && guard.file == now);
        logLeft = quiet ? claimed.kind != LogStamp::None && logStampAt(h.file) == claimed : logAt(h.file);
    }
    if (h.slot >= 0) {
        if (!logLeft) clearSlot(h.turnFd, h.slot);
        lockSlot(h.turnFd, h.slot, F_UNLCK);
    }
    guard.release();
    noteHeld(std::string(), FileIdentity{});
    if (h.pathFd >= 0) ::close(h.pathFd);
    if (acting.owns_lock()) acting.unlock();
    h = Held();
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

QVector<HeldNote> heldNotes(const QString& dataFile)
{
    const QString file = QFileInfo(dataFile).absoluteFilePath();
    // No turn file, no program that held the file: none is made for the look.
    if (!QFileInfo::exists(file + QStringLiteral("-turns"))) return {};
    const int fd = db::turnFile(file);
    if (fd < 0) return {};
    char host[40];
    thisHost(host);
    QVector<HeldNote> notes;
    for (int slot = 0; slot < kSlots; ++slot) {
        Note note = {};
        if (pread(fd, &note, sizeof note, slotAt(slot)) != ssize_t(sizeof note)
            || std::memcmp(note.mark, kMark, sizeof kMark) != 0)
            continue;
        HeldNote n;
        n.file = FileIdentity{true, note.device, note.inode};
        n.running = db::turnfile::othersHold(fd, slotAt(slot));
        n.process = qint64(note.pid);
        n.thisComputer = isOurs(note, host);
        MovedMark m = {};
        if (pread(fd, &m, sizeof m, movedMarkAt(slot)) == ssize_t(sizeof m) && isMark(m)) {
            n.sawMove = true;
            n.logsMovedOut = m.kind == kLogsMovedOut;
            n.log = claimOf(m);
        }
        notes.push_back(n);
    }
    return notes;
}

}  // namespace datafile
