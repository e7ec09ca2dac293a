#include "masters/masterrows.h"

#include "core/db.h"
#include "core/editedrow.h"
#include "core/text.h"
#include "masters/usage.h"

namespace masters {

bool heldByAnotherRow(const QSqlDatabase& db, const QString& table, const QString& column, const QVariant& value,
                      const QVariant& ownCode, const QString& scope, const QVariantList& scopeBinds, QSqlError* error)
{
    QString sql = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(Code = ?), 0) FROM %1 WHERE %2 = ?")
                      .arg(db::quoteName(table), db::quoteName(column));
    if (!scope.trimmed().isEmpty()) sql += QStringLiteral(" AND (%1)").arg(scope);
    QVariantList binds{ownCode, value};
    binds += scopeBinds;
    db::Result q = db::exec(db, sql, binds);
    if (!q || !q.query.next()) {
        if (error) *error = q.error;
        return false;
    }
    return q.query.value(0).toLongLong() > 0 && q.query.value(1).toLongLong() == 0;
}

bool heldInCompany(const QSqlDatabase& db, const QString& table, const QString& column, const QVariant& value,
                   const QString& sessionCode, const QString& companyCode, const QVariant& ownCode, QSqlError* error)
{
    return heldByAnotherRow(db, table, column, value, ownCode, QStringLiteral("SessionCode = ? AND CompanyCode = ?"),
                            {sessionCode, companyCode}, error);
}

db::Result writeMasterRow(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                          QVariantList values, bool adding, const QVariant& code)
{
    if (adding)
        return db::exec(db,
                        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(db::quoteName(table), columns.join(QStringLiteral(", ")),
                                 QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                        values);
    QStringList sets;
    for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
    values << code;
    return db::exec(db, QStringLiteral("UPDATE %1 SET %2 WHERE Code = ?").arg(db::quoteName(table), sets.join(QStringLiteral(", "))),
                    values);
}

bool deleteMasterRow(const QSqlDatabase& db, const QString& table, const QVariant& code, QString* refusal,
                     QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    db::Transaction tx(db);
    if (!tx.isActive()) return fail(tx.lastError().text());
    QSqlError failure;
    QString unread;
    const QStringList uses = usesOf(db, table, qint64(Val(code.toString())), &failure, &unread);
    if (failure.isValid()) return fail(QStringLiteral("The uses of this entry could not be read from %1.").arg(unread));
    if (!uses.isEmpty()) {
        if (refusal) *refusal = cannotDeleteText(uses);
        return true;
    }
    const db::Result r = db::exec(db, QStringLiteral("DELETE FROM %1 WHERE Code = ?").arg(db::quoteName(table)), {code});
    if (!r) return fail(r.error.text());
    if (r.query.numRowsAffected() != 1) return fail(kRowChangedMeanwhile);
    if (!tx.commit()) return fail(tx.lastError().text());
    return true;
}

}  // namespace masters
