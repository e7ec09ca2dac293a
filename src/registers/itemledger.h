#pragma once
// One item's movements over a date range (sales, purchases and both kinds of return,
// after the quantity carried in from before the range) and the profit of its sale
// lines. Documents of every working period count; only versions in use, by date.
#include "core/failure.h"
#include "reports/crptfieldsstore.h"
#include "reports/partyledgerstore.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace registers {

// The kinds of ledger rows as stored in crptPartyLedger.Type.
inline const QString kLedgerSale = QStringLiteral("Sale");
inline const QString kLedgerPurchase = QStringLiteral("Purchase");
inline const QString kLedgerSaleReturn = QStringLiteral("SaleReturn");
inline const QString kLedgerPurchaseReturn = QStringLiteral("PurchaseRe");

// Quantity in hand before `from`: (purchases + sale returns) - (sales + purchase
// returns), each sum taken to two decimals.
Fetched<double> getOpeningQty(const QSqlDatabase& db, const QString& itemCode, const QDate& from);

// The ledger rows in the order written: the opening row (not for a service item), then
// sales, purchases, sale returns and purchase returns, each by document number. Returns
// of quantity 0.00 give no row. `petrolPump` adds the bill's reference to sale rows.
Fetched<QVector<reports::PartyLedgerRow>> itemLedgerRows(const QSqlDatabase& db, const QString& itemCode,
                                                         const QDate& from, const QDate& to, bool petrolPump);

// Builds the item's ledger into `owner`'s rows of crptPartyLedger (its old rows go).
Failure buildItemLedger(const QSqlDatabase& db, const QString& owner, const QString& itemCode, const QDate& from,
                        const QDate& to, bool petrolPump);

// A ledger or profit grid: 8 texts a row, without the heading row; the last row is the
// total row when `hasTotal`.
struct LedgerGrid {
    QVector<QStringList> rows;
    bool hasTotal = false;
    Failure failure;
};

// The owner's rows as the ledger grid: serial number, date, particulars, debit, credit,
// running balance, document Code, Type; then "Total" when there is any row.
LedgerGrid showItemLedger(const QSqlDatabase& db, const QString& owner);

// How a ledger grid's Balance column reads: the running Credit - Debit after the row,
// or the row's own Credit - Debit (a list of balances).
enum class LedgerBalance { Running, PerRow };

// Ledger rows as a grid (the columns of showItemLedger; column 6 the row's PartyCode
// instead of its Code with `partyInCode`), then "Total" with the sums of both sides and
// their difference when there is any row.
LedgerGrid ledgerGridOf(const QVector<reports::PartyLedgerRow>& rows, LedgerBalance balance = LedgerBalance::Running,
                        bool partyInCode = false);

// The profit grid: serial number, bill date, sale number, Qty, CP (purchase Rate of the
// batch of the line's first allocation, in the sale's working period; empty without one),
// SP, profit Qty x (SP - CP); then "Total" when there is any line.
LedgerGrid itemProfit(const QSqlDatabase& db, const QString& itemCode, const QDate& from, const QDate& to);

// The document window a ledger row opens ("" for none): sales under GST in the GST sale
// bill window, else the plain one; purchases in the purchase window.
QString ledgerRowDocumentKind(const QString& type, bool useGST);

// The report-5 rows of a grid's data rows (the total row left out): one per row,
// numbered from 1.
QVector<reports::CrptRow> ledgerPrintRows(const LedgerGrid& grid);

}  // namespace registers

namespace registers {

// Print's rows: the user's report-5 rows of crptFields replaced by the grid's data rows
// (other users' rows stay).
Failure writeLedgerPrint(const QSqlDatabase& db, const QString& userCode, const LedgerGrid& grid);

}  // namespace registers
