#pragma once
// Saving a GST sale bill: the checks before anything is written, and the one
// transaction that writes a version of the bill with its lines, stock postings, batch
// allocations and its bank-transfer receipt. A modification retires the version it
// replaces and gives back exactly what that version took, in the same transaction, so
// a failure anywhere leaves every table as it was.
#include "accounts/voucher.h"
#include "core/saveresult.h"
#include "sales/salebill.h"
#include "sales/salecalc.h"

#include <QSqlDatabase>
#include <optional>

namespace sales {

// What a save reads besides the bill.
struct SaleSaveContext {
    bool editing = false;  // Edit: the bill replaces the stored version bill.code
    qint64 period = 0;     // the working period (g_strExhibitionCode)
    QString userCode;      // g_strUserCode
    bool useMembersInSale = false;  // g_blnUseMembersInSale: the member tag is stored
    bool compositeScheme = false;
    RoundOff roundOff = RoundOff::Off;
};

// The checks of blnSave: a ticked "Cash to Party" ticks "Cash" too; a bill that is
// neither cash nor bank transfer needs a party code, a cash bill a party name. Each
// reason names the party name box.
Reasons saleReasons(SaleBill& bill);

// The quantity check of the lines with an item (core/quantitycheck.h), shared by the GST
// and the plain bill: Qty and Free Qty below 0, not a finite number, or above the bound
// refuse the save, each reason on its line and column.
Reasons saleQuantityReasons(const QVector<SaleLine>& lines);

// The lines with an item whose GST split does not match "Sale Outside State"
// (core/gstsplit.h): CGST or SGST on a sale outside the state, IGST on one within it.
Reasons saleSplitReasons(const SaleBill& bill);

// Every item line computed again from its cells, then the header totals from them.
void recomputeForSave(SaleBill& bill, bool compositeScheme, RoundOff roundOff);

// Checks the bill and stores it as a new version: a new Code, in Add a new bill number
// (in Edit the stored one), the lines with an item, each posted to stock and given to
// the period's open batches first in first out, and the receipt (when given) as the
// bill's receipt, SaleName the bill's number. All of it or nothing; a busy data file
// runs the whole transaction again. A bill failing saleReasons, saleQuantityReasons or
// saleSplitReasons writes nothing. `code` and `number` of the result are the new
// version's.
SaveResult saveSale(const QSqlDatabase& db, const SaleBill& bill, const SaleSaveContext& ctx,
                    const std::optional<accounts::Voucher>& receipt = std::nullopt);

// The writing half of a sale bill's save, shared by the GST and the plain bill: the bill
// as checked and computed by its window's rules, stored as a new version in one
// transaction (in Edit the stored version bill.code retired and given back first; the
// numbers taken inside; lines, stock, first-in-first-out allocations, the receipt), run
// again while the data file stays busy.
SaveResult writeSaleVersion(const QSqlDatabase& db, const SaleBill& bill, const SaleSaveContext& ctx,
                            const std::optional<accounts::Voucher>& receipt = std::nullopt);

// The bill number a bank-transfer receipt shows while the user confirms it, before the
// save: a stored bill's own number in Edit, else the number the save is to take. Only a
// preview: the save takes the number again inside its transaction and gives the receipt
// that one. A failed read is the failure, never a number: the save must stop.
Fetched<QString> receiptBillNumber(const QSqlDatabase& db, bool editing, const QString& storedNumber);

}  // namespace sales
