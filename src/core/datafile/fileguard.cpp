#include "core/datafile/fileguard.h"

#include "core/busyturns.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace datafile {

namespace {

// SQLite's lock bytes on a database file, as its file layer on this system takes them: a
// reader first locks the whole shared range for reading, so a write lock on any one byte
// of it keeps every reader and writer out.
constexpr off_t kPendingByte = 0x40000000;
constexpr off_t kReservedByte = kPendingByte + 1;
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

}  // namespace

qint64 guardOn(int fd)
{
    const struct flock mark = conflictingLock(fd, F_WRLCK, kGuardMarks, kProcessIds);
    if (mark.l_type != F_UNLCK) return qint64(mark.l_start - kGuardMarks);
    const struct flock reader = conflictingLock(fd, F_RDLCK, kSharedFirst, kSharedSize);
    return reader.l_type == F_WRLCK && reader.l_len == 1 ? -1 : 0;
}

std::optional<bool> othersHoldReservedLock(int fd) { return db::turnfile::othersHoldIfAsked(fd, kReservedByte); }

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

}  // namespace datafile
