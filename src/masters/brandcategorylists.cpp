/*
 * Reads brand and category lists as pairs of code and name. The public functions differ only in
 * their SQL, which one private helper runs.
 */
#include "masters/brandcategorylists.h"

#include "core/db.h"

namespace items {

namespace {

// The query must select the code first and the name second. An empty table gives an empty list
// without a failure.
Fetched<QVector<CodeName>> read(const QSqlDatabase& db, const QString& sql)
{
    QVector<CodeName> rows;
    db::Result r = db::exec(db, sql);
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), rows);
    while (r.query.next()) rows.append({r.query.value(0).toString(), r.query.value(1).toString()});
    return rows;
}

}  // namespace

Fetched<QVector<CodeName>> brandsByName(const QSqlDatabase& db)
{
    return read(db, QStringLiteral("SELECT Code, Name FROM MBrand ORDER BY Name"));
}

Fetched<QVector<CodeName>> categoriesByName(const QSqlDatabase& db)
{
    return read(db, QStringLiteral("SELECT Code, Name FROM MCategory ORDER BY Name"));
}

Fetched<QVector<CodeName>> categoriesInStoredOrder(const QSqlDatabase& db)
{
    return read(db, QStringLiteral("SELECT Code, Name FROM MCategory WHERE Code <> 0 ORDER BY rowid"));
}

}  // namespace items
