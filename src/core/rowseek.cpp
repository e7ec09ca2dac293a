/*
 * Works out from the text of a list's SQL whether its rows can be sought by key, and builds the
 * statements for doing so. rowSeekOf takes the SQL apart with patterns, then asks SQLite through
 * isCaselessText how the key column is declared. Every doubt ends in nullopt, which costs the
 * caller speed but not correctness.
 */
#include "core/rowseek.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <sqlite3.h>

namespace {

sqlite3* handleOf(const QSqlDatabase& db)
{
    // The driver hands out its handle in a QVariant; the type name is compared before the cast
    // because another driver would hold a different pointer there.
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.data());
}

// Whether the column is declared as text compared without regard to case.
bool isCaselessText(const QSqlDatabase& db, const QString& table, const QString& column)
{
    sqlite3* handle = handleOf(db);
    if (!handle) return false;
    const char* type = nullptr;
    const char* collation = nullptr;
    // SQLite reports an error here for a view or an unknown column, so a list ordered by either is
    // not sought.
    if (sqlite3_table_column_metadata(handle, nullptr, table.toUtf8().constData(), column.toUtf8().constData(), &type,
                                      &collation, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return false;
    const QString declared = QString::fromUtf8(type ? type : "").toUpper();
    const bool text = declared.contains(QLatin1String("TEXT")) || declared.contains(QLatin1String("CHAR"))
                      || declared.contains(QLatin1String("CLOB"));
    return text && collation && qstricmp(collation, "NOCASE") == 0;
}

}  // namespace

bool foldsLikeQt(const QString& text)
{
    // NOCASE folds only the 26 ASCII letters, while Qt also treats "É" and "é" as equal.
    for (QChar c : text)
        if (c.unicode() > 127) return false;
    return true;
}

std::optional<RowSeek> rowSeekOf(const QSqlDatabase& db, const QString& sql, const QString& shownField)
{
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*SELECT\s+(.+?)\s+FROM\s+(.+)\s+ORDER\s+BY\s+(?:([A-Za-z_]\w*)\.)?([A-Za-z_]\w*)(?:\s+ASC)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Anything that changes which rows the list shows, or how many, is left to reading.
    static const QRegularExpression unsafe(QStringLiteral(R"(\b(SELECT|UNION|INTERSECT|EXCEPT|GROUP|HAVING|LIMIT|WINDOW|DISTINCT|OVER)\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression firstTable(
        QStringLiteral(R"re(^\s*"?([A-Za-z_]\w*)"?(?:\s+(?:AS\s+)?([A-Za-z_]\w*))?)re"), QRegularExpression::CaseInsensitiveOption);
    static const QStringList notAliases = {"WHERE", "JOIN", "LEFT", "INNER", "CROSS", "NATURAL", "ON", "USING"};

    // "SELECT Code, Name FROM Items WHERE Kind = ? ORDER BY Name" gives columns "Code, Name",
    // source "Items WHERE Kind = ?", no qualifier and key "Name". A DESC or a second sort key does
    // not match, since the statements below rely on one ascending key.
    const QRegularExpressionMatch m = shape.match(sql);
    if (!m.hasMatch()) return std::nullopt;
    const QString columns = m.captured(1), source = m.captured(2), qualifier = m.captured(3), key = m.captured(4);
    if (unsafe.match(columns).hasMatch() || unsafe.match(source).hasMatch()) return std::nullopt;

    const QRegularExpressionMatch t = firstTable.match(source);
    if (!t.hasMatch()) return std::nullopt;
    const QString table = t.captured(1);
    QString alias = t.captured(2);
    // In "Items WHERE ..." the pattern takes WHERE for an alias, so such words are dropped again.
    if (notAliases.contains(alias.toUpper())) alias.clear();
    // Only the first table's declaration is looked up, so a key qualified with another table's
    // name cannot be vouched for.
    if (!qualifier.isEmpty() && qualifier.compare(table, Qt::CaseInsensitive) != 0
        && qualifier.compare(alias, Qt::CaseInsensitive) != 0)
        return std::nullopt;

    const QString field = shownField.trimmed();
    const bool sameColumn = field.compare(key, Qt::CaseInsensitive) == 0
                            || field.compare(QStringLiteral("UPPER(%1)").arg(key), Qt::CaseInsensitive) == 0;
    if (!sameColumn || !isCaselessText(db, table, key)) return std::nullopt;

    const QString keyExpr = qualifier.isEmpty() ? key : qualifier + u'.' + key;
    // The source keeps its own placeholders, which is why the set's binds come before the text in
    // the statements built on this. Both parts go in with one arg call, so a "%2" within the SQL
    // is not taken for a place marker.
    const QString keys = QStringLiteral("(SELECT %1 AS seekKey FROM %2)").arg(keyExpr, source);
    RowSeek seek;
    seek.firstKeySql = QStringLiteral("SELECT seekKey FROM %1 WHERE seekKey >= ? ORDER BY seekKey LIMIT 1").arg(keys);
    seek.lastKeySql = QStringLiteral("SELECT seekKey FROM %1 ORDER BY seekKey DESC LIMIT 1").arg(keys);
    seek.allRowsSql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(keys);
    seek.rowsFromSql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE seekKey >= ?").arg(keys);
    // The lower end is included and the upper is not, so adding the count to the row of the first
    // text gives the row of the second.
    seek.rowsBetweenSql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE seekKey >= ? AND seekKey < ?").arg(keys);
    // Rows without a name come first in the order; the two counts stay on the index.
    seek.rowsBeforeSql = QStringLiteral("SELECT (SELECT COUNT(*) FROM %1 WHERE seekKey IS NULL) + "
                                        "(SELECT COUNT(*) FROM %1 WHERE seekKey < ?)")
                             .arg(keys);
    seek.windowSql = sql.trimmed() + QStringLiteral(" LIMIT ? OFFSET ?");
    return seek;
}
