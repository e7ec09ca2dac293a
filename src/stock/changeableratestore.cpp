#include "stock/changeableratestore.h"

#include "core/db.h"

namespace stock {

namespace {
QString columnName(RateColumn c)
{
    switch (c) {
    case RateColumn::Rate1: return QStringLiteral("Rate1");
    case RateColumn::Rate2: return QStringLiteral("Rate2");
    case RateColumn::Rate3: return QStringLiteral("Rate3");
    case RateColumn::Rate: break;
    }
    return QStringLiteral("Rate");
}
}  // namespace

QVector<DatedRate> readDatedRates(const QSqlDatabase& db, const QVariant& itemCode,
                                  const std::optional<QVariant>& party, RateColumn column,
                                  QSqlError* error)
{
    QVector<DatedRate> out;
    QString sql = QStringLiteral(
                      "SELECT Val(COALESCE(RateDateYear, '') || COALESCE(RateDateMonth, '') || "
                      "COALESCE(RateDateDay, '')) AS RateDate, %1 FROM MItemChangeableRate WHERE ItemCode = ?")
                      .arg(columnName(column));
    QVariantList binds{itemCode};
    if (party) {
        sql += QLatin1String(" AND PartyCode = ?");
        binds << *party;
    }
    sql += QLatin1String(" ORDER BY RateDate DESC, Id DESC");
    db::Result r = db::exec(db, sql, binds);
    if (!r) {
        if (error) *error = r.error;
        return out;
    }
    while (r.query.next()) out.push_back({r.query.value(0).toDouble(), r.query.value(1)});
    return out;
}

double rateDateKey(const QDate& date)
{
    if (!date.isValid()) return 0;
    return double(date.year()) * 10000 + date.month() * 100 + date.day();
}

QVariant chooseDatedRate(const QVector<DatedRate>& rates, double wanted)
{
    for (const DatedRate& r : rates)
        if (r.date <= wanted) return r.rate;
    return rates.isEmpty() ? QVariant() : rates.last().rate;
}

}  // namespace stock
