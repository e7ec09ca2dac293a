#include "core/saveresult.h"

#include "core/db.h"
#include "core/documentnumbers.h"

QString cannotSaveText(const Reasons& reasons)
{
    QString text = QStringLiteral("Cannot save - \r");
    for (const Reason& r : reasons) text += r.text + u'\r';
    return text;
}

SaveResult saveFailure(const QString& description) { return saveFailure(plainFailure(description)); }

SaveResult saveFailure(const Failure& failure)
{
    SaveResult r;
    // A number the data file found in use is the user's to change: a reason, not a failure.
    if (db::isNumberTakenText(failure.description)) r.reasons.append(Reason{-1, failure.description});
    else r.failure = failure;
    return r;
}

SaveResult finishRowSave(const db::Result& written, bool changedExistingRow, db::Transaction& tx, const QString& code,
                         const QString& missing)
{
    if (!written) return saveFailure(written.error.text());
    if (changedExistingRow && written.query.numRowsAffected() != 1) return saveFailure(missing);
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    SaveResult result;
    result.ok = true;
    result.code = code;
    return result;
}

QString savedElsewhereText() { return savedElsewhereText(QStringLiteral("bill")); }

QString savedElsewhereText(const QString& document)
{
    return QStringLiteral("This %1 has been saved again in another window").arg(document);
}

QString noLongerExistsText(const QString& document) { return QStringLiteral("This %1 no longer exists").arg(document); }

SaveResult staleVersionRefusal(const QSqlDatabase& db, const QString& table, const QVariant& code,
                               const char* document)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT 1 FROM %1 WHERE Code = ? LIMIT 1").arg(table), {code});
    if (!r) return saveFailure(r.error.text());
    SaveResult refused;
    const QString noun = QString::fromLatin1(document);
    refused.reasons.append(Reason{-1, r.query.next() ? savedElsewhereText(noun) : noLongerExistsText(noun)});
    return refused;
}

SaveResult retireStoredHeader(const QSqlDatabase& db, const QString& table, const QVariant& code,
                              const char* document)
{
    db::Result r = db::exec(db, QStringLiteral("UPDATE %1 SET IsInUse = 0 WHERE Code = ? AND IsInUse <> 0").arg(table),
                            {code});
    if (!r) return saveFailure(r.error.text());
    if (r.query.numRowsAffected() != 1) return staleVersionRefusal(db, table, code, document);
    return {};
}
