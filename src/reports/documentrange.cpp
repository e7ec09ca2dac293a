#include "reports/documentrange.h"

#include "core/text.h"

namespace reports {

QString documentCondition(const QString& alias, const QDate& from, const QDate& to, const QString& period,
                          QVariantList* binds)
{
    // The plain range on Date lets its index choose the rows; date() then keeps exactly
    // the calendar days, whatever time a stored date carries.
    *binds << period << isoDate(from) << isoDate(to.addDays(1)) << isoDate(from) << isoDate(to);
    return QStringLiteral("%1.IsInUse <> 0 AND %1.ExhibitionCode = ? AND %1.Date >= ? AND %1.Date < ? "
                          "AND date(%1.Date) BETWEEN ? AND ?")
        .arg(alias);
}

}  // namespace reports
