#pragma once
// Statements run once per bill line or per imported row, prepared once per connection.
#include "core/db.h"
#include "core/sqlitestatement.h"

namespace db {

// A kept statement after its run: `query` is valid until the next run of the same text
// on the same connection.
struct Kept {
    QSqlQuery* query = nullptr;
    bool ok = false;
    QSqlError error;
    explicit operator bool() const { return ok; }
};

// The same as exec, but the statement is prepared once per connection and kept until
// closeConnection (or a reopen through openDataFile) drops it; each call binds anew. The
// caller reads its rows and then calls query->finish(), so the kept statement holds no
// read open between calls.
Kept execKept(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});

// The same statement on the connection's SQLite handle (core/sqlitestatement.h), for a
// look-up whose columns are many beside the work of reading them; kept and dropped as
// execKept's are. A failure without a procedure (the caller names it) and a null
// statement when it cannot be prepared. The caller runs it, reads its row and calls
// finish().
Fetched<SqliteStatement*> keptSqlite(const QSqlDatabase& db, const QString& sql);

}  // namespace db
