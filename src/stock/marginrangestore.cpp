#include "stock/marginrangestore.h"

#include "core/db.h"

namespace stock {

QVector<MarginRange> listMarginRanges(const QSqlDatabase& db, const QString& sessionCode,
                                      const QString& companyCode, QString* error)
{
    QVector<MarginRange> out;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, SessionCode, CompanyCode FROM MMarginRange "
                                           "WHERE SessionCode = ? AND CompanyCode = ? ORDER BY Val(Name), Val(Code)"),
                            {sessionCode, companyCode});
    if (!r) {
        if (error) *error = r.error.text();
        return out;
    }
    while (r.query.next())
        out.push_back({r.query.value(0).toString(), r.query.value(1).toString(), r.query.value(2).toString(),
                       r.query.value(3).toString()});
    return out;
}

QString nextMarginRangeCode(const QSqlDatabase& db)
{
    return QString::number(db::nextNumber(db, QStringLiteral("MMarginRange"), QStringLiteral("Code")));
}

Reasons marginRangeReasons(const QSqlDatabase& db, const MarginRange& range, bool adding)
{
    Reasons reasons;
    if (!adding && range.code.isEmpty()) reasons.append({MarginCodeField, QStringLiteral("Code cannot be blank")});
    if (range.name.isEmpty()) {
        reasons.append({MarginNameField, QStringLiteral("Amount cannot be blank")});
    } else {
        // The range being changed may keep its own amount.
        const QVariant other = db::scalar(db,
                                          QStringLiteral("SELECT 1 FROM MMarginRange WHERE Name = ? AND SessionCode = ? "
                                                         "AND CompanyCode = ? AND (? OR Code <> ?) LIMIT 1"),
                                          {range.name, range.sessionCode, range.companyCode, adding, range.code});
        if (other.isValid()) reasons.append({MarginNameField, QStringLiteral("This Amount already exists")});
    }
    return reasons;
}

SaveResult saveMarginRange(const QSqlDatabase& db, const MarginRange& range, bool adding)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    SaveResult result;
    result.reasons = marginRangeReasons(db, range, adding);
    if (!result.reasons.isEmpty()) return result;
    const QString code = adding ? nextMarginRangeCode(db) : range.code;
    const db::Result written =
        adding ? db::exec(db,
                          QStringLiteral("INSERT INTO MMarginRange (Code, Name, SessionCode, CompanyCode) "
                                         "VALUES (?, ?, ?, ?)"),
                          {code, range.name, range.sessionCode, range.companyCode})
               : db::exec(db, QStringLiteral("UPDATE MMarginRange SET Name = ? WHERE Code = ?"), {range.name, code});
    return finishRowSave(written, !adding, tx, code,
                         QStringLiteral("This range is no longer stored; it was not changed."));
}

bool deleteMarginRange(const QSqlDatabase& db, const QString& code, QString* error)
{
    const db::Result r = db::exec(db, QStringLiteral("DELETE FROM MMarginRange WHERE Code = ?"), {code});
    if (!r && error) *error = r.error.text();
    return bool(r);
}

}  // namespace stock
