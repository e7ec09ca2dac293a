/*
 * Reads a stored version's lines and passes each to the stock poster, stopping at the first
 * failure.
 */
#include "sales/documentstock.h"

#include "core/db.h"
#include "stock/stockposting.h"

namespace sales {

SaveResult postStoredLines(const QSqlDatabase& db, stock::StockPoster& poster, const QString& linesTable, qint64 code,
                           qint64 period, bool decrease)
{
    // A table name cannot be a bound parameter, so it is put into the text; the code is bound.
    db::Result lines =
        db::exec(db, QStringLiteral("SELECT ItemCode, TotalQty, ExhibitionCode FROM %1 WHERE Code = ?").arg(linesTable),
                 {code});
    if (!lines) return saveFailure(lines.error.text());
    while (lines.query.next()) {
        const QVariant linePeriod = lines.query.value(2);
        const Failure f = poster.post(linePeriod.isNull() ? period : linePeriod.toLongLong(),
                                      lines.query.value(0).toLongLong(), lines.query.value(1).toDouble(), decrease);
        // Lines before the failing one have already gone through the poster.
        if (f.failed()) return saveFailure(f);
    }
    return {};
}

}  // namespace sales
