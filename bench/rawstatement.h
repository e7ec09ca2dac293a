#pragma once
// A statement written straight on SQLite's handle, prepared once: the raw side the
// document benchmarks measure their saves against. Any failure ends the program, so
// that no figure is taken over a half-written file.
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace benchraw {

class Stmt {
public:
    Stmt(sqlite3* handle, const char* sql) : m_handle(handle)
    {
        if (sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK) die(sql);
    }
    ~Stmt() { sqlite3_finalize(m_stmt); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    Stmt& bind(qint64 v) { sqlite3_bind_int64(m_stmt, ++m_at, v); return *this; }
    Stmt& bind(int v) { return bind(qint64(v)); }
    Stmt& bind(double v) { sqlite3_bind_double(m_stmt, ++m_at, v); return *this; }
    Stmt& bind(const QString& v)
    {
        const QByteArray u = v.toUtf8();
        sqlite3_bind_text(m_stmt, ++m_at, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Runs to the first row (or the next); true when there is one.
    bool step()
    {
        m_at = 0;
        const int rc = sqlite3_step(m_stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) die("step");
        return rc == SQLITE_ROW;
    }
    bool next() { return step(); }
    void run() { step(); reset(); }
    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    double real(int column) const { return sqlite3_column_double(m_stmt, column); }
    void reset() { sqlite3_reset(m_stmt); m_at = 0; }
    int changes() const { return sqlite3_changes(m_handle); }

private:
    void die(const char* what) const
    {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(m_handle));
        std::exit(1);
    }

    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    int m_at = 0;
};

}  // namespace benchraw
