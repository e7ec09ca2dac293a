#include "masters/billparty.h"

namespace masters {

namespace {

// The member bill named by a column holding a bill number as text, in its version in use.
QString memberBillOf(const QString& numberColumn)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM SalesMain m WHERE m.Name = CAST(%1 AS REAL) AND m.IsInUse <> 0 "
                          "AND m.IsSaleToMember <> 0)")
        .arg(numberColumn);
}

}  // namespace

QString namesPartySql(const QString& table, const QString& alias)
{
    const QString a = alias.isEmpty() ? QString() : alias + u'.';
    if (table.compare(QLatin1String("SalesMain"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("IFNULL(%1IsSaleToMember, 0) = 0").arg(a);
    // A return or a receipt belongs where the bill it was taken from belongs.
    if (table.compare(QLatin1String("SaleReturnMain"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("NOT ") + memberBillOf(a + QStringLiteral("SaleMainName"));
    if (table.compare(QLatin1String("Receipts"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("(IFNULL(%1SaleName, '') = '' OR NOT %2)")
            .arg(a, memberBillOf(a + QStringLiteral("SaleName")));
    return QStringLiteral("1");
}

QString partyCodeSql(const QString& table, const QString& alias, const QString& column)
{
    const QString a = alias.isEmpty() ? QString() : alias + u'.';
    const QString rule = namesPartySql(table, alias);
    if (rule == QLatin1String("1")) return a + column;
    return QStringLiteral("CASE WHEN %1 THEN %2%3 END").arg(rule, a, column);
}

}  // namespace masters
