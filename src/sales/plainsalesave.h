#pragma once
// Saving the plain (VAT) sale bill: its totals and header check, then the one
// transaction the GST bill's save also writes through (salesave.h): in Edit the stored
// version retired and given back, the numbers, header, lines, stock, first-in-first-out
// batch allocations and the bank-transfer receipt, all of it or nothing.
#include "accounts/voucher.h"
#include "core/saveresult.h"
#include "sales/plainsalebill.h"

#include <QSqlDatabase>
#include <optional>

namespace sales {

// Recomputes the totals, checks the header and the lines' quantities (reasons: nothing
// written), and stores the
// bill: a new Code at every save, in Add a new bill number over the whole SalesMain
// table, in Edit the stored number. `receipt` is written as the bill's receipt (SaleName
// the bill number) for a bank-transfer bill of a firm that takes one, and ignored
// otherwise. The bill keeps its mode and lines: the window then shows the saved version
// (View, getDetail of the new Code).
SaveResult save(const QSqlDatabase& db, PlainSaleBill& bill,
                const std::optional<accounts::Voucher>& receipt = std::nullopt);

// Whether saving this bill takes a bank-transfer receipt.
bool takesReceipt(const PlainSaleBill& bill);

}  // namespace sales
