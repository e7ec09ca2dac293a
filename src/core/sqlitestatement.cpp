/*
 * Drives one prepared SQLite statement on the handle inside a Qt connection, in either of two
 * ways. run() binds a list of values and stops on the first row; the column reads work on that row
 * and next() moves on, until the rows end or finish() or another run() resets the statement. For
 * writing many rows, the typed binds set one parameter at a time and step() executes and resets.
 * SQLite binds only to a statement that has been reset, so a run left on a row must be ended
 * before the typed binds.
 */
#include "core/sqlitestatement.h"

#include "core/db.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QStringEncoder>
#include <sqlite3.h>

namespace db {

namespace {

// The driver wraps its sqlite3* in a QVariant, so constData() points to that pointer. Another
// database's driver fails the type name check and gives null, which prepare() reports as a
// connection not open.
sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

}  // namespace

BoundAs boundAs(const QVariant& v)
{
    // QSqlQuery binds empty-but-null text and bytes as NULL; so does this.
    if (v.isNull()) return BoundAs::Null;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long: return BoundAs::Integer;
    // These unsigned types may exceed the signed 64-bit range of an SQLite integer, so they go as
    // doubles, exact up to 2^53.
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float: return BoundAs::Real;
    case QMetaType::QString:
        // In Qt 6 a QVariant holding a null QString is not itself null, so null text is caught
        // here; text that is empty but not null stays text.
        return static_cast<const QString*>(v.constData())->isNull() ? BoundAs::Null : BoundAs::Text;
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(v.constData())->isNull() ? BoundAs::Null : BoundAs::Bytes;
    default: return BoundAs::OtherText;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_stmt); }

bool SqliteStatement::prepare(const QSqlDatabase& db, const QString& sql)
{
    // Lets one object be prepared again with other SQL; finalizing a null statement does nothing.
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_hasRow = false;
    m_error = QSqlError();
    m_db = handleOf(db);
    if (!m_db) {
        m_error = QSqlError(QStringLiteral("The connection is not open"), QString(), QSqlError::ConnectionError);
        return false;
    }
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        return failed(rc, QStringLiteral("Unable to execute statement"));
    }
    return true;
}

bool SqliteStatement::bind(int index, const QVariant& v)
{
    const int at = index + 1;
    switch (boundAs(v)) {
    case BoundAs::Null: return sqlite3_bind_null(m_stmt, at) == SQLITE_OK;
    case BoundAs::Integer: return sqlite3_bind_int64(m_stmt, at, v.toLongLong()) == SQLITE_OK;
    case BoundAs::Real: return sqlite3_bind_double(m_stmt, at, v.toDouble()) == SQLITE_OK;
    case BoundAs::Bytes: {
        // The bytes are not copied: SQLite reads them from the caller's QVariant, so the list
        // given to run() must live for as long as its rows are stepped.
        const auto* bytes = static_cast<const QByteArray*>(v.constData());
        return sqlite3_bind_blob64(m_stmt, at, bytes->constData(), sqlite3_uint64(bytes->size()), SQLITE_STATIC)
               == SQLITE_OK;
    }
    case BoundAs::Text: {
        // Handed over in the data file's own encoding, so that SQLite need not convert
        // (and allocate for) each text of a row; the buffer stays until the next run.
        const auto* s = static_cast<const QString*>(v.constData());
        // A pointer that is not null keeps this an empty text; a null pointer would bind NULL.
        if (s->isEmpty()) return sqlite3_bind_text(m_stmt, at, "", 0, SQLITE_STATIC) == SQLITE_OK;
        QByteArray& utf8 = m_texts[size_t(index)];
        // Room for the worst case: one UTF-16 unit takes at most 3 bytes in UTF-8, and a surrogate
        // pair takes 4 for its two units. A text of 10 units gets 30 bytes, and `end` gives the
        // length really used.
        utf8.resize(s->size() * 3);
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        const char* end = encoder.appendToBuffer(utf8.data(), *s);
        return sqlite3_bind_text(m_stmt, at, utf8.constData(), int(end - utf8.constData()), SQLITE_STATIC)
               == SQLITE_OK;
    }
    case BoundAs::OtherText: {
        const QString s = v.toString();
        // `s` is gone on return, so SQLite must take its own copy.
        return sqlite3_bind_text16(m_stmt, at, s.utf16(), int(s.size() * sizeof(QChar)), SQLITE_TRANSIENT)
               == SQLITE_OK;
    }
    }
    return false;
}

// failed() always returns false, so the right side both records the error and gives the result;
// the other typed binds work alike. step() clears the error, so check each bind before calling it.
bool SqliteStatement::bindNull(int index)
{
    return m_stmt && (sqlite3_bind_null(m_stmt, index + 1) == SQLITE_OK ||
                      failed(sqlite3_errcode(m_db), QStringLiteral("Unable to bind parameters")));
}

bool SqliteStatement::bindInteger(int index, qint64 v)
{
    return m_stmt && (sqlite3_bind_int64(m_stmt, index + 1, v) == SQLITE_OK ||
                      failed(sqlite3_errcode(m_db), QStringLiteral("Unable to bind parameters")));
}

bool SqliteStatement::bindReal(int index, double v)
{
    return m_stmt && (sqlite3_bind_double(m_stmt, index + 1, v) == SQLITE_OK ||
                      failed(sqlite3_errcode(m_db), QStringLiteral("Unable to bind parameters")));
}

bool SqliteStatement::bindUtf8(int index, const char* text, qsizetype size)
{
    return m_stmt && (sqlite3_bind_text64(m_stmt, index + 1, text, sqlite3_uint64(size), SQLITE_STATIC, SQLITE_UTF8)
                              == SQLITE_OK ||
                      failed(sqlite3_errcode(m_db), QStringLiteral("Unable to bind parameters")));
}

bool SqliteStatement::bindBytes(int index, const char* data, qsizetype size)
{
    return m_stmt && (sqlite3_bind_blob64(m_stmt, index + 1, data, sqlite3_uint64(size), SQLITE_STATIC) == SQLITE_OK ||
                      failed(sqlite3_errcode(m_db), QStringLiteral("Unable to bind parameters")));
}

// One step is enough for a statement that gives no rows; a row, if there is one, is dropped by the
// reset. The reset keeps the bindings, so a parameter not bound again has its previous value, or
// for text and bytes the previous buffer.
bool SqliteStatement::step()
{
    m_hasRow = false;
    m_error = QSqlError();
    if (!m_stmt) return failed(SQLITE_MISUSE, QStringLiteral("Unable to execute statement"));
    const int rc = sqlite3_step(m_stmt);
    const int code = sqlite3_reset(m_stmt);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    return failed(code == SQLITE_OK ? rc : code, QStringLiteral("Unable to fetch row"));
}

bool SqliteStatement::run(const QVariantList& values)
{
    m_hasRow = false;
    m_error = QSqlError();
    if (!m_stmt) return failed(SQLITE_MISUSE, QStringLiteral("Unable to execute statement"));
    // The last run may have been left on a row, and SQLite refuses to bind until it is reset.
    sqlite3_reset(m_stmt);
    if (values.size() != sqlite3_bind_parameter_count(m_stmt)) {
        m_error = QSqlError(QStringLiteral("Parameter count mismatch"), QString(), QSqlError::StatementError);
        return false;
    }
    // bind() indexes m_texts without growing it, so each parameter needs its slot first.
    if (m_texts.size() < size_t(values.size())) m_texts.resize(size_t(values.size()));
    for (int i = 0; i < values.size(); ++i)
        if (!bind(i, values[i])) return failed(sqlite3_errcode(m_db), QStringLiteral("Unable to bind parameters"));
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_hasRow = true;
        return true;
    }
    if (rc == SQLITE_DONE) {
        sqlite3_reset(m_stmt);
        return true;
    }
    // The statement's own code (reset answers it again) and the connection's words.
    const int code = sqlite3_reset(m_stmt);
    return failed(code == SQLITE_OK ? rc : code, QStringLiteral("Unable to fetch row"));
}

// Text and bytes are copied, so the result outlasts the next step. The text length comes in bytes
// and is halved for QString: 5 UTF-16 units are 10 bytes.
QVariant SqliteStatement::value(int column) const
{
    if (!m_hasRow) return QVariant();
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_TEXT:
        return QVariant(QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(m_stmt, column)),
                                sqlite3_column_bytes16(m_stmt, column) / int(sizeof(QChar))));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, column)),
                                   sqlite3_column_bytes(m_stmt, column)));
    default: return QVariant();
    }
}

SqliteStatement::Type SqliteStatement::type(int column) const
{
    if (!m_hasRow) return Type::Null;
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER: return Type::Integer;
    case SQLITE_FLOAT: return Type::Real;
    case SQLITE_TEXT: return Type::Text;
    case SQLITE_BLOB: return Type::Blob;
    default: return Type::Null;
    }
}

// 0 also stands for no row or a NULL column, so ask type() where that matters.
qint64 SqliteStatement::integer(int column) const { return m_hasRow ? sqlite3_column_int64(m_stmt, column) : 0; }

double SqliteStatement::real(int column) const { return m_hasRow ? sqlite3_column_double(m_stmt, column) : 0; }

QString SqliteStatement::text(int column) const
{
    if (!m_hasRow) return QString();
    // The pointer first, then its length, as SQLite asks.
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(utf8, sqlite3_column_bytes(m_stmt, column));
}

// Bindings and error() stay as they were; only the row and the open read go.
void SqliteStatement::finish()
{
    m_hasRow = false;
    if (m_stmt) sqlite3_reset(m_stmt);
}

bool SqliteStatement::next()
{
    if (!m_stmt || !m_hasRow) return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    // Makes a further next() return false; SQLite would otherwise start the statement again from
    // its first row.
    m_hasRow = false;
    const int code = sqlite3_reset(m_stmt);
    // run() cleared the error, so once the loop is over an error set here tells a failure from a
    // normal end.
    if (rc != SQLITE_DONE) failed(code == SQLITE_OK ? rc : code, QStringLiteral("Unable to fetch row"));
    return false;
}

QByteArrayView SqliteStatement::utf8(int column) const
{
    if (!m_hasRow) return {};
    // The pointer first, then its length, as SQLite asks.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // Empty text has a pointer that is not null, so it can be told from NULL, which gives a null
    // view.
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

// sqlite3_errmsg() speaks of the latest call on the connection, so call this before any other
// SQLite call there.
bool SqliteStatement::failed(int code, const QString& what)
{
    // As the driver words it: the connection's message, our step, the SQLite code.
    const QSqlError e(what, m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString(), QSqlError::ConnectionError,
                      QString::number(code));
    m_error = sayingWhy(e);
    return false;
}

}  // namespace db
