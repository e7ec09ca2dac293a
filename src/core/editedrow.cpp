/*
 * Saves one edited row inside a transaction: a new row is inserted whole, a change becomes an
 * UPDATE that matches only while the stored values are still the ones read. The caller's check
 * runs first in that transaction, and its reasons end the save before the write step is called.
 */
#include "core/editedrow.h"

#include "core/db.h"

const QString kRowChangedMeanwhile = QStringLiteral(
    "Row cannot be located for updating. Some values may have been changed since it was last read.");

namespace {

db::Result insertRow(const QSqlDatabase& db, const QString& table, const EditedRow& row)
{
    QStringList names, marks;
    QVariantList values;
    for (const EditedColumn& c : row) {
        names << db::quoteName(c.column);
        marks << QStringLiteral("?");
        values << c.value;
    }
    return db::exec(db,
                    QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(db::quoteName(table), names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                    values);
}

}  // namespace

SaveResult writeEditedRow(const QSqlDatabase& db, db::Transaction& tx, const QString& table, const EditedRow& row,
                          bool adding, const QVariant& code)
{
    if (adding) return finishRowSave(insertRow(db, table, row), false, tx, code.toString(), QString());
    QStringList sets, guards;
    QVariantList values, guardValues;
    for (const EditedColumn& c : row) {
        // Compared as texts, so a number 5 read and "5" typed count as unchanged, as do NULL and
        // an empty text.
        if (!c.changed()) continue;
        const QString name = db::quoteName(c.column);
        sets << name + QStringLiteral(" = ?");
        values << c.value;
        // A column read as nothing shows as an empty text.
        guards << QStringLiteral("(%1 IS ? OR (%1 IS NULL AND ? = ''))").arg(name);
        // Two binds per guard: IS also matches NULL with NULL, and the text form lets a stored
        // NULL match a box read as "".
        guardValues << c.asRead << c.asRead.toString();
    }
    // With no column changed the SET list would be empty and the statement invalid, so only the
    // transaction is ended.
    if (sets.isEmpty()) {
        if (!tx.commit()) return saveFailure(tx.lastError().text());
        SaveResult unchanged;
        unchanged.ok = true;
        unchanged.code = code.toString();
        return unchanged;
    }
    // The binds follow the placeholders: new values, then the Code, then two per guard.
    const db::Result w = db::exec(db,
                                  QStringLiteral("UPDATE %1 SET %2 WHERE Code = ? AND %3")
                                      .arg(db::quoteName(table), sets.join(QLatin1String(", ")),
                                           guards.join(QLatin1String(" AND "))),
                                  values + QVariantList{code} + guardValues);
    return finishRowSave(w, true, tx, code.toString(), kRowChangedMeanwhile);
}

namespace {

SaveResult saveCheckedRowOnce(const QSqlDatabase& db, const std::function<Fetched<Reasons>()>& check,
                              const std::function<SaveResult(db::Transaction& tx)>& write)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    Fetched<Reasons> checked = check();
    if (!checked.ok()) return saveFailure(checked.failure);
    SaveResult refused;
    refused.reasons = std::move(checked.value());
    if (!refused.reasons.isEmpty()) return refused;
    return write(tx);
}

}  // namespace

SaveResult saveCheckedRow(const QSqlDatabase& db, const std::function<Fetched<Reasons>()>& check,
                          const std::function<SaveResult(db::Transaction& tx)>& write)
{
    // Each rerun calls check and write again in a new transaction, so both must bear repeating.
    return rerunWhileBusy([&] { return saveCheckedRowOnce(db, check, write); });
}
