#pragma once
// The database layer: opening a data file (created or upgraded from every area's
// tables.sql), the SQL function Val, the transaction guard and small query helpers.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace db {

// Error numbers shown in the error box; users quote them.
constexpr qint32 kErrGeneral = -2147467259;       // general failure, also a busy database
constexpr qint32 kErrCommand = -2147217900;       // statement refused
constexpr qint32 kErrTypeMismatch = -2147217913;  // a value of the wrong type in a condition

qint32 errorNumber(const QSqlError& e);

// Opens (creating when missing) the SQLite file under the connection name, sets its
// journal (WAL on a local disk; the rollback journal for a file reached through a network
// file system or marked as shared, see core/filesystems.h), synchronous=FULL and the busy
// policy's handler (core/busywait.h), registers Val(), and
// brings the schema up to date: missing tables, columns and indexes are added, stored
// rows are kept. The schema is read first; the write lock is taken only when something
// must change, so a start does not wait for another program's save.
// The first program that opens a file through a network file system marks it as shared,
// in the file itself. A file system whose locks stay on one computer is refused, and so
// is a shared file in WAL mode that another program still has open; both untouched.
// The open connection is handed back in *out (when given) rather than returned, so that
// no copy of it outlives closeConnection; the reason, in the failure's description,
// when the file cannot be opened or brought up to date.
// With Accept::FirmsFile, a missing file is not made, and a file that does not hold the
// firm (holdsFirm) is refused before anything is written into it; a 0-byte file is not
// even opened by SQLite, which would delete a -wal beside it.
enum class Accept { AnyFile, FirmsFile };
Failure openDataFile(const QString& file, const QString& connectionName, QSqlDatabase* out = nullptr,
                     Accept accept = Accept::AnyFile);

// Whether an open file holds the firm: its record table CompInfo with a row. Only read,
// so a file that does not is left as it was. The reason when it does not begins with
// datafile::kNoTablesOfOurs (no table CompInfo) or is datafile::kNoFirmRecord (no row);
// a read that fails gives its own text.
Failure holdsFirm(const QSqlDatabase& d);

// holdsFirm of a file no connection of the caller's holds, read through one of its own;
// a file of 0 bytes holds none of the firm's tables.
Failure fileHoldsFirm(const QString& file);

// Why a data file is not opened in a folder reached through `fileSystem` (a FUSE
// client that keeps its locks on one computer), and what works.
QString unsafeShareText(const QString& file, const QString& fileSystem);

// Why a shared data file in WAL mode is not opened while another program has it open.
QString sharedFileInUseText(const QString& file);

// Closes and removes a named connection. A connection whose file was moved away
// (hasMoved) first writes its log into that file and empties it: SQLite's own close
// leaves the log of such a file at the path, where the next open of whatever file lies
// there would take its pages for that file's own.
void closeConnection(const QString& connectionName);

// Whether the file the connection holds is no longer the one at its path: renamed away,
// replaced by another file or deleted since it was opened (SQLite's own test, one stat of
// the path). False for a connection without a file.
bool hasMoved(const QSqlDatabase& db);

// Whether a connection, of this program or another, holds SQLite's lock on the file now
// (it is reading or writing it). Nothing is written.
bool fileInUse(const QString& file);

// Runs `run` holding SQLite's exclusive lock on the file, so that no connection opens it
// (nor its -wal and -shm) meanwhile; false, without running it, while another connection
// has the file. A file not there is held by nobody: `run` runs.
bool whileNoOneElseHolds(const QString& file, const std::function<void()>& run);

// Whether the connection has a transaction open: a save under way.
bool inTransaction(const QSqlDatabase& db);

// Whether an SQLite text is that of a commit refused because its data file had moved
// away (a commit of this process was, and the text is SQLite's bare one for it): a
// failure that went past this layer's helpers then reads as the move.
bool readsAsRefusedCommit(const QString& text);

// Every statement of every area's tables.sql (resources :/tables/*.sql), in area order.
QStringList schemaStatements();

// Creates missing tables and indexes and adds missing columns (in one transaction,
// rerun while the file is busy, and only when something is missing); the reason, in the
// failure's description, when a statement is refused.
Failure ensureSchema(QSqlDatabase& db);

// Whether this version's tables.sql declares the column of the table (letter case
// aside); a file made by a newer version may hold columns that this one never fills.
bool declaresColumn(const QString& table, const QString& column);

// Registers Val() on the connection's SQLite handle.
bool registerFunctions(QSqlDatabase& db);

// A prepared statement with its values bound in order; `ok` false and `error` set on failure.
struct Result {
    QSqlQuery query;
    bool ok = false;
    QSqlError error;
    explicit operator bool() const { return ok; }
};
Result exec(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});

// First column of the first row, or an invalid QVariant.
QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {},
                bool* ok = nullptr);

// The next number of a column: its largest value plus 1 (1 on an empty table); `where`
// and its binds narrow the rows. Every store takes its codes here, inside the saving
// transaction. A column declared as a number is read as it is, so MAX(col) is answered
// from the column's index; only a column that holds text is read by the number each text
// starts with (MAX(Val(col))), which visits every row. A failed read is a failure
// without a procedure (the caller names it) and the value 0: no code starts at 0.
Fetched<qint64> nextNumber(const QSqlDatabase& db, const QString& table, const QString& column,
                           const QString& where = QString(), const QVariantList& binds = {});

// Quotes a table or field name that comes from code constants.
QString quoteName(const QString& name);

// Column names of a table, in order ("" when the table does not exist).
QStringList columnNames(const QSqlDatabase& db, const QString& table);
// Declared type of one column (upper case), "" when unknown.
QString columnType(const QSqlDatabase& db, const QString& table, const QString& column);

// What a save says when another connection kept the data file locked for the whole busy
// wait (core/busywait.h); nothing was written.
QString busyText();

// True when the failure is the data file being locked by another connection.
bool isBusy(const QSqlError& e);

// A busy failure in busyText()'s words (the rerun of the save under way is told of it);
// a commit refused because the file it writes was moved away (every commit of a
// connection openDataFile made asks) as datafile::kFileMoved; any other failure as it is.
QSqlError sayingWhy(const QSqlError& e);

// Scope guard of one transaction: commit() makes it stick; leaving the scope without
// commit() rolls every change back. The outermost guard begins IMMEDIATE, taking the
// write lock first (failing with busyText() when it stays locked; the save's rerun then
// runs it again); inner guards are savepoints. Once it holds the write lock the
// outermost guard fails with datafile::kFileMoved, everything rolled back, when the file
// it writes was moved away (hasMoved), so that a save does no work for nothing; its
// commit is refused the same way by the connection's commit hook.
class Transaction {
public:
    explicit Transaction(const QSqlDatabase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    void rollback();
    QSqlError lastError() const { return m_error; }

private:
    // Rolls back and fails with datafile::kFileMoved when the file was moved away.
    bool refuseMovedFile();

    QSqlDatabase m_db;
    QString m_savepoint;  // "" for the outermost guard
    bool m_outermost = false;
    bool m_active = false;
    QSqlError m_error;
};

}  // namespace db
