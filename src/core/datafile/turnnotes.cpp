#include "core/datafile/turnnotes.h"

#include "core/busyturns.h"
#include "core/db.h"
#include "core/datafile/openlogs.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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
// header's stamp, and that very file's inode), or that the copy moved its log out of the path. Only such a mark tells
// a start that a log at the path is another file's: after a crash a device and inode
// prove nothing (a folder copied, a file rewritten by a sync, a new device number).
constexpr off_t kFirstMovedMark = kFirstSlot + off_t(kSlots) * kSlotSize;
constexpr off_t kMovedMarkSize = 32;

static_assert(sizeof(MovedMark) == kMovedMarkSize);
constexpr char kMovedMark[4] = {'V', 'M', 'O', 'V'};

off_t movedMarkAt(int slot) { return kFirstMovedMark + off_t(slot) * kMovedMarkSize; }

bool isMark(const MovedMark& m) { return std::memcmp(m.mark, kMovedMark, sizeof kMovedMark) == 0; }

// After the marks, one more a slot: written once the watch finds that the file held has no
// name left on its disk. It names the note's process and file, so that bytes a copy older
// than this one left in that place (it neither reads nor clears them) never pass for it.
struct GoneMark {
    char mark[4];
    quint32 pid;
    quint64 inode;
};
static_assert(sizeof(GoneMark) == 16);
constexpr char kGoneMark[4] = {'V', 'G', 'O', 'N'};
constexpr off_t kFirstGoneMark = kFirstMovedMark + off_t(kSlots) * kMovedMarkSize;

off_t goneMarkAt(int slot) { return kFirstGoneMark + off_t(slot) * off_t(sizeof(GoneMark)); }

void clearSlot(int fd, int slot)
{
    const Note cleared = {};
    const MovedMark unmarked = {};
    const GoneMark notGone = {};
    [[maybe_unused]] ssize_t written = pwrite(fd, &cleared, sizeof cleared, slotAt(slot));
    written = pwrite(fd, &unmarked, sizeof unmarked, movedMarkAt(slot));
    written = pwrite(fd, &notGone, sizeof notGone, goneMarkAt(slot));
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

MovedMark markOf(quint32 kind, const LogStamp& stamp, const FileIdentity& log)
{
    MovedMark m = {};
    std::memcpy(m.mark, kMovedMark, sizeof kMovedMark);
    m.kind = kind;
    std::memcpy(m.stamp, stamp.bytes.data(), sizeof m.stamp);
    const quint32 device = quint32(log.device);
    std::memcpy(m.logFile, &log.inode, sizeof log.inode);
    std::memcpy(m.logFile + sizeof log.inode, &device, sizeof device);
    return m;
}

LogStamp claimOf(const MovedMark& m)
{
    LogStamp s;
    if (!isMark(m) || (m.kind != LogStamp::Wal && m.kind != LogStamp::Journal)) return s;
    s.kind = m.kind;
    std::memcpy(s.bytes.data(), m.stamp, sizeof m.stamp);
    return s;
}

bool claimedLogAt(const MovedMark& m, const QString& file)
{
    const LogStamp claimed = claimOf(m);
    if (claimed.kind == LogStamp::None || !(logStampAt(file) == claimed)) return false;
    const FileIdentity log = identityAt(file + (claimed.kind == LogStamp::Wal ? "-wal" : "-journal"));
    return log.exists && std::memcmp(markOf(m.kind, claimed, log).logFile, m.logFile, sizeof m.logFile) == 0;
}

int takeSlot(int fd, const FileIdentity& file)
{
    clearEndedNotes(fd);
    Note note = {};
    std::memcpy(note.mark, kMark, sizeof kMark);
    note.pid = quint32(getpid());
    note.device = file.device;
    note.inode = file.inode;
    thisHost(note.host);
    const MovedMark unmarked = {};
    const GoneMark notGone = {};
    for (int slot = 0; slot < kSlots; ++slot)
        if (lockSlot(fd, slot, F_WRLCK)) {
            if (pwrite(fd, &unmarked, sizeof unmarked, movedMarkAt(slot)) == ssize_t(sizeof unmarked)
                && pwrite(fd, &notGone, sizeof notGone, goneMarkAt(slot)) == ssize_t(sizeof notGone)
                && pwrite(fd, &note, sizeof note, slotAt(slot)) == ssize_t(sizeof note))
                return slot;
            lockSlot(fd, slot, F_UNLCK);
        }
    return -1;
}

bool writeMarkAt(int fd, int slot, const MovedMark& m)
{
    return pwrite(fd, &m, sizeof m, movedMarkAt(slot)) == ssize_t(sizeof m);
}

bool writeFileGoneAt(int fd, int slot, const FileIdentity& file)
{
    GoneMark m = {};
    std::memcpy(m.mark, kGoneMark, sizeof kGoneMark);
    m.pid = quint32(getpid());
    m.inode = file.inode;
    return fd >= 0 && slot >= 0 && pwrite(fd, &m, sizeof m, goneMarkAt(slot)) == ssize_t(sizeof m);
}

void releaseSlot(int fd, int slot, bool keepNote)
{
    if (!keepNote) clearSlot(fd, slot);
    lockSlot(fd, slot, F_UNLCK);
}

QVector<HeldNote> heldNotes(const QString& dataFile)
{
    const QString file = logsPathOf(dataFile);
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
        GoneMark gone = {};
        n.fileGone = pread(fd, &gone, sizeof gone, goneMarkAt(slot)) == ssize_t(sizeof gone)
                     && std::memcmp(gone.mark, kGoneMark, sizeof kGoneMark) == 0 && gone.pid == note.pid
                     && gone.inode == note.inode;
        notes.push_back(n);
    }
    return notes;
}

namespace {

// After the gone marks, from the next 4 KiB on: the let-go notes. Copies older than this one
// neither read nor write there.
constexpr off_t kFirstLetGo = 4096;
constexpr int kLetGos = 16;
// The byte locked (waiting) while a program reads, changes and writes the let-go notes: two
// starts or let-gos at once never write over each other's note.
constexpr off_t kLetGoLock = kFirstLetGo - 1;

struct LetGoRecord {
    char mark[4];       // kLetGoMark: a note, not bytes left from before
    quint32 holds;      // CopyHolds
    quint32 pid;
    quint32 unused;
    qint64 atMs;        // milliseconds since 1970 (UTC)
    quint64 device;
    quint64 inode;
    char host[40];
    char content[32];   // the copy's content fingerprint; zeros for none
    char copy[440];     // UTF-8, ends with a zero byte
    char seen[440];     // UTF-8, ends with a zero byte
    char spare[32];
};
static_assert(sizeof(LetGoRecord) == 1024);
constexpr char kLetGoMark[4] = {'V', 'L', 'E', 'T'};

off_t letGoAt(int index) { return kFirstLetGo + off_t(index) * off_t(sizeof(LetGoRecord)); }

bool lockLetGos(int fd, short type) { return db::turnfile::waitForLock(fd, type, kLetGoLock); }

// A path as it fits its field: whole, else its name alone (the words then say in which
// folder to look), else nothing.
void putPath(char* to, size_t size, const QString& path)
{
    QByteArray bytes = path.toUtf8();
    if (bytes.size() >= qsizetype(size)) bytes = QFileInfo(path).fileName().toUtf8();
    if (bytes.size() >= qsizetype(size)) bytes.clear();
    std::memset(to, 0, size);
    std::memcpy(to, bytes.constData(), size_t(bytes.size()));
}

QString pathIn(const char* from, size_t size) { return QString::fromUtf8(from, qsizetype(strnlen(from, size))); }

struct ReadLetGo {
    int index;
    LetGoNote note;
};

QVector<ReadLetGo> readLetGos(int fd, const char (&host)[40])
{
    QVector<ReadLetGo> found;
    for (int i = 0; i < kLetGos; ++i) {
        LetGoRecord r = {};
        if (pread(fd, &r, sizeof r, letGoAt(i)) != ssize_t(sizeof r) || std::memcmp(r.mark, kLetGoMark, 4) != 0)
            continue;
        LetGoNote n;
        n.file = FileIdentity{true, r.device, r.inode};
        n.thisComputer = std::memcmp(r.host, host, sizeof host) == 0;
        n.computer = QString::fromLocal8Bit(r.host, qsizetype(strnlen(r.host, sizeof r.host)));
        n.process = qint64(r.pid);
        n.at = QDateTime::fromMSecsSinceEpoch(r.atMs, Qt::UTC).toLocalTime();
        n.holds = r.holds <= quint32(CopyHolds::Damaged) ? CopyHolds(r.holds) : CopyHolds::NoCopy;
        n.copy = pathIn(r.copy, sizeof r.copy);
        if (std::any_of(std::begin(r.content), std::end(r.content), [](char c) { return c != 0; }))
            n.content = QByteArray(r.content, sizeof r.content);
        n.lastSeenAt = pathIn(r.seen, sizeof r.seen);
        found.push_back({i, n});
    }
    std::sort(found.begin(), found.end(), [](const ReadLetGo& a, const ReadLetGo& b) { return a.note.at < b.note.at; });
    return found;
}

}  // namespace

bool writeLetGoNoteAt(int fd, const LetGoNote& note)
{
    if (fd < 0 || !lockLetGos(fd, F_WRLCK)) return false;
    LetGoRecord r = {};
    std::memcpy(r.mark, kLetGoMark, sizeof kLetGoMark);
    r.holds = quint32(note.holds);
    r.pid = quint32(getpid());
    r.atMs = note.at.toMSecsSinceEpoch();
    r.device = note.file.device;
    r.inode = note.file.inode;
    thisHost(r.host);
    if (note.content.size() == qsizetype(sizeof r.content)) std::memcpy(r.content, note.content.constData(), sizeof r.content);
    putPath(r.copy, sizeof r.copy, note.copy);
    putPath(r.seen, sizeof r.seen, note.lastSeenAt);

    LetGoNote mine = note;
    mine.process = qint64(r.pid);
    mine.computer = QString::fromLocal8Bit(r.host, qsizetype(strnlen(r.host, sizeof r.host)));
    const QVector<ReadLetGo> there = readLetGos(fd, r.host);
    // In place of this let-go's earlier note; else the first free place; else the oldest's.
    int index = -1;
    for (const ReadLetGo& t : there)
        if (t.note.sameLetGo(mine)) index = t.index;
    for (int i = 0; i < kLetGos && index < 0; ++i)
        if (std::none_of(there.begin(), there.end(), [i](const ReadLetGo& t) { return t.index == i; })) index = i;
    if (index < 0) index = there.first().index;
    const bool written = pwrite(fd, &r, sizeof r, letGoAt(index)) == ssize_t(sizeof r);
    lockLetGos(fd, F_UNLCK);
    return written;
}

QVector<LetGoNote> letGoNotes(const QString& dataFile)
{
    // No turn file, no let-go: none is made for the look.
    if (!QFileInfo::exists(dataFile + QStringLiteral("-turns"))) return {};
    const int fd = db::turnFile(dataFile);
    if (fd < 0 || !lockLetGos(fd, F_RDLCK)) return {};
    char host[40];
    thisHost(host);
    QVector<LetGoNote> notes;
    for (const ReadLetGo& r : readLetGos(fd, host)) notes << r.note;
    lockLetGos(fd, F_UNLCK);
    return notes;
}

void clearLetGoNotes(const QString& dataFile, const QVector<LetGoNote>& which)
{
    if (which.isEmpty() || !QFileInfo::exists(dataFile + QStringLiteral("-turns"))) return;
    const int fd = db::turnFile(dataFile);
    if (fd < 0 || !lockLetGos(fd, F_WRLCK)) return;
    char host[40];
    thisHost(host);
    const LetGoRecord cleared = {};
    for (const ReadLetGo& r : readLetGos(fd, host)) {
        if (std::none_of(which.begin(), which.end(), [&](const LetGoNote& w) { return w.sameLetGo(r.note); })) continue;
        [[maybe_unused]] const ssize_t written = pwrite(fd, &cleared, sizeof cleared, letGoAt(r.index));
    }
    lockLetGos(fd, F_UNLCK);
}

}  // namespace datafile
