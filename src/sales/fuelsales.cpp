/*
 * Adds up one day's sale lines in a single query and folds the rows into two hashes, by item and
 * by nozzle, keyed by the code as a number. The look-ups read these hashes and run no query, so
 * the figures stay as they were when read.
 */
#include "sales/fuelsales.h"

#include "core/db.h"
#include "core/text.h"

namespace sales {

FuelLitres FuelSalesOfDay::item(const QString& code) const
{
    // A blank code answers zero before it is turned into a number, so it cannot match an entry by
    // accident.
    if (code.trimmed().isEmpty()) return {};
    return byItem.value(Val(code));
}

double FuelSalesOfDay::getNozzleSoldQtyOnDate(const QString& nozzleCode) const
{
    if (nozzleCode.trimmed().isEmpty()) return 0;
    return byNozzle.value(Val(nozzleCode));
}

Fetched<FuelSalesOfDay> fuelSalesOnDate(const QSqlDatabase& db, const QDate& day)
{
    // One pass over the day's bills (by their date index), grouped by item and nozzle;
    // the half-open range matches a date stored with a time of day too.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT s.ItemCode, s.BrandCode, SUM(s.Qty), "
                                           "SUM(CASE WHEN m.IsCash <> 0 THEN s.Qty ELSE 0 END), "
                                           "SUM(CASE WHEN m.IsBankTransaction <> 0 THEN s.Qty ELSE 0 END), "
                                           "SUM(CASE WHEN m.IsCash = 0 AND m.IsBankTransaction = 0 THEN s.Qty ELSE 0 END) "
                                           "FROM SalesMain m JOIN SalesSub s ON s.Name = m.Name AND s.IsInUse <> 0 "
                                           "WHERE m.IsInUse <> 0 AND m.Date >= ? AND m.Date < ? "
                                           "GROUP BY s.ItemCode, s.BrandCode"),
                            {isoDate(day), isoDate(day.addDays(1))});
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), FuelSalesOfDay());
    FuelSalesOfDay out;
    while (r.query.next()) {
        const double sold = r.query.value(2).toDouble();
        if (!r.query.value(0).isNull()) {
            // An item comes back once for each nozzle, so its rows are added up: 10 litres at one
            // nozzle and 15 at another give 25. The first access creates the entry with zeros.
            FuelLitres& f = out.byItem[r.query.value(0).toDouble()];
            f.sold += sold;
            f.cash += r.query.value(3).toDouble();
            f.bank += r.query.value(4).toDouble();
            f.credit += r.query.value(5).toDouble();
        }
        // A line without a nozzle still counts for its item.
        if (!r.query.value(1).isNull()) out.byNozzle[r.query.value(1).toDouble()] += sold;
    }
    return out;
}

}  // namespace sales
