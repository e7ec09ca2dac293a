#include "masters/brandcategorylists.h"

#include "core/db.h"

namespace items {

namespace {

QVector<CodeName> read(const QSqlDatabase& db, const QString& sql, QString* error)
{
    QVector<CodeName> rows;
    db::Result r = db::exec(db, sql);
    if (!r) {
        if (error) *error = r.error.text();
        return rows;
    }
    while (r.query.next()) rows.append({r.query.value(0).toString(), r.query.value(1).toString()});
    return rows;
}

}  // namespace

QVector<CodeName> brandsByName(const QSqlDatabase& db, QString* error)
{
    return read(db, QStringLiteral("SELECT Code, Name FROM MBrand ORDER BY Name"), error);
}

QVector<CodeName> categoriesByName(const QSqlDatabase& db, QString* error)
{
    return read(db, QStringLiteral("SELECT Code, Name FROM MCategory ORDER BY Name"), error);
}

QVector<CodeName> categoriesInStoredOrder(const QSqlDatabase& db, QString* error)
{
    return read(db, QStringLiteral("SELECT Code, Name FROM MCategory WHERE Code <> 0 ORDER BY rowid"), error);
}

}  // namespace items
