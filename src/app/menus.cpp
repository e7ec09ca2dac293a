/*
 * Decides visibility by a lookup under the lower-cased name, so the keys must be lower case.
 */
#include "app/menus.h"

#include "admin/mmenustore.h"
#include "core/db.h"

namespace app {

bool entryVisible(const QHash<QString, bool>& rowsByLowerName, const QString& name, bool useGST)
{
    // Tested before the lookup, so "mnuGSTRegister" shows even without a row.
    if (useGST && name.contains(QLatin1String("Register"), Qt::CaseSensitive)) return true;
    return rowsByLowerName.value(name.toLower(), false);
}

Fetched<QHash<QString, bool>> menuRows(const QSqlDatabase& db)
{
    Fetched<QHash<QString, bool>> rows = admin::readMenuVisibility(db);
    rows.failure.procedure = rows.ok() ? QString() : QStringLiteral("setMenu");
    return rows;
}

}  // namespace app
