/*
 * Builds the results a save returns: error texts from a write or a commit go through saveFailure,
 * which sorts them into reasons or failures, and a row save commits only once its checks have
 * passed.
 */
#include "core/saveresult.h"

#include "core/db.h"
#include "core/documentnumbers.h"

QString cannotSaveText(const Reasons& reasons)
{
    // With no reasons the heading alone comes back.
    QString text = QStringLiteral("Cannot save - \r");
    for (const Reason& r : reasons) text += r.text + u'\r';
    return text;
}

SaveResult savedAs(const QString& code, const QString& number)
{
    SaveResult result;
    result.ok = true;
    result.code = code;
    result.number = number;
    return result;
}

SaveResult commitSaved(db::Transaction& tx, const QString& code, const QString& number)
{
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    return savedAs(code, number);
}

SaveResult saveFailure(const QString& description) { return saveFailure(plainFailure(description)); }

// Either way ok stays false, so reasons being empty or not tells the two outcomes apart.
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
    // Any count but 1 refuses the change before the commit, be it 0 for no match or Qt's -1 for
    // unknown; a new row skips this test.
    if (changedExistingRow && written.query.numRowsAffected() != 1) return saveFailure(missing);
    return commitSaved(tx, code);
}

QString noLongerExistsText(const QString& document) { return QStringLiteral("This %1 no longer exists").arg(document); }
