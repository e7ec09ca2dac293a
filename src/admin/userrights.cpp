#include "admin/userrights.h"

#include "admin/mmenustore.h"
#include "core/busywait.h"
#include "core/db.h"

namespace admin {

Fetched<QVector<RightsLine>> loadRightsLines(const QSqlDatabase& db, qint64 userCode)
{
    QVector<RightsLine> lines;
    const Fetched<QVector<MenuRow>> entries = readVisibleMenuRows(db);
    if (!entries.ok()) return fetchFailed(entries.failure, lines);
    const Fetched<QHash<QString, StoredRights>> stored = readRightsOfUser(db, userCode);
    if (!stored.ok()) return fetchFailed(stored.failure, lines);
    lines.reserve(entries.value().size());
    for (const MenuRow& m : entries.value())
        lines.push_back({m.code, m.name, m.caption, stored.value().value(m.name.toLower())});
    return lines;
}

namespace {

QString saveRightsLinesOnce(const QSqlDatabase& db, qint64 userCode, const QVector<RightsLine>& lines)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return tx.lastError().text();
    QVector<RightsEntry> entries;
    entries.reserve(lines.size());
    for (const RightsLine& l : lines) entries.push_back({l.menuCode, l.menuName, l.rights});
    if (const Failure replaced = replaceRights(db, userCode, entries); replaced.failed()) return replaced.description;
    if (!tx.commit()) return tx.lastError().text();
    return QString();
}

}  // namespace

QString saveRightsLines(const QSqlDatabase& db, qint64 userCode, const QVector<RightsLine>& lines)
{
    return rerunWhileBusy([&] { return saveRightsLinesOnce(db, userCode, lines); });
}

}  // namespace admin
