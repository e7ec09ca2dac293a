/*
 * Computes the rows and totals of the two stock lists and lays a finished list out as a worksheet.
 * Both lists take their items from readItems(), so the same filter gives the same items in the
 * same name order. The sale analysis first gathers sales per item in a hash, then walks the items
 * against it, and last adds prices to the rows that are kept. Items are counted and totalled
 * before the hiding test, so hiding changes the rows but not the totals.
 */
#include "registers/stockviews.h"

#include "core/db.h"
#include "core/keptrows.h"
#include "core/money.h"
#include "core/text.h"
#include "registers/documenttables.h"

#include <QHash>
#include <QSqlQuery>

namespace registers {

namespace {

// The items of the filter by name, with their quantity in hand of the period (NULL
// without a stock row), handed to `row` as Code, ItemCode, Name, QtyInHand. The codes
// compare as numbers.
Failure readItems(const QSqlDatabase& db, const QString& period, const ItemFilter& filter,
                  const std::function<void(const db::SqliteStatement&)>& row)
{
    // The period is tested in the join, not in WHERE, so an item without a stock row for it still
    // comes, with a NULL quantity.
    QString sql = QStringLiteral("SELECT i.Code, i.ItemCode, i.Name, s.QtyInHand FROM MItemMaster i "
                                 "LEFT JOIN MItemStock s ON s.ExhibitionCode = ? AND s.ItemCode = i.Code");
    // The period's placeholder comes first in the text, so its value must be bound before those of
    // the filters.
    QVariantList binds{period.toLongLong()};
    QStringList where;
    if (!filter.categoryCode.trimmed().isEmpty()) {
        where << QStringLiteral("i.CategoryCode = ?");
        binds << Val(filter.categoryCode);
    }
    if (!filter.brandCode.trimmed().isEmpty()) {
        where << QStringLiteral("i.BrandCode = ?");
        binds << Val(filter.brandCode);
    }
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY i.Name");
    return db::forEachKeptRow(db, sql, binds, row);
}

// The zero defaults stand for an item without sales in the range.
struct Sold {
    double qty = 0, amount = 0;
};

}  // namespace

StockInHand stockInHand(const QSqlDatabase& db, const QString& period, const ItemFilter& filter, bool hideNotAbove0)
{
    StockInHand out;
    const Failure read = readItems(db, period, filter, [&](const db::SqliteStatement& r) {
        // A NULL quantity reads as 0, so an item without a stock row is hidden when hideNotAbove0
        // is set.
        const double q = r.value(3).toDouble();
        out.total += q;
        ++out.items;
        if (hideNotAbove0 && !(q > 0)) return;
        out.rows.push_back({r.value(1).toString(), r.value(2).toString(), r.value(0).toString(), q});
    });
    if (read.failed()) out.failure = inProcedure(read, QStringLiteral("fillStockList"));
    return out;
}

SaleAnalysis saleAnalysis(const QSqlDatabase& db, const QString& period, const stock::PriceSettings& settings,
                          const ItemFilter& filter, const QDate& from, const QDate& to, bool hideNotAbove0)
{
    static const QString kProc = QStringLiteral("fillSaleAnalysis");
    SaleAnalysis out;
    // Each line's quantity is taken to two decimals before it is added, its amount as stored.
    QHash<qint64, Sold> sold;
    // Sales are summed per item over the whole range before the items are read. The name in double
    // quotes is a single column of the view whose name contains a dot, not a table and its column.
    Failure read = db::forEachKeptRow(db,
                                 QStringLiteral("SELECT ItemCode, SUM(ROUND(TotalQty, 2)), SUM(NetTotal) FROM ViewSales "
                                                "WHERE \"%1.IsInUse\" <> 0 AND Date >= ? AND Date <= ? "
                                                "GROUP BY ItemCode")
                                     .arg(registers::documentTables(registers::Document::Sale).header),
                                 {isoDate(from), isoDate(to)},
                                 [&](const db::SqliteStatement& r) {
                                     sold.insert(r.value(0).toLongLong(), {r.value(1).toDouble(), r.value(2).toDouble()});
                                 });
    if (read.failed()) {
        out.failure = inProcedure(read, kProc);
        return out;
    }
    read = readItems(db, period, filter, [&](const db::SqliteStatement& r) {
        const QString code = r.value(0).toString();
        // An item missing from the hash gives a default Sold, so it is listed with zero figures
        // unless hidden.
        const Sold line = sold.value(r.value(0).toLongLong());
        // Adding decimals in binary leaves traces, as 0.1 + 0.2 gives slightly more than 0.3, so
        // the sum is rounded again before it is compared and totalled.
        const double q = roundHalfAway(line.qty, 2);
        const double a = roundHalfAway(line.amount, 2);
        out.totalQty += q;
        out.totalAmount += a;
        ++out.items;
        if (hideNotAbove0 && !(q > 0)) return;
        SaleAnalysisRow row{r.value(1).toString(), r.value(2).toString(), code, money(q), money(a),
                            QString(), QString(), QString(), QString()};
        // The rate comes from the rounded figures: 10.00 for 3.00 gives 3.33. The test also
        // prevents a division by zero.
        if (q > 0) row.rate = money(a / q);
        row.stock = r.value(3).isNull() ? QStringLiteral("0") : numberText(r.value(3).toDouble());
        out.rows.push_back(row);
    });
    if (read.failed()) {
        out.failure = inProcedure(read, kProc);
        return out;
    }
    // The prices are looked up once the item list is read, so no read stays open meanwhile.
    for (SaleAnalysisRow& row : out.rows) {
        Fetched<QString> mrp = stock::getMRP(db, period, settings, row.code);
        Fetched<QString> sp = stock::getSellingPrice(db, period, settings, row.code, QDate(), false);
        // Keeps the first failure but goes on, so the remaining rows still get their prices.
        for (const Failure* f : {&mrp.failure, &sp.failure})
            if (f->failed() && !out.failure.failed()) out.failure = *f;
        row.mrp = money(Val(mrp.value()));
        row.sp = money(Val(sp.value()));
    }
    return out;
}

sheets::Sheet stockViewSheet(const QString& name, const QVector<QStringList>& rows, const QVector<bool>& shown,
                             const QVector<bool>& numeric)
{
    sheets::Sheet sheet;
    sheet.name = name;
    sheet.rows.push_back({});  // row 1 stays empty
    for (int i = 0; i < rows.size(); ++i) {
        sheets::Row out{Value()};  // column A stays empty
        for (int c = 0; c < rows[i].size(); ++c) {
            // A skipped column leaves no gap: with columns 0 and 2 shown and 1 hidden, they land
            // in B and C. A column beyond the end of `shown` counts as shown.
            if (c < shown.size() && !shown[c]) continue;
            const QString text = rows[i][c];
            bool isNumber = false;
            const double n = text.trimmed().toDouble(&isNumber);
            if (i > 0 && c < numeric.size() && numeric[c] && isNumber)
                out.push_back(Value::number(n));
            else
                out.push_back(text.isEmpty() ? Value() : Value::text(text));
        }
        sheet.rows.push_back(out);
    }
    return sheet;
}

QString filterName(const QSqlDatabase& db, FilterMaster master, const QString& code)
{
    const QString table = master == FilterMaster::Brand ? QStringLiteral("MBrand") : QStringLiteral("MCategory");
    // The table name is one of two fixed words, and the code is bound as a number.
    return db::scalar(db, QStringLiteral("SELECT Name FROM %1 WHERE Code = ?").arg(table), {Val(code)}).toString();
}

}  // namespace registers
