#pragma once
// Data files in trouble, made on purpose: damaged where only the full integrity check
// sees it, files or folders the program may not write, also when the tests run as
// root, and a disk with no room.
#include "core/datafile/datafilewords.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QDirIterator>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

// The bytes of a file ("" when it cannot be read).
inline QByteArray fileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFileBytes(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The first value a statement reads from a data file, as text, through a connection of
// its own ("" when it cannot be read).
inline QString valueOn(const QString& file, const QString& statement)
{
    QString out;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "valueon");
        c.setDatabaseName(file);
        if (c.open()) {
            QSqlQuery q(c);
            if (q.exec(statement) && q.next()) out = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("valueon");
    return out;
}

// Runs one statement on a data file through a connection of its own; the test fails when
// it is refused.
inline void changeOn(const QString& file, const QString& statement)
{
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "changeon");
        c.setDatabaseName(file);
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase("changeon");
}

// One answer of a pragma on a data file, through a connection of its own.
inline QString pragmaOn(const QString& file, const QString& pragma) { return valueOn(file, "PRAGMA " + pragma); }

// Damages a closed data file as the quick check does not see it: the loan categories'
// name index is declared again on their codes, so that its entries (built from the names)
// no longer match the rows. The file opens and takes saves; SQLite's integrity check
// reports the rows missing from the index. (A page cut short does not fail the check
// every time; this does.)
inline void damageAnIndex(const QString& file)
{
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "damage");
        c.setDatabaseName(file);
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM MLoanCategory") && q.next() && q.value(0).toInt() > 0);
        ASSERT_TRUE(q.exec("PRAGMA writable_schema=ON"));
        ASSERT_TRUE(q.exec("UPDATE sqlite_master SET sql = 'CREATE INDEX ix_MLoanCategory_Name ON MLoanCategory(Code)' "
                           "WHERE name = 'ix_MLoanCategory_Name'"));
        ASSERT_EQ(q.numRowsAffected(), 1);
    }
    QSqlDatabase::removeDatabase("damage");
    ASSERT_EQ(pragmaOn(file, "quick_check"), "ok");
    ASSERT_NE(pragmaOn(file, "integrity_check"), "ok");
}

// Why a test run as root cannot let "nobody" (65534) work in `folder` ("" where it can):
// it and each folder above it must let nobody in, and a temporary folder under /root
// (mode 0700) does not. Such a test is skipped with this reason. Run as any other user: "".
inline QString whyNobodyCannotEnter(const QString& folder)
{
    constexpr uid_t kNobody = 65534;
    if (geteuid() != 0) return QString();
    for (QString f = QFileInfo(folder).absoluteFilePath(); !f.isEmpty(); f = QFileInfo(f).absolutePath()) {
        struct stat st = {};
        if (::stat(QFile::encodeName(f).constData(), &st) != 0) return "cannot look at " + f;
        const bool enters = st.st_uid == kNobody ? (st.st_mode & S_IXUSR) : st.st_gid == kNobody ? (st.st_mode & S_IXGRP)
                                                                                                : (st.st_mode & S_IXOTH);
        if (!enters) return "the test runs as root and works here as nobody, who may not enter " + f;
        if (f == "/") break;
    }
    return QString();
}

// File modes bite only for a user other than root, and the tests run as root here and in
// CI: root writes a read-only file and into a read-only folder. For its life this guard
// makes the process's effective user and group "nobody" (65534), after giving `folder`
// and all it holds to that user, so that the modes the test sets are what the program
// meets. The effective user is what the kernel checks on open, and SQLite opens as that
// user. Run as any other user it changes nothing: the modes bite already. A test that uses
// it skips where whyNobodyCannotEnter the folder that holds `folder`.
class AsNobody {
public:
    explicit AsNobody(const QString& folder)
    {
        if (geteuid() != 0) return;
        chownTree(folder);
        m_switched = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
        EXPECT_TRUE(m_switched);
    }
    ~AsNobody()
    {
        if (!m_switched) return;
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    static void chownTree(const QString& folder)
    {
        EXPECT_EQ(chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) EXPECT_EQ(lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody), 0);
    }
    bool m_switched = false;
};

// The disk under `folder` has no room, as the file system's free space tells: the
// program's free-space probe answers 0 bytes for every path inside it, and the file
// system's own answer elsewhere. SQLite itself is not stopped by this alone.
class NoRoomUnder {
public:
    explicit NoRoomUnder(const QString& folder)
    {
        const QString root = QFileInfo(folder).absoluteFilePath();
        datafile::setFreeSpaceProbe([root](const QString& path) -> qint64 {
            return QFileInfo(path).absoluteFilePath().startsWith(root) ? 0 : std::numeric_limits<qint64>::max();
        });
    }
    ~NoRoomUnder() { datafile::setFreeSpaceProbe({}); }
    NoRoomUnder(const NoRoomUnder&) = delete;
    NoRoomUnder& operator=(const NoRoomUnder&) = delete;
};

// SQLite's own file layer as it fails on a full disk, for its life SQLite's default file
// layer (Qt's driver's too). Made without a folder: no -shm maps (SQLITE_IOERR_SHMSIZE,
// "disk I/O error"), so no data file in WAL mode can be read. Made with a folder: every
// write to a file in it fails with SQLITE_FULL.
class SqliteNoRoom {
public:
    explicit SqliteNoRoom(const QString& folder = QString())
    {
        real() = sqlite3_vfs_find(nullptr);
        fullFolder() = folder.isEmpty() ? QByteArray() : QFile::encodeName(QFileInfo(folder).absoluteFilePath() + u'/');
        vfs() = *real();
        vfs().zName = "sqlitenoroom";
        vfs().szOsFile = int(sizeof(File)) + real()->szOsFile;
        vfs().xOpen = &open;
        EXPECT_EQ(sqlite3_vfs_register(&vfs(), 1), SQLITE_OK);
    }
    ~SqliteNoRoom()
    {
        sqlite3_vfs_register(real(), 1);
        sqlite3_vfs_unregister(&vfs());
    }
    SqliteNoRoom(const SqliteNoRoom&) = delete;
    SqliteNoRoom& operator=(const SqliteNoRoom&) = delete;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* inner;
        bool full;
    };
    static sqlite3_vfs*& real()
    {
        static sqlite3_vfs* v = nullptr;
        return v;
    }
    static sqlite3_vfs& vfs()
    {
        static sqlite3_vfs v{};
        return v;
    }
    static QByteArray& fullFolder()
    {
        static QByteArray f;
        return f;
    }
    static sqlite3_file* in(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }
    static const sqlite3_io_methods* io(sqlite3_file* f) { return in(f)->pMethods; }
    static sqlite3_io_methods& methods()
    {
        static sqlite3_io_methods m{};
        return m;
    }
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* f = reinterpret_cast<File*>(file);
        f->inner = reinterpret_cast<sqlite3_file*>(f + 1);
        f->full = !fullFolder().isEmpty() && name && QByteArray(name).startsWith(fullFolder());
        f->base.pMethods = nullptr;
        const int rc = real()->xOpen(real(), name, f->inner, flags, outFlags);
        if (!f->inner->pMethods) return rc;
        sqlite3_io_methods& m = methods();
        m.iVersion = f->inner->pMethods->iVersion;
        m.xClose = [](sqlite3_file* x) { return io(x)->xClose(in(x)); };
        m.xRead = [](sqlite3_file* x, void* b, int n, sqlite3_int64 o) { return io(x)->xRead(in(x), b, n, o); };
        m.xWrite = [](sqlite3_file* x, const void* b, int n, sqlite3_int64 o) {
            return reinterpret_cast<File*>(x)->full ? SQLITE_FULL : io(x)->xWrite(in(x), b, n, o);
        };
        m.xTruncate = [](sqlite3_file* x, sqlite3_int64 s) { return io(x)->xTruncate(in(x), s); };
        m.xSync = [](sqlite3_file* x, int fl) { return io(x)->xSync(in(x), fl); };
        m.xFileSize = [](sqlite3_file* x, sqlite3_int64* s) { return io(x)->xFileSize(in(x), s); };
        m.xLock = [](sqlite3_file* x, int l) { return io(x)->xLock(in(x), l); };
        m.xUnlock = [](sqlite3_file* x, int l) { return io(x)->xUnlock(in(x), l); };
        m.xCheckReservedLock = [](sqlite3_file* x, int* r) { return io(x)->xCheckReservedLock(in(x), r); };
        m.xFileControl = [](sqlite3_file* x, int op, void* a) { return io(x)->xFileControl(in(x), op, a); };
        m.xSectorSize = [](sqlite3_file* x) { return io(x)->xSectorSize(in(x)); };
        m.xDeviceCharacteristics = [](sqlite3_file* x) { return io(x)->xDeviceCharacteristics(in(x)); };
        m.xShmMap = [](sqlite3_file* x, int r, int sz, int ext, void volatile** p) {
            return fullFolder().isEmpty() ? SQLITE_IOERR_SHMSIZE : io(x)->xShmMap(in(x), r, sz, ext, p);
        };
        m.xShmLock = [](sqlite3_file* x, int o, int n, int fl) { return io(x)->xShmLock(in(x), o, n, fl); };
        m.xShmBarrier = [](sqlite3_file* x) { io(x)->xShmBarrier(in(x)); };
        m.xShmUnmap = [](sqlite3_file* x, int d) { return io(x)->xShmUnmap(in(x), d); };
        m.xFetch = [](sqlite3_file* x, sqlite3_int64 o, int n, void** p) { return io(x)->xFetch(in(x), o, n, p); };
        m.xUnfetch = [](sqlite3_file* x, sqlite3_int64 o, void* p) { return io(x)->xUnfetch(in(x), o, p); };
        f->base.pMethods = &m;
        return rc;
    }
};
