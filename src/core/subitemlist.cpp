#include "core/subitemlist.h"

#include "core/db.h"
#include "core/text.h"

bool readSubItems(const QSqlDatabase& db, const QString& mainItemCode, QVector<SubItemRow>* rows,
                  QSqlError* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT '' AS SelItem, MItemMaster.Name, MSubItem.ItemCode FROM MSubItem "
                                           "LEFT JOIN MItemMaster ON MItemMaster.Code = MSubItem.ItemCode "
                                           "WHERE Val(MSubItem.MainItemCode) = ?"),
                            {Val(mainItemCode)});
    if (!r) {
        if (error) *error = r.error;
        return false;
    }
    rows->clear();
    while (r.query.next()) rows->append(SubItemRow{r.query.value(1).toString(), r.query.value(2).toString()});
    return true;
}
