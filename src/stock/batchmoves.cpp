#include "stock/batchmoves.h"

#include "core/keptstatements.h"
#include "stock/fifo.h"

namespace stock {

namespace {

// Moves `sold` from the batch's balance to its sold quantity (negative: back again).
Failure moveSold(const QSqlDatabase& db, const BatchKey& b, double sold, const QString& procedure)
{
    // Kept: a save moves one batch or more per line.
    db::Kept r = db::execKept(db,
                              QStringLiteral("UPDATE PurchaseSub SET SoldQty = SoldQty + ?, BalanceQty = BalanceQty - ? "
                                             "WHERE Name = ? AND SlNo = ? AND ItemCode = ? AND ExhibitionCode = ? "
                                             "AND IsInUse <> 0"),
                              {sold, sold, b.name, b.slNo, b.itemCode, b.period});
    if (!r) return sqlFailure(r.error, procedure);
    if (r.query->numRowsAffected() < 1)
        return numberedFailure(db::kErrGeneral,
                               QStringLiteral("Purchase batch %1 / %2 of item %3 not found")
                                   .arg(b.name.toString(), b.slNo.toString(), b.itemCode.toString()),
                               procedure);
    return {};
}

}  // namespace

Failure takeFromBatch(const QSqlDatabase& db, const BatchKey& batch, double qty)
{
    return moveSold(db, batch, qty, QStringLiteral("takeFromBatch"));
}

Failure giveBackToBatch(const QSqlDatabase& db, const BatchKey& batch, double qty)
{
    return moveSold(db, batch, -qty, QStringLiteral("giveBackToBatch"));
}

Failure giveBackAllocations(const QSqlDatabase& db, const QVector<TakenBatch>& taken)
{
    QVector<fifo::Batch> batches;
    batches.reserve(taken.size());
    for (const TakenBatch& a : taken) batches.push_back({a.period, a.name, a.slNo, a.qty});
    for (const fifo::Pick& p : fifo::giveBackAll(batches).picks) {
        const TakenBatch& a = taken.at(p.index);
        if (const Failure f = giveBackToBatch(db, {a.period, a.name, a.slNo, a.itemCode}, p.qty); f.failed()) return f;
    }
    return {};
}

}  // namespace stock
