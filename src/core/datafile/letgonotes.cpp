#include "core/datafile/letgonotes.h"

#include "core/datafile/datafilewatch.h"
#include "core/datafile/datafilewords.h"
#include "core/datafile/openlogs.h"
#include "core/db.h"
#include "core/filesystems.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>

namespace datafile {

namespace {

struct Connection {
    sqlite3* h = nullptr;
    ~Connection() { sqlite3_close_v2(h); }
};

struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

Failure failureOf(sqlite3* h, int rc)
{
    return numberedFailure(rc, h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString::fromUtf8(sqlite3_errstr(rc)),
                           QString());
}

// Each value with its type, and a text or blob with its length, so that no two rows run
// together the same way. Gathered into `out`, which goes into the hash in large chunks.
void addValue(QByteArray& out, sqlite3_stmt* st, int column)
{
    const int type = sqlite3_column_type(st, column);
    out.append(char(type));
    switch (type) {
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(st, column);
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
        break;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(st, column);
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
        break;
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const void* bytes = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, column))
                                                : sqlite3_column_blob(st, column);
        const qint32 n = sqlite3_column_bytes(st, column);
        out.append(reinterpret_cast<const char*>(&n), sizeof n);
        if (n > 0) out.append(static_cast<const char*>(bytes), n);
        break;
    }
    default:
        break;
    }
}

}  // namespace

Fetched<QByteArray> contentFingerprint(const QString& file, bool alone)
{
    Connection c;
    QUrl uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    if (alone) uri.setQuery(QStringLiteral("immutable=1"));
    // One thread reads it: no mutex for each of the millions of values read.
    const int flags = (alone ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (const int rc = sqlite3_open_v2(uri.toEncoded().constData(), &c.h, flags, nullptr); rc != SQLITE_OK)
        return failureOf(c.h, rc);
    // A counter on another computer that saves just now is waited for, as the close's check waits.
    sqlite3_busy_timeout(c.h, 5000);
    // 32 bytes, as the note keeps them; a fast hash, as it reads every row of the file.
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    Statement tables;
    if (const int rc = sqlite3_prepare_v2(c.h,
                                          "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                          "'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                                          -1, &tables.st, nullptr);
        rc != SQLITE_OK)
        return failureOf(c.h, rc);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(tables.st)) == SQLITE_ROW) {
        const QByteArray name(reinterpret_cast<const char*>(sqlite3_column_text(tables.st, 0)));
        hash.addData(QByteArrayView("\0table\0", 7));
        hash.addData(name);
        // A table's name comes from the file's own schema: quoted as SQLite quotes a name.
        QByteArray quoted = name;
        quoted.replace('"', "\"\"");
        Statement rows;
        int r = sqlite3_prepare_v2(c.h, ("SELECT * FROM \"" + quoted + "\" ORDER BY rowid").constData(), -1, &rows.st,
                                   nullptr);
        if (r != SQLITE_OK) return failureOf(c.h, r);
        QByteArray chunk;
        chunk.reserve(1 << 17);
        const int columns = sqlite3_column_count(rows.st);
        while ((r = sqlite3_step(rows.st)) == SQLITE_ROW) {
            chunk.append("\0row", 4);
            for (int column = 0; column < columns; ++column) addValue(chunk, rows.st, column);
            if (chunk.size() >= (1 << 16)) {
                hash.addData(chunk);
                chunk.clear();
            }
        }
        hash.addData(chunk);
        if (r != SQLITE_DONE) return failureOf(c.h, r);
    }
    if (rc != SQLITE_DONE) return failureOf(c.h, rc);
    return hash.result();
}

TookThePlace letGoOfAnotherFile(const QString& dataFile)
{
    const QString file = logsPathOf(dataFile);
    const QVector<LetGoNote> notes = letGoNotes(file);
    const FileIdentity here = identityAt(file);
    // No file at the path: the start says so in its own words, and names the newest whole backup.
    if (notes.isEmpty() || !here.exists) return {};
    TookThePlace found;
    QVector<LetGoNote> back;
    for (const LetGoNote& n : notes) (n.thisComputer && n.file == here ? back : found.notes) << n;
    // A file that holds no firm of this program's, or lies on a share the program refuses, is
    // refused by the open, in words that name the newest whole backup (the let-go's copy among
    // them); it is nobody's copy, and nothing here opens it. Its rows, read only then and
    // once, tell a copy of the file let go of (or of its copy).
    if (!found.notes.isEmpty() && db::fileSystemKindOf(file).choice != db::JournalChoice::Refused
        && !db::fileHoldsFirm(file).failed()) {
        const Fetched<QByteArray> content = contentFingerprint(file, false);
        QVector<LetGoNote> other;
        for (const LetGoNote& n : found.notes)
            (content.ok() && !n.content.isEmpty() && n.content == content.value() ? back : other) << n;
        found.notes = other;
    } else {
        found.notes.clear();
    }
    clearLetGoNotes(file, back);
    if (!found.notes.isEmpty()) found.question = tookThePlaceWords(dataFile, found.notes);
    return found;
}

void goOnWithFileNowThere(const QString& dataFile, const TookThePlace& found)
{
    clearLetGoNotes(logsPathOf(dataFile), found.notes);
}

}  // namespace datafile
