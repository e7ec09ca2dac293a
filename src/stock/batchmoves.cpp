#include "stock/batchmoves.h"

#include "core/keptstatements.h"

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

}  // namespace stock
