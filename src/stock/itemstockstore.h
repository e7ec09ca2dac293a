#pragma once
// MItemStock: one row per item and working period. Every statement on the table
// lives here. Periods and item codes are passed as the numbers the table holds.
#include "core/failure.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace stock {

struct StockRow {
    bool exists = false;
    double qtyInHand = 0;
    QVariant sellingPrice;  // NULL until a selling price is written
    QVariant mrp;
};

// Failures here name no procedure: the caller names the module (inProcedure).

// The item's row of the period; exists false when there is none or on a failure.
Fetched<StockRow> readStockRow(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode);

// Adds `delta` to the item's quantity in one statement relative to the stored value,
// creating the row (from 0) when the period has none.
Failure postQuantity(const QSqlDatabase& db, qint64 period, qint64 itemCode, double delta);

// Writes the period's selling price of an item, creating the row (quantity 0) when missing;
// the quantity of an existing row stays.
Failure writeSellingPrice(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode, double price);
// The same with a price that may be NULL (a price left empty).
Failure writeSellingPrice(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode,
                          const QVariant& price);

// The item codes that have a row in the period.
Fetched<QSet<qint64>> stockedItemCodes(const QSqlDatabase& db, const QVariant& period);

// Prepared writes of a recalculation: set an existing row's quantity, or add a row
// with a quantity and a selling price of 0.
class QuantityWriter {
public:
    QuantityWriter(const QSqlDatabase& db, const QVariant& period);
    // The failure of preparing the writes, or none.
    Failure prepared() const;
    Failure setQuantity(qint64 itemCode, double qty);
    Failure addRow(qint64 itemCode, double qty);

private:
    QVariant m_period;
    QSqlQuery m_update;
    QSqlQuery m_insert;
    bool m_ok = false;
    QSqlError m_error;
};

}  // namespace stock
