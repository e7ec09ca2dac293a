#pragma once
// The reading sheets' store: the lines of a new sheet (every nozzle), reading a sheet,
// walking and finding the sheets of a working period, and the save that rewrites a sheet
// in place, header and lines, as one transaction.
#include "core/saveresult.h"
#include "stock/prices.h"
#include "trades/nozzlereading.h"

#include <QSqlDatabase>
#include <optional>

enum class Walk;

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

// The Code of the sheet of the working period that First, Previous, Next or Last finds
// from the number shown (blank counts as 0); "" when there is none.
Fetched<QString> walkReadingSheets(const QSqlDatabase& db, const QString& period, Walk walk, const QString& shown);

// The Code of the period's sheet with that number; "" when there is none.
Fetched<QString> readingSheetOfNumber(const QSqlDatabase& db, const QString& period, const QString& typed);

// "Shift cannot be blank" when no shift is chosen. (The grid's typed numbers are checked
// where its texts become the sheet's lines: typedReadingReasons.)
Reasons readingReasons(const ReadingSheet& sheet);

struct ReadingContext {
    QString period;    // the working period the sheet is stored under
    QString userCode;  // the saving user ("9999" when blank)
};

// Saves the sheet: a new one (blank code) takes the next Code of the table and the next
// number of the period; a stored one keeps both and is rewritten. The header, the removal
// of the old lines and the new lines are one transaction: a failure keeps the stored sheet.
SaveResult saveReadingSheet(const QSqlDatabase& db, const ReadingSheet& sheet, const ReadingContext& context);

}  // namespace trades
