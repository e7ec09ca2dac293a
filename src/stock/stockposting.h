#pragma once
// Stock per item and working period: posting one document line, rebuilding every
// quantity of a period from the documents, and reading one quantity. Service items
// are never stocked.
#include "core/failure.h"
#include "stock/documentreads.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <functional>

namespace stock {

// Posts one document line's total quantity to the item's row of the period (created
// from 0 when missing): subtracted when `decrease`, else added. A service item is not
// posted. Returns the failure "updateStock" (a document save hands it back and rolls
// back), or no failure.
Failure updateStock(const QSqlDatabase& db, qint64 period, qint64 itemCode, double qty, bool decrease);

// The same for a period and an item code held as text: a code that is not a whole
// number names no item and fails as a type mismatch.
Failure updateStock(const QSqlDatabase& db, const QString& period, const QString& itemCode, double qty,
                    bool decrease);

// The postings of one save: each item's service flag is read once for the save, however
// many of its lines (and of the reversed version's) name the item, and a save of very
// many items reads them all in one pass; the statements are kept on the connection.
class StockPoster {
public:
    explicit StockPoster(const QSqlDatabase& db);
    // updateStock of one line.
    Failure post(qint64 period, qint64 itemCode, double qty, bool decrease);

private:
    Fetched<bool> isService(qint64 itemCode);

    QSqlDatabase m_db;
    QHash<qint64, bool> m_isService;
    bool m_allRead = false;
};

// Takes back, through the save's poster, what every line of the stored version `code` of
// `table` (in use or not) posted when it was saved: each line's total quantity in the
// working period the line holds (`period` for a line that holds none), so a version of an
// earlier period is taken back where its stock went. A line of no quantity is passed
// over. A failed read of the lines is the failure of `readProcedure` ("" for a plain
// box); a failed posting is "updateStock".
Failure reverseStock(const QSqlDatabase& db, StockPoster& poster, LineTable table, const QVariant& code,
                     qint64 period, const QString& readProcedure);

// Reports progress of a long run: `done` of `total` steps.
using Progress = std::function<void(qint64 done, qint64 total)>;

// Sets the quantity of every stocked item of the period to purchases - sales -
// purchase returns + sale returns of the period's in-use lines. An existing row takes
// the quantity whatever its sign; a missing row is added (selling price 0) only for a
// quantity above 0. All or nothing: on the failure "recalculateStock", returned,
// nothing is changed.
Failure recalculateStock(const QSqlDatabase& db, const QString& period, const Progress& progress = {});

// The item's quantity in hand in the period as the number's ordinary text ("12", "-3",
// "2.5"); "0" for a blank code or an item without a row; "0" with the failure
// "getQtyInHand".
Fetched<QString> getQtyInHand(const QSqlDatabase& db, const QString& period, const QString& itemCode);

// The same on the program's connection and current working period.
Failure updateStock(const QString& itemCode, double qty, bool decrease);
Failure recalculateStock(const Progress& progress = {});
Fetched<QString> getQtyInHand(const QString& itemCode);

}  // namespace stock
