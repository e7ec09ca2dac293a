#pragma once
// The wine register's store: entries (one per outlet and day, rewritten in place), the
// categories and heads the sheets list, a category's sheet with the openings carried
// from the outlet's entry before it, and the two saves, each one transaction. The entries
// are a period book (trades/periodbooks.h), walked and found by number there.
#include "core/documentstore.h"
#include "core/saveresult.h"
#include "trades/periodbooks.h"
#include "trades/winesheet.h"

#include <QDate>
#include <QSqlDatabase>
#include <optional>

namespace trades {

inline const QString kWineMain = QStringLiteral("WineMain");

// The header boxes by their number in the window (txtFields); a refusal names them too,
// and a reason about a head's amount names the expenses grid.
enum WineField {
    WineCodeField = 0,       // hidden
    WineNumberField = 1,     // "No."
    WinePartyCodeField = 2,  // hidden
    WinePartyField = 8,      // "Customer Name"
    WineAddress1Field = 9,   // "Address", three lines
    WineAddress2Field = 10,
    WineAddress3Field = 11,
    WineExpensesGrid = 100,
};
// The expenses grid's amount column.
constexpr int kWineExpenseAmountColumn = 3;

struct WineEntry {
    QString code;       // "" for an entry not saved yet
    QString name;       // the entry number
    QString partyCode;  // the outlet
    QDate date;
    QString partyName;  // the outlet's name and address lines, looked up
    QString add1;
    QString add2;
    QString add3;
};

struct WineCategory {
    QString code;
    QString name;
};

// The outlet's name and address lines from MParty (a missing party leaves them empty).
Failure fillWineParty(const QSqlDatabase& db, WineEntry& entry);

// The entry with that Code, its outlet looked up; nothing for a blank or unknown code.
Fetched<std::optional<WineEntry>> loadWineEntry(const QSqlDatabase& db, const QString& code);

// "Customer Name cannot be blank" when no outlet is chosen.
Reasons wineEntryReasons(const QString& partyCode);

// Saves the header: a new entry (blank code) takes the next Code of the table and the
// next number of the period inside the transaction; a stored one keeps both. Its sheets
// are never touched.
SaveResult saveWineEntry(const QSqlDatabase& db, const WineEntry& entry, const PeriodContext& context);

// Every category and every expense head, ordered by name, numbered from 1.
Fetched<QVector<WineCategory>> wineCategories(const QSqlDatabase& db);
Fetched<QVector<WineExpense>> wineExpenseHeads(const QSqlDatabase& db);

// The Code of the outlet's entry just before this one (the largest Code below it); 0 when
// there is none.
Fetched<qint64> previousWineEntry(const QSqlDatabase& db, const QString& entryCode, const QString& partyCode);

// The sheet of the entry and category, in whichever working period it was stored: the
// heads with their stored amounts (a head stored empty as 0), and one line per item of
// the category by name with its stored figures (an empty one as none), or, without a
// stored line, the openings carried from the balances of the outlet's entry before it.
// Not yet computed. Empty for a blank entry or category code.
Fetched<WineSheet> loadWineSheet(const QSqlDatabase& db, const QString& entryCode, const QString& partyCode,
                                 const QString& categoryCode, const QVector<WineExpense>& heads);

// The rates a sheet of the entry fetches: the item's changeable rate for the entry's outlet
// at the entry's date.
WineRateSource wineRates(const QSqlDatabase& db, const WineEntry& entry);

// The numbers typed into a sheet that cannot be stored, each with its line and column:
// an item line's Opening, Arrival, Dep. or Sale ("Sale 1/2 of line 3 is not a number"),
// none but an opening below 0, and a head's Amount (on WineExpensesGrid).
Reasons typedWineSheetReasons(const ShownWineSheet& sheet);

// Replaces the category's lines of the entry: one expense row per head (none as 0) and
// one item row per line, as one transaction; other categories stay as they are. Refused,
// writing nothing, without an outlet.
SaveResult saveWineSheet(const QSqlDatabase& db, const WineEntry& entry, const QString& categoryCode,
                         const WineSheet& sheet, const QString& period);

// Saves the sheet the window shows: refused, writing nothing, without an outlet or for a
// typed number that cannot be stored (the outlet's reason first); else its item rows and
// heads are stored as savedWineSheet makes them.
SaveResult saveShownWineSheet(const QSqlDatabase& db, const WineEntry& entry, const QString& categoryCode,
                              const ShownWineSheet& sheet, const QString& period);

}  // namespace trades
