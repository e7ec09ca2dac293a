#pragma once
// The reading sheets' store: the lines of a new sheet (every nozzle), reading a sheet,
// and the save that rewrites a sheet in place, header and lines, as one transaction. The
// sheets are a period book (trades/periodbooks.h), walked and found by number there.
#include "core/saveresult.h"
#include "stock/prices.h"
#include "trades/nozzlereading.h"
#include "trades/periodbooks.h"

#include <QSqlDatabase>
#include <optional>

namespace trades {

// The header boxes by their number in the window (txtFields); a refusal names them too.
enum ReadingField {
    ReadingCodeField = 0,       // hidden
    ReadingNumberField = 1,     // "S. No."
    ReadingShiftCodeField = 2,  // hidden
    ReadingShiftField = 8,      // "Shift"
};

// A fuel's price on `date` as the pump's sheets show it, "0.00" text (tax divided out
// where prices include it); "0.00" for a nozzle without an item.
Fetched<QString> fuelPrice(const QSqlDatabase& db, const QString& period, const stock::PriceSettings& prices,
                           const QString& itemCode, const QDate& date);

// One line per nozzle, ordered by name, numbered from 1: its item, the item's selling
// price on `date` to the paisa (tax divided out where prices include it; 0 for a nozzle
// without an item), and no operator or readings.
Fetched<QVector<ReadingLine>> nozzleLines(const QSqlDatabase& db, const QString& period,
                                          const stock::PriceSettings& prices, const QDate& date);

// The sheet with that Code and its lines in SlNo order, names looked up; nothing for a
// blank code or a code without a sheet.
Fetched<std::optional<ReadingSheet>> loadReadingSheet(const QSqlDatabase& db, const QString& code);

// "Shift cannot be blank" when no shift is chosen. (The grid's typed numbers are checked
// where its texts become the sheet's lines: typedReadingReasons.)
Reasons readingReasons(const ReadingSheet& sheet);

// Saves the sheet: a new one (blank code) takes the next Code of the table and the next
// number of the period; a stored one keeps both and is rewritten. The header, the removal
// of the old lines and the new lines are one transaction: a failure keeps the stored sheet.
SaveResult saveReadingSheet(const QSqlDatabase& db, const ReadingSheet& sheet, const PeriodContext& context);

}  // namespace trades
