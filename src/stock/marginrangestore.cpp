#include "stock/marginrangestore.h"

#include "core/db.h"
#include "core/editedrow.h"
#include "masters/masterrows.h"

namespace stock {

Fetched<QString> nextMarginRangeCode(const QSqlDatabase& db)
{
    const Fetched<qint64> next = db::nextNumber(db, kMarginRangeTable, QStringLiteral("Code"));
    if (!next.ok()) return fetchFailed(next.failure, QString());
    return QString::number(next.value());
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
        if (held.value()) reasons.append({MarginNameField, QStringLiteral("This Amount already exists")});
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
            return reasons.value();
        },
        [&](db::Transaction& tx) {
            QVariant code = asRead.code;
            if (adding) {
                const Fetched<QString> next = nextMarginRangeCode(db);
                if (!next.ok()) return saveFailure(next.failure);
                code = next.value();
            }
            EditedRow row = {{QStringLiteral("Name"), range.name, asRead.name},
                             {QStringLiteral("SessionCode"), range.sessionCode, asRead.sessionCode},
                             {QStringLiteral("CompanyCode"), range.companyCode, asRead.companyCode}};
            if (adding) row.append({QStringLiteral("Code"), code, QVariant()});
            return writeEditedRow(db, tx, kMarginRangeTable, row, adding, code);
        });
}

}  // namespace stock
