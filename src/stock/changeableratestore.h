#pragma once
// MItemChangeableRate: dated rates of items. Every statement on the table lives here.
#include "core/saveresult.h"

#include <QDate>
#include <QSqlDatabase>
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
// A failure names no procedure: the caller names the module.
Fetched<QVector<DatedRate>> readDatedRates(const QSqlDatabase& db, const QVariant& itemCode,
                                           const std::optional<QVariant>& party, RateColumn column);

// A date as the number the rate dates compare with (YYYYMMDD); 0 without a date.
double rateDateKey(const QDate& date);

// The rate of the latest row dated on or before `wanted`; when every row is dated
// after it, the earliest row's. `rates` must be latest first and not empty.
QVariant chooseDatedRate(const QVector<DatedRate>& rates, double wanted);

// ---- the changeable-rate window ----------------------------------------------------

// One rate row as the window lists it.
struct ListedRate {
    QString id;
    QString dateText;             // day "/" month "/" year as stored: "DD/MM/YYYY"
    QString rate1, rate2, rate3;  // "0.00", "" for an empty rate; outside wine-shop mode rate1 is Rate
};

// The rates of an item, of every working period, latest date first (as the look-ups
// walk them); in wine-shop mode only those of the party. A failure is shown as its
// description alone.
Fetched<QVector<ListedRate>> listChangeableRates(const QSqlDatabase& db, const QString& itemCode, bool wineShop,
                                                 const QString& partyCode);

// The Id a new row gets: the largest over the whole table plus 1 ("1" when empty). The
// save takes it again inside its transaction.
Fetched<QString> nextChangeableRateId(const QSqlDatabase& db);

// What the window saves: its boxes as typed.
struct ChangeableRate {
    QString id;  // the row being changed; a new row takes its Id when it is written
    QString itemCode;
    QString partyCode;
    QDate date;
    QString rate, rate2, rate3;  // Rate (or Rate1), Rate2, Rate3
};

// Fields a refusal points at.
enum ChangeableRateField { RateItemField, RatePartyField, RateField };

// Writes a new rate row or changes the row with the Id (whatever its working period),
// stamping it with `period`. Only the current mode's columns are written: Rate outside
// wine-shop mode; PartyCode, Rate1, Rate2 and Rate3 in it. Rates are stored rounded to
// two decimals, 0 for a blank second or third rate; the date as "DD", "MM" and "YYYY". An item is
// needed, in wine-shop mode a party, and the rate (Rate, or Rate1 in wine-shop mode).
SaveResult saveChangeableRate(const QSqlDatabase& db, const ChangeableRate& rate, bool adding, bool wineShop,
                              const QString& period);

}  // namespace stock
