#include "masters/masterrows.h"

#include "core/db.h"
#include "core/rowset.h"
#include "core/text.h"
#include "masters/usage.h"

namespace masters {

bool heldByAnotherRow(const QSqlDatabase& db, const QString& table, const QString& column, const QVariant& value,
                      const QString& ownCode, const QString& scope, const QVariantList& scopeBinds, QSqlError* error)
{
    QString sql = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(Val(Code) = ?), 0) FROM %1 WHERE %2 = ?")
                      .arg(db::quoteName(table), db::quoteName(column));
    if (!scope.trimmed().isEmpty()) sql += QStringLiteral(" AND (%1)").arg(scope);
    QVariantList binds{ownCode.trimmed().isEmpty() ? QVariant() : QVariant(Val(ownCode)), value};
    binds += scopeBinds;
    db::Result q = db::exec(db, sql, binds);
    if (!q || !q.query.next()) {
        if (error) *error = q.error;
        return false;
    }
    return q.query.value(0).toLongLong() > 0 && q.query.value(1).toLongLong() == 0;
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

QStringList usesOf(const QSqlDatabase& db, const QVector<Reference>& references, qint64 code, QSqlError* error)
{
    QStringList uses;
    for (const Reference& ref : references) {
        if (uses.contains(ref.what)) continue;
        // The numeric form matches the indexes the ledgers keep on these text columns.
        const QString column = ref.numberAsText ? QStringLiteral("CAST(%1 AS REAL)").arg(db::quoteName(ref.column))
                                                : db::quoteName(ref.column);
        db::Result r = db::exec(db,
                                QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(db::quoteName(ref.table), column),
                                {ref.numberAsText ? QVariant(double(code)) : QVariant(code)});
        if (!r) {
            if (error) *error = r.error;
            return uses;
        }
        if (r.query.next()) uses << ref.what;
    }
    return uses;
}

QString cannotDeleteText(const QString& subject, const QStringList& uses)
{
    return QStringLiteral("Cannot delete - \r%1 is used in %2").arg(subject, uses.join(QStringLiteral(", ")));
}



bool textTaken(const QSqlDatabase& db, const QString& table, const QString& column, const QString& text,
               const QString& sessionCode, const QString& companyCode, const QVariant& ownCode, QString* error)
{
    const QString sql = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(Code = ?), 0) FROM %1 "
                                       "WHERE %2 = ? AND SessionCode = ? AND CompanyCode = ?")
                            .arg(db::quoteName(table), db::quoteName(column));
    db::Result r = db::exec(db, sql, {ownCode, text, sessionCode, companyCode});
    if (!r || !r.query.next()) {
        if (error) *error = r.error.text();
        return false;
    }
    return r.query.value(0).toInt() > 0 && r.query.value(1).toInt() == 0;
}

SaveResult commitPendingRow(const QSqlDatabase& db, RowSet& rows, bool adding,
                            const std::function<Reasons(QString* error)>& check,
                            const std::function<QVariant()>& takeCode)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    QString error;
    SaveResult result;
    result.reasons = check(&error);
    if (!error.isEmpty()) return saveFailure(error);
    if (!result.reasons.isEmpty()) return result;
    if (adding && takeCode && !rows.setValue(QStringLiteral("Code"), takeCode()))
        return saveFailure(rows.lastError().text());
    if (!rows.Update()) return saveFailure(rows.lastError().text());
    if (!tx.commit()) {
        // The row set already holds the row as written; read what the table really holds.
        const QString failure = tx.lastError().text();
        rows.Requery();
        return saveFailure(failure);
    }
    result.ok = true;
    result.code = rows.value(QStringLiteral("Code")).toString();
    return result;
}

bool deleteCurrentRow(const QSqlDatabase& db, const QString& table, RowSet& rows, QString* refusal, QString* error)
{
    db::Transaction tx(db);
    if (!tx.isActive()) {
        if (error) *error = tx.lastError().text();
        return false;
    }
    const QStringList users = usersOf(db, table, rows.value(QStringLiteral("Code")), error);
    if (error && !error->isEmpty()) return false;
    if (!users.isEmpty()) {
        if (refusal) *refusal = cannotDeleteText(users);
        return true;
    }
    if (!rows.Delete()) {
        if (error) *error = rows.lastError().text();
        return false;
    }
    if (!tx.commit()) {
        if (error) *error = tx.lastError().text();
        // The row set has already let the row go; read what the table really holds.
        rows.Requery();
        return false;
    }
    return true;
}

}  // namespace masters
