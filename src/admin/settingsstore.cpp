/*
 * Inserts one yes/no row into MSettings, true as 1 and false as 0, without looking for an existing
 * name.
 */
#include "admin/settingsstore.h"

#include "core/db.h"

namespace admin {

Failure insertBooleanSetting(const QSqlDatabase& db, const QString& name, bool value)
{
    db::Result r = db::exec(db, QStringLiteral("INSERT INTO MSettings (Name, BooleanValue) VALUES (?, ?)"),
                            {name, value ? 1 : 0});
    return r ? Failure() : sqlFailure(r.error, QString());
}

}  // namespace admin
