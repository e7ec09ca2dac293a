#include "stock/marginrangestore.h"

#include "core/db.h"
#include "core/editedrow.h"
#include "masters/masterrows.h"

namespace stock {

QString nextMarginRangeCode(const QSqlDatabase& db)
{
    return QString::number(db::nextNumber(db, kMarginRangeTable, QStringLiteral("Code")).value);
}

Fetched<Reasons> marginRangeReasons(const QSqlDatabase& db, const MarginRange& range, bool adding)
{
    Reasons reasons;
    if (!adding && range.code.isEmpty()) reasons.append({MarginCodeField, QStringLiteral("Code cannot be blank")});
    if (range.name.isEmpty()) {
        reasons.append({MarginNameField, QStringLiteral("Amount cannot be blank")});
    } else {
        const Fetched<bool> held = masters::heldInCompany(db, kMarginRangeTable, QStringLiteral("Name"), range.name,
                                                          range.sessionCode, range.companyCode,
                                                          adding ? QVariant() : QVariant(range.code));
        if (held.value) reasons.append({MarginNameField, QStringLiteral("This Amount already exists")});
        if (!held.ok()) return fetchFailed(plainFailure(held.failure.description), reasons);
    }
    return reasons;
}

SaveResult saveMarginRange(const QSqlDatabase& db, const MarginRange& range, const MarginRange& asRead, bool adding)
{
    return saveCheckedRow(
        db,
        [&]() -> Fetched<Reasons> {
            const Fetched<Reasons> reasons = marginRangeReasons(db, range, adding);
            if (!reasons.ok()) return plainFailure(reasons.failure.description);
            return reasons.value;
        },
        [&](db::Transaction& tx) {
            const QVariant code = adding ? QVariant(nextMarginRangeCode(db)) : QVariant(asRead.code);
            EditedRow row = {{QStringLiteral("Name"), range.name, asRead.name},
                             {QStringLiteral("SessionCode"), range.sessionCode, asRead.sessionCode},
                             {QStringLiteral("CompanyCode"), range.companyCode, asRead.companyCode}};
            if (adding) row.append({QStringLiteral("Code"), code, QVariant()});
            return writeEditedRow(db, tx, kMarginRangeTable, row, adding, code);
        });
}

}  // namespace stock
