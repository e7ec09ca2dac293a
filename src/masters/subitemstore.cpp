#include "masters/subitemstore.h"

#include "core/db.h"
#include "core/storedvalues.h"
#include "core/text.h"

#include <QSqlQuery>

namespace items {

namespace {


}  // namespace

Fetched<QVector<SubItemLine>> loadSubItems(const QSqlDatabase& db, const QString& mainItemCode)
{
    QVector<SubItemLine> lines;
    if (mainItemCode.trimmed().isEmpty()) return lines;
    // An item without a brand or category shows code 0; a line whose item is gone keeps
    // only its item code.
    db::Result r = db::exec(
        db,
        QStringLiteral("SELECT s.ItemCode, "
                       "CASE WHEN i.Code IS NULL THEN '' ELSE COALESCE(i.CategoryCode, 0) END, "
                       "CASE WHEN i.Code IS NULL THEN '' ELSE COALESCE(i.BrandCode, 0) END, "
                       "c.Name, b.Name, i.Name, i.ModelNo "
                       "FROM MSubItem s "
                       "LEFT JOIN MItemMaster i ON i.Code = s.ItemCode "
                       "LEFT JOIN MCategory c ON c.Code = i.CategoryCode "
                       "LEFT JOIN MBrand b ON b.Code = i.BrandCode "
                       "WHERE s.MainItemCode = ? ORDER BY Val(s.SlNo), s.rowid"),
        {qint64(Val(mainItemCode))});
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), lines);
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        lines.append({QString::number(lines.size() + 1), readText(q.value(0)), readText(q.value(1)), readText(q.value(2)),
                      readText(q.value(3)), readText(q.value(4)), readText(q.value(5)), readText(q.value(6))});
    }
    return lines;
}

namespace {

SaveResult saveSubItemsOnce(const QSqlDatabase& db, const QString& mainItemCode, const QVector<SubItemLine>& lines)
{
    if (mainItemCode.isEmpty()) {
        SaveResult refused;
        refused.reasons.append({0, QStringLiteral("Item cannot be blank")});
        return refused;
    }
    const qint64 main = qint64(Val(mainItemCode));
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    db::Result removed = db::exec(db, QStringLiteral("DELETE FROM MSubItem WHERE MainItemCode = ?"), {main});
    if (!removed) return saveFailure(removed.error.text());
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO MSubItem (MainItemCode, SlNo, ItemCode) VALUES (?, ?, ?)"));
    for (const SubItemLine& line : lines) {
        if (line.itemCode.trimmed().isEmpty()) continue;
        insert.addBindValue(main);
        insert.addBindValue(qint64(Val(line.slNo)));
        insert.addBindValue(qint64(Val(line.itemCode)));
        if (!insert.exec()) return saveFailure(insert.lastError().text());
    }
    return commitSaved(tx, mainItemCode);
}

}  // namespace

SaveResult saveSubItems(const QSqlDatabase& db, const QString& mainItemCode, const QVector<SubItemLine>& lines)
{
    return rerunWhileBusy([&] { return saveSubItemsOnce(db, mainItemCode, lines); });
}

}  // namespace items
