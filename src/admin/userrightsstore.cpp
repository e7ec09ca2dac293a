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

QHash<QString, StoredRights> readRightsOfUser(const QSqlDatabase& db, qint64 userCode, QSqlError* error)
{
    QHash<QString, StoredRights> out;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT MMenuName, AllowView, AllowAdd, AllowModify, AllowDelete FROM UserRights "
                                           "WHERE UserCode = ? ORDER BY rowid"),
                            {userCode});
    if (!r) {
        if (error) *error = r.error;
        return out;
    }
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

bool replaceRights(const QSqlDatabase& db, qint64 userCode, const QVector<RightsEntry>& entries, QSqlError* error)
{
    QSqlQuery drop(db);
    QSqlQuery add(db);
    if (!drop.prepare(QStringLiteral("DELETE FROM UserRights WHERE UserCode = ? AND MMenuName = ?"))
        || !add.prepare(QStringLiteral("INSERT INTO UserRights (UserCode, MMenuCode, MMenuName, AllowView, AllowAdd, "
                                       "AllowModify, AllowDelete) VALUES (?, ?, ?, ?, ?, ?, ?)"))) {
        if (error) *error = drop.lastError().isValid() ? drop.lastError() : add.lastError();
        return false;
    }
    for (const RightsEntry& e : entries) {
        drop.addBindValue(userCode);
        drop.addBindValue(e.menuName);
        if (!drop.exec()) {
            if (error) *error = drop.lastError();
            return false;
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
            if (error) *error = add.lastError();
            return false;
        }
    }
    return true;
}

bool deleteRightsOfUser(const QSqlDatabase& db, qint64 userCode, QSqlError* error)
{
    db::Result r = db::exec(db, QStringLiteral("DELETE FROM UserRights WHERE UserCode = ?"), {userCode});
    if (!r && error) *error = r.error;
    return r.ok;
}

}  // namespace admin
