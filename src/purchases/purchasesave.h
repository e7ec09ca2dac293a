#pragma once
// Saving a purchase bill: the header checks, the numbers, and the one transaction that
// writes a version of the bill with its batches and posts its stock. A modification
// retires the version it replaces and takes that version's stock back in the same
// transaction, so a failure anywhere leaves every table as it was.
#include "core/failure.h"
#include "core/saveresult.h"
#include "purchases/purchase.h"

#include <QSqlDatabase>

namespace purchases {

// What a save reads besides the bill.
struct SaveContext {
    PurchaseKind kind = PurchaseKind::GST;
    bool editing = false;  // Edit: the bill replaces the stored version header.code
    QString period;        // the working period (g_strExhibitionCode)
    QString userCode;      // g_strUserCode
};

// A ticked "Cash from Party" makes the bill a cash bill; true when it changed isCash.
bool tickCashFromParty(PurchaseHeader& header);

// Whether the supplier's bill number counts as recorded already: another in-use bill
// of the supplier (any working period) with that number, letter case aside. A party
// code of blanks never does; a stored bill being modified may meet only itself.
Fetched<bool> chkDupPartyBillNo(const QSqlDatabase& db, const QString& billNo, const QString& partyCode,
                                const QString& code);

// The three header checks, in their order; reasons name the field to focus.
Fetched<Reasons> purchaseReasons(const QSqlDatabase& db, const PurchaseHeader& header);

// The quantity check of the bill lines (core/quantitycheck.h): Qty and Free Qty below 0,
// not a finite number, or above the bound refuse the save, each on its line and column.
Reasons purchaseQuantityReasons(const QVector<PurchaseLine>& lines);

// The bill lines whose GST split does not match "Purchase from other State"
// (core/gstsplit.h): CGST or SGST on a bill from another state, IGST on one within it.
Reasons purchaseSplitReasons(const PurchaseBill& bill);

// The largest line serial the lines carry; 0 when none does.
qint64 getMaxSlNo(const QVector<PurchaseLine>& lines);

// Every bill line computed again from its cells (amount, total quantity, discount, tax)
// and the header totals from them, so that what is stored agrees with itself.
void recomputeForSave(PurchaseBill& bill, PurchaseKind kind);

// Takes back the stock that the stored version `code` posted (every line, in use or
// not, by its total quantity, in the working period the line holds, else `period`). A
// failed read is the failure "reverseStock"; the failure "updateStock" of a line stops it.
Failure reverseStock(const QSqlDatabase& db, const QString& period, const QString& code);

// Checks the bill (purchaseQuantityReasons and, on a GST bill, purchaseSplitReasons
// first: nothing is read or written for a bill they refuse) and stores it as a new
// version: a new Code, in Add a new number, each line its serial (kept, or counted on
// from getMaxSlNo), its position as OrderBy and its batch quantities; the lines' total
// quantities are posted to stock. All of it or nothing. A busy data file runs the whole
// transaction again.
SaveResult savePurchase(const QSqlDatabase& db, const PurchaseBill& bill, const SaveContext& ctx);

}  // namespace purchases
