#pragma once
// PurchaseMain and PurchaseSub: the one file with the purchase bill's SQL. Reading a
// stored version for the window, walking the bills of a working period, and the
// questions the window asks before it lets a bill be changed.
#include "core/documentstore.h"
#include "core/failure.h"
#include "purchases/purchase.h"

#include <QSqlDatabase>
#include <optional>

namespace purchases {

// The in-use version whose Code is `code` (blanks around it do not count), its lines in
// numeric OrderBy order with the names of their item, brand, category and unit as the
// masters hold them now; stored values as stored. Nothing for a blank code, a code no
// in-use version has, or a failure (under "getDetail").
Fetched<std::optional<PurchaseBill>> loadPurchase(const QSqlDatabase& db, const QString& code);

// The Code of the in-use document of `table` (a code constant) of the working period one
// step from the shown number (compared as numbers), or with the typed number ("05" and
// "5.0" find 5); "" when there is none or the text is no number.
Fetched<QString> walkDocuments(const QSqlDatabase& db, const QString& table, const QString& period, Walk step,
                               const QString& shownName);
Fetched<QString> findDocumentByNumber(const QSqlDatabase& db, const QString& table, const QString& period,
                                      const QString& typed);
// The same with the number compared as text: "05" does not find 5.
Fetched<QString> findDocumentByText(const QSqlDatabase& db, const QString& table, const QString& period,
                                    const QString& typed);

// The Code of the in-use bill of the working period one step from the shown purchase
// number (compared as numbers); "" when there is none.
Fetched<QString> walkPurchase(const QSqlDatabase& db, const QString& period, Walk step, const QString& shownName);

// The Code of the in-use bill of the period whose number equals the typed number ("05"
// and "5.0" find 5); "" when the text is no number or no bill has it.
Fetched<QString> findPurchaseByNumber(const QSqlDatabase& db, const QString& period, const QString& typed);

// A bill saved with the tax split: a line with a CGST, SGST, IGST or cess rate, or the
// bill marked as from another state. The plain window cannot change such a bill
// without losing the split.
bool savedWithGst(const PurchaseBill& bill);

// Why Modify is refused in this window, or "" when it may go ahead.
QString modifyRefusal(const PurchaseBill& bill, PurchaseKind kind, const QString& period);

}  // namespace purchases
