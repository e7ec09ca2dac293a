#include "accounts/voucherframe.h"

#include "core/db.h"
#include "core/text.h"

namespace accounts {

QString storedNumber(const QVariant& v) { return v.isNull() ? QString() : numberText(v.toDouble()); }

QString storedText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QVariant dateOrNull(const QDate& d) { return d.isValid() ? QVariant(isoDate(d)) : QVariant(QMetaType(QMetaType::QString)); }

QString walkDocuments(const QSqlDatabase& db, const QString& table, const QString& period, Navigate move,
                      const QString& shown, WalkBy by, BlankShown blank, QString* error)
{
    const QString key = by == WalkBy::Number ? QStringLiteral("Name") : QStringLiteral("Code");
    QString condition = QStringLiteral("IsInUse <> 0 AND ExhibitionCode = ?");
    QVariantList binds{Val(period)};
    bool last = move == Navigate::Last;
    if (move == Navigate::Next || move == Navigate::Previous) {
        if (shown.trimmed().isEmpty() && blank == BlankShown::FindsNothing) return QString();
        condition += QStringLiteral(" AND %1 %2 ?").arg(key, move == Navigate::Next ? QStringLiteral(">") : QStringLiteral("<"));
        binds << Val(shown);
        last = move == Navigate::Previous;
    }
    // Of two in-use documents with one number the walk keeps to the lower Code.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code FROM %1 WHERE %2 ORDER BY Name %3, Code %3 LIMIT 1")
                                .arg(table, condition, last ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                            binds);
    if (!r) {
        if (error) *error = r.error.text();
        return QString();
    }
    return r.query.next() ? storedNumber(r.query.value(0)) : QString();
}

VersionSlot takeVersion(const QSqlDatabase& db, const QString& table, const QString& code, const QString& name,
                        const std::optional<QString>& period, int reasonField)
{
    VersionSlot slot;
    const bool adding = code.trimmed().isEmpty();
    if (!adding) {
        db::Result retired = db::exec(db, QStringLiteral("UPDATE %1 SET IsInUse = 0 WHERE Code = ? AND IsInUse <> 0").arg(table),
                                      {qint64(Val(code))});
        if (!retired) {
            slot.refusal = saveFailure(retired.error.text());
            return slot;
        }
        if (retired.query.numRowsAffected() != 1) {
            slot.refusal.reasons.append({reasonField, QStringLiteral("This voucher has been saved again in another window")});
            return slot;
        }
    }
    QSqlError error;
    slot.code = db::nextNumber(db, table, QStringLiteral("Code"), QString(), {}, &error);
    slot.number = qint64(Val(name));
    if (slot.code > 0 && adding)
        slot.number = period ? db::nextNumber(db, table, QStringLiteral("Name"), QStringLiteral("ExhibitionCode = ?"),
                                              {Val(*period)}, &error)
                             : db::nextNumber(db, table, QStringLiteral("Name"), QString(), {}, &error);
    if (slot.code <= 0 || slot.number <= 0) {
        // A modified version whose stored number is not a number reads no error, yet must
        // still stop the save, or the caller would take the empty failure for success.
        slot.refusal = saveFailure(error.isValid() ? error.text() : QStringLiteral("This voucher has no number to keep"));
        return slot;
    }
    slot.ok = true;
    return slot;
}

}  // namespace accounts
