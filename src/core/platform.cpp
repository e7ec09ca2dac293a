#include "core/platform.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/text.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// Day and year letters may come in either case ("DD/MM/YYYY"); M is the month and m the
// minute, so that letter is compared exactly.
QString normalisedDatePattern(const QString& pattern)
{
    QString p = pattern.trimmed();
    for (QChar& c : p)
        if (c == u'D' || c == u'Y') c = c.toLower();
    return p;
}

// Tables that other database engines keep for themselves; never repaired.
const QStringList kUntouchedTables = {
    QStringLiteral("msysmodules"), QStringLiteral("msysaces"), QStringLiteral("msysmodules2"),
    QStringLiteral("msysobjects"), QStringLiteral("msyscompacterror"), QStringLiteral("msysqueries"),
    QStringLiteral("msysRelationships"), QStringLiteral("~TMPCLP237331"), QStringLiteral("MSysAccessStorage"),
    QStringLiteral("MSysAccessXML"), QStringLiteral("MSysNavPaneGroupCategories"),
    QStringLiteral("MSysNavPaneGroups"), QStringLiteral("MSysNavPaneGroupToObjects"),
    QStringLiteral("MSysNavPaneObjectIDs"), QStringLiteral("MSysAccessObjects")};

bool untouched(const QString& table)
{
    return table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)
           || kUntouchedTables.contains(table, Qt::CaseInsensitive);
}

// What a null of a column of this declared type becomes; "" when it stays null
// (binary data, time stamps and untyped columns).
QString replacementFor(const QString& declaredType)
{
    const QString t = declaredType.toUpper();
    static const char* const text[] = {"CHAR", "CLOB", "TEXT", "MEMO", "STRING"};
    static const char* const zero[] = {"BOOL", "INT", "REAL", "FLOA", "DOUB", "NUM", "DEC", "CURRENCY", "MONEY", "DATE"};
    if (t.contains(QLatin1String("BOOL"))) return QStringLiteral("0");
    for (const char* w : text)
        if (t.contains(QLatin1String(w))) return QStringLiteral("''");
    for (const char* w : zero)
        if (t.contains(QLatin1String(w))) return QStringLiteral("0");
    return QString();
}

// One statement per table fills every nullable column at once, so a large table is
// read once rather than once per column.
QString repairStatement(const QSqlDatabase& db, const QString& table, QSqlError* error)
{
    db::Result info = db::exec(db, QStringLiteral("PRAGMA table_info(%1)").arg(db::quoteName(table)));
    if (!info) {
        *error = info.error;
        return QString();
    }
    QStringList sets, tests;
    while (info.query.next()) {
        const QString column = info.query.value(1).toString();
        const bool notNull = info.query.value(3).toInt() != 0;
        if (notNull || column.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) continue;
        const QString value = replacementFor(info.query.value(2).toString());
        if (value.isEmpty()) continue;
        const QString q = db::quoteName(column);
        sets << QStringLiteral("%1 = COALESCE(%1, %2)").arg(q, value);
        tests << q + QLatin1String(" IS NULL");
    }
    if (sets.isEmpty()) return QString();
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(db::quoteName(table), sets.join(QLatin1String(", ")), tests.join(QLatin1String(" OR ")));
}

}  // namespace

bool setShortDateStyle(const QString& format)
{
    return normalisedDatePattern(format) == kDateFormat;
}

namespace {

Failure checkForNullOnce(const QSqlDatabase& db)
{
    static const QString kProc = QStringLiteral("checkForNull");
    const auto fail = [](const QSqlError& e) { return sqlFailure(e, kProc); };

    db::Transaction tx(db);
    if (!tx.isActive()) return fail(tx.lastError());
    db::Result tables = db::exec(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    if (!tables) return fail(tables.error);
    QStringList names;
    while (tables.query.next()) names << tables.query.value(0).toString();
    tables.query.finish();

    for (const QString& table : names) {
        if (untouched(table)) continue;
        QSqlError error;
        const QString sql = repairStatement(db, table, &error);
        if (error.isValid()) return fail(error);
        if (sql.isEmpty()) continue;
        db::Result r = db::exec(db, sql);
        if (!r) return fail(r.error);
    }
    if (!tx.commit()) return fail(tx.lastError());
    return {};
}

}  // namespace

Failure checkForNull(const QSqlDatabase& db)
{
    return rerunWhileBusy([&] { return checkForNullOnce(db); });
}
