#include "masters/addressstore.h"

#include "core/db.h"
#include "core/text.h"

#include <QStringList>

namespace masters {

namespace {

struct Column {
    const char* name;
    QString AddressRecord::*field;
};

const Column kColumns[] = {
    {"Code", &AddressRecord::code},         {"Name", &AddressRecord::name},
    {"Salutation", &AddressRecord::salutation}, {"Category", &AddressRecord::category},
    {"Add1", &AddressRecord::add1},         {"Add2", &AddressRecord::add2},
    {"Add3", &AddressRecord::add3},         {"City", &AddressRecord::city},
    {"State", &AddressRecord::state},       {"Pin", &AddressRecord::pin},
    {"Phone", &AddressRecord::phone},       {"Mobile", &AddressRecord::mobile},
    {"Fax", &AddressRecord::fax},           {"Email", &AddressRecord::email},
    {"Digree", &AddressRecord::digree},     {"HospClinic", &AddressRecord::hospClinic},
    {"RegNo", &AddressRecord::regNo},
};

QStringList columnList()
{
    QStringList names;
    for (const Column& c : kColumns) names << db::quoteName(QLatin1String(c.name));
    return names;
}

}  // namespace

qint64 nextAddressCode(const QSqlDatabase& db) { return db::nextNumber(db, QStringLiteral("Address"), QStringLiteral("Code")); }

std::optional<AddressRecord> readAddress(const QSqlDatabase& db, const QString& code, QSqlError* error)
{
    db::Result q = db::exec(db, QStringLiteral("SELECT %1 FROM Address WHERE Code = ?").arg(columnList().join(QStringLiteral(", "))),
                            {code.trimmed()});
    if (!q) {
        if (error) *error = q.error;
        return std::nullopt;
    }
    if (!q.query.next()) return std::nullopt;
    AddressRecord r;
    int i = 0;
    for (const Column& c : kColumns) r.*(c.field) = q.query.value(i++).toString();
    return r;
}

Reasons validateAddress(const QSqlDatabase& db, const AddressRecord& record, bool adding, QSqlError* error)
{
    Reasons reasons;
    if (!adding && record.code.isEmpty()) reasons.append({AddressCodeField, QStringLiteral("Code cannot be blank")});
    if (record.name.isEmpty()) reasons.append({AddressNameField, QStringLiteral("Name cannot be blank")});
    if (heldByAnotherRow(db, QStringLiteral("Address"), QStringLiteral("Name"), record.name,
                         adding ? QVariant() : QVariant(record.code), {}, {}, error))
        reasons.append({AddressNameField, QStringLiteral("This Name already exists")});
    if (record.add1.isEmpty()) reasons.append({AddressAdd1Field, QStringLiteral("Address cannot be blank")});
    return reasons;
}

SaveResult saveAddress(const QSqlDatabase& db, const AddressRecord& record, bool adding)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    QSqlError error;
    SaveResult result;
    result.reasons = validateAddress(db, record, adding, &error);
    if (error.isValid()) return saveFailure(error.text());
    if (!result.reasons.isEmpty()) return result;

    AddressRecord row = record;
    if (adding) row.code = QString::number(nextAddressCode(db));
    const QStringList names = columnList();
    QVariantList values;
    for (const Column& c : kColumns) values << row.*(c.field);
    const db::Result written = writeMasterRow(db, QStringLiteral("Address"), names, values, adding, record.code);
    return finishRowSave(written, !adding, tx, row.code,
                         QStringLiteral("This address is no longer stored; it was not changed."));
}

DeleteResult deleteAddress(const QSqlDatabase& db, const QString& code)
{
    DeleteResult result;
    db::Result d = db::exec(db, QStringLiteral("DELETE FROM Address WHERE Code = ?"), {code});
    if (!d)
        result.failure = sqlFailure(d.error, QString());
    else
        result.ok = true;
    return result;
}

}  // namespace masters
