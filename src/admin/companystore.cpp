#include "admin/companystore.h"

#include "core/db.h"

namespace admin {

QVector<Organisation> listOrganisations(const QSqlDatabase& db, QSqlError* error)
{
    QVector<Organisation> out;
    db::Result r = db::exec(db, QStringLiteral("SELECT Name, Code FROM Company ORDER BY Val(Code), rowid"));
    if (!r) {
        if (error) *error = r.error;
        return out;
    }
    while (r.query.next()) out.push_back({r.query.value(0).toString(), r.query.value(1).toString()});
    return out;
}

}  // namespace admin
