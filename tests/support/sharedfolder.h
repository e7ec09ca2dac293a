#pragma once
// A test's data file in a shared folder without a real mount: every folder reads as the
// file system the test names, and the fixture's file can be opened as a program reaching
// it through a share would (then it is marked shared, and every program opens it with
// the rollback journal).
#include "core/db.h"
#include "core/filesystems.h"
#include "core/globals.h"
#include "support/fixture.h"

#include <QSqlDatabase>

class FileSystemSeam {
public:
    explicit FileSystemSeam(const db::FileSystemId& id) { set(id); }
    ~FileSystemSeam() { db::setFileSystemProbe({}); }
    FileSystemSeam(const FileSystemSeam&) = delete;
    FileSystemSeam& operator=(const FileSystemSeam&) = delete;
    void set(const db::FileSystemId& id)
    {
        db::setFileSystemProbe([id](const QString&) { return id; });
    }
};

constexpr quint64 kNfsMagic = 0x6969;

// The journals a data file is kept with, for tables of test cases.
enum class Journal { Wal, Rollback };

inline const char* journalName(Journal j) { return j == Journal::Wal ? "Wal" : "Rollback"; }

// Reopens the connection's file through an NFS mount when `journal` is Rollback.
inline Failure useJournal(QSqlDatabase& db, Journal journal)
{
    if (journal == Journal::Wal) return {};
    const FileSystemSeam seam({kNfsMagic, QStringLiteral("nfs4")});
    return db::openDataFile(db.databaseName(), db.connectionName(), &db);
}

// The fixture's data file kept with the journal of the test's row.
class JournalTest : public DbTest, public ::testing::WithParamInterface<Journal> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        const Failure reopened = useJournal(db, GetParam());
        ASSERT_FALSE(reopened.failed()) << reopened.description.toStdString();
        g_cnnMain = db;
    }
};
