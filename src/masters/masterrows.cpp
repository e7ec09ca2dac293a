/*
 * Builds and runs the SQL the master stores share for checking a value, writing a row and deleting
 * one. Values are bound and table names quoted, but column lists and scope conditions enter the
 * SQL as given, so they must come from code and not from typed text. The check and the write open
 * no transaction, so a caller can run both inside its own; the delete opens one and is repeated as
 * a whole by rerunWhileBusy.
 */
#include "masters/masterrows.h"

#include "core/db.h"
#include "core/editedrow.h"
#include "core/text.h"
#include "masters/usage.h"

namespace masters {

Fetched<bool> heldByAnotherRow(const QSqlDatabase& db, const QString& table, const QString& column, const QVariant& value,
                               const QVariant& ownCode, const QString& scope, const QVariantList& scopeBinds)
{
    // With a null ownCode, Code = NULL is NULL for each row, SUM skips those, and COALESCE turns
    // the result into 0, so any holder counts as another row.
    QString sql = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(Code = ?), 0) FROM %1 WHERE %2 = ?")
                      .arg(db::quoteName(table), db::quoteName(column));
    // The brackets keep an OR inside the scope from widening the check beyond the rows that hold
    // the value.
    if (!scope.trimmed().isEmpty()) sql += QStringLiteral(" AND (%1)").arg(scope);
    // ownCode is bound first because its placeholder stands in the select list, ahead of the
    // WHERE.
    QVariantList binds{ownCode, value};
    binds += scopeBinds;
    db::Result q = db::exec(db, sql, binds);
    if (!q || !q.query.next()) return fetchFailed(sqlFailure(q.error, QString()), false);
    // Counts of 1 and 0 mean another row holds the value; 1 and 1 is the row's own value.
    return q.query.value(0).toLongLong() > 0 && q.query.value(1).toLongLong() == 0;
}

Fetched<bool> heldInCompany(const QSqlDatabase& db, const QString& table, const QString& column, const QVariant& value,
                            const QString& sessionCode, const QString& companyCode, const QVariant& ownCode)
{
    return heldByAnotherRow(db, table, column, value, ownCode, QStringLiteral("SessionCode = ? AND CompanyCode = ?"),
                            {sessionCode, companyCode});
}

db::Result writeMasterRow(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                          QVariantList values, bool adding, const QVariant& code)
{
    // An insert ignores `code`: the new Code has to be among the columns and values.
    if (adding)
        return db::exec(db,
                        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(db::quoteName(table), columns.join(QStringLiteral(", ")),
                                 QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                        values);
    QStringList sets;
    for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
    // Bound last, since the placeholder of the WHERE follows those of the SET list.
    values << code;
    return db::exec(db, QStringLiteral("UPDATE %1 SET %2 WHERE Code = ?").arg(db::quoteName(table), sets.join(QStringLiteral(", "))),
                    values);
}

namespace {

DeleteResult deleteMasterRowOnce(const QSqlDatabase& db, const QString& table, const QVariant& code)
{
    const auto fail = [](const QString& text) {
        DeleteResult failed;
        failed.failure = plainFailure(text);
        return failed;
    };
    db::Transaction tx(db);
    if (!tx.isActive()) return fail(tx.lastError().text());
    // Read inside the transaction that also deletes, so the search and the DELETE belong to one
    // unit of work.
    const MasterUses used = usesOf(db, table, qint64(Val(code.toString())));
    if (used.failure) return fail(QStringLiteral("The uses of this entry could not be read from %1.").arg(used.unreadTable));
    if (!used.uses.isEmpty()) {
        DeleteResult refused;
        refused.refusal = cannotDeleteText(used.uses);
        return refused;
    }
    const db::Result r = db::exec(db, QStringLiteral("DELETE FROM %1 WHERE Code = ?").arg(db::quoteName(table)), {code});
    if (!r) return fail(r.error.text());
    if (r.query.numRowsAffected() != 1) return fail(kRowChangedMeanwhile);
    if (!tx.commit()) return fail(tx.lastError().text());
    DeleteResult deleted;
    deleted.ok = true;
    return deleted;
}

}  // namespace

DeleteResult deleteMasterRow(const QSqlDatabase& db, const QString& table, const QVariant& code)
{
    return rerunWhileBusy([&] { return deleteMasterRowOnce(db, table, code); });
}

}  // namespace masters
