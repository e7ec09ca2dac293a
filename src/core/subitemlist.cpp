/*
 * Runs one joined query and copies each row into a SubItemRow, or hands back the SQL failure.
 */
#include "core/subitemlist.h"

#include "core/db.h"
#include "core/text.h"

Fetched<QVector<SubItemRow>> readSubItems(const QSqlDatabase& db, const QString& mainItemCode)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT '' AS SelItem, MItemMaster.Name, MSubItem.ItemCode FROM MSubItem "
                                           "LEFT JOIN MItemMaster ON MItemMaster.Code = MSubItem.ItemCode "
                                           "WHERE Val(MSubItem.MainItemCode) = ?"),
                            {Val(mainItemCode)});
    if (!r) return sqlFailure(r.error, QString());
    // Column 0 is the empty SelItem, so the name is 1 and the code 2. The LEFT JOIN keeps sub
    // items without a master row.
    QVector<SubItemRow> rows;
    while (r.query.next()) rows.append(SubItemRow{r.query.value(1).toString(), r.query.value(2).toString()});
    return rows;
}
