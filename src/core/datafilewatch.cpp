#include "core/datafilewatch.h"

#include "core/busyturns.h"
#include "core/db.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <string>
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

FileIdentity identityOf(const struct stat& st) { return {true, quint64(st.st_dev), quint64(st.st_ino)}; }

struct Guard {
    int fd = -1;
    FileIdentity file;
    void release()
    {
        if (fd >= 0) ::close(fd);
        *this = Guard();
    }
};

// Guards the file now at `path`, unless it is the one held: one byte of the shared range
// (another copy that holds the same moved file guards with another byte beside it) and
// the mark. None where that file cannot be opened for writing, or another program has it
// open already (its read lock covers the range): that one took up the log as it opened.
Guard guardFileAt(const std::string& path, const FileIdentity& held)
{
    // First a descriptor of the path alone, which locks nothing and whose close drops no
    // lock: the file there may be the one held, and closing a plain descriptor of it would
    // drop SQLite's locks on it.
    const int at = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (at < 0) return {};
    Guard g;
    struct stat st = {};
    if (fstat(at, &st) == 0 && !(identityOf(st) == held)) {
        g.file = identityOf(st);
        g.fd = ::open(("/proc/self/fd/" + std::to_string(at)).c_str(), O_RDWR | O_CLOEXEC);
    }
    ::close(at);
    if (g.fd < 0) return {};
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
    return g;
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
    bool stop = false;
    Look answer = Look::Same;
    Guard guard;
};

// The watch looks by itself this often, whatever the windows are doing.
constexpr std::chrono::milliseconds kLookEvery{1000};

void watchLoop(const std::shared_ptr<Watch>& w)
{
    std::unique_lock<std::mutex> lock(w->mutex);
    for (;;) {
        w->changed.wait_for(lock, kLookEvery, [&]() { return w->stop || w->asked; });
        if (w->stop) return;
        w->asked = false;
        w->looking = true;
        w->changed.notify_all();  // a look asked is under way
        const FileIdentity guarded = w->guard.file;
        lock.unlock();
        // The only calls that may wait on a share that does not answer.
        struct stat st = {};
        const bool there = ::stat(w->path.c_str(), &st) == 0;
        const FileIdentity now = there ? identityOf(st) : FileIdentity{};
        Guard fresh;
        const bool guardAgain = there && !(now == w->held) && !(now == guarded);
        if (guardAgain) fresh = guardFileAt(w->path, w->held);
        lock.lock();
        w->answer = !there ? Look::Gone : now == w->held ? Look::Same : Look::Replaced;
        // The guard follows the file at the path: a file no longer there has nothing of
        // this program's beside it. One the program let go of meanwhile is not taken.
        if (w->stop) fresh.release();
        else if (guardAgain || !(w->guard.file == now)) std::swap(w->guard, fresh);
        fresh.release();
        w->looking = false;
        w->changed.notify_all();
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
// yet the empty -wal and the -shm stay at the path. `guarded`: the guard on the file now
// there kept every other opener out, so they are this program's; else they are removed
// only while no connection has the file now at the path: one that has it owns them. A
// -wal not emptied (another copy still holds the same moved file) stays for that copy.
void removeEmptyLogs(const QString& file, bool guarded)
{
    const QString wal = file + QStringLiteral("-wal");
    const auto remove = [&]() {
        if (QFileInfo(wal).size() != 0) return;
        QFile::remove(wal);
        QFile::remove(file + QStringLiteral("-shm"));
    };
    if (guarded) remove();
    else db::whileNoOneElseHolds(file, remove);
}

// The notes of copies of this computer that ended: whatever log they left at the path
// has just been taken up by the open (or set aside before it).
void clearEndedNotes(int fd)
{
    char host[40];
    thisHost(host);
    for (int slot = 0; slot < kSlots; ++slot) {
        Note note = {};
        if (pread(fd, &note, sizeof note, slotAt(slot)) != ssize_t(sizeof note) || !isOurs(note, host)) continue;
        if (!lockSlot(fd, slot, F_WRLCK)) continue;
        const Note cleared = {};
        [[maybe_unused]] const ssize_t written = pwrite(fd, &cleared, sizeof cleared, slotAt(slot));
        lockSlot(fd, slot, F_UNLCK);
    }
}

}  // namespace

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
        for (int slot = 0; slot < kSlots && h.slot < 0; ++slot)
            if (lockSlot(h.turnFd, slot, F_WRLCK)) {
                if (pwrite(h.turnFd, &note, sizeof note, slotAt(slot)) == ssize_t(sizeof note)) h.slot = slot;
                else lockSlot(h.turnFd, slot, F_UNLCK);
            }
    }

    h.watch = std::make_shared<Watch>();
    h.watch->path = path.toStdString();
    h.watch->held = h.identity;
    h.thread = std::thread(watchLoop, h.watch);
}

void releaseDataFile()
{
    Held& h = held();
    if (h.file.isEmpty()) return;
    // The watch ends first, so that it guards nothing anew; its guard is kept until the
    // log is removed.
    Guard guard;
    bool stuck = false;
    {
        const std::lock_guard<std::mutex> lock(h.watch->mutex);
        h.watch->stop = true;
        std::swap(guard, h.watch->guard);
        stuck = h.watch->looking;
        h.watch->changed.notify_all();
    }
    // A look that waits on a share that does not answer is left to end by itself.
    if (stuck) h.thread.detach();
    else h.thread.join();

    const FileIdentity now = identityAt(h.file);
    const bool moved = !(now == h.identity);
    if (moved) removeEmptyLogs(h.file, guard.fd >= 0 && guard.file == now);
    if (h.slot >= 0) {
        // A log left at the path keeps the note, for the next start to know it by.
        if (!moved || !logAt(h.file)) {
            const Note cleared = {};
            [[maybe_unused]] const ssize_t written = pwrite(h.turnFd, &cleared, sizeof cleared, slotAt(h.slot));
        }
        lockSlot(h.turnFd, h.slot, F_UNLCK);
    }
    guard.release();
    if (h.pathFd >= 0) ::close(h.pathFd);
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
    if (idle) w.changed.wait_for(lock, kWakeWait, [&]() { return !w.asked; });
    w.changed.wait_for(lock, kAnswerWait, [&]() { return !w.asked && !w.looking; });
    return w.asked || w.looking ? Look::NoAnswer : w.answer;
}

QString heldFileNowAt()
{
    const Held& h = held();
    struct stat st = {};
    if (h.pathFd < 0 || fstat(h.pathFd, &st) != 0 || st.st_nlink == 0) return QString();
    // The system follows the file through its renames; a name replaced by another file reads "(deleted)".
    char target[4096];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(h.pathFd)).c_str(), target, sizeof target - 1);
    if (n <= 0) return QString();
    const QString now = QFile::decodeName(QByteArray(target, int(n)));
    return identityAt(now) == h.identity ? now : QString();
}

qint64 guardingProcess(const QString& dataFile)
{
    // A plain descriptor: a start asks before anything of this program has the file open.
    const int fd = ::open(QFile::encodeName(dataFile).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    qint64 pid = 0;
    const struct flock reader = conflictingLock(fd, F_RDLCK, kSharedFirst, kSharedSize);
    if (reader.l_type == F_WRLCK && reader.l_len == 1) {
        const struct flock mark = conflictingLock(fd, F_WRLCK, kGuardMarks, kProcessIds);
        pid = mark.l_type == F_UNLCK ? -1 : qint64(mark.l_start - kGuardMarks);
    }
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
        if (pread(fd, &note, sizeof note, slotAt(slot)) != ssize_t(sizeof note) || !isOurs(note, host)) continue;
        notes.push_back({FileIdentity{true, note.device, note.inode}, db::turnfile::othersHold(fd, slotAt(slot)),
                         qint64(note.pid)});
    }
    return notes;
}

}  // namespace datafile
