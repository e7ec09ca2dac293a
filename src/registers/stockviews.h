#pragma once
// The stock view's two lists: each item's quantity in hand in the working period, and
// each item's sales over a date range with its stock, MRP and selling price. Both are
// read in one grouped pass, never a query per item and per line.
#include "core/failure.h"
#include "core/sheets/workbook.h"
#include "stock/prices.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace registers {

// The brand and category to narrow the items to; a blank code drops that filter.
struct ItemFilter {
    QString brandCode;
    QString categoryCode;
};

struct StockInHandRow {
    QString itemBarCode, name, code;
    double qty = 0;
};

struct StockInHand {
    QVector<StockInHandRow> rows;  // the items shown, by name
    double total = 0;              // over every item of the filter, hidden ones included
    int items = 0;                 // items of the filter, hidden ones included
    Failure failure;
};

// `hideNotAbove0`: leave out items whose quantity is not above 0 (negative ones too);
// their quantities still count in the total.
StockInHand stockInHand(const QSqlDatabase& db, const QString& period, const ItemFilter& filter,
                        bool hideNotAbove0);

struct SaleAnalysisRow {
    QString itemBarCode, name, code;
    QString qty, amount, rate;  // "0.00"; rate empty when the quantity is not above 0.00
    QString stock, mrp, sp;
};

struct SaleAnalysis {
    QVector<SaleAnalysisRow> rows;
    double totalQty = 0, totalAmount = 0;  // sums of each item's rounded figures
    int items = 0;                         // items of the filter, hidden ones included
    Failure failure;
};

// Sales of bill versions in use dated from `from` to `to` (both included) in every
// working period; stock, MRP and SP of `period`. `hideNotAbove0` leaves out the items
// that sold nothing above 0 in the range; they still count in the totals.
SaleAnalysis saleAnalysis(const QSqlDatabase& db, const QString& period, const stock::PriceSettings& settings,
                          const ItemFilter& filter, const QDate& from, const QDate& to, bool hideNotAbove0);

// The view list as a worksheet: the shown columns packed from column B, the headings
// (row 0 of `rows`) in row 2. A cell of a `numeric` column that reads whole as a number
// is a number; every other cell is text as shown.
sheets::Sheet stockViewSheet(const QString& name, const QVector<QStringList>& rows, const QVector<bool>& shown,
                             const QVector<bool>& numeric);

// The master an ItemFilter code is picked from.
enum class FilterMaster { Brand, Category };

// The Name of that master's row with the code (compared as a number); "" when none has it.
QString filterName(const QSqlDatabase& db, FilterMaster master, const QString& code);

}  // namespace registers
