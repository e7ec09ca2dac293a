/*
 * Numbers, checks, saves and lists nozzles. A save hands saveCheckedRow two steps: the checks,
 * then a write that passes each column to writeEditedRow with its new value and the value read
 * earlier. nozzleReasons needs only the connection and the nozzle, so it can also be called
 * without saving.
 */
#include "masters/nozzlestore.h"

#include "core/db.h"
#include "core/editedrow.h"
#include "masters/masterrows.h"

namespace masters {

namespace {

// An item chosen in the pick list is a code; an empty box means no fuel yet.
QVariant itemOrNull(const QString& itemCode)
{
    // Blanks around a code are dropped, so " 7 " and "7" give the same value and do not look like
    // a change when the new and the read item are compared.
    return itemCode.trimmed().isEmpty() ? QVariant() : QVariant(itemCode.trimmed());
}

}  // namespace

Fetched<QString> nextNozzleCode(const QSqlDatabase& db)
{
    const Fetched<qint64> next = db::nextNumber(db, kNozzleTable, QStringLiteral("Code"));
    if (!next.ok()) return fetchFailed(next.failure, QString());
    return QString::number(next.value());
}

Fetched<Reasons> nozzleReasons(const QSqlDatabase& db, const Nozzle& nozzle, bool adding)
{
    Reasons reasons;
    // A new nozzle may come without a code, because the save assigns one.
    if (!adding && nozzle.code.isEmpty()) reasons.append({NozzleCodeField, QStringLiteral("Code cannot be blank")});
    if (nozzle.name.isEmpty()) {
        reasons.append({NozzleNameField, QStringLiteral("Name cannot be blank")});
    } else {
        // The own code is null for a new nozzle even if it carries a proposed one: another row may
        // have taken that number meanwhile and would then pass for the nozzle itself.
        const Fetched<bool> held =
            heldInCompany(db, kNozzleTable, QStringLiteral("Name"), nozzle.name, nozzle.sessionCode,
                          nozzle.companyCode, adding ? QVariant() : QVariant(nozzle.code));
        if (held.value()) reasons.append({NozzleNameField, QStringLiteral("This Name already exists")});
        // A failed read answers false, so it adds no reason of its own; the reasons found before
        // it travel with the failure.
        if (!held.ok()) return fetchFailed(plainFailure(held.failure.description), reasons);
    }
    return reasons;
}

SaveResult saveNozzle(const QSqlDatabase& db, const Nozzle& nozzle, const Nozzle& asRead, bool adding)
{
    return saveCheckedRow(
        db,
        [&]() -> Fetched<Reasons> {
            const Fetched<Reasons> reasons = nozzleReasons(db, nozzle, adding);
            if (!reasons.ok()) return plainFailure(reasons.failure.description);
            return reasons.value();
        },
        [&](db::Transaction& tx) {
            // A change addresses the row that was read, whatever nozzle.code holds now.
            QVariant code = asRead.code;
            if (adding) {
                const Fetched<QString> next = nextNozzleCode(db);
                if (!next.ok()) return saveFailure(next.failure);
                code = next.value();
            }
            EditedRow row = {{QStringLiteral("Name"), nozzle.name, asRead.name},
                             {QStringLiteral("ItemCode"), itemOrNull(nozzle.itemCode), itemOrNull(asRead.itemCode)},
                             {QStringLiteral("SessionCode"), nozzle.sessionCode, asRead.sessionCode},
                             {QStringLiteral("CompanyCode"), nozzle.companyCode, asRead.companyCode}};
            // Code is written only on an insert and has no earlier value; a change leaves it out
            // of the row.
            if (adding) row.append({QStringLiteral("Code"), code, QVariant()});
            return writeEditedRow(db, tx, kNozzleTable, row, adding, code);
        });
}

Fetched<QVector<NozzleRow>> nozzlesByName(const QSqlDatabase& db)
{
    // The LEFT JOIN keeps nozzles whose item is empty or absent from MItemMaster; their item name
    // comes out as "". Code settles the order of equal names.
    db::Result r = db::exec(db, QStringLiteral("SELECT n.Code, n.Name, n.ItemCode, i.Name FROM MNozzle n "
                                               "LEFT JOIN MItemMaster i ON i.Code = n.ItemCode "
                                               "ORDER BY n.Name, n.Code"));
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), QVector<NozzleRow>());
    QVector<NozzleRow> rows;
    while (r.query.next()) {
        const QVariant item = r.query.value(2);
        // NULL has to be tested before the conversion, which would turn it into "0" instead of "".
        rows.append({r.query.value(0).toLongLong(), r.query.value(1).toString(),
                     item.isNull() ? QString() : QString::number(item.toLongLong()), r.query.value(3).toString()});
    }
    return rows;
}

}  // namespace masters
