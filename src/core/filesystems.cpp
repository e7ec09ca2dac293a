#include "core/filesystems.h"
#include "core/db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>
#include <sys/vfs.h>

namespace db {

namespace {

struct FileSystemType {
    const char* name;       // as its users know it
    quint32 magic;          // statfs f_type; 0 when told by the mount type
    const char* mountType;  // the mount table's type; nullptr when told by f_type
    JournalChoice choice;
};

constexpr quint32 kFuseMagic = 0x65735546;

constexpr FileSystemType kTypes[] = {
    // FUSE and other clients that keep their locks on the computer that mounted the
    // share: two mounts of one share do not see each other's locks.
    {"sshfs", 0, "fuse.sshfs", JournalChoice::Refused},
    {"smbnetfs", 0, "fuse.smbnetfs", JournalChoice::Refused},
    {"davfs", 0, "davfs", JournalChoice::Refused},
    {"davfs", 0, "fuse.davfs", JournalChoice::Refused},
    {"davfs", 0, "fuse.davfs2", JournalChoice::Refused},
    {"the desktop's network folders (gvfs)", 0, "fuse.gvfsd-fuse", JournalChoice::Refused},
    {"the desktop's network folders (kio-fuse)", 0, "fuse.kio-fuse", JournalChoice::Refused},
    {"rclone", 0, "fuse.rclone", JournalChoice::Refused},
    {"curlftpfs", 0, "fuse.curlftpfs", JournalChoice::Refused},
    {"s3fs", 0, "fuse.s3fs", JournalChoice::Refused},
    // FUSE clients of cluster file systems, which pass the locks to their servers.
    {"GlusterFS", 0, "fuse.glusterfs", JournalChoice::Rollback},
    {"CephFS", 0, "fuse.ceph-fuse", JournalChoice::Rollback},
    // FUSE on a disk of this computer (ntfs-3g, exfat).
    {"", 0, "fuseblk", JournalChoice::Wal},
    // Network and cluster file systems of the kernel.
    {"NFS", 0x6969, nullptr, JournalChoice::Rollback},
    {"SMB", 0xFF534D42, nullptr, JournalChoice::Rollback},  // cifs
    {"SMB", 0xFE534D42, nullptr, JournalChoice::Rollback},  // smb3
    {"SMB", 0x517B, nullptr, JournalChoice::Rollback},      // the old smbfs
    {"9P", 0x01021997, nullptr, JournalChoice::Rollback},
    {"AFS", 0x5346414F, nullptr, JournalChoice::Rollback},
    {"AFS", 0x6B414653, nullptr, JournalChoice::Rollback},
    {"CephFS", 0x00C36400, nullptr, JournalChoice::Rollback},
    {"Coda", 0x73757245, nullptr, JournalChoice::Rollback},
    {"NetWare", 0x564C, nullptr, JournalChoice::Rollback},
    {"Lustre", 0x0BD00BD0, nullptr, JournalChoice::Rollback},
    {"GPFS", 0x47504653, nullptr, JournalChoice::Rollback},
    {"OCFS2", 0x7461636F, nullptr, JournalChoice::Rollback},
    {"GFS2", 0x01161970, nullptr, JournalChoice::Rollback},
    // Any other FUSE file system may be a network client: the rollback journal is safe
    // on any disk.
    {"FUSE", kFuseMagic, nullptr, JournalChoice::Rollback},
};

// "\040" and the like in the mount table stand for a space and other bytes.
QString unescapedMountField(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int byte = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += char(byte);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return QFile::decodeName(out);
}

bool holds(const QString& mountPoint, const QString& path)
{
    return mountPoint == QLatin1String("/") || path == mountPoint || path.startsWith(mountPoint + u'/');
}

// The type of the longest mount point holding `path`; of two on one point, the later.
QString mountTypeOf(const QString& path)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) return QString();
    QString best;
    qsizetype bestLength = -1;
    for (const QByteArray& line : table.readAll().split('\n')) {
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size()) continue;
        const QString mountPoint = unescapedMountField(fields[4]);
        if (!holds(mountPoint, path) || mountPoint.size() < bestLength) continue;
        bestLength = mountPoint.size();
        best = QString::fromLatin1(fields[dash + 1]);
    }
    return best;
}

FileSystemId readFileSystem(const QString& folder)
{
    FileSystemId id;
    struct statfs st = {};
    if (statfs(QFile::encodeName(folder).constData(), &st) == 0) id.magic = quint32(st.f_type);
    id.mountType = mountTypeOf(QFileInfo(folder).canonicalFilePath());
    return id;
}

QMutex g_probeMutex;
FileSystemProbe g_probe;

}  // namespace

FileSystemKind classifyFileSystem(const FileSystemId& id)
{
    for (const FileSystemType& t : kTypes)
        if (t.mountType && id.mountType == QLatin1String(t.mountType)) return {t.choice, QString::fromUtf8(t.name)};
    for (const FileSystemType& t : kTypes)
        if (!t.mountType && id.magic == t.magic) return {t.choice, QString::fromUtf8(t.name)};
    return {};
}

FileSystemId fileSystemOf(const QString& folder)
{
    QString existing = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo(existing).isDir() && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    FileSystemProbe probe;
    {
        const QMutexLocker lock(&g_probeMutex);
        probe = g_probe;
    }
    return probe ? probe(existing) : readFileSystem(existing);
}

void setFileSystemProbe(FileSystemProbe probe)
{
    const QMutexLocker lock(&g_probeMutex);
    g_probe = std::move(probe);
}

FileSystemKind fileSystemKindOf(const QString& file)
{
    return classifyFileSystem(fileSystemOf(QFileInfo(file).absolutePath()));
}

bool keepsRollbackJournal(const QSqlDatabase& db)
{
    return scalar(db, QStringLiteral("PRAGMA journal_mode")).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive)
           == 0;
}

}  // namespace db
