#pragma once
// The litres a day's sale bills sold per fuel item and per nozzle, split by how the bills
// were paid, for the petrol pump's day summary. One grouped read of the day's in-use
// bills; the get*SoldQtyOnDate look-ups then answer from it.
#include "core/failure.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace sales {

struct FuelLitres {
    double sold = 0;    // every bill, once
    double cash = 0;    // bills with the cash flag
    double bank = 0;    // bills with the bank-transfer flag (a bill may carry both)
    double credit = 0;  // bills with neither flag
};

class FuelSalesOfDay {
public:
    // Codes are compared as numbers; a code nothing was billed under gives 0.
    double getSoldQtyOnDate(const QString& itemCode) const { return item(itemCode).sold; }
    double getCashSoldQtyOnDate(const QString& itemCode) const { return item(itemCode).cash; }
    double getBankSoldQtyOnDate(const QString& itemCode) const { return item(itemCode).bank; }
    double getCreditSoldQtyOnDate(const QString& itemCode) const { return item(itemCode).credit; }
    double getNozzleSoldQtyOnDate(const QString& nozzleCode) const;

    QHash<double, FuelLitres> byItem;
    QHash<double, double> byNozzle;  // lines by SalesSub.BrandCode

private:
    FuelLitres item(const QString& code) const;
};

// The in-use lines of the in-use sale bills dated `day` (whatever the time of day a date
// carries), summed per item and per nozzle. Sale returns are not deducted.
Fetched<FuelSalesOfDay> fuelSalesOnDate(const QSqlDatabase& db, const QDate& day);

}  // namespace sales
