#include "core/datafile/openlogs.h"

#include "core/datafile/datafilewords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace datafile {

namespace {

constexpr unsigned char kWalMagic[3] = {0x37, 0x7f, 0x06};  // then 0x82 or 0x83
constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr int kHeaderSize = 32;
// The header's place of the nonce (kJournalMadeSize, openlogs.h); at 16 the data file's size
// in pages when the save began, at 20 the sector size and at 24 the page size.
constexpr int kJournalNonceAt = 12;

quint32 bigEndianAt(const unsigned char* u)
{
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | u[3];
}

// The power of two `size` is, between `least` and 65536; -1 for any other number: SQLite
// reads no further than a header with such a sector or page size, and plays nothing of it.
int powerOfTwo(quint32 size, quint32 least)
{
    if (size < least || size > 65536 || (size & (size - 1)) != 0) return -1;
    int power = 0;
    while ((quint32(1) << power) != size) ++power;
    return power;
}

// The stamp of a rollback journal from what SQLite writes when it makes it, also while the
// place of its magic is still zeros, and whether the magic is written (only then does SQLite
// play the journal). None for fewer bytes, or other first bytes.
JournalStamp journalStampOf(const char* h, ssize_t n)
{
    JournalStamp s;
    if (n < kJournalMadeSize) return s;
    const auto* u = reinterpret_cast<const unsigned char*>(h);
    static const unsigned char kZeros[sizeof kJournalMagic] = {};
    const bool magic = std::memcmp(u, kJournalMagic, sizeof kJournalMagic) == 0;
    if (!magic && std::memcmp(u, kZeros, sizeof kZeros) != 0) return s;
    const int sector = powerOfTwo(bigEndianAt(u + 20), 32);
    const int page = powerOfTwo(bigEndianAt(u + 24), 512);
    if (sector < 0 || page < 0) return s;
    // The sector and page size folded into one word that begins with a zero byte, which no
    // journal's magic does: a mark an older copy wrote (the magic, then the nonce) is known.
    s.stamp.kind = LogStamp::Journal;
    s.stamp.bytes[2] = char(sector);
    s.stamp.bytes[3] = char(page);
    std::memcpy(s.stamp.bytes.data() + 4, h + kJournalNonceAt, 8);
    s.sealed = magic;
    return s;
}

// A rollback journal's stamp as copies of the program before this one made it: its magic,
// then its nonce; None where the magic is not written.
LogStamp olderJournalStampOf(const char* h, ssize_t n)
{
    LogStamp s;
    if (n < kJournalMadeSize || std::memcmp(h, kJournalMagic, sizeof kJournalMagic) != 0) return s;
    s.kind = LogStamp::Journal;
    std::memcpy(s.bytes.data(), h, sizeof kJournalMagic);
    std::memcpy(s.bytes.data() + sizeof kJournalMagic, h + kJournalNonceAt, 4);
    return s;
}

// The stamp in a log's first bytes; None where they are no header SQLite would play.
LogStamp stampOf(const char* h, ssize_t n, LogStamp::Kind kind)
{
    LogStamp s;
    if (kind == LogStamp::Journal) {
        const JournalStamp journal = journalStampOf(h, n);
        return journal.sealed ? journal.stamp : LogStamp();
    }
    if (n < 28) return s;
    const auto* u = reinterpret_cast<const unsigned char*>(h);
    if (kind == LogStamp::Wal && std::memcmp(u, kWalMagic, 3) == 0 && (u[3] == 0x82 || u[3] == 0x83)) {
        s.kind = LogStamp::Wal;
        std::memcpy(s.bytes.data(), h + 12, 12);
    }
    return s;
}

// The first bytes of the log `log`, through a descriptor of its own: only for a caller
// that has no connection on it.
ssize_t headerOfFile(const QString& log, char (&h)[kHeaderSize])
{
    const int fd = ::open(QFile::encodeName(log).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const ssize_t n = pread(fd, h, sizeof h, 0);
    ::close(fd);
    return n;
}

LogStamp stampOfFile(const QString& log, LogStamp::Kind kind)
{
    char h[kHeaderSize];
    return stampOf(h, headerOfFile(log, h), kind);
}

// The logs at the path, as the file system knows them.
struct LogFiles {
    FileIdentity wal, shm, journal;
    bool any() const { return wal.exists || shm.exists || journal.exists; }
    bool holds(const FileIdentity& f) const { return f.exists && (f == wal || f == shm || f == journal); }
};

LogFiles logFilesAt(const QString& file)
{
    return {identityAt(file + QStringLiteral("-wal")), identityAt(file + QStringLiteral("-shm")),
            identityAt(file + QStringLiteral("-journal"))};
}

bool isNumber(const char* name)
{
    if (!*name) return false;
    for (const char* c = name; *c; ++c)
        if (*c < '0' || *c > '9') return false;
    return true;
}

// Whether the descriptor `link` (/proc/<pid>/fd/<n>) is of the file named `name` in the
// folder `folder` (by its device and inode): the name the system gives for it says where
// it lies now. An inode number alone may belong to another folder's file by then: a
// journal is made and deleted at every save, and its number goes to the next file made.
bool namedIn(const char* link, const FileIdentity& folder, const std::string& name)
{
    char target[4096];
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    char* base = std::strrchr(target, '/');
    if (!base || name != base + 1) return false;
    *base = '\0';
    struct stat st = {};
    return ::stat(base == target ? "/" : target, &st) == 0 && identityOf(st) == folder;
}

// What one process has open among the files that matter: which log at the path, and the
// file now at the path. `named` looks only at descriptors whose name begins as the data
// file's does (quick); else every descriptor is asked.
struct Opened {
    bool shm = false;
    bool journal = false;
    bool file = false;
    bool log() const { return shm || journal; }
};

Opened openedBy(const std::string& fdDir, const LogFiles& logs, const FileIdentity& here, const FileIdentity& folder,
                const std::string& name, bool named)
{
    Opened o;
    DIR* d = opendir(fdDir.c_str());
    if (!d) return o;
    while (const dirent* e = readdir(d)) {
        if (!isNumber(e->d_name)) continue;
        const std::string link = fdDir + '/' + e->d_name;
        if (named) {
            char target[4096];
            const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
            if (n <= 0) continue;
            target[n] = '\0';
            const char* base = std::strrchr(target, '/');
            if (!base || std::strncmp(base + 1, name.c_str(), name.size()) != 0) continue;
        }
        struct stat st = {};
        // stat follows the link to the open file itself: nothing is opened, nor closed.
        if (::stat(link.c_str(), &st) != 0) continue;
        const FileIdentity f = identityOf(st);
        if (logs.shm.exists && f == logs.shm && namedIn(link.c_str(), folder, name + "-shm")) o.shm = true;
        if (logs.journal.exists && f == logs.journal && namedIn(link.c_str(), folder, name + "-journal")) o.journal = true;
        if (here.exists && f == here) o.file = true;
    }
    closedir(d);
    return o;
}

// Appends each name of `path` to `out` as SQLite's file layer does: a link is replaced
// by what it points at, there and then (so ".." after it goes up from its target); a name
// not there yet is taken as it is. False for a path SQLite would not open either.
bool appendNames(std::string& out, const std::string& path, int& links)
{
    for (size_t at = 0; at < path.size();) {
        const size_t end = std::min(path.find('/', at), path.size());
        const std::string name = path.substr(at, end - at);
        at = end + 1;
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (out.size() > 1) out.erase(out.rfind('/'));
            continue;
        }
        out += '/' + name;
        struct stat st = {};
        if (::lstat(out.c_str(), &st) != 0) {
            if (errno != ENOENT) return false;
            continue;
        }
        if (!S_ISLNK(st.st_mode)) continue;
        char target[4096];
        const ssize_t n = ::readlink(out.c_str(), target, sizeof target);
        if (++links > 100 || n <= 0 || n >= ssize_t(sizeof target)) return false;
        out.erase(target[0] == '/' ? 0 : out.size() - name.size() - 1);
        if (!appendNames(out, std::string(target, size_t(n)), links)) return false;
    }
    return true;
}

}  // namespace

QString logsPathOf(const QString& file)
{
    // Not cleaned first: ".." after a link goes up from where the link leads.
    const QString absolute = QDir::isAbsolutePath(file) ? file : QDir::currentPath() + u'/' + file;
    std::string out;
    int links = 0;
    if (!appendNames(out, QFile::encodeName(absolute).toStdString(), links)) return QFileInfo(file).absoluteFilePath();
    return out.empty() ? QStringLiteral("/") : QFile::decodeName(QByteArray::fromStdString(out));
}

OwnFiles identitiesOf(const OwnLogs& own)
{
    OwnFiles f;
    struct stat st = {};
    if (own.wal >= 0 && fstat(own.wal, &st) == 0) f.wal = identityOf(st);
    if (own.shm >= 0 && fstat(own.shm, &st) == 0) f.shm = identityOf(st);
    if (own.journal >= 0 && fstat(own.journal, &st) == 0) f.journal = identityOf(st);
    return f;
}

namespace {

// A -shm of this program's without its -wal (or the other way round) beside another file
// is as harmful as both. A -wal alone is the lesser harm (an opener that finds it builds a
// -shm of its own from it, where a -shm alone sends it to frames that are not there): the
// -shm leaves the path first and comes back last.
const char* const kOutOrder[] = {"-shm", "-wal"};
const char* const kBackOrder[] = {"-wal", "-shm"};

// 0 where all moved; else the error number of the one refused (its index in `refused`),
// and every one moved before it is back.
int renameAll(const std::vector<std::pair<std::string, std::string>>& moves, size_t* refused = nullptr)
{
    size_t done = 0;
    int error = 0;
    while (done < moves.size() && (error = renameNoReplace(moves[done].first.c_str(), moves[done].second.c_str())) == 0)
        ++done;
    if (done == moves.size()) return 0;
    if (refused) *refused = done;
    while (done-- > 0) renameNoReplace(moves[done].second.c_str(), moves[done].first.c_str());
    return error;
}

}  // namespace

std::string moveLogsOut(const std::string& path, const OwnFiles& own, const std::function<bool()>& goOn)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    std::vector<std::pair<std::string, std::string>> moves;
    for (const char* end : kOutOrder) {
        const FileIdentity& mine = std::strcmp(end, "-wal") == 0 ? own.wal : own.shm;
        if (mine.exists && identityAt(QFile::decodeName(QByteArray::fromStdString(path + end))) == mine)
            moves.push_back({path + end, name + end});
    }
    if (moves.empty()) return std::string();
    int error = 0;
    // Never a folder that holds something: an earlier copy's of the same process number holds what it saved.
    const std::string folder = makeNewFolder(path + "-held-" + std::to_string(getpid()), 0700, &error);
    if (folder.empty()) return std::string();
    for (auto& m : moves) m.second = folder + '/' + m.second;
    if (goOn() && renameAll(moves) == 0) return folder;
    ::rmdir(folder.c_str());
    return std::string();
}

Failure bringLogsBack(const std::string& path, const std::string& folder)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    std::vector<std::pair<std::string, std::string>> moves;
    struct stat st = {};
    for (const char* end : kBackOrder)
        if (::lstat((folder + '/' + name + end).c_str(), &st) == 0) moves.push_back({folder + '/' + name + end, path + end});
    size_t refused = 0;
    if (const int error = renameAll(moves, &refused); error != 0) {
        const QString log = QFileInfo(QFile::decodeName(QByteArray::fromStdString(moves[refused].second))).fileName();
        return plainFailure((error == EEXIST ? QStringLiteral("another program made its own %1 beside the file first (%2)")
                                             : QStringLiteral("%1 could not be moved back beside the file (%2)"))
                                .arg(log, systemWords(error)));
    }
    ::rmdir(folder.c_str());
    return {};
}

void removeLogsOut(const QString& folder, const QString& name)
{
    const QString wal = folder + u'/' + name + QStringLiteral("-wal");
    if (QFileInfo(wal).size() != 0) return;
    QFile::remove(wal);
    QFile::remove(folder + u'/' + name + QStringLiteral("-shm"));
    QDir().rmdir(folder);
}

LogStamp logStampAt(const QString& file)
{
    const QString wal = file + QStringLiteral("-wal");
    if (QFileInfo(wal).size() > 0) return stampOfFile(wal, LogStamp::Wal);
    const QString journal = file + QStringLiteral("-journal");
    if (QFileInfo(journal).size() > 0) return stampOfFile(journal, LogStamp::Journal);
    return {};
}

bool claimIsLogAt(const LogStamp& claimed, const LogStamp& found, const QString& file)
{
    if (claimed.kind == LogStamp::None) return false;
    if (claimed == found) return true;
    // An older copy's claim of a journal: found by its form, and only where no -wal with
    // bytes in it comes first (logStampAt).
    if (claimed.kind != LogStamp::Journal
        || std::memcmp(claimed.bytes.data(), kJournalMagic, sizeof kJournalMagic) != 0
        || QFileInfo(file + QStringLiteral("-wal")).size() > 0)
        return false;
    char h[kHeaderSize];
    return olderJournalStampOf(h, headerOfFile(file + QStringLiteral("-journal"), h)) == claimed;
}

void eachOwnDescriptor(const std::function<bool(int fd, const struct stat& st)>& visit)
{
    DIR* d = opendir("/proc/self/fd");
    if (!d) return;
    const int self = dirfd(d);
    while (const dirent* e = readdir(d)) {
        if (!isNumber(e->d_name)) continue;
        const int fd = std::atoi(e->d_name);
        struct stat st = {};
        if (fd == self || fstat(fd, &st) != 0) continue;
        if (!visit(fd, st)) break;
    }
    closedir(d);
}

OwnLogs ownLogsAt(const QString& file)
{
    OwnLogs own;
    const LogFiles logs = logFilesAt(file);
    if (!logs.any()) return own;
    eachOwnDescriptor([&](int fd, const struct stat& st) {
        const FileIdentity f = identityOf(st);
        if (logs.wal.exists && f == logs.wal) own.wal = fd;
        else if (logs.shm.exists && f == logs.shm) own.shm = fd;
        else if (logs.journal.exists && f == logs.journal) own.journal = fd;
        return true;
    });
    // A log replaced at the path meanwhile is no longer this program's there.
    const LogFiles after = logFilesAt(file);
    if (!(after.wal == logs.wal)) own.wal = -1;
    if (!(after.shm == logs.shm)) own.shm = -1;
    if (!(after.journal == logs.journal)) own.journal = -1;
    return own;
}

LogStamp stampThrough(int fd, LogStamp::Kind kind)
{
    char h[kHeaderSize];
    return fd < 0 ? LogStamp() : stampOf(h, pread(fd, h, sizeof h, 0), kind);
}

JournalStamp journalStampThrough(int fd)
{
    char h[kHeaderSize];
    return fd < 0 ? JournalStamp() : journalStampOf(h, pread(fd, h, sizeof h, 0));
}

namespace {

// The wal-index SQLite keeps at the start of the -shm begins with its header twice (a
// writer changes the second copy first, then the first): the frames in the log at 16, and
// at 32 the salts of the log's header (at 16 there), copied byte for byte.
constexpr int kIndexHeaderSize = 48;
constexpr int kIndexFramesAt = 16;
constexpr int kIndexSaltsAt = 32;
constexpr int kLogSaltsAt = 16;
constexpr int kSaltsSize = 8;

std::function<void()>& walHeaderHook()
{
    static std::function<void()> hook;
    return hook;
}

// The wal-index header, where its two copies agree: not one a save is changing.
bool readIndexHeader(int shm, char (&header)[kIndexHeaderSize])
{
    char index[2 * kIndexHeaderSize];
    if (pread(shm, index, sizeof index, 0) != ssize_t(sizeof index)
        || std::memcmp(index, index + kIndexHeaderSize, kIndexHeaderSize) != 0)
        return false;
    std::memcpy(header, index, kIndexHeaderSize);
    return true;
}

}  // namespace

void setWalHeaderHook(std::function<void()> hook) { walHeaderHook() = std::move(hook); }

bool logOverwritten(const OwnLogs& own)
{
    if (own.wal < 0 || own.shm < 0) return false;
    // Another connection's checkpoint that begins the log anew writes the new index (no
    // frames, new salts) before it cuts the -wal or the next save writes a new header there:
    // a -wal header is read as it stands for the index only between two reads of that same
    // index. Where the index never holds still long enough, the next look asks again.
    for (int tries = 0; tries < 100; ++tries) {
        char before[kIndexHeaderSize];
        if (!readIndexHeader(own.shm, before)) continue;
        quint32 frames = 0;
        std::memcpy(&frames, before + kIndexFramesAt, sizeof frames);
        if (frames == 0) return false;
        if (walHeaderHook()) walHeaderHook()();
        char header[kHeaderSize];
        const ssize_t n = pread(own.wal, header, sizeof header, 0);
        char after[kIndexHeaderSize];
        if (!readIndexHeader(own.shm, after) || std::memcmp(before, after, kIndexHeaderSize) != 0) continue;
        return n < ssize_t(sizeof header) || std::memcmp(header + kLogSaltsAt, before + kIndexSaltsAt, kSaltsSize) != 0;
    }
    return false;
}

QVector<qint64> processesWithForeignLog(const QString& file)
{
    // The -shm, which every SQLite connection in WAL keeps open (a sync or a backup tool
    // reading the -wal is no such program), and a rollback journal.
    LogFiles logs = logFilesAt(file);
    logs.wal = FileIdentity{};
    if (!logs.any()) return {};
    const FileIdentity here = identityAt(file);
    const FileIdentity folder = identityAt(QFileInfo(file).absolutePath());
    const std::string name = QFile::encodeName(QFileInfo(file).fileName()).toStdString();
    const pid_t self = getpid();
    struct Found {
        qint64 process;
        Opened opened;
    };
    QVector<Found> found;
    DIR* proc = opendir("/proc");
    if (!proc) return {};
    while (const dirent* e = readdir(proc)) {
        if (!isNumber(e->d_name) || std::atol(e->d_name) == self) continue;
        const std::string fdDir = std::string("/proc/") + e->d_name + "/fd";
        Opened o = openedBy(fdDir, logs, here, folder, name, true);
        // The file itself may be open under another name (a hard link): every descriptor is asked.
        if (o.log() && !o.file) o = openedBy(fdDir, logs, here, folder, name, false);
        if (o.log() && !o.file) found.push_back({qint64(std::atol(e->d_name)), o});
    }
    closedir(proc);
    // Only a log still at the path as it was before the walk: a journal deleted or made
    // anew meanwhile was a save's own, begun and ended, and proves nothing.
    const LogFiles after = logFilesAt(file);
    QVector<qint64> processes;
    for (const Found& f : found)
        if ((f.opened.shm && after.shm == logs.shm) || (f.opened.journal && after.journal == logs.journal))
            processes << f.process;
    return processes;
}

int renameNoReplace(const char* from, const char* to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return errno;
    // A file system that cannot promise it: a hard link cannot take an existing name either.
    if (::link(from, to) == 0) return ::unlink(from) == 0 ? 0 : errno;
    if (errno == EEXIST) return EEXIST;
    struct stat st = {};
    if (::lstat(to, &st) == 0) return EEXIST;
    return ::rename(from, to) == 0 ? 0 : errno;
}

std::string takeNewName(const std::string& base, const std::function<int(const std::string&)>& take, int* error)
{
    for (int n = 1; n < 1000; ++n) {
        const std::string name = n == 1 ? base : base + '-' + std::to_string(n);
        const int taken = take(name);
        if (taken == 0) return name;
        if (taken != EEXIST) {
            *error = taken;
            return std::string();
        }
    }
    *error = EEXIST;
    return std::string();
}

std::string makeNewFolder(const std::string& base, unsigned mode, int* error)
{
    return takeNewName(base, [mode](const std::string& folder) { return ::mkdir(folder.c_str(), mode) == 0 ? 0 : errno; },
                       error);
}

QString otherNameOf(const FileIdentity& held, const QStringList& nearPaths)
{
    if (!held.exists) return QString();
    // The folders the file was near and those around them, two levels down: where an
    // owner or a sync keeps a second name of a file. Bounded, so that a let-go never
    // waits on a whole disk.
    QStringList roots;
    for (const QString& p : nearPaths) {
        const QString folder = QFileInfo(p).absolutePath();
        for (const QString& r : {folder, QFileInfo(folder).absolutePath()})
            if (!roots.contains(r)) roots << r;
    }
    int budget = 20000;
    QSet<QString> seen;
    for (const QString& root : roots) {
        QStringList level{root};
        for (int depth = 0; depth < 3 && !level.isEmpty() && budget > 0; ++depth) {
            QStringList next;
            for (const QString& folder : level) {
                if (seen.contains(folder)) continue;
                seen.insert(folder);
                DIR* d = opendir(QFile::encodeName(folder).constData());
                if (!d) continue;
                while (const dirent* e = readdir(d)) {
                    if (--budget <= 0) break;
                    if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
                    struct stat st = {};
                    if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
                    if (quint64(st.st_dev) != held.device) continue;
                    const QString path = folder + u'/' + QFile::decodeName(e->d_name);
                    if (S_ISREG(st.st_mode) && quint64(st.st_ino) == held.inode) {
                        closedir(d);
                        return path;
                    }
                    if (S_ISDIR(st.st_mode)) next << path;
                }
                closedir(d);
            }
            level = next;
        }
    }
    return QString();
}

}  // namespace datafile
