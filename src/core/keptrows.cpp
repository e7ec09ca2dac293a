#include "core/keptrows.h"

#include "core/keptstatements.h"

namespace db {

bool forEachKeptRow(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                    const std::function<void(const SqliteStatement& row)>& row, QSqlError* error)
{
    QSqlError e;
    SqliteStatement* q = keptSqlite(db, sql, &e);
    if (!q || !q->run(binds)) {
        if (error) *error = q ? q->error() : e;
        return false;
    }
    for (bool more = q->hasRow(); more; more = q->next()) row(*q);
    if (q->error().isValid()) {
        if (error) *error = q->error();
        q->finish();
        return false;
    }
    q->finish();
    return true;
}

}  // namespace db
