#include "admin/userrights.h"

#include "admin/mmenustore.h"
#include "core/db.h"

namespace admin {

QVector<RightsLine> loadRightsLines(const QSqlDatabase& db, qint64 userCode, QSqlError* error)
{
    QVector<RightsLine> lines;
    QSqlError e;
    const QVector<MenuRow> entries = readVisibleMenuRows(db, &e);
    const QHash<QString, StoredRights> stored = e.isValid() ? QHash<QString, StoredRights>() : readRightsOfUser(db, userCode, &e);
    if (e.isValid()) {
        if (error) *error = e;
        return lines;
    }
    lines.reserve(entries.size());
    for (const MenuRow& m : entries) lines.push_back({m.code, m.name, m.caption, stored.value(m.name.toLower())});
    return lines;
}

QString saveRightsLines(const QSqlDatabase& db, qint64 userCode, const QVector<RightsLine>& lines)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return tx.lastError().text();
    QVector<RightsEntry> entries;
    entries.reserve(lines.size());
    for (const RightsLine& l : lines) entries.push_back({l.menuCode, l.menuName, l.rights});
    QSqlError error;
    if (!replaceRights(db, userCode, entries, &error)) return error.text();
    if (!tx.commit()) return tx.lastError().text();
    return QString();
}

}  // namespace admin
