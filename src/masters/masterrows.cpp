#include "masters/masterrows.h"

#include "core/db.h"
#include "core/rowset.h"
#include "masters/usage.h"

namespace masters {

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
