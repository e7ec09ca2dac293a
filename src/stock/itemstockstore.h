#pragma once
// MItemStock: one row per item and working period. Every statement on the table
// lives here. Periods and item codes are passed as the numbers the table holds.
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

// The item's row of the period; exists false when there is none or on a failure.
StockRow readStockRow(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode, QSqlError* error);

// Adds `delta` to the item's quantity in one statement relative to the stored value,
// creating the row (from 0) when the period has none.
bool postQuantity(const QSqlDatabase& db, qint64 period, qint64 itemCode, double delta, QSqlError* error);

// Writes the period's selling price of an item, creating the row (quantity 0) when missing;
// the quantity of an existing row stays.
bool writeSellingPrice(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode, double price,
                       QSqlError* error);
// The same with a price that may be NULL (a price left empty).
bool writeSellingPrice(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode, const QVariant& price,
                       QSqlError* error);

// The item codes that have a row in the period.
QSet<qint64> stockedItemCodes(const QSqlDatabase& db, const QVariant& period, QSqlError* error);

// Prepared writes of a recalculation: set an existing row's quantity, or add a row
// with a quantity and a selling price of 0.
class QuantityWriter {
public:
    QuantityWriter(const QSqlDatabase& db, const QVariant& period);
    bool prepared(QSqlError* error) const;
    bool setQuantity(qint64 itemCode, double qty, QSqlError* error);
    bool addRow(qint64 itemCode, double qty, QSqlError* error);

private:
    QVariant m_period;
    QSqlQuery m_update;
    QSqlQuery m_insert;
    bool m_ok = false;
    QSqlError m_error;
};

}  // namespace stock
