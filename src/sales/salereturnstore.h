#pragma once
// The one file with the SQL of SaleReturnMain, SaleReturnSub and SaleReturnSubPurchase,
// for both return windows: the numbers, loading a version in use, walking the returns
// of a period, what a sold bill still allows to be returned, and the save. A save
// writes a new version in one transaction: in Edit it first takes the stored version's
// quantities off the stock and out of the batches again, then it raises the stock by
// every returned line and gives each line back to the batches its sold bill took from.
#include "core/failure.h"
#include "core/saveresult.h"
#include "sales/salereturn.h"
#include "sales/salestore.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace sales {

struct LoadedReturn {
    std::optional<SaleReturn> sale;  // empty: no version in use has that Code
    Failure failure;                 // the database failed (under "getDetail")
};

// The version in use whose Code is the key, with its lines in use in SlNo order, each
// with the names of its item, brand, category and unit. A line's Sale Qty is its own
// quantity plus what its sold line still leaves (the n-th line of an item standing for
// the n-th sold line of that item).
LoadedReturn loadSaleReturn(const QSqlDatabase& db, const QString& key);

// The sold bill as a return takes it over: the header fields and one line per sold
// line in use, with the quantity still returnable in Sale Qty.
struct SoldBill {
    std::optional<SaleReturn> bill;  // empty: no bill in use has that number
    Failure failure;                 // under "fillFromSale"
};
SoldBill readSoldBill(const QSqlDatabase& db, const QString& number);

// fillFromSale: the sold bill `number` into the return. An empty number empties the
// lines and keeps the header; a number no bill in use has resets the header (both
// cash boxes ticked, no member) and leaves no lines; otherwise the bill's party,
// address, cash choices, concession percent and member with its lines and five blank
// rows. The return's own Code and number stay; the date becomes `today`. The plain
// window takes no concession from the bill (`withConcession` false).
Failure fillFromSale(const QSqlDatabase& db, SaleReturn& r, const QString& number, const QDate& today,
                     bool withConcession = true);

// What the sold line `slNo` of item `itemKey` on bill `number` still allows to be
// returned, as plain number text (getReturnableQty); "0" when the sold line is not found.
Fetched<QString> getReturnableQty(const QSqlDatabase& db, const QString& number, qint64 slNo, qint64 itemKey);

// The Code of the return the walking button takes among the period's returns in use,
// ordered by number; Next and Previous go from `shownNumber`.
FoundCode walkSaleReturns(const QSqlDatabase& db, qint64 period, Walk walk, double shownNumber = 0);
// Go to: the return in use of the period whose number, as text, is the typed text.
FoundCode saleReturnOfNumber(const QSqlDatabase& db, qint64 period, const QString& typed);

struct SaleReturnSaveContext {
    bool editing = false;  // Edit: replaces the stored version r.code
    qint64 period = 0;     // g_strExhibitionCode
    QString userCode;      // g_strUserCode
    bool gst = false;      // the GST window: the eight GST columns are written
};

// blnSave's checks: a credit return needs a registered party, a cash return a name; a
// sold bill's number, when given, is all digits ("Bill No. should be a number").
Reasons saleReturnReasons(const SaleReturn& r);

// Stores the return as a new version (see above). Refused, with nothing written, for
// blnSave's reasons, a negative returned quantity, more returned of an item than its
// sold bill leaves, or a stored version another window replaced meanwhile.
SaveResult saveSaleReturn(const QSqlDatabase& db, const SaleReturn& r, const SaleReturnSaveContext& ctx);

}  // namespace sales
