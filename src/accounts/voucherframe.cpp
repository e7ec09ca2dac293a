/*
 * Stores each save of a document as a new row and retires the row it replaces. A save goes from
 * the check of its reasons into a transaction, where the old version is retired, a Code and number
 * are taken and the new row is written. Both changes belong to that one transaction, so a replaced
 * version is not retired without its successor.
 */
#include "accounts/voucherframe.h"

#include "core/db.h"
#include "core/text.h"

namespace accounts {

// A database NULL becomes an empty text and is not turned into a zero.
QString storedNumber(const QVariant& v) { return v.isNull() ? QString() : numberText(v.toDouble()); }

QString storedText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// An invalid date gives a null string variant, which Qt binds as SQL NULL.
QVariant dateOrNull(const QDate& d) { return d.isValid() ? QVariant(isoDate(d)) : QVariant(QMetaType(QMetaType::QString)); }

Fetched<QString> walkDocuments(const QSqlDatabase& db, const QString& table, const QString& period, Walk move,
                               const QString& shown, WalkBy by, BlankShown blank)
{
    return walkVersions(db, table, qint64(Val(period)), move, walkFrom(shown, blank), by);
}

// Prepares the keys of the row to be written. A blank code means an addition, which takes the next
// number. Otherwise the version with that code is retired and its number kept: changing Code 40
// with number 12, when the next Code is 41, gives Code 41 and number 12.
VersionSlot takeVersion(const QSqlDatabase& db, const QString& table, const QString& code, const QString& name,
                        const std::optional<QString>& period, int reasonField, DocumentKind kind)
{
    VersionSlot slot;
    const bool adding = code.trimmed().isEmpty();
    if (!adding) {
        slot.refusal = retireStoredHeader(db, table, qint64(Val(code)), kind, reasonField);
        // If the old version could not be retired, no new keys are taken, so a document does not
        // end up with two versions in use.
        if (stopped(slot.refusal)) return slot;
    }
    const Fetched<qint64> nextKey = nextCode(db, table);
    Fetched<qint64> number = qint64(Val(name));
    // Only an addition asks for a number, and only once a Code was obtained. Without a period the
    // number is counted over the whole table.
    if (nextKey.ok() && adding)
        number = nextDocumentNumber(db, table, period ? std::optional<qint64>(qint64(Val(*period))) : std::nullopt);
    slot.code = nextKey.value();
    slot.number = number.value();
    if (slot.code <= 0 || slot.number <= 0) {
        // A modified version whose stored number is not a number reads no error, yet must
        // still stop the save, or the caller would take the empty failure for success.
        const Failure& failed = !nextKey.ok() ? nextKey.failure : number.failure;
        slot.refusal = saveFailure(failed.failed() ? failed.description : QStringLiteral("This voucher has no number to keep"));
        return slot;
    }
    slot.ok = true;
    return slot;
}

SaveResult writeVersion(const QSqlDatabase& db, db::Transaction& tx, const QString& table, const QString& code,
                        const QString& name, const char* columns, const QVariantList& values,
                        const VersionSaver& saver, int reasonField, DocumentKind kind)
{
    const std::optional<QString> period =
        saver.numberInPeriod ? std::optional<QString>(saver.exhibitionCode) : std::nullopt;
    const VersionSlot slot = takeVersion(db, table, code, name, period, reasonField, kind);
    if (!slot.ok) return slot.refusal;
    // These five values match the five fixed column names below in order; the caller's values must
    // likewise follow the order of its own columns.
    QVariantList binds{slot.code, slot.number, true, Val(saver.exhibitionCode), saver.userCode};
    binds << values;
    const db::Result w = writeRow(
        db, table, QStringList{"Code", "Name", "IsInUse", "ExhibitionCode", "UserCode"} + columnsOf(columns), binds);
    SaveResult result = finishRowSave(w, false, tx, QString::number(slot.code), QString());
    // The number is reported only after a successful save, because a failed one has given none
    // out.
    if (result.ok) result.number = QString::number(slot.number);
    return result;
}

namespace {

SaveResult saveCheckedVersionOnce(const QSqlDatabase& db, const Reasons& reasons, const QString& table,
                                  const QString& code, const QString& name, const char* columns,
                                  const QVariantList& values, const VersionSaver& saver, int reasonField,
                                  DocumentKind kind)
{
    // Refused input returns before a transaction is opened, so it leaves the database untouched.
    if (!reasons.isEmpty()) {
        SaveResult refused;
        refused.reasons = reasons;
        return refused;
    }
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    return writeVersion(db, tx, table, code, name, columns, values, saver, reasonField, kind);
}

}  // namespace

SaveResult saveCheckedVersion(const QSqlDatabase& db, const Reasons& reasons, const QString& table,
                              const QString& code, const QString& name, const char* columns,
                              const QVariantList& values, const VersionSaver& saver, int reasonField,
                              DocumentKind kind)
{
    // Each attempt runs the whole save again with a transaction, Code and number of its own,
    // because another user may have taken the earlier ones in the meantime.
    return rerunWhileBusy([&] { return saveCheckedVersionOnce(db, reasons, table, code, name, columns, values, saver, reasonField, kind); });
}

}  // namespace accounts
