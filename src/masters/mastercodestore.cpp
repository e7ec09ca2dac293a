/*
 * Turns a brand or category name into its Code, looking the name up first and inserting a row only
 * when the lookup finds none. The first statement that fails ends the call with -1.
 */
#include "masters/mastercodestore.h"

#include "core/db.h"

namespace items {

qint64 getOrAddMasterCode(const QSqlDatabase& db, const QString& name, MasterTable table, const MasterOwner& owner,
                          QSqlError* error)
{
    const QString t = table == MasterTable::Brand ? QStringLiteral("MBrand") : QStringLiteral("MCategory");
    // Several rows may hold the same name; ordering by rowid makes the lowest one the answer on
    // each call.
    db::Result found =
        db::exec(db, QStringLiteral("SELECT Code FROM %1 WHERE Name = ? ORDER BY rowid LIMIT 1").arg(t), {name});
    if (!found) {
        if (error) *error = found.error;
        return -1;
    }
    if (found.query.next()) return found.query.value(0).toLongLong();

    db::Result top = db::exec(db, QStringLiteral("SELECT MAX(Code) FROM %1").arg(t));
    if (!top || !top.query.next()) {
        if (error) *error = top.error;
        return -1;
    }
    // MAX over an empty table is one row holding NULL, which reads as 0, so the first Code is 1;
    // after 41 comes 42.
    const qint64 code = top.query.value(0).toLongLong() + 1;
    db::Result added = db::exec(
        db, QStringLiteral("INSERT INTO %1 (Code, Name, Tag, SessionCode, CompanyCode, UserCode) VALUES (?, ?, 0, ?, ?, ?)")
                .arg(t),
        {code, name, owner.sessionCode, owner.companyCode, owner.userCode});
    if (!added) {
        if (error) *error = added.error;
        return -1;
    }
    return code;
}

}  // namespace items
