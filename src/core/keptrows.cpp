/*
 * Takes the connection's kept statement, binds and runs it, streams its rows to the callback, then
 * finishes it.
 */
#include "core/keptrows.h"

#include "core/keptstatements.h"

namespace db {

Failure forEachKeptRow(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                       const std::function<void(const SqliteStatement& row)>& row)
{
    const Fetched<SqliteStatement*> kept = keptSqlite(db, sql);
    if (!kept.ok()) return kept.failure;
    SqliteStatement* q = kept.value();
    if (!q->run(binds)) return sqlFailure(q->error(), QString());
    // run() already stands on the first row, so next() comes after each callback; an empty result
    // skips the loop.
    for (bool more = q->hasRow(); more; more = q->next()) row(*q);
    if (q->error().isValid()) {
        Failure failed = sqlFailure(q->error(), QString());
        q->finish();
        return failed;
    }
    q->finish();
    return {};
}

}  // namespace db
