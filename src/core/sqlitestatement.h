#pragma once
// A statement run straight on the connection's SQLite handle, for work that runs one
// statement per row of a large file or per bill line: QSqlQuery copies each value
// through its own layers and rebuilds its record of the columns on every run, which
// there costs more than the statement itself. Values bind as QSqlQuery binds them, and
// failures come back as the QSqlError it would give.
#include <QSqlDatabase>
#include <QByteArrayView>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// How a value is bound: NULL (a null value, null text or null bytes), a whole number
// (integral types and truth values), a real, text, bytes, or the text of any other value.
enum class BoundAs { Null, Integer, Real, Text, Bytes, OtherText };
BoundAs boundAs(const QVariant& v);

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // False with error() set. The statement must be gone before its connection closes.
    bool prepare(const QSqlDatabase& db, const QString& sql);
    bool isPrepared() const { return m_stmt != nullptr; }

    // Binds the values in order (a null value or null text as NULL, numbers and truth
    // values as numbers, anything else as its text) and runs the statement to its first
    // row. False on a failure, with error() set.
    bool run(const QVariantList& values);
    // Whether the run gave a row, and the row's columns as stored: NULL (a null
    // QVariant), a whole number (qint64), a real (double), text or bytes.
    bool hasRow() const { return m_hasRow; }
    QVariant value(int column) const;

    // Typed reads of the row, for loops over very many rows where a QVariant per cell
    // costs more than the row itself. Each reads the column as stored, without conversion.
    enum class Type { Null, Integer, Real, Text, Blob };
    Type type(int column) const;
    qint64 integer(int column) const;  // of an Integer column
    double real(int column) const;     // of an Integer or Real column
    QString text(int column) const;    // of a Text column, read from its UTF-8 as stored
    // Ends the run, so that the statement holds no read open between runs.
    void finish();
    // Steps a run to its next row: true with a row; false at the end or on a failure
    // (error() set), the run ended either way.
    bool next();

    QSqlError error() const { return m_error; }

    // A text column's UTF-8 as stored, without a copy: valid until the next step. Null for
    // a NULL column.
    QByteArrayView utf8(int column) const;

    // Binding value by value, for a writer of many rows that has its values typed: by
    // position from 0, no QVariant per value. A text or bytes are bound from the caller's
    // buffer, which must stay until step(). step() runs the statement to its end and
    // leaves it ready for the next binding; false with error() set.
    bool bindNull(int index);
    bool bindInteger(int index, qint64 v);
    bool bindReal(int index, double v);
    bool bindUtf8(int index, const char* text, qsizetype size);
    bool bindBytes(int index, const char* data, qsizetype size);
    bool step();

private:
    bool bind(int index, const QVariant& v);
    bool failed(int code, const QString& what);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_hasRow = false;
    QSqlError m_error;
    std::vector<QByteArray> m_texts;  // the text values of the run, as UTF-8, kept for the next
};

}  // namespace db
