/*
 * Stores the three fixed account types with a single INSERT statement, so either every row lands
 * or none does.
 */
#include "masters/accounttypestore.h"

#include <QSqlQuery>

namespace masters {

Failure seedAccountTypes(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("INSERT INTO MAccountType (Code, Name) VALUES (1, 'Cash'), (2, 'Bank'), (3, 'Party')"))) {
        return sqlFailure(q.lastError(), QString());
    }
    return {};
}

}  // namespace masters
