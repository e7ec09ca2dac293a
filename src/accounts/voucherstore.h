#pragma once
// The one file with the SQL of Receipts and Payments: loading a version, walking the
// documents of a working period, Go to, the receipts of a sale bill, validation and the
// versioned save.
#include "accounts/voucher.h"
#include "core/documentstore.h"
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QStringList>
#include <optional>

namespace accounts {

// The version with that Code (compared as a number), in use or not, of any working
// period; nothing when there is none, or the failure. A blank code reads as 0.
Fetched<std::optional<Voucher>> loadVoucher(const QSqlDatabase& db, VoucherTable table, const QString& code);

// The receipt a print shows: the in-use receipt of the period with that Code; nothing
// for a receipt of another period, a replaced version or an unknown code, or the failure.
Fetched<std::optional<Voucher>> loadPrintableReceipt(const QSqlDatabase& db, const QString& code,
                                                     const QString& period);

// The Code of the document First, Last, Next or Previous finds among the in-use
// documents of the period, ordered by number; "" when there is none (either end, or no
// document shown for Next and Previous). `shown` is the number (or Code) shown.
Fetched<QString> walkVouchers(const QSqlDatabase& db, VoucherTable table, const QString& period, Walk move,
                              const QString& shown, WalkBy by = WalkBy::Number);

// The Code of the in-use document of the period whose number is exactly the typed text
// ("05" does not find 5); "" for none.
Fetched<QString> voucherCodeByNumber(const QSqlDatabase& db, VoucherTable table, const QString& period,
                                     const QString& typed);

// Codes of the in-use receipts of every period taken from the sale bill with that
// number (compared as text).
Fetched<QStringList> receiptsOfSale(const QSqlDatabase& db, const QString& saleName);

// The reasons a save is refused, in the window's order: "Customer Name cannot be blank"
// (the party), "Account Name cannot be blank", "Amount should be a number".
Reasons validateVoucher(const Voucher& doc, const VoucherContext& ctx);

// Checks and writes one version, all or nothing. A document with a Code is a
// modification: that version must still be in use (else the reason "This voucher has
// been saved again in another window"), is retired, and the new version keeps its
// number. A new document takes its number here. Every version takes a new Code. The
// result's `code` is the new Code and `number` the document's number. Run inside a
// caller's transaction (a sale bill's save), it becomes part of that transaction.
SaveResult saveVoucher(const QSqlDatabase& db, const Voucher& doc, const VoucherContext& ctx);

}  // namespace accounts
