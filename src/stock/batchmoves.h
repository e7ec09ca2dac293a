#pragma once
// The writes a sale makes on purchase batches: taking a quantity from one batch and
// giving it back. A batch is (working period, purchase number Name, SlNo, ItemCode)
// among in-use rows, as documentreads finds it; SoldQty and BalanceQty always move
// together, in one statement, so a batch never holds one without the other.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QVariant>
#include <QVector>

namespace stock {

struct BatchKey {
    QVariant period;  // the batch's working period: that of the sale line drawing on it
    QVariant name;    // purchase number
    QVariant slNo;    // purchase line
    QVariant itemCode;
};

// SoldQty up and BalanceQty down by `qty`. The failure "takeFromBatch" when the
// statement fails or no in-use batch has that key.
Failure takeFromBatch(const QSqlDatabase& db, const BatchKey& batch, double qty);

// SoldQty down and BalanceQty up by `qty` (a sale given back, modified or returned).
// The failure "giveBackToBatch" when the statement fails or no in-use batch has that key.
Failure giveBackToBatch(const QSqlDatabase& db, const BatchKey& batch, double qty);

// What a stored version took from one batch.
struct TakenBatch {
    qint64 period = 0;  // the batch's working period
    qint64 name = 0;    // purchase number
    qint64 slNo = 0;    // purchase line
    qint64 itemCode = 0;
    double qty = 0;
};

// A stored version modified or retired: each of its allocations goes back to exactly the
// batch it took from (giveBackToBatch), in the order of stock::fifo::giveBackAll. The first
// failure stops.
Failure giveBackAllocations(const QSqlDatabase& db, const QVector<TakenBatch>& taken);

}  // namespace stock
