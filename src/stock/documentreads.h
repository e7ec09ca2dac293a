#pragma once
// What the stock module reads of the documents of other areas (purchase batches, sale
// allocations, line quantities of a working period, party totals). Read only.
// A batch is (working period, purchase number Name, SlNo, ItemCode) among in-use rows;
// first in first out means the lowest purchase number, then line.
#include "masters/partystore.h"
#include "stock/itemmasterreads.h"
#include "stock/itemstockstore.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace stock {

struct BatchRow {
    QVariant name, slNo;
    QVariant sellingPrice, mrp;
    double qty = 0;
    double netTotal = 0, vatAmount = 0, netAmountAfterVAT = 0;
};

// The oldest open batch (BalanceQty above 0) of an item in the period.
std::optional<BatchRow> oldestOpenBatch(const QSqlDatabase& db, const QVariant& period,
                                        const QVariant& itemCode, QSqlError* error);

struct OpenBatch {
    QVariant name, slNo;
    double balanceQty = 0;
};

// Every open batch (BalanceQty above 0) of an item in the period, oldest first: the
// order oldestOpenBatch takes the first of.
QVector<OpenBatch> openBatches(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode,
                               QSqlError* error);

// The item's latest purchase line in the period (highest purchase number, then line).
std::optional<BatchRow> latestPurchaseLine(const QSqlDatabase& db, const QVariant& period,
                                           const QVariant& itemCode, QSqlError* error);

// One batch by its key; a null `period` matches every period.
std::optional<BatchRow> batchByKey(const QSqlDatabase& db, const QVariant& period, const QVariant& name,
                                   const QVariant& slNo, const QVariant& itemCode, QSqlError* error);

// What an item's selling price is chosen from, read in one statement as bill entry asks
// for it on every line: the item's kind, price and tax rates (exists false when no item
// has the code; its names and other prices are not read), its row of the period, and
// (when asked) the selling price of its oldest open batch, NULL when it has none.
struct PriceSources {
    ItemRow item;
    StockRow stock;
    QVariant oldestBatchPrice;
};
PriceSources readPriceSources(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode,
                              bool withOldestBatch, QSqlError* error);

struct Allocation {
    QVariant purchaseName, purchaseSlNo;
    QVariant period;  // working period of the sale line (NULL when the line is missing)
};

// The first batch allocation (in purchase number and line order) of a sale line.
std::optional<Allocation> firstSaleAllocation(const QSqlDatabase& db, const QVariant& saleName,
                                              const QVariant& slNo, const QVariant& itemCode,
                                              QSqlError* error);

// The line tables whose quantities make up stock.
enum class LineTable { Purchases, Sales, PurchaseReturns, SaleReturns };

// Sum of TotalQty per item over the table's in-use lines of the period.
QHash<qint64, double> periodQuantities(const QSqlDatabase& db, LineTable table, const QVariant& period,
                                       QSqlError* error);

// The documents that make up a party's balance. A bill made out to a member, its returns
// and its receipts are no party's, whatever code they hold (masters/billparty.h): none
// of the readers below counts them.
enum class PartyTotal { CreditSales, CreditPurchases, Receipts, Payments, Expenses, Incomes };

// Sum of the total's amount over in-use rows whose party column, read as a number,
// equals `party`; rounded to two decimals. With a valid `before`, only documents dated
// before that day count.
double partyTotal(const QSqlDatabase& db, PartyTotal total, double party, QSqlError* error,
                  const QDate& before = QDate());

// The total of every party in scope at once, keyed by the numeric value of its code,
// each rounded to two decimals as partyTotal gives it; a party without documents is
// absent. One grouped statement, not one per party.
QHash<double, double> partyTotals(const QSqlDatabase& db, PartyTotal total, const masters::PartyScope& scope,
                                  QSqlError* error);

// NetAmount of the in-use sale bills, cash and credit, dated from `from` to `to` (both
// days included), per party as above.
QHash<double, double> partySaleTotals(const QSqlDatabase& db, const QDate& from, const QDate& to,
                                      QSqlError* error);

// One document of a party's account.
struct PartyDocument {
    qint64 code = 0;
    QDate date;
    double amount = 0;  // the amount partyTotal sums
    QString name;       // the document number (sales and purchases)
    QString text;       // sale: RefferenceNo; purchase: PurchaseBillNo; receipt, payment: Remark
    QDate billDate;     // purchase: PurchaseDate
};

// The in-use documents of the kind whose party column, read as a number, equals
// `party`, dated from `from` to `to` (both days included), by date.
QVector<PartyDocument> partyDocuments(const QSqlDatabase& db, PartyTotal kind, double party, const QDate& from,
                                      const QDate& to, QSqlError* error);

// The lines of one purchase bill as the bar-code list shows them: position, the item's
// name, Qty, Rate and Amount in "0.00", and the item's Code. Found by the header's Code
// (the lines of that version only, in SlNo order); none when no header has the Code.
QVector<QStringList> purchaseBarCodeLines(const QSqlDatabase& db, const QString& code, QSqlError* error);

}  // namespace stock
