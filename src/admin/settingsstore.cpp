#include "admin/settingsstore.h"

#include "core/db.h"

namespace admin {

bool insertBooleanSetting(const QSqlDatabase& db, const QString& name, bool value, QSqlError* error)
{
    db::Result r = db::exec(db, QStringLiteral("INSERT INTO MSettings (Name, BooleanValue) VALUES (?, ?)"),
                            {name, value ? 1 : 0});
    if (!r && error) *error = r.error;
    return r.ok;
}

}  // namespace admin
