#include "stock/changeableratestore.h"

#include "core/db.h"
#include "core/money.h"
#include "core/storedvalues.h"
#include "core/text.h"
#include "stock/stockdetail.h"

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

Fetched<QVector<DatedRate>> readDatedRates(const QSqlDatabase& db, const QVariant& itemCode,
                                           const std::optional<QVariant>& party, RateColumn column)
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
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), out);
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

namespace stock {

namespace {

// A stored rate as the list shows it.
QString shownRate(const QVariant& v) { return detail::isBlank(v) ? QString() : money(storedNumber(v)); }

double storedRate(const QString& box) { return roundHalfAway(Val(box), 2); }

}  // namespace

Fetched<QVector<ListedRate>> listChangeableRates(const QSqlDatabase& db, const QString& itemCode, bool wineShop,
                                                 const QString& partyCode)
{
    QVector<ListedRate> out;
    QString sql = QStringLiteral(
        "SELECT Id, RateDateDay, RateDateMonth, RateDateYear, Rate, Rate1, Rate2, Rate3, "
        "Val(COALESCE(RateDateYear, '') || COALESCE(RateDateMonth, '') || COALESCE(RateDateDay, '')) AS RateDate "
        "FROM MItemChangeableRate WHERE ItemCode = ?");
    QVariantList binds{detail::key(itemCode)};
    if (wineShop) {
        sql += QLatin1String(" AND PartyCode = ?");
        binds << detail::key(partyCode);
    }
    sql += QLatin1String(" ORDER BY RateDate DESC, Id DESC");
    db::Result r = db::exec(db, sql, binds);
    if (!r) return fetchFailed(plainFailure(r.error.text()), out);
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        ListedRate row;
        row.id = readValueText(q.value(0), QString());
        row.dateText = q.value(1).toString() + u'/' + q.value(2).toString() + u'/' + q.value(3).toString();
        if (wineShop) {
            row.rate1 = shownRate(q.value(5));
            row.rate2 = shownRate(q.value(6));
            row.rate3 = shownRate(q.value(7));
        } else {
            row.rate1 = shownRate(q.value(4));
        }
        out.push_back(row);
    }
    return out;
}

Fetched<QString> nextChangeableRateId(const QSqlDatabase& db)
{
    const Fetched<qint64> next = db::nextNumber(db, QStringLiteral("MItemChangeableRate"), QStringLiteral("Id"));
    if (!next.ok()) return fetchFailed(next.failure, QString());
    return QString::number(next.value());
}

namespace {

SaveResult saveChangeableRateOnce(const QSqlDatabase& db, const ChangeableRate& rate, bool adding, bool wineShop,
                                  const QString& period)
{
    SaveResult result;
    if (rate.itemCode.trimmed().isEmpty())
        result.reasons.append({RateItemField, QStringLiteral("Item cannot be blank")});
    if (wineShop && rate.partyCode.trimmed().isEmpty())
        result.reasons.append({RatePartyField, QStringLiteral("Party cannot be blank")});
    // A blank rate stored as 0.00 would sell the item for nothing.
    if (rate.rate.trimmed().isEmpty()) result.reasons.append({RateField, QStringLiteral("Rate cannot be blank")});
    if (!result.reasons.isEmpty()) return result;

    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    qint64 id = qint64(Val(rate.id));
    if (adding) {
        const Fetched<QString> next = nextChangeableRateId(db);
        if (!next.ok()) return saveFailure(next.failure);
        id = qint64(Val(next.value()));
    }
    // Columns of the current mode only; the other mode's columns keep what they hold.
    QStringList columns{QStringLiteral("ItemCode"), QStringLiteral("ExhibitionCode")};
    QVariantList values{detail::key(rate.itemCode), detail::key(period)};
    if (wineShop) {
        columns << QStringLiteral("PartyCode") << QStringLiteral("Rate1") << QStringLiteral("Rate2")
                << QStringLiteral("Rate3");
        values << detail::key(rate.partyCode) << storedRate(rate.rate) << storedRate(rate.rate2)
               << storedRate(rate.rate3);
    } else {
        columns << QStringLiteral("Rate");
        values << storedRate(rate.rate);
    }
    columns << QStringLiteral("RateDateDay") << QStringLiteral("RateDateMonth") << QStringLiteral("RateDateYear");
    values << rate.date.toString(QStringLiteral("dd")) << rate.date.toString(QStringLiteral("MM"))
           << rate.date.toString(QStringLiteral("yyyy"));
    values << id;

    QString sql;
    if (adding) {
        columns << QStringLiteral("Id");
        sql = QStringLiteral("INSERT INTO MItemChangeableRate (%1) VALUES (%2)")
                  .arg(columns.join(QLatin1String(", ")),
                       QStringList(columns.size(), QStringLiteral("?")).join(QLatin1String(", ")));
    } else {
        sql = QStringLiteral("UPDATE MItemChangeableRate SET %1 = ? WHERE Id = ?")
                  .arg(columns.join(QLatin1String(" = ?, ")));
    }
    const db::Result written = db::exec(db, sql, values);
    return finishRowSave(written, !adding, tx, QString::number(id),
                         QStringLiteral("This rate is no longer stored; it was not changed."));
}

}  // namespace

SaveResult saveChangeableRate(const QSqlDatabase& db, const ChangeableRate& rate, bool adding, bool wineShop,
                              const QString& period)
{
    return rerunWhileBusy([&] { return saveChangeableRateOnce(db, rate, adding, wineShop, period); });
}

}  // namespace stock
