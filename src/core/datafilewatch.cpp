#include "core/datafilewatch.h"

#include "core/busyturns.h"
#include "core/datafilewords.h"
#include "core/db.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace datafile {

namespace {

// The notes in the turn file, after the bytes the turns use (core/busyturns.h): one
// slot a running program, each locked (its first byte) by the program whose note it
// holds for as long as that program holds the file. A program that ends, or is killed,
// loses its lock with it, so a slot without one is free whatever it still says.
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

// The watch's thread and what it shares with the program: a look asked, its answer.
struct Watch {
    std::mutex mutex;
    std::condition_variable changed;
    std::string path;
    FileIdentity held;
    bool asked = false;
    bool looking = false;
    bool stop = false;
    Look answer = Look::Same;
};

void watchLoop(const std::shared_ptr<Watch>& w)
{
    std::unique_lock<std::mutex> lock(w->mutex);
    for (;;) {
        w->changed.wait(lock, [&]() { return w->stop || w->asked; });
        if (w->stop) return;
        w->asked = false;
        w->looking = true;
        lock.unlock();
        // The only call that may wait on a share that does not answer.
        struct stat st = {};
        const bool there = ::stat(w->path.c_str(), &st) == 0;
        lock.lock();
        const FileIdentity now{there, quint64(st.st_dev), quint64(st.st_ino)};
        w->answer = !there ? Look::Gone : now == w->held ? Look::Same : Look::Replaced;
        w->looking = false;
        w->changed.notify_all();
    }
}

// A look asked is answered within this on any disk that answers at all.
constexpr std::chrono::milliseconds kAnswerWait{50};

struct Held {
    QString file;
    FileIdentity identity;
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
// yet the empty -wal and the -shm stay at the path. Removed while no connection has the
// file now at the path, so that nothing opens them meanwhile; one that has it owns them.
void removeEmptyLogs(const QString& file)
{
    const QString wal = file + QStringLiteral("-wal");
    db::whileNoOneElseHolds(file, [&]() {
        if (QFileInfo(wal).size() != 0) return;
        QFile::remove(wal);
        QFile::remove(file + QStringLiteral("-shm"));
    });
}

}  // namespace

FileIdentity identityAt(const QString& path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {true, quint64(st.st_dev), quint64(st.st_ino)};
}

void holdDataFile(const QSqlDatabase& db)
{
    releaseDataFile();
    Held& h = held();
    h.file = QFileInfo(db.databaseName()).absoluteFilePath();
    h.identity = identityAt(h.file);
    // Asked after the path: a file moved in between is taken for moved at the first look.
    if (db::hasMoved(db)) h.identity = FileIdentity{true, 0, 0};

    h.turnFd = db::turnFile(h.file);
    if (h.turnFd >= 0) {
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
    h.watch->path = QFile::encodeName(h.file).toStdString();
    h.watch->held = h.identity;
    h.thread = std::thread(watchLoop, h.watch);
}

void releaseDataFile()
{
    Held& h = held();
    if (h.file.isEmpty()) return;
    if (!(identityAt(h.file) == h.identity)) removeEmptyLogs(h.file);
    if (h.slot >= 0) {
        const Note cleared = {};
        [[maybe_unused]] const ssize_t written = pwrite(h.turnFd, &cleared, sizeof cleared, slotAt(h.slot));
        lockSlot(h.turnFd, h.slot, F_UNLCK);
    }
    bool stuck = false;
    {
        const std::lock_guard<std::mutex> lock(h.watch->mutex);
        h.watch->stop = true;
        stuck = h.watch->looking;
        h.watch->changed.notify_all();
    }
    // A look that waits on a share that does not answer is left to end by itself.
    if (stuck) h.thread.detach();
    else h.thread.join();
    h = Held();
}

QString heldDataFile() { return held().file; }

Look lookAtDataFile()
{
    Held& h = held();
    if (!h.watch) return Look::Same;
    Watch& w = *h.watch;
    std::unique_lock<std::mutex> lock(w.mutex);
    if (!w.looking) {
        w.asked = true;
        w.changed.notify_all();
        w.changed.wait_for(lock, kAnswerWait, [&]() { return !w.asked && !w.looking; });
    }
    return w.asked || w.looking ? Look::NoAnswer : w.answer;
}

QString heldBeforeMoveWords(const QString& dataFile)
{
    const QString file = QFileInfo(dataFile).absoluteFilePath();
    // No turn file, no program that holds the file: none is made for the look.
    if (!QFileInfo::exists(file + QStringLiteral("-turns"))) return QString();
    const int fd = db::turnFile(file);
    if (fd < 0) return QString();
    const FileIdentity here = identityAt(file);
    char host[40];
    thisHost(host);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!db::turnfile::othersHold(fd, slotAt(slot))) continue;
        Note note = {};
        if (pread(fd, &note, sizeof note, slotAt(slot)) != ssize_t(sizeof note)) continue;
        if (std::memcmp(note.mark, kMark, sizeof kMark) != 0 || std::memcmp(note.host, host, sizeof host) != 0) continue;
        if (FileIdentity{true, note.device, note.inode} == here) continue;
        return QStringLiteral("Another copy of the program on this computer still works on the data file %1 as it was "
                              "before it was moved or replaced (by another program, a sync or a copy). Started beside "
                              "it, this copy would take that copy's unsaved work for the file now in its place, so it "
                              "was not started, and nothing was written.\rClose every copy of the program on this "
                              "computer (look for one still busy with a long task), then start the program again.")
                   .arg(shownPath(file))
            + kHelperLine
            + QStringLiteral("process %1 holds the file of inode %2 on device %3; %4")
                  .arg(note.pid)
                  .arg(note.inode)
                  .arg(note.device)
                  .arg(here.exists ? QStringLiteral("the file at the path is inode %1 on device %2")
                                         .arg(here.inode)
                                         .arg(here.device)
                                   : QStringLiteral("no file is at the path"));
    }
    return QString();
}

}  // namespace datafile
