/*
 * Reads menu entries and their visibility from MMenu and inserts new rows. Both readers treat a
 * nonzero IsVisible as shown, and neither lists a Null as visible.
 */
#include "admin/mmenustore.h"

#include "core/db.h"

namespace admin {

Fetched<QHash<QString, bool>> readMenuVisibility(const QSqlDatabase& db)
{
    QHash<QString, bool> out;
    db::Result r = db::exec(db, QStringLiteral("SELECT Name, IsVisible FROM MMenu ORDER BY rowid"));
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), out);
    while (r.query.next()) {
        const QString key = r.query.value(0).toString().toLower();
        // Rows arrive in rowid order and a known key is not overwritten: "mnuA" with 1 followed by
        // "MNUA" with 0 stays visible.
        if (!out.contains(key)) out.insert(key, r.query.value(1).toDouble() != 0);
    }
    return out;
}

Fetched<QVector<MenuRow>> readVisibleMenuRows(const QSqlDatabase& db)
{
    QVector<MenuRow> out;
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, Name, Caption FROM MMenu WHERE IsVisible <> 0 ORDER BY Code"));
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), out);
    while (r.query.next())
        out.push_back({r.query.value(0).toLongLong(), r.query.value(1).toString(), r.query.value(2).toString(), true});
    return out;
}

// One prepared statement serves all rows, and the values must be added in the order of its
// columns. The first error stops the loop with the earlier rows already inserted, so the caller
// has to roll back.
Failure insertMenuRows(const QSqlDatabase& db, const QVector<MenuRow>& rows)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO MMenu (Code, Name, Caption, IsVisible) VALUES (?, ?, ?, ?)"))) {
        return sqlFailure(q.lastError(), QString());
    }
    for (const MenuRow& m : rows) {
        q.addBindValue(m.code);
        q.addBindValue(m.name);
        q.addBindValue(m.caption);
        q.addBindValue(m.visible ? 1 : 0);
        if (!q.exec()) {
            return sqlFailure(q.lastError(), QString());
        }
    }
    return {};
}

}  // namespace admin
