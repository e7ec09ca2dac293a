/*
 * Looks a value up in the hash of its own text style and formats it only on a miss, so the same
 * number can hold a different text in each style.
 */
#include "registers/rowtexts.h"

#include "core/money.h"
#include "core/text.h"

#include <QDate>

namespace registers {

namespace {

template <typename Key, typename Make>
QString cached(QHash<Key, QString>& texts, const Key& key, Make make)
{
    auto it = texts.constFind(key);
    if (it == texts.constEnd()) it = texts.insert(key, make());
    return *it;
}

}  // namespace

QString RowTexts::money(double value)
{
    return cached(m_money, value, [value] { return ::money(value); });
}

QString RowTexts::number(double value)
{
    return cached(m_number, value, [value] { return numberText(value); });
}

QString RowTexts::sum(double value)
{
    // Adding 0.0 writes a negative zero as "0".
    return cached(m_sum, value, [value] { return numberText(roundHalfAway(value, 2) + 0.0); });
}

QString RowTexts::day(const QString& stored)
{
    // The first ten characters are the ISO day, so different times of one day share one key.
    const QString date = stored.left(10);
    return cached(m_day, date, [&date] { return dateText(QDate::fromString(date, Qt::ISODate)); });
}

}  // namespace registers
