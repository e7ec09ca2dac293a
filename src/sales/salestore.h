#pragma once
// The one file with the SQL of SalesMain, SalesSub and SalesSubPurchase for the GST sale
// bill: the numbers a save takes, loading a version in use, and walking the bills of a
// working period.
#include "core/db.h"
#include "core/documentstore.h"
#include "core/failure.h"
#include "sales/salebill.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace sales {

// The next Code and the next bill number: the largest over every row of SalesMain
// (every version, period and writer) plus 1, as the save takes them inside its
// transaction (takeVersion, under the same error boxes). 0 with the failure when the
// read fails.
Fetched<qint64> nextSaleCode(const QSqlDatabase& db);
Fetched<qint64> nextSaleBillNumber(const QSqlDatabase& db);

// "SELECT s.*, ..." of document lines `s` (`from` names the table as s, with its
// condition and order) with the names their keys point at: BrandName (from
// `brandTable`), CategoryName, ItemName, ItemCodeText, ItemHSNCode, ItemMRP and UnitName;
// the first master row of each key, empty when none, so an item that left the master keeps
// its key. `columns` selects the line's own columns in place of s.*; the names follow them
// in that order.
QString namedLinesSql(const QString& from, const QString& brandTable = QStringLiteral("MBrand"),
                      const QString& columns = QStringLiteral("s.*"));

// The names namedLinesSql adds, from result column `first` on, into the line's brand,
// category, item code and unit; the item's name is returned (a loaded line's description
// starts with it).
QString readLineNames(const QSqlQuery& q, int first, SaleLine& line);

// The one read of each table of a stored bill, which loading it here and the registers'
// printed bill both take; `code` is bound as given and a code that matches nothing reads
// no row. The header row in use whose Code is `code`, its `columns` (every column by
// default).
db::Result readSaleHeaderRow(const QSqlDatabase& db, const QVariant& code, const QString& columns = QStringLiteral("*"));

// Its lines in use in numeric line order as namedLinesSql names them (the brand from
// MNozzle in petrol-pump mode, else MBrand), with the line's `columns`.
db::Result readSaleLineRows(const QSqlDatabase& db, const QVariant& code, bool petrolPump,
                            const QString& columns = QStringLiteral("s.*"));

// The MParty row the bill's party code names (Name, Add1, Add2, Add3, GSTNo), where the
// bill is the party's at all (masters/billparty.h): no row for a member's bill.
db::Result readSaleBillPartyRow(const QSqlDatabase& db, const QVariant& code);

// The rows of a load's read, or the database's failure under `procedure`.
Fetched<QSqlQuery> loadedRows(db::Result read, const QString& procedure);

struct LoadedBill {
    std::optional<SaleBill> bill;  // empty: no version in use has that Code
    Failure failure;               // the database failed (under "getDetail")
    bool ok() const { return !failure.failed(); }
};

// The version in use whose Code is the key (a key that is not a whole number matches
// nothing), with its lines in use in numeric SlNo order, each carrying the names of its
// brand (the nozzle's in petrol-pump mode), category, item and unit, and the item's
// description extended by what was taken. Stored amounts come back as stored.
LoadedBill loadSaleBill(const QSqlDatabase& db, const QString& key, bool petrolPump);

// What the stored version took of one item's batches, in the order of its own lines.
struct StoredAllocation {
    qint64 purchaseName = 0;  // PurchaseSubName
    qint64 purchaseSlNo = 0;  // PurchaseSubSlNo
    double qty = 0;
};
struct StoredAllocations {
    QVector<StoredAllocation> rows;
    Failure failure;
};

// The SalesSubPurchase rows in use of bill `code` / `name` and item `itemKey`, ordered
// by the sale line, then the batch.
StoredAllocations storedAllocations(const QSqlDatabase& db, qint64 code, qint64 name, qint64 itemKey);

struct FoundCode {
    QString code;     // "" when there is no such bill
    Failure failure;  // the database failed: its description alone
};

// The Code of the bill the button takes among the bills in use of the working period,
// ordered by bill number; Next and Previous go from the bill number `shownNumber`.
FoundCode walkSaleBills(const QSqlDatabase& db, qint64 period, Walk walk, double shownNumber = 0);

// The kit's answer as the sale windows take it.
FoundCode foundCode(const Fetched<QString>& found);

// The Code of the bill in use of the period whose number is the typed text; "" when the
// text is not a whole number or no bill has it.
FoundCode saleBillOfNumber(const QSqlDatabase& db, qint64 period, const QString& typed);

}  // namespace sales
