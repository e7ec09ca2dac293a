#pragma once
// PurchaseReturnMain and PurchaseReturnSub: the one file with the purchase return's SQL,
// and the purchase reads a return is built from. One store for both return windows:
// numbering, the versioned save in one transaction, the postings on stock and on the
// batches, and their reversal.
#include "core/failure.h"
#include "core/saveresult.h"
#include "purchases/purchasereturn.h"
#include "purchases/purchasestore.h"

#include <QSqlDatabase>
#include <optional>

namespace purchasereturns {

using purchases::PurchaseReturn;
using purchases::ReturnHeader;
using purchases::ReturnLine;

// ---- Numbering (shared by the GST and the plain window)

// The next row key over every version of every period; the next return number of the
// period; a failed read is reported.
Fetched<qint64> getNextCode(const QSqlDatabase& db);
Fetched<qint64> getNextName(const QSqlDatabase& db, const QString& period);

// ---- Showing a stored return

// The in-use version whose Code is `code`, its lines in numeric SlNo order with the
// names of brand, category, item and unit, and each line's "Qty In Hand": what its
// batch holds now plus what this return's lines took from it. Nothing for a blank or
// unknown code, or a failure (under "getDetail").
Fetched<std::optional<PurchaseReturn>> loadPurchaseReturn(const QSqlDatabase& db, const QString& code);

// The Code of the in-use return of the period one step from the shown number.
Fetched<QString> walkPurchaseReturn(const QSqlDatabase& db, const QString& period, Walk step,
                                    const QString& shownName);
// The Code of the in-use return of the period with the typed number; "" for none.
Fetched<QString> findPurchaseReturnByNumber(const QSqlDatabase& db, const QString& period, const QString& typed);

// The same, the typed text compared with the number as text: "05" does not find 5.
Fetched<QString> findPurchaseReturnByText(const QSqlDatabase& db, const QString& period, const QString& typed);

// ---- Building a return from purchases

// The purchase a typed number names: the in-use one of the current period, else that of
// the latest earlier period holding the number; its header copied into a return header
// and every in-use line of it as a return row (returned quantity 0.00). Nothing when the
// text is no number or no purchase has it.
Fetched<std::optional<PurchaseReturn>> readPurchaseForReturn(const QSqlDatabase& db, const QString& period,
                                                             const QString& number);

// One open purchase line of the picker.
struct OpenPurchaseLine {
    QString code, name, slNo, itemCode, balanceQty, rate, sellingPrice;
};
// The in-use purchase lines of an item with a balance above 0, of every period, in the
// numeric order of SlNo.
Fetched<QVector<OpenPurchaseLine>> openPurchaseLines(const QSqlDatabase& db, const QString& itemCode);
// A picked purchase line as a return row, read again by its Code, SlNo and ItemCode.
Fetched<std::optional<ReturnLine>> readPurchaseLine(const QSqlDatabase& db, const QString& code, const QString& slNo,
                                                    const QString& itemCode);
// The balance of the in-use purchase line (period, number, serial, item) as text; "0"
// when there is none.
QString getPurchaseBalanceQty(const QSqlDatabase& db, const QString& period, const QString& name,
                              const QString& slNo, const QString& itemCode);

// ---- Items entered into a row

struct ReturnItem {
    QString code, name, itemCode, brandCode, brand, categoryCode, category, modelNo, unit;
    bool isService = false;
};
// The item with that own code (matched as text), or with that Code; nothing for none.
Fetched<std::optional<ReturnItem>> readItemByOwnCode(const QSqlDatabase& db, const QString& ownCode);
Fetched<std::optional<ReturnItem>> readItem(const QSqlDatabase& db, const QString& code);
// An item typed by its own code: key, description and unit.
void applyTypedItem(ReturnLine& line, const ReturnItem& item);
// An item chosen from the list by name: also the model number, and brand and category
// where the row has none yet.
void applyListedItem(ReturnLine& line, const ReturnItem& item);

// ---- Saving

enum class ReturnKind { GST, Plain };

struct SaveContext {
    ReturnKind kind = ReturnKind::GST;
    bool editing = false;  // the return replaces the stored version header.code
    QString period;        // g_strExhibitionCode
    QString userCode;      // g_strUserCode
    // A GST return built line by line belongs to no single purchase: the header's
    // purchase number stays empty.
    bool withoutPurchaseNo = false;
};

// The party check: a credit return needs a chosen party, a cash return a name.
Reasons returnReasons(const ReturnHeader& header);

// Stores the return as a new version: for a modification the stored version's stock and
// batch postings are given back and it is retired; then a new Code, in Add a new number,
// the header, and each line with its posting (stock down by T. Qty, the batch's SoldQty
// up and BalanceQty down by Ret. Qty). Rows drawing on one batch together may take no
// more than it holds. All of it or nothing; a busy data file runs it again.
SaveResult savePurchaseReturn(const QSqlDatabase& db, const PurchaseReturn& ret, const SaveContext& ctx);

// The reversal of a stored version (run inside a save's transaction): stock back up by
// every line's T. Qty in the working period the line holds (else `period`); each in-use
// line's Ret. Qty back to its batch.
Failure reverseStock(const QSqlDatabase& db, const QString& period, const QString& code);
Failure reversePurchaseQty(const QSqlDatabase& db, const QString& code);

}  // namespace purchasereturns
