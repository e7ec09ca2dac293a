#include "core/helpquery.h"

QString helpListSql(const QString& table, const QString& condition, const QString& order, const QString& fields)
{
    QString where;
    if (!condition.trimmed().isEmpty()) {
        const bool hasWhere = condition.trimmed().left(5).compare(QLatin1String("Where"), Qt::CaseInsensitive) == 0;
        where = hasWhere ? condition : QStringLiteral(" WHERE ") + condition;
    }
    const QString orderBy = order.trimmed().isEmpty() ? QStringLiteral(" ORDER BY Name ") : QStringLiteral(" ORDER BY ") + order;
    const QString select = fields.trimmed().isEmpty() ? QStringLiteral("SELECT Name, Code ") : QStringLiteral("SELECT ") + fields;
    return select + QStringLiteral(" FROM ") + table + where + orderBy;
}
