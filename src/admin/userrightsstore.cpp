#include "admin/userrightsstore.h"

#include "core/db.h"

namespace admin {

Failure grantAllRights(const QSqlDatabase& db, qint64 userCode, const QVector<MenuRight>& entries)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO UserRights (UserCode, MMenuCode, MMenuName, AllowView, AllowAdd, "
                                  "AllowModify, AllowDelete) VALUES (?, ?, ?, 1, 1, 1, 1)"))) {
        return sqlFailure(q.lastError(), QString());
    }
    for (const MenuRight& e : entries) {
        q.addBindValue(userCode);
        q.addBindValue(e.menuCode);
        q.addBindValue(e.menuName);
        if (!q.exec()) {
            return sqlFailure(q.lastError(), QString());
        }
    }
    return {};
}

Fetched<QHash<QString, StoredRights>> readRightsOfUser(const QSqlDatabase& db, qint64 userCode)
{
    QHash<QString, StoredRights> out;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT MMenuName, AllowView, AllowAdd, AllowModify, AllowDelete FROM UserRights "
                                           "WHERE UserCode = ? ORDER BY rowid"),
                            {userCode});
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), out);
    while (r.query.next()) {
        const QString key = r.query.value(0).toString().toLower();
        if (out.contains(key)) continue;
        StoredRights s;
        s.view = r.query.value(1).toDouble() != 0;
        s.add = r.query.value(2).toDouble() != 0;
        s.modify = r.query.value(3).toDouble() != 0;
        s.remove = r.query.value(4).toDouble() != 0;
        out.insert(key, s);
    }
    return out;
}

Failure replaceRights(const QSqlDatabase& db, qint64 userCode, const QVector<RightsEntry>& entries)
{
    QSqlQuery drop(db);
    QSqlQuery add(db);
    if (!drop.prepare(QStringLiteral("DELETE FROM UserRights WHERE UserCode = ? AND MMenuName = ?"))
        || !add.prepare(QStringLiteral("INSERT INTO UserRights (UserCode, MMenuCode, MMenuName, AllowView, AllowAdd, "
                                       "AllowModify, AllowDelete) VALUES (?, ?, ?, ?, ?, ?, ?)"))) {
        return sqlFailure(drop.lastError().isValid() ? drop.lastError() : add.lastError(), QString());
    }
    for (const RightsEntry& e : entries) {
        drop.addBindValue(userCode);
        drop.addBindValue(e.menuName);
        if (!drop.exec()) {
            return sqlFailure(drop.lastError(), QString());
        }
    }
    for (const RightsEntry& e : entries) {
        add.addBindValue(userCode);
        add.addBindValue(e.menuCode);
        add.addBindValue(e.menuName);
        add.addBindValue(e.rights.view ? 1 : 0);
        add.addBindValue(e.rights.add ? 1 : 0);
        add.addBindValue(e.rights.modify ? 1 : 0);
        add.addBindValue(e.rights.remove ? 1 : 0);
        if (!add.exec()) {
            return sqlFailure(add.lastError(), QString());
        }
    }
    return {};
}

Failure deleteRightsOfUser(const QSqlDatabase& db, qint64 userCode)
{
    db::Result r = db::exec(db, QStringLiteral("DELETE FROM UserRights WHERE UserCode = ?"), {userCode});
    return r ? Failure() : sqlFailure(r.error, QString());
}

}  // namespace admin
