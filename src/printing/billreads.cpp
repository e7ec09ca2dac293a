/*
 * Passes each bill read on to a function registered through setBillReads and kept in one
 * program-wide set. A read whose function is unset answers with an error, so callers see a failure
 * and not a bill without content. Registration therefore has to come before the first print.
 */
#include "printing/billreads.h"

namespace printing {

namespace {

BillReads& reads()
{
    static BillReads r;
    return r;
}

QSqlError notConnected()
{
    return QSqlError(QStringLiteral("The bill cannot be read."), QString(), QSqlError::UnknownError);
}

}  // namespace

// Replaces the whole set: a member left null makes that read fail again.
void setBillReads(const BillReads& r) { reads() = r; }

LoadedBill loadTextBill(const QSqlDatabase& db, const QString& code)
{
    if (reads().textBill) return reads().textBill(db, code);
    return {std::nullopt, notConnected()};
}

LoadedBill loadBillHeader(const QSqlDatabase& db, const QString& code, int noteType)
{
    if (reads().header) return reads().header(db, code, noteType);
    return {std::nullopt, notConnected()};
}

LoadedSlipLine loadSlipLine(const QSqlDatabase& db, const QString& code)
{
    if (reads().slipLine) return reads().slipLine(db, code);
    return {std::nullopt, notConnected()};
}

Fetched<QVector<BillFieldLine>> readBillFieldLines(const QSqlDatabase& db, const QString& billCode,
                                                   const QString& procedure)
{
    if (reads().fieldLines) return reads().fieldLines(db, billCode, procedure);
    return fetchFailed<QVector<BillFieldLine>>(sqlFailure(notConnected(), procedure));
}

}  // namespace printing
