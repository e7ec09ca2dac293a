/*
 * Reads the name and code of each Company row, keeping rows of equal numeric code in rowid order;
 * a failure comes with an empty list.
 */
#include "admin/companystore.h"

#include "core/db.h"

namespace admin {

Fetched<QVector<Organisation>> listOrganisations(const QSqlDatabase& db)
{
    QVector<Organisation> out;
    db::Result r = db::exec(db, QStringLiteral("SELECT Name, Code FROM Company ORDER BY Val(Code), rowid"));
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), out);
    while (r.query.next()) out.push_back({r.query.value(0).toString(), r.query.value(1).toString()});
    return out;
}

}  // namespace admin
