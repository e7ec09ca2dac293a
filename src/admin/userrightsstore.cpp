#include "admin/userrightsstore.h"

#include "core/db.h"

namespace admin {

bool grantAllRights(const QSqlDatabase& db, qint64 userCode, const QVector<MenuRight>& entries, QSqlError* error)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO UserRights (UserCode, MMenuCode, MMenuName, AllowView, AllowAdd, "
                                  "AllowModify, AllowDelete) VALUES (?, ?, ?, 1, 1, 1, 1)"))) {
        if (error) *error = q.lastError();
        return false;
    }
    for (const MenuRight& e : entries) {
        q.addBindValue(userCode);
        q.addBindValue(e.menuCode);
        q.addBindValue(e.menuName);
        if (!q.exec()) {
            if (error) *error = q.lastError();
            return false;
        }
    }
    return true;
}

}  // namespace admin
