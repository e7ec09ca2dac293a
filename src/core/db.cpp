#include "core/db.h"
#include "core/busyturns.h"
#include "core/busywait.h"
#include "core/datafile/datafilewatch.h"
#include "core/datafile/datafilewords.h"
#include "core/documentnumbers.h"
#include "core/filesystems.h"
#include "core/keptstatements.h"
#include "core/datafile/openlogs.h"
#include "core/datafile/ownjournals.h"
#include "core/text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSet>
#include <QSqlRecord>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <sqlite3.h>

namespace db {

namespace {

// The order in which areas' tables are created: the build's order of areas (VESSARO_AREAS).
const QStringList kAreaOrder = QString::fromLatin1(VESSARO_AREA_ORDER).split(u',');

void sqlVal(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1) { sqlite3_result_double(ctx, 0); return; }
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER: sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0])); return;
    case SQLITE_FLOAT: sqlite3_result_double(ctx, sqlite3_value_double(argv[0])); return;
    case SQLITE_NULL: sqlite3_result_int(ctx, 0); return;
    default: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const double v = t ? Val(QString::fromUtf8(t)) : 0.0;
        sqlite3_result_double(ctx, v);
    }
    }
}

sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.data());
}

// Splits a script on ';' at the ends of statements, dropping "--" comments.
QStringList splitStatements(const QString& script)
{
    QStringList out;
    QString cur;
    const QStringList lines = script.split(u'\n');
    for (QString line : lines) {
        const int c = line.indexOf(QLatin1String("--"));
        if (c >= 0) line.truncate(c);
        cur += line + u'\n';
        if (line.trimmed().endsWith(u';')) {
            const QString s = cur.trimmed();
            if (s.size() > 1) out << s;
            cur.clear();
        }
    }
    if (!cur.trimmed().isEmpty()) out << cur.trimmed();
    return out;
}

std::atomic<int> g_savepointCounter{0};

// Set by the commit hook on the thread whose commit it turned into a rollback, for
// sayingWhy; and once for the process, for the words of a failure that went past it.
thread_local bool t_commitRefused = false;
std::atomic<bool> g_commitRefused{false};

// SQLite's text for a commit its hook refused; a constraint of a table names itself.
const QLatin1String kRefusedCommitText("constraint failed");

// Every commit of a connection to a data file, a lone statement's too, asks whether the
// file it writes is still at its path (one stat): in WAL mode SQLite would put its pages
// in the log beside whatever file is at the path now. Non-zero rolls the commit back.
int refuseMovedCommit(void* handle)
{
    if (!datafile::connectionFileMoved(static_cast<sqlite3*>(handle))) return 0;
    t_commitRefused = true;
    g_commitRefused = true;
    return 1;
}

// A save refused because the file it writes is no longer at the data file's path; its
// number is SQLite's own for a write into such a file.
QSqlError movedError()
{
    return QSqlError(QString(), datafile::kFileMoved + QStringLiteral(" (SQLITE_READONLY_DBMOVED)"),
                     QSqlError::ConnectionError, QString::number(SQLITE_READONLY_DBMOVED));
}

}  // namespace

QString busyText()
{
    // In the shared-folder mode a long report holds saves back as a save does, so the
    // words name both.
    return QStringLiteral("The data file was kept busy for over a minute by another window's or program's save or "
                          "report. Nothing was saved; save again when it has finished.");
}

bool isBusy(const QSqlError& e)
{
    const int code = e.nativeErrorCode().toInt() & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// A statement still locked out after the busy wait wrote nothing; the save's rerun is
// told, and the user reads it in words should the rerun give up.
QSqlError sayingWhy(const QSqlError& e)
{
    if (t_commitRefused && (e.nativeErrorCode().toInt() & 0xff) == SQLITE_CONSTRAINT
        && e.databaseText().trimmed() == kRefusedCommitText) {
        t_commitRefused = false;
        return movedError();
    }
    if (!isBusy(e)) return e;
    noteBusy();
    return QSqlError(busyText(), QString(), QSqlError::ConnectionError, e.nativeErrorCode());
}

qint32 errorNumber(const QSqlError& e)
{
    const int code = e.nativeErrorCode().toInt();
    switch (code & 0xff) {
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
        return kErrCommand;
    default:
        return kErrGeneral;
    }
}

bool registerFunctions(QSqlDatabase& db)
{
    sqlite3* h = handleOf(db);
    if (!h) return false;
    return sqlite3_create_function_v2(h, "Val", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      &sqlVal, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool readsAsRefusedCommit(const QString& text) { return g_commitRefused && text.trimmed().startsWith(kRefusedCommitText); }

QStringList schemaStatements()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/tables"), QDir::Files);
    while (it.hasNext()) files << it.next();
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const auto rank = [](const QString& f) {
            const int i = kAreaOrder.indexOf(QFileInfo(f).baseName());
            return i < 0 ? 1000 : i;
        };
        return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
    });
    QStringList out;
    for (const QString& f : files) {
        QFile file(f);
        if (file.open(QIODevice::ReadOnly)) out << splitStatements(QString::fromUtf8(file.readAll()));
    }
    return out;
}

QString quoteName(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"';
}

QStringList columnNames(const QSqlDatabase& db, const QString& table)
{
    QStringList out;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(table))))
        while (q.next()) out << q.value(1).toString();
    return out;
}

QString columnType(const QSqlDatabase& db, const QString& table, const QString& column)
{
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(table))))
        while (q.next())
            if (q.value(1).toString().compare(column, Qt::CaseInsensitive) == 0)
                return q.value(2).toString().toUpper();
    return QString();
}

namespace {

const QRegularExpression& createTablePattern()
{
    static const QRegularExpression createTable(
        QStringLiteral(R"(^\s*CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?("[^"]+"|\[[^\]]+\]|\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    return createTable;
}

// The table a CREATE TABLE statement declares, unquoted; "" for any other statement.
QString declaredTable(const QString& statement)
{
    const auto m = createTablePattern().match(statement);
    if (!m.hasMatch()) return QString();
    QString table = m.captured(1);
    if (table.startsWith(u'"') || table.startsWith(u'[')) table = table.mid(1, table.size() - 2);
    return table;
}

// The columns the scratch copy declares for `table` that the data file lacks.
QList<QSqlRecord> missingColumns(const QSqlDatabase& scratch, const QString& table, const QStringList& have)
{
    QList<QSqlRecord> missing;
    QSqlQuery info(scratch);
    info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(table)));
    while (info.next()) {
        const QString col = info.value(1).toString();
        const bool present = std::any_of(have.cbegin(), have.cend(), [&](const QString& h) {
            return h.compare(col, Qt::CaseInsensitive) == 0;
        });
        if (!present) missing << info.record();
    }
    return missing;
}

// Whether the data file already holds everything the statements declare, read without
// taking the write lock: every table with every column, every index and view named,
// none of the indexes a statement drops. A statement of any other kind counts as a change.
bool schemaIsCurrent(const QSqlDatabase& db, const QSqlDatabase& scratch, const QStringList& statements)
{
    static const QRegularExpression named(
        QStringLiteral(R"(^\s*(CREATE(?:\s+UNIQUE)?\s+(?:INDEX|VIEW|TRIGGER)\s+IF\s+NOT\s+EXISTS|DROP\s+(?:INDEX|VIEW|TRIGGER)\s+IF\s+EXISTS)\s+("[^"]+"|\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> objects;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master"))) return false;
    while (q.next()) objects.insert(q.value(0).toString().toLower());
    for (const QString& s : statements) {
        if (const QString table = declaredTable(s); !table.isEmpty()) {
            const QStringList have = columnNames(db, table);
            if (have.isEmpty() || !missingColumns(scratch, table, have).isEmpty()) return false;
            continue;
        }
        const auto m = named.match(s);
        if (!m.hasMatch()) return false;
        QString name = m.captured(2);
        if (name.startsWith(u'"')) name = name.mid(1, name.size() - 2);
        const bool dropping = m.captured(1).startsWith(QLatin1String("DROP"), Qt::CaseInsensitive);
        if (objects.contains(name.toLower()) == dropping) return false;
    }
    return true;
}

// One run of the changes, in one transaction: what another program added meanwhile is
// found present and left alone.
Failure applySchema(QSqlDatabase& db, const QSqlDatabase& scratch, const QStringList& statements)
{
    Transaction tx(db);
    if (!tx.isActive()) return plainFailure(tx.lastError().text());
    QSqlQuery q(db);
    for (const QString& s : statements) {
        const QString table = declaredTable(s);
        if (table.isEmpty()) continue;
        const QStringList have = columnNames(db, table);
        if (have.isEmpty()) {
            if (!q.exec(s)) return plainFailure(sayingWhy(q.lastError()).text());
            continue;
        }
        for (const QSqlRecord& info : missingColumns(scratch, table, have)) {
            const QString col = info.value(1).toString();
            const QString type = info.value(2).toString();
            QString def = quoteName(col) + u' ' + type;
            if (type.contains(QLatin1String("TEXT"), Qt::CaseInsensitive)
                || type.contains(QLatin1String("CHAR"), Qt::CaseInsensitive))
                def += QLatin1String(" COLLATE NOCASE");
            if (info.value(3).toInt() != 0) def += QLatin1String(" NOT NULL");
            if (!info.value(4).isNull()) def += QLatin1String(" DEFAULT ") + info.value(4).toString();
            if (!q.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteName(table), def)))
                return plainFailure(sayingWhy(q.lastError()).text());
        }
    }
    for (const QString& s : statements) {
        if (!declaredTable(s).isEmpty()) continue;
        if (q.exec(s)) continue;
        // A file that already holds two in-use versions of one number keeps opening:
        // its guard is left out and start-up names the numbers (duplicateNumbers).
        if (numberGuardOf(s) && (q.lastError().nativeErrorCode().toInt() & 0xff) == SQLITE_CONSTRAINT) continue;
        return plainFailure(sayingWhy(q.lastError()).text());
    }
    if (!tx.commit()) return plainFailure(tx.lastError().text());
    return {};
}

}  // namespace

bool declaresColumn(const QString& table, const QString& column)
{
    // Learnt once, from the statements run on a scratch in-memory database of SQLite's own.
    static const QSet<QString> declared = [] {
        QSet<QString> columns;
        sqlite3* h = nullptr;
        if (sqlite3_open(":memory:", &h) == SQLITE_OK) {
            QStringList tables;
            for (const QString& s : schemaStatements()) {
                sqlite3_exec(h, s.toUtf8().constData(), nullptr, nullptr, nullptr);
                if (const QString t = declaredTable(s); !t.isEmpty()) tables << t;
            }
            for (const QString& t : tables) {
                sqlite3_stmt* st = nullptr;
                const QByteArray info = QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(t)).toUtf8();
                if (sqlite3_prepare_v2(h, info.constData(), -1, &st, nullptr) != SQLITE_OK) continue;
                while (sqlite3_step(st) == SQLITE_ROW)
                    columns.insert((t + u'.' + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))).toLower());
                sqlite3_finalize(st);
            }
        }
        sqlite3_close(h);
        return columns;
    }();
    return declared.contains((table + u'.' + column).toLower());
}

Failure ensureSchema(QSqlDatabase& db)
{
    const QStringList statements = schemaStatements();
    // Learn the declared tables from a scratch in-memory database.
    const QString scratchName = QStringLiteral("schema_scratch_%1").arg(++g_savepointCounter);
    Failure failure;
    {
        QSqlDatabase scratch = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), scratchName);
        scratch.setDatabaseName(QStringLiteral(":memory:"));
        if (!scratch.open()) {
            failure = plainFailure(scratch.lastError().text());
        } else {
            QSqlQuery sq(scratch);
            for (const QString& s : statements) {
                if (sq.exec(s)) continue;
                failure = plainFailure(QStringLiteral("Schema statement refused: %1\n%2").arg(sq.lastError().text(), s.left(200)));
                break;
            }
        }
        if (!failure.failed() && !schemaIsCurrent(db, scratch, statements))
            failure = rerunWhileBusy([&] { return applySchema(db, scratch, statements); });
        scratch.close();
    }
    QSqlDatabase::removeDatabase(scratchName);
    return failure;
}

namespace {

// Kept statements by connection name, then by their text. Connections belong to the
// thread that opened them, and so do their statements.
using Statements = std::unordered_map<QString, std::unique_ptr<QSqlQuery>>;

std::unordered_map<QString, Statements>& keptStatements()
{
    thread_local std::unordered_map<QString, Statements> kept;
    return kept;
}

// Those on the handle itself must be finalized before their connection closes.
using SqliteStatements = std::unordered_map<QString, std::unique_ptr<SqliteStatement>>;

std::unordered_map<QString, SqliteStatements>& keptSqliteStatements()
{
    thread_local std::unordered_map<QString, SqliteStatements> kept;
    return kept;
}

// Whether a column holds numbers, by connection name, then by "table.column" as
// nextNumber asked: a save takes its numbers without reading the table's layout again.
std::unordered_map<QString, QHash<QString, bool>>& knownNumberColumns()
{
    thread_local std::unordered_map<QString, QHash<QString, bool>> known;
    return known;
}

void forgetKeptStatements(const QString& connectionName)
{
    knownNumberColumns().erase(connectionName);
    keptStatements().erase(connectionName);
    keptSqliteStatements().erase(connectionName);
}

}  // namespace

QString unsafeShareText(const QString& file, const QString& fileSystem)
{
    return QStringLiteral("The data file %1 lies in a folder reached through %2. There each computer keeps its own "
                          "file locks, so the programs at two computers would save over each other and bills would be "
                          "lost. Nothing was opened. Reach the shared folder through the computer's own Windows share "
                          "(SMB) or NFS client instead, then start again.")
        .arg(QDir::toNativeSeparators(file), fileSystem);
}

QString sharedFileInUseText(const QString& file)
{
    return QStringLiteral("The data file %1 is open in the program on another computer, which keeps it as a file of "
                          "one computer only. Close the program on the other computers, then start again. Nothing was "
                          "opened or written.")
        .arg(QDir::toNativeSeparators(file));
}

namespace {

// A data file used from several computers says so in its header's application id
// (PRAGMA application_id): it is read from the file's first bytes before SQLite opens
// the file, so that a file refused is left untouched; it goes with the file into every
// copy and backup; and "PRAGMA application_id=0" clears it.
constexpr quint32 kSharedMark = 0x56534844;

// The file as SQLite's own file layer reads it, without SQLite opening the database:
// closing a descriptor of our own would drop the locks another connection of this
// program holds on the file.
class RawDataFile {
public:
    RawDataFile(const QString& file, bool writable)
        : m_vfs(sqlite3_vfs_find(nullptr)),
          // By the path SQLite opens, its links followed: its own layer follows none.
          m_name(sqlite3_create_filename(QFile::encodeName(datafile::logsPathOf(file)).constData(), "", "", 0, nullptr))
    {
        if (!m_vfs || !m_name) return;
        m_file = static_cast<sqlite3_file*>(sqlite3_malloc(m_vfs->szOsFile));
        if (!m_file) return;
        memset(m_file, 0, size_t(m_vfs->szOsFile));
        int flags = 0;
        m_open = m_vfs->xOpen(m_vfs, m_name, m_file,
                              SQLITE_OPEN_MAIN_DB | (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY),
                              &flags) == SQLITE_OK;
    }
    ~RawDataFile()
    {
        if (m_file && m_file->pMethods) m_file->pMethods->xClose(m_file);
        sqlite3_free(m_file);
        sqlite3_free_filename(m_name);
    }
    RawDataFile(const RawDataFile&) = delete;
    RawDataFile& operator=(const RawDataFile&) = delete;

    // The first `size` bytes; empty when the file is shorter or cannot be read.
    QByteArray head(int size) const
    {
        QByteArray bytes(size, '\0');
        if (!m_open || m_file->pMethods->xRead(m_file, bytes.data(), size, 0) != SQLITE_OK) return QByteArray();
        return bytes;
    }

    // Whether another connection has the file: one in WAL mode holds a shared lock on it
    // for as long as it is open, so the exclusive lock is refused. Nothing is written.
    bool heldElsewhere() const
    {
        if (!m_open) return false;
        const bool held = !lockWhole();
        unlock();
        return held;
    }

    // SQLite's exclusive lock on the file, as a writer takes it; false (nothing held)
    // when another connection has the file. Held until unlock() or the end.
    bool lockWhole() const
    {
        const sqlite3_io_methods* io = m_file->pMethods;
        if (io->xLock(m_file, SQLITE_LOCK_SHARED) == SQLITE_OK && io->xLock(m_file, SQLITE_LOCK_RESERVED) == SQLITE_OK
            && io->xLock(m_file, SQLITE_LOCK_EXCLUSIVE) == SQLITE_OK)
            return true;
        unlock();
        return false;
    }
    void unlock() const { m_file->pMethods->xUnlock(m_file, SQLITE_LOCK_NONE); }
    bool isOpen() const { return m_open; }

private:
    sqlite3_vfs* m_vfs = nullptr;
    sqlite3_filename m_name = nullptr;
    sqlite3_file* m_file = nullptr;
    bool m_open = false;
};

struct DataFileHeader {
    bool wal = false;     // the file is in WAL mode
    bool marked = false;  // opened through a network file system once
};

DataFileHeader readHeader(const QString& file)
{
    const QByteArray h = RawDataFile(file, false).head(100);
    if (!h.startsWith(QByteArrayLiteral("SQLite format 3"))) return {};
    const auto byte = [&](int i) { return quint32(quint8(h[i])); };
    const quint32 applicationId = byte(68) << 24 | byte(69) << 16 | byte(70) << 8 | byte(71);
    return {byte(18) == 2 || byte(19) == 2, applicationId == kSharedMark};
}

// The journal the connection keeps: rollback for a shared file, WAL for any other.
Failure chooseJournal(const QSqlDatabase& d, const QString& file, bool shared)
{
    QSqlQuery q(d);
    if (!shared) {
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        return {};
    }
    // SQLite leaves WAL only when no other connection has the file open: it answers busy,
    // or with the mode kept.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")))
        return plainFailure(isBusy(q.lastError()) ? sharedFileInUseText(file) : q.lastError().text());
    if (q.next() && q.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        return plainFailure(sharedFileInUseText(file));
    return {};
}

Failure markShared(const QSqlDatabase& d)
{
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("PRAGMA application_id=%1").arg(kSharedMark)))
        return plainFailure(sayingWhy(q.lastError()).text());
    return {};
}

const QString& emptyFileReason()
{
    static const QString reason = datafile::kNoTablesOfOurs + QStringLiteral(" (it is empty: 0 bytes)");
    return reason;
}

// Closes an open connection. The log of a file moved away is written into that file and
// emptied first (the next open at the path would apply its pages to another file), unless
// another file's log was written over it (datafile::closeLeavesLog). SQLite's close would
// delete the log by its name, maybe another file's: kept (core/datafile/datafilewatch removes ours).
void closeOpen(QSqlDatabase& d)
{
    if (!d.isOpen()) return;
    forgetBusyHandler(d);
    if (sqlite3* h = handleOf(d); h && hasMoved(d) && !datafile::closeLeavesLog(h)) {
        int keep = 1;
        sqlite3_busy_timeout(h, 5000);  // a short wait for a reader
        sqlite3_exec(h, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_file_control(h, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    }
    d.close();
}

}  // namespace

bool hasMoved(const QSqlDatabase& db) { return datafile::connectionFileMoved(handleOf(db)); }

bool fileInUse(const QString& file) { return RawDataFile(file, true).heldElsewhere(); }

bool whileNoOneElseHolds(const QString& file, const std::function<void()>& run)
{
    const RawDataFile raw(file, true);
    if (raw.isOpen() && !raw.lockWhole()) return false;
    // A file not there is held by nobody; one that is stays locked while `run` works.
    run();
    return true;
}

bool inTransaction(const QSqlDatabase& db)
{
    sqlite3* h = handleOf(db);
    return h && sqlite3_get_autocommit(h) == 0;
}

Failure holdsFirm(const QSqlDatabase& d)
{
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'CompInfo' COLLATE NOCASE")))
        return plainFailure(sayingWhy(q.lastError()).text());
    if (!q.next()) return plainFailure(datafile::kNoTablesOfOurs + QStringLiteral(" (no table CompInfo)"));
    if (!q.exec(QStringLiteral("SELECT 1 FROM CompInfo LIMIT 1"))) return plainFailure(sayingWhy(q.lastError()).text());
    if (!q.next()) return plainFailure(datafile::kNoFirmRecord);
    return {};
}

Failure fileHoldsFirm(const QString& file)
{
    // SQLite is not let near a 0-byte file: it would delete a -wal beside it.
    if (QFileInfo(file).size() == 0) return plainFailure(emptyFileReason());
    const QString name = QStringLiteral("firm_reading_%1").arg(++g_savepointCounter);
    Failure held;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(file);
        // A writer on another computer is waited for, as the integrity check waits. Opened
        // for writing all the same, so that a log left beside the file is read as the start reads it.
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        held = d.open() ? holdsFirm(d) : plainFailure(d.lastError().text());
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    return held;
}

Failure openDataFile(const QString& file, const QString& connectionName, QSqlDatabase* out, Accept accept)
{
    QSqlDatabase d = QSqlDatabase::contains(connectionName)
                         ? QSqlDatabase::database(connectionName, false)
                         : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    forgetKeptStatements(connectionName);
    closeOpen(d);
    datafile::deleteOnlyOwnJournals();
    const FileSystemKind where = fileSystemKindOf(file);
    if (where.choice == JournalChoice::Refused) return plainFailure(unsafeShareText(file, where.name));
    if (accept == Accept::FirmsFile) {
        // Only a file made on purpose is a data file: none is made here.
        const QFileInfo info(file);
        if (!info.isFile()) return plainFailure(QStringLiteral("Could not find file '%1'.").arg(file));
        if (info.size() == 0) return plainFailure(emptyFileReason());
    }
    const DataFileHeader header = readHeader(file);
    // Marked once, a file keeps the rollback journal also where it lies on a local disk:
    // a program there switching it to WAL would part it from the other computers' programs.
    const bool shared = where.choice == JournalChoice::Rollback || header.marked;
    if (shared && header.wal && RawDataFile(file, true).heldElsewhere())
        return plainFailure(sharedFileInUseText(file));
    QDir().mkpath(QFileInfo(file).absolutePath());
    d.setDatabaseName(file);
    if (!d.open()) return plainFailure(d.lastError().text());
    installBusyHandler(d);
    if (sqlite3* h = handleOf(d)) sqlite3_commit_hook(h, &refuseMovedCommit, h);
    // Before the journal is chosen (switching a file to WAL writes into it) and before the
    // schema and the loan categories are brought up to date.
    if (accept == Accept::FirmsFile)
        if (Failure ours = holdsFirm(d); ours.failed()) {
            closeOpen(d);
            return ours;
        }
    if (Failure journal = chooseJournal(d, file, shared); journal.failed()) {
        closeOpen(d);
        return journal;
    }
    QSqlQuery q(d);
    // WAL may be refused where the file system cannot share its memory: the mode as it is.
    const bool wal = q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next()
                     && q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    setReadsTakeTurns(d, !wal);
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    if (!registerFunctions(d)) return plainFailure(QStringLiteral("Cannot register SQL functions"));
    if (where.choice == JournalChoice::Rollback && !header.marked)
        if (Failure marked = markShared(d); marked.failed()) return marked;
    if (Failure schema = ensureSchema(d); schema.failed()) return schema;
    if (out) *out = d;
    return {};
}

void closeConnection(const QString& connectionName)
{
    forgetKeptStatements(connectionName);
    {
        QSqlDatabase d = QSqlDatabase::database(connectionName, false);
        closeOpen(d);
    }
    QSqlDatabase::removeDatabase(connectionName);
}

Result exec(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    Result r{QSqlQuery(db)};
    r.query.setForwardOnly(true);
    if (!r.query.prepare(sql)) {
        r.error = r.query.lastError();
        return r;
    }
    for (const QVariant& b : binds) r.query.addBindValue(b);
    r.ok = r.query.exec();
    if (!r.ok) r.error = sayingWhy(r.query.lastError());
    return r;
}

Kept execKept(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    Statements& mine = keptStatements()[db.connectionName()];
    auto run = [&](QSqlQuery& q) {
        for (int i = 0; i < binds.size(); ++i) q.bindValue(i, binds[i]);
        return q.exec();
    };
    auto it = mine.find(sql);
    if (it != mine.end()) {
        if (run(*it->second)) return Kept{it->second.get(), true, QSqlError()};
        // A connection closed behind our back finalizes its statements: prepare anew once.
        mine.erase(it);
    }
    auto q = std::make_unique<QSqlQuery>(db);
    q->setForwardOnly(true);
    if (!q->prepare(sql)) return Kept{nullptr, false, q->lastError()};
    if (!run(*q)) return Kept{nullptr, false, sayingWhy(q->lastError())};
    QSqlQuery* kept = q.get();
    mine[sql] = std::move(q);
    return Kept{kept, true, QSqlError()};
}

Fetched<SqliteStatement*> keptSqlite(const QSqlDatabase& db, const QString& sql)
{
    SqliteStatements& mine = keptSqliteStatements()[db.connectionName()];
    if (auto it = mine.find(sql); it != mine.end()) return it->second.get();
    auto statement = std::make_unique<SqliteStatement>();
    if (!statement->prepare(db, sql)) return fetchFailed<SqliteStatement*>(sqlFailure(statement->error(), QString()), nullptr);
    return (mine[sql] = std::move(statement)).get();
}

QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& binds, bool* ok)
{
    Result r = exec(db, sql, binds);
    if (ok) *ok = r.ok;
    if (r.ok && r.query.next()) return r.query.value(0);
    return QVariant();
}

namespace {

// Whether SQLite gives a column of this declared type a numeric affinity (INTEGER, REAL or
// NUMERIC), so that the numbers written to it are stored, compared and indexed as numbers.
bool holdsNumbers(const QString& declaredType)
{
    const QString t = declaredType.toUpper();
    if (t.contains(QLatin1String("INT"))) return true;
    if (t.isEmpty() || t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB"))
        || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("BLOB")))
        return false;
    return true;
}

}  // namespace

Fetched<qint64> nextNumber(const QSqlDatabase& db, const QString& table, const QString& column,
                           const QString& where, const QVariantList& binds)
{
    const QString name = quoteName(column);
    QHash<QString, bool>& known = knownNumberColumns()[db.connectionName()];
    const QString key = table + u'.' + column;
    bool holds = false;  // a table or column not there yet reads as text, and is asked again
    if (const auto it = known.constFind(key); it != known.constEnd()) holds = *it;
    else if (const QString type = columnType(db, table, column); !type.isEmpty())
        holds = *known.insert(key, holdsNumbers(type));
    const QString largest = holds ? name : QStringLiteral("Val(%1)").arg(name);
    QString sql = QStringLiteral("SELECT MAX(%1) FROM %2").arg(largest, quoteName(table));
    if (!where.trimmed().isEmpty()) sql += QLatin1String(" WHERE ") + where;
    Result r = exec(db, sql, binds);
    if (!r || !r.query.next()) return fetchFailed<qint64>(sqlFailure(r.error, QString()), 0);
    const QVariant v = r.query.value(0);
    if (v.isNull()) return qint64(1);
    return (v.typeId() == QMetaType::LongLong ? v.toLongLong() : qint64(v.toDouble())) + 1;
}

Transaction::Transaction(const QSqlDatabase& db) : m_db(db)
{
    // An outermost guard takes the write lock at once: a save that read first and wrote
    // later could not become the writer while another connection writes (WAL), and
    // would fail instead of waiting the busy timeout.
    sqlite3* h = handleOf(m_db);
    m_outermost = h && sqlite3_get_autocommit(h) != 0;
    if (!m_outermost) m_savepoint = QStringLiteral("sp%1").arg(++g_savepointCounter);
    QSqlQuery q(m_db);
    m_active = q.exec(m_outermost ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT ") + m_savepoint);
    if (m_active) {
        if (m_outermost) {
            tookWriteLock();
            // Asked once the lock is held: the file may have been moved while the save waited for it.
            refuseMovedFile();
        }
        return;
    }
    m_error = sayingWhy(q.lastError());
}

Transaction::~Transaction() { if (m_active) rollback(); }

bool Transaction::commit()
{
    // The commit itself is refused for a file moved away (refuseMovedCommit).
    if (!m_active) return false;
    QSqlQuery q(m_db);
    const QString end = m_outermost ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + m_savepoint;
    bool ended = q.exec(end);
    // Under the rollback journal a commit waits for the reads of other programs to end;
    // a failed COMMIT leaves the transaction open, still claiming the file.
    while (!ended && m_outermost && isBusy(q.lastError()) && commitMayWait()) ended = q.exec(end);
    if (!ended) {
        m_error = sayingWhy(q.lastError());
        rollback();
        return false;
    }
    m_active = false;
    if (m_outermost) {
        noteCommit();
        yieldToWaiters(m_db);
    }
    return true;
}

bool Transaction::refuseMovedFile()
{
    if (!hasMoved(m_db)) return false;
    rollback();
    m_error = movedError();
    return true;
}

void Transaction::rollback()
{
    if (!m_active) return;
    QSqlQuery q(m_db);
    if (m_outermost) {
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        q.exec(QStringLiteral("ROLLBACK TO ") + m_savepoint);
        q.exec(QStringLiteral("RELEASE ") + m_savepoint);
    }
    m_active = false;
}

}  // namespace db
