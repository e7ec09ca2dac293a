#pragma once
// Undoing a stored document version's stock postings: a modification first takes back
// what the version it replaces posted, each line in its own working period.
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QString>

namespace stock {
class StockPoster;
}

namespace sales {

// Posts the TotalQty of every line of version `code` in `linesTable` (a table named by
// code, "SalesSub"; in use or not) once more through the save's `poster`, subtracted
// when `decrease`, else added, in the line's working period (`period` for a line
// without one).
SaveResult postStoredLines(const QSqlDatabase& db, stock::StockPoster& poster, const QString& linesTable, qint64 code,
                           qint64 period, bool decrease);

}  // namespace sales
