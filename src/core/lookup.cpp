/*
 * Reads one field by key, inserts one row and reads a user's rights, all through db::exec with
 * bound values. Table and field names cannot be bound, so the generic look-up and insert quote
 * them into the SQL text. Numeric input that does not parse is refused before any SQL runs. On the
 * way back, the column's declared type helps choose the kind of Value the caller gets.
 */
#include "core/lookup.h"

#include "core/db.h"
#include "core/text.h"

#include <QSqlRecord>
#include <cmath>

namespace {

// A null carries no type of its own, so the declared name is searched for fragments: "BIGINT"
// gives 0 through "INT", "Boolean" gives false. Dates, text and an empty type fall through to "".
Value nullReplacement(const QString& declaredType)
{
    const QString t = declaredType.toUpper();
    if (t.contains(QLatin1String("BOOL")) || t == QLatin1String("YESNO")) return Value::boolean(false);
    if (t.contains(QLatin1String("INT")) || t.contains(QLatin1String("REAL"))
        || t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("FLOA"))
        || t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL")))
        return Value::number(0);
    return Value::text(QString());
}

// The declared type goes first, because SQLite may hold a boolean as a number and a date as text.
// "DATETIME" also counts as a date by its prefix; text that is no valid date comes back unchanged
// as text. For other columns the stored value's own type decides.
Value typedValue(const QVariant& v, const QString& declaredType)
{
    const QString t = declaredType.toUpper();
    if (t.contains(QLatin1String("BOOL"))) return Value::boolean(v.toDouble() != 0 || v.toString() == QLatin1String("true"));
    if (t.startsWith(QLatin1String("DATE"))) {
        const QDate d = parseDate(v.toString());
        return d.isValid() ? Value::date(d) : Value::text(v.toString());
    }
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        return Value::number(v.toDouble());
    default:
        return Value::text(v.toString());
    }
}

// A number as SQLite should see it: a whole number as an integer, so that it also
// equals a code stored as text ("5", not "5.0", once the column's text affinity applies).
QVariant numberParam(double n)
{
    // Below 9e15 a double still holds every whole number exactly and the cast fits qint64. So 12.0
    // binds as 12, while 12.5 stays a double.
    if (n == std::trunc(n) && std::fabs(n) < 9e15) return QVariant(qint64(n));
    return QVariant(n);
}

}  // namespace

Fetched<Value> searchInConnection(const QString& table, const QSqlDatabase& db, const QString& keyField,
                         const QString& key, const QString& returnField, const QString& extraCondition,
                         bool numeric)
{
    static const QString kProc = QStringLiteral("searchInConnection");
    QVariant bound;
    if (numeric) {
        const QString k = key.trimmed();
        bool ok = false;
        const double n = k.toDouble(&ok);
        if (!ok) {
            return fetchFailed(numberedFailure(db::kErrTypeMismatch, QStringLiteral("Data type mismatch in criteria expression."), kProc), Value());
        }
        bound = numberParam(n);
    } else {
        bound = key;
    }
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(db::quoteName(table), db::quoteName(keyField));
    if (!extraCondition.trimmed().isEmpty()) sql += QLatin1String(" AND ") + extraCondition;
    sql += QLatin1String(" LIMIT 1");
    db::Result r = db::exec(db, sql, {bound});
    if (!r) return fetchFailed(sqlFailure(r.error, kProc), Value());
    if (!r.query.next()) return Value();
    // The field is looked for only once a row is found, so a wrong returnField goes unreported
    // when no row matches.
    const int idx = r.query.record().indexOf(returnField);
    if (idx < 0) {
        return fetchFailed(numberedFailure(db::kErrCommand, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."), kProc), Value());
    }
    const QString type = db::columnType(db, table, returnField);
    const QVariant v = r.query.value(idx);
    if (v.isNull()) return nullReplacement(type);
    return typedValue(v, type);
}

Failure saveSubMasterData(int lastIndex, const QStringList& fields, const QStringList& values,
                       const QVector<short>& types, const QString& table, const QSqlDatabase& db)
{
    static const QString kProc = QStringLiteral("saveSubMasterData");
    // lastIndex is inclusive: 2 needs at least three entries in each list. Longer lists are
    // accepted and their tails ignored.
    if (lastIndex < 0 || fields.size() <= lastIndex || values.size() <= lastIndex || types.size() <= lastIndex) {
        return numberedFailure(db::kErrCommand, QStringLiteral("Field lists are shorter than the last index."), kProc);
    }
    QStringList names, marks;
    QVariantList binds;
    for (int i = 0; i <= lastIndex; ++i) {
        names << db::quoteName(fields[i]);
        marks << QStringLiteral("?");
        if (types[i] == 1) {
            const QString t = values[i].trimmed();
            // A blank number is stored as 0, unlike the blank numeric key that searchInConnection
            // refuses.
            if (t.isEmpty()) {
                binds << 0;
            } else {
                bool ok = false;
                const double n = t.toDouble(&ok);
                if (!ok) {
                    return numberedFailure(db::kErrTypeMismatch, QStringLiteral("Data type mismatch in criteria expression."), kProc);
                }
                binds << numberParam(n);
            }
        } else if (types[i] == 2) {
            binds << values[i];
        } else {
            // Returning from inside the loop leaves the table untouched, as the insert runs only
            // after every position has passed.
            return numberedFailure(db::kErrCommand, QStringLiteral("Unknown type code %1.").arg(types[i]), kProc);
        }
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(db::quoteName(table), names.join(u','), marks.join(u','));
    db::Result r = db::exec(db, sql, binds);
    if (!r) return sqlFailure(r.error, kProc);
    return {};
}

Fetched<Rights> userRights(const QSqlDatabase& db, const QString& userCode, const QString& menuName)
{
    Rights out;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT AllowView, AllowModify, AllowAdd, AllowDelete FROM UserRights "
                                           "WHERE UserCode = ? AND MMenuName = ? LIMIT 1"),
                            {Val(userCode), menuName});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("setRights")), out);
    if (r.query.next()) {
        // A null reads as 0 and denies the right; any nonzero number, -1 included, grants it.
        out.view = r.query.value(0).toDouble() != 0;
        out.modify = r.query.value(1).toDouble() != 0;
        out.add = r.query.value(2).toDouble() != 0;
        out.remove = r.query.value(3).toDouble() != 0;
    }
    return out;
}
