#pragma once
// What the stock module reads of the documents of other areas (purchase batches, sale
// allocations, line quantities of a working period, the lines of a stored version, a
// party's totals). Read only; a failed read comes back as the failure of the statement,
// without a procedure (the caller names its own, inProcedure).
// A batch is (working period, purchase number Name, SlNo, ItemCode) among in-use rows;
// first in first out means the lowest purchase number, then line.
#include "core/failure.h"
#include "stock/itemmasterreads.h"
#include "stock/itemstockstore.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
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
Fetched<std::optional<BatchRow>> oldestOpenBatch(const QSqlDatabase& db, const QVariant& period,
                                                 const QVariant& itemCode);

struct OpenBatch {
    QVariant name, slNo;
    double balanceQty = 0;
};

// Every open batch (BalanceQty above 0) of an item in the period, oldest first: the
// order oldestOpenBatch takes the first of.
Fetched<QVector<OpenBatch>> openBatches(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode);

// The item's latest purchase line in the period (highest purchase number, then line).
Fetched<std::optional<BatchRow>> latestPurchaseLine(const QSqlDatabase& db, const QVariant& period,
                                                    const QVariant& itemCode);

// One batch by its key; a null `period` matches every period.
Fetched<std::optional<BatchRow>> batchByKey(const QSqlDatabase& db, const QVariant& period, const QVariant& name,
                                            const QVariant& slNo, const QVariant& itemCode);

// What an item's selling price is chosen from, read in one statement as bill entry asks
// for it on every line: the item's kind, price and tax rates (exists false when no item
// has the code; its names and other prices are not read), its row of the period, and
// (when asked) the selling price of its oldest open batch, NULL when it has none.
struct PriceSources {
    ItemRow item;
    StockRow stock;
    QVariant oldestBatchPrice;
};
Fetched<PriceSources> readPriceSources(const QSqlDatabase& db, const QVariant& period, const QVariant& itemCode,
                                       bool withOldestBatch);

struct Allocation {
    QVariant purchaseName, purchaseSlNo;
    QVariant period;  // working period of the sale line (NULL when the line is missing)
};

// The first batch allocation (in purchase number and line order) of a sale line.
Fetched<std::optional<Allocation>> firstSaleAllocation(const QSqlDatabase& db, const QVariant& saleName,
                                                       const QVariant& slNo, const QVariant& itemCode);

// The line tables whose quantities make up stock.
enum class LineTable { Purchases, Sales, PurchaseReturns, SaleReturns };
inline constexpr LineTable kLineTables[] = {LineTable::Purchases, LineTable::Sales, LineTable::PurchaseReturns,
                                            LineTable::SaleReturns};

// Whether the table's lines add to stock (purchases, sale returns) or take from it.
constexpr bool addsToStock(LineTable table) { return table == LineTable::Purchases || table == LineTable::SaleReturns; }

// Sum of TotalQty per item over the table's in-use lines of the period.
Fetched<QHash<qint64, double>> periodQuantities(const QSqlDatabase& db, LineTable table, const QVariant& period);

// A line of a stored version as its save posted it: the item, the total quantity and the
// working period the line holds (NULL when it holds none).
struct VersionLine {
    qint64 itemCode = 0;
    double totalQty = 0;
    QVariant period;
};

// Every line of the version `code` of the table, in use or not.
Fetched<QVector<VersionLine>> versionLines(const QSqlDatabase& db, LineTable table, const QVariant& code);

// The documents that make up a party's balance. A bill made out to a member, its returns
// and its receipts are no party's, whatever code they hold (masters/billparty.h): none
// of the readers of these documents (here and the registers' due lists and ledgers,
// registers/partyreads.h) counts them.
enum class PartyTotal { CreditSales, CreditPurchases, Receipts, Payments, Expenses, Incomes };

// The SQL of a kind's documents that are a party's, one place for every reader.
struct PartyDocsSql {
    QString from;        // "FROM <table> WHERE <in use, a party's>"
    QString partyValue;  // the party column as a number (the expression index's form)
    QString amount;      // the column summed
    QString columns;     // number, text and bill date read with each document
};
PartyDocsSql partyDocsSql(PartyTotal total);

// Sum of the total's amount over in-use rows whose party column, read as a number,
// equals `party`; rounded to two decimals. With a valid `before`, only documents dated
// before that day count.
Fetched<double> partyTotal(const QSqlDatabase& db, PartyTotal total, double party, const QDate& before = QDate());

// The lines of one purchase bill as the bar-code list shows them: position, the item's
// name, Qty, Rate and Amount in "0.00", and the item's Code. Found by the header's Code
// (the lines of that version only, in SlNo order); none when no header has the Code.
Fetched<QVector<QStringList>> purchaseBarCodeLines(const QSqlDatabase& db, const QString& code);

}  // namespace stock
