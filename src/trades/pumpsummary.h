#pragma once
// The petrol pump's day summary as grid rows (12 cells each, no widgets): the readings
// grid (every sheet of the day with its lines, the day's total, then the metered litres
// per fuel at the day's price) and the fuel grid (the litres billed per fuel, split into
// cash, bank-transfer and credit bills, then per nozzle). Litres and amounts show as
// their general number text; prices as getSellingPrice gives them ("0.00").
#include "core/failure.h"
#include "stock/prices.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace trades {

constexpr int kSummaryColumns = 12;
using SummaryRows = QVector<QStringList>;

// The fuels are the item codes the nozzles carry, in code order; nozzles without an item
// give none. Prices are the items' selling prices on `day` (tax divided out where prices
// include it) in the working period `period`.
struct SummaryDay {
    QDate day;
    QString period;
    stock::PriceSettings prices;
};

// The readings grid's rows below its headings.
Fetched<SummaryRows> fillNozzleReadingSummary(const QSqlDatabase& db, const SummaryDay& day);

// The fuel grid's rows below its headings; nozzle rows in name order.
Fetched<SummaryRows> fillFuelSaleSummary(const QSqlDatabase& db, const SummaryDay& day);

}  // namespace trades
