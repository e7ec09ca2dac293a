#include "core/saveresult.h"

#include "core/db.h"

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
    r.failure = failure;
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
