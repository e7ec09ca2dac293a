#include "masters/accounttypestore.h"

#include <QSqlQuery>

namespace masters {

bool seedAccountTypes(const QSqlDatabase& db, QSqlError* error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("INSERT INTO MAccountType (Code, Name) VALUES (1, 'Cash'), (2, 'Bank'), (3, 'Party')"))) {
        if (error) *error = q.lastError();
        return false;
    }
    return true;
}

}  // namespace masters
