#include "core/openlogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace datafile {

namespace {

constexpr unsigned char kWalMagic[3] = {0x37, 0x7f, 0x06};  // then 0x82 or 0x83
constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr int kHeaderSize = 32;

// The stamp in a log's first bytes; None where they are no header SQLite would play.
LogStamp stampOf(const char* h, ssize_t n, LogStamp::Kind kind)
{
    LogStamp s;
    if (n < 28) return s;
    const auto* u = reinterpret_cast<const unsigned char*>(h);
    if (kind == LogStamp::Wal && std::memcmp(u, kWalMagic, 3) == 0 && (u[3] == 0x82 || u[3] == 0x83)) {
        s.kind = LogStamp::Wal;
        std::memcpy(s.bytes.data(), h + 12, 12);
    } else if (kind == LogStamp::Journal && std::memcmp(u, kJournalMagic, 8) == 0) {
        s.kind = LogStamp::Journal;
        std::memcpy(s.bytes.data(), h, 8);
        std::memcpy(s.bytes.data() + 8, h + 12, 4);
    }
    return s;
}

LogStamp stampOfFile(const QString& log, LogStamp::Kind kind)
{
    const int fd = ::open(QFile::encodeName(log).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    char h[kHeaderSize];
    const ssize_t n = pread(fd, h, sizeof h, 0);
    ::close(fd);
    return stampOf(h, n, kind);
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

// What one process has open among the files that matter: a log at the path, and the
// file now at the path. `named` looks only at descriptors whose name begins as the data
// file's does (quick); else every descriptor is asked.
struct Opened {
    bool log = false;
    bool file = false;
};

Opened openedBy(const std::string& fdDir, const LogFiles& logs, const FileIdentity& here, const std::string& name,
                bool named)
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
        if (logs.holds(f)) o.log = true;
        if (here.exists && f == here) o.file = true;
    }
    closedir(d);
    return o;
}

}  // namespace

LogStamp logStampAt(const QString& file)
{
    const QString wal = file + QStringLiteral("-wal");
    if (QFileInfo(wal).size() > 0) return stampOfFile(wal, LogStamp::Wal);
    const QString journal = file + QStringLiteral("-journal");
    if (QFileInfo(journal).size() > 0) return stampOfFile(journal, LogStamp::Journal);
    return {};
}

OwnLogs ownLogsAt(const QString& file)
{
    OwnLogs own;
    const LogFiles logs = logFilesAt(file);
    if (!logs.any()) return own;
    DIR* d = opendir("/proc/self/fd");
    if (!d) return own;
    const int self = dirfd(d);
    while (const dirent* e = readdir(d)) {
        if (!isNumber(e->d_name)) continue;
        const int fd = std::atoi(e->d_name);
        struct stat st = {};
        if (fd == self || fstat(fd, &st) != 0) continue;
        const FileIdentity f = identityOf(st);
        if (logs.wal.exists && f == logs.wal) own.wal = fd;
        else if (logs.shm.exists && f == logs.shm) own.shm = fd;
        else if (logs.journal.exists && f == logs.journal) own.journal = fd;
    }
    closedir(d);
    return own;
}

LogStamp stampThrough(int fd, LogStamp::Kind kind)
{
    char h[kHeaderSize];
    return fd < 0 ? LogStamp() : stampOf(h, pread(fd, h, sizeof h, 0), kind);
}

QVector<qint64> processesWithForeignLog(const QString& file)
{
    // The -shm, which every SQLite connection in WAL keeps open (a sync or a backup tool
    // reading the -wal is no such program), and a rollback journal.
    LogFiles logs = logFilesAt(file);
    logs.wal = FileIdentity{};
    if (!logs.any()) return {};
    const FileIdentity here = identityAt(file);
    const std::string name = QFile::encodeName(QFileInfo(file).fileName()).toStdString();
    const pid_t self = getpid();
    QVector<qint64> found;
    DIR* proc = opendir("/proc");
    if (!proc) return found;
    while (const dirent* e = readdir(proc)) {
        if (!isNumber(e->d_name) || std::atol(e->d_name) == self) continue;
        const std::string fdDir = std::string("/proc/") + e->d_name + "/fd";
        Opened o = openedBy(fdDir, logs, here, name, true);
        // The file itself may be open under another name (a hard link): every descriptor is asked.
        if (o.log && !o.file) o = openedBy(fdDir, logs, here, name, false);
        if (o.log && !o.file) found << qint64(std::atol(e->d_name));
    }
    closedir(proc);
    return found;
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
