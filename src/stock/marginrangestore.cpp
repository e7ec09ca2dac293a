#include "stock/marginrangestore.h"

#include "core/db.h"
#include "core/rowset.h"
#include "masters/masterrows.h"

namespace stock {

QString nextMarginRangeCode(const QSqlDatabase& db)
{
    return QString::number(db::nextNumber(db, kMarginRangeTable, QStringLiteral("Code")));
}

Reasons marginRangeReasons(const QSqlDatabase& db, const MarginRange& range, bool adding, QString* error)
{
    Reasons reasons;
    if (!adding && range.code.isEmpty()) reasons.append({MarginCodeField, QStringLiteral("Code cannot be blank")});
    if (range.name.isEmpty()) {
        reasons.append({MarginNameField, QStringLiteral("Amount cannot be blank")});
    } else if (masters::textTaken(db, kMarginRangeTable, QStringLiteral("Name"), range.name, range.sessionCode,
                                  range.companyCode, adding ? QVariant() : QVariant(range.code), error)) {
        reasons.append({MarginNameField, QStringLiteral("This Amount already exists")});
    }
    return reasons;
}

SaveResult savePendingMarginRange(const QSqlDatabase& db, RowSet& rows, bool adding)
{
    const auto text = [&rows](const char* column) { return rows.value(QLatin1String(column)).toString(); };
    const MarginRange range{text("Code"), text("Name"), text("SessionCode"), text("CompanyCode")};
    return masters::commitPendingRow(
        db, rows, adding, [&](QString* error) { return marginRangeReasons(db, range, adding, error); },
        [&db]() { return QVariant(nextMarginRangeCode(db)); });
}

}  // namespace stock
