#pragma once
// MItemChangeableRate: dated rates of items. Every statement on the table lives here.
#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>
#include <QVector>
#include <optional>

namespace stock {

// The rate columns a caller may ask for.
enum class RateColumn { Rate, Rate1, Rate2, Rate3 };

struct DatedRate {
    double date = 0;  // year, month and day joined as YYYYMMDD, read as a number
    QVariant rate;    // the asked column as stored (NULL when empty)
};

// The item's rates (of one party when `party` is given), latest date first; rows of
// one date, the latest entered (highest Id) first.
QVector<DatedRate> readDatedRates(const QSqlDatabase& db, const QVariant& itemCode,
                                  const std::optional<QVariant>& party, RateColumn column,
                                  QSqlError* error);

// A date as the number the rate dates compare with (YYYYMMDD); 0 without a date.
double rateDateKey(const QDate& date);

// The rate of the latest row dated on or before `wanted`; when every row is dated
// after it, the earliest row's. `rates` must be latest first and not empty.
QVariant chooseDatedRate(const QVector<DatedRate>& rates, double wanted);

}  // namespace stock
