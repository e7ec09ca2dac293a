#pragma once
// What the tests of copies of the program (tests/app/programcopy.h) read and change in a
// program folder once copies have worked in it: the folders left beside the data file,
// every file below a folder with its bytes, owners and modes, and what a log left in a
// folder gives back with the file it belongs to.
#include "support/datafilefaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace programcopy {

// Every file and folder below `folder` (by its path there), with the bytes of each file.
inline QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        tree[QDir(folder).relativeFilePath(f.filePath())] = f.isDir() ? QByteArray("<folder>") : fileBytes(f.filePath());
    }
    return tree;
}

// What copies said besides the question of a close that found its backup's name taken
// (two closes in one second).
inline QStringList saidBesides(QStringList messages)
{
    messages.removeAll("File already exists, Replace");
    return messages;
}

inline QStringList foldersIn(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Dirs | QDir::Hidden, QDir::Name);
}

inline void changeOwner(const QString& path, uid_t owner)
{
    EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0) << path.toStdString() << ": " << std::strerror(errno);
}

inline void changeMode(const QString& path, mode_t mode)
{
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString() << ": " << std::strerror(errno);
}

// The moved file with the logs a copy left of it, as whoever helps the firm puts them
// together: what that copy saved.
inline QString recoveredItems(const QString& programFolder, const QString& movedFile, const QString& logsFolder)
{
    const QString recovered = programFolder + "/recovered";
    QDir(recovered).removeRecursively();
    QDir().mkpath(recovered);
    QFile::copy(movedFile, recovered + "/Stock.db");
    for (const char* end : {"-wal", "-journal"})
        if (QFileInfo::exists(logsFolder + "/Stock.db" + end)) QFile::copy(logsFolder + "/Stock.db" + end, recovered + "/Stock.db" + end);
    return valueOn(recovered + "/Stock.db", "SELECT group_concat(Name) FROM (SELECT Name FROM MItemMaster ORDER BY Code)");
}

// A copy of `file` as a program that still has it open leaves it: `statements` saved in WAL
// and not yet written into the file, so that `copy` holds them only with the `-wal` copied
// beside it.
inline void copyWithSavesInItsLog(const QString& file, const QString& copy, const char* statements)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const QByteArray sql = QByteArray("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;") + statements;
    EXPECT_EQ(sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    EXPECT_TRUE(QFile::copy(file, copy) && QFile::copy(file + "-wal", copy + "-wal"));
    sqlite3_close(h);
    EXPECT_GT(QFileInfo(copy + "-wal").size(), 32);
}

}  // namespace programcopy
