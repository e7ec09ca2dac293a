#pragma once
// Where a data file lies decides how SQLite keeps it. WAL keeps its index in shared
// memory, which only programs on one computer share: a file reached through a network
// file system takes SQLite's rollback journal instead, whose file locks the share passes
// to the server, so that programs on several computers wait for each other. A FUSE
// client that keeps the locks on its own computer (sshfs, smbnetfs, davfs, ...) lets two
// computers write over each other with either journal: the data file is refused there.
#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace db {

enum class JournalChoice {
    Wal,       // a local disk
    Rollback,  // a network file system whose locks reach the server
    Refused,   // locks that stay on one computer
};

// What the folder's file system is: statfs's f_type and the mount table's type of the
// longest mount point holding the folder (e.g. "fuse.sshfs"; "" when unknown).
struct FileSystemId {
    quint64 magic = 0;
    QString mountType;
};

struct FileSystemKind {
    JournalChoice choice = JournalChoice::Wal;
    QString name;  // as its users know it ("NFS", "sshfs"); "" for a local disk
};

// The one table of file-system types: the mount table's type first (it tells FUSE
// clients apart), then f_type; any other file system is a local disk.
FileSystemKind classifyFileSystem(const FileSystemId& id);

// The file system of the folder (or of its nearest existing parent), as the probe reads it.
FileSystemId fileSystemOf(const QString& folder);

// Tests set what a folder's file system reads as; an empty probe brings back the real one.
using FileSystemProbe = std::function<FileSystemId(const QString& folder)>;
void setFileSystemProbe(FileSystemProbe probe);

// The journal a data file at `file` gets from where it lies.
FileSystemKind fileSystemKindOf(const QString& file);

// Whether the connection keeps the rollback journal (a shared file): there a read left
// under way holds every other program's commit back until it ends.
bool keepsRollbackJournal(const QSqlDatabase& db);

}  // namespace db
