/*
 * Builds the two day grids as rows of text, section by section, with a blank row and a total row
 * closing each section. Both grids value litres through DayPrices, except the sheet lines of the
 * readings grid, which use the rate stored on the line. A failed read ends the fill at once and
 * returns the failure together with the rows built so far. Each row must have 12 cells, because
 * cells are addressed by fixed index.
 */
#include "trades/pumpsummary.h"

#include "core/db.h"
#include "core/text.h"
#include "masters/nozzlestore.h"
#include "sales/fuelsales.h"
#include "trades/nozzlereadingstore.h"

#include <QHash>

namespace trades {

namespace {

// All 12 cells exist from the start, since assigning through row[i] needs an index already in the
// list.
QStringList blankRow() { return QStringList(kSummaryColumns, QString()); }

// Each pair is a column and the total to put there: totalRow(1, {{8, 250}}) writes the label in
// cell 1 and 250 in cell 8, and leaves the other ten blank.
QStringList totalRow(int labelColumn, const QVector<QPair<int, double>>& totals)
{
    QStringList row = blankRow();
    row[labelColumn] = QStringLiteral("Total Amount");
    for (const auto& [column, total] : totals) row[column] = numberText(total);
    return row;
}

struct Fuel {
    QString code;
    QString name;
};

// The distinct item codes of the nozzles, with the items' names, by code.
Fetched<QVector<Fuel>> fuelsOfNozzles(const QSqlDatabase& db)
{
    // The left join keeps an item code that has no row in the item master; its name then comes out
    // empty.
    db::Result r = db::exec(db, QStringLiteral("SELECT DISTINCT n.ItemCode, i.Name FROM MNozzle n "
                                               "LEFT JOIN MItemMaster i ON i.Code = n.ItemCode "
                                               "WHERE n.ItemCode IS NOT NULL AND n.ItemCode <> '' ORDER BY n.ItemCode"));
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), QVector<Fuel>());
    // Codes pass through toLongLong into text, the same way the metered litres are keyed below, so
    // the two can be matched as strings.
    QVector<Fuel> fuels;
    while (r.query.next()) fuels.append({QString::number(r.query.value(0).toLongLong()), r.query.value(1).toString()});
    return fuels;
}

// The day's price of each item, read once per item for both grids' rows.
class DayPrices {
public:
    DayPrices(const QSqlDatabase& db, const SummaryDay& day) : m_db(db), m_day(day) {}
    // "0.00" for a nozzle without an item.
    Fetched<QString> of(const QString& itemCode)
    {
        const auto it = m_known.constFind(itemCode);
        if (it != m_known.constEnd()) return *it;
        const Fetched<QString> price = fuelPrice(m_db, m_day.period, m_day.prices, itemCode, m_day.day);
        // Only a price that was read is kept; after a failure the next request for the item reads
        // again.
        if (price.ok()) m_known.insert(itemCode, price.value());
        return price;
    }

private:
    // Both members are references, so the database and the day must outlive this object. The fills
    // keep it as a local beside them.
    const QSqlDatabase& m_db;
    const SummaryDay& m_day;
    QHash<QString, QString> m_known;
};

// Where a grid puts the name, price, litres, amount and item code of a priced line.
struct PricedColumns {
    // Cell indexes within a row. {2, 3, 7, 8, 10} lines a fuel row up with the sheet lines above
    // it: item name, rate, consumption, amount and item code.
    int name, price, litres, amount, code;
};

// Appends the numbered line of litres of an item valued at the day's price; the amount.
Fetched<double> appendPricedLine(SummaryRows& rows, DayPrices& prices, const PricedColumns& at, int number,
                                 const QString& name, const QString& itemCode, double litres)
{
    const Fetched<QString> price = prices.of(itemCode);
    if (!price.ok()) return fetchFailed(price.failure, 0.0);
    // The amount comes from the price text that is shown, so the row multiplies out: "95.50" and
    // 10 litres give 955.
    const double amount = Val(price.value()) * litres;
    QStringList row = blankRow();
    row[0] = QString::number(number);
    row[at.name] = name;
    row[at.price] = price.value();
    row[at.litres] = numberText(litres);
    row[at.amount] = numberText(amount);
    row[at.code] = itemCode;
    rows.append(row);
    return amount;
}

// Bounds for "from the day, before the next day", so a stored date with a time of day still
// matches. For 31 March they are 31 March and 1 April.
QVariantList dayRange(const QDate& day) { return {isoDate(day), isoDate(day.addDays(1))}; }

}  // namespace

// The two sections come from separate queries and their totals may differ: the first values each
// line at its stored rate, the second values the litres per item at the day's price.
Fetched<SummaryRows> fillNozzleReadingSummary(const QSqlDatabase& db, const SummaryDay& day)
{
    SummaryRows rows;
    // Every sheet of the day by number, each followed by its lines; a sheet without
    // lines comes once, with nulls in the line columns.
    db::Result r = db::exec(
        db,
        QStringLiteral("SELECT m.Code, s.Name, l.SlNo, n.Name, i.Name, l.Rate, u.Name, l.NozzleOpeningReading, "
                       "l.NozzleClosingReading, l.UserCode, l.ItemCode, l.NozzleCode, l.rowid "
                       "FROM NozzleReadingMain m LEFT JOIN MShift s ON s.Code = m.ShiftCode "
                       "LEFT JOIN NozzleReadingSub l ON l.Code = m.Code "
                       "LEFT JOIN MNozzle n ON n.Code = l.NozzleCode "
                       "LEFT JOIN MItemMaster i ON i.Code = l.ItemCode "
                       "LEFT JOIN \"User\" u ON u.Code = l.UserCode "
                       "WHERE m.Date >= ? AND m.Date < ? ORDER BY m.Name, m.Code, l.SlNo, l.rowid"),
        dayRange(day.day));
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), rows);
    double total = 0;
    // The Code of the sheet being listed. It starts invalid, so the first row already opens a
    // sheet, and the query's order keeps a sheet's rows together, so each sheet gets one shift
    // row.
    QVariant sheet;
    while (r.query.next()) {
        const auto value = [&](int i) { return r.query.value(i); };
        if (value(0) != sheet) {
            sheet = value(0);
            QStringList shift = blankRow();
            shift[1] = value(1).toString();
            rows.append(shift);
        }
        // The rowid tells a missing line from a stored one, because the other line columns could
        // be null in a stored line as well.
        if (value(12).isNull()) continue;  // a sheet without lines
        const double rate = value(5).toDouble();
        const double opening = value(7).toDouble();
        const double closing = value(8).toDouble();
        // Opening 1000 and closing 1042.5 give 42.5 litres, which at a rate of 100 add 4250 to the
        // total.
        const double consumption = closing - opening;
        // A null code stays an empty cell instead of turning into 0.
        const auto code = [&](int i) { return value(i).isNull() ? QString() : numberText(value(i).toDouble()); };
        rows.append({code(2), value(3).toString(), value(4).toString(), numberText(rate), value(6).toString(),
                     numberText(opening), numberText(closing), numberText(consumption), numberText(consumption * rate),
                     code(9), code(10), code(11)});
        total += consumption * rate;
    }
    rows.append(blankRow());
    rows.append(totalRow(1, {{8, total}}));

    // The day's metered litres per fuel, valued at the day's price.
    const Fetched<QVector<Fuel>> fuels = fuelsOfNozzles(db);
    if (!fuels.ok()) return fetchFailed(fuels.failure, rows);
    db::Result metered = db::exec(db,
                                  QStringLiteral("SELECT l.ItemCode, SUM(l.NozzleClosingReading - l.NozzleOpeningReading) "
                                                 "FROM NozzleReadingMain m JOIN NozzleReadingSub l ON l.Code = m.Code "
                                                 "WHERE m.Date >= ? AND m.Date < ? GROUP BY l.ItemCode"),
                                  dayRange(day.day));
    if (!metered) return fetchFailed(sqlFailure(metered.error, QString()), rows);
    // Litres by item code text; lines without an item are left out.
    QHash<QString, double> litresOf;
    while (metered.query.next())
        if (!metered.query.value(0).isNull())
            litresOf.insert(QString::number(metered.query.value(0).toLongLong()), metered.query.value(1).toDouble());
    DayPrices prices(db, day);
    double fuelTotal = 0;
    int number = 0;
    for (const Fuel& f : fuels.value()) {
        // The rows follow the nozzles' items. A fuel with no lines that day finds no entry in the
        // hash and is listed with 0 litres.
        const Fetched<double> amount =
            appendPricedLine(rows, prices, {2, 3, 7, 8, 10}, ++number, f.name, f.code, litresOf.value(f.code));
        if (!amount.ok()) return fetchFailed(amount.failure, rows);
        fuelTotal += amount.value();
    }
    rows.append(blankRow());
    rows.append(totalRow(1, {{8, fuelTotal}}));
    return rows;
}

// The day's sales are read once and serve both sections, first per fuel and then per nozzle. One
// DayPrices spans both, so a nozzle's price is normally already known from its fuel's row.
Fetched<SummaryRows> fillFuelSaleSummary(const QSqlDatabase& db, const SummaryDay& day)
{
    SummaryRows rows;
    const Fetched<sales::FuelSalesOfDay> sold = sales::fuelSalesOnDate(db, day.day);
    if (!sold.ok()) return fetchFailed(sold.failure, rows);
    const Fetched<QVector<Fuel>> fuels = fuelsOfNozzles(db);
    if (!fuels.ok()) return fetchFailed(fuels.failure, rows);
    const sales::FuelSalesOfDay& s = sold.value();
    DayPrices prices(db, day);
    double amountTotal = 0, cashTotal = 0, bankTotal = 0, creditTotal = 0;
    int number = 0;
    for (const Fuel& f : fuels.value()) {
        const Fetched<QString> price = prices.of(f.code);
        if (!price.ok()) return fetchFailed(price.failure, rows);
        const double rate = Val(price.value());
        // Total, cash, bank and credit litres, in that order. Each fills a pair of cells with its
        // amount beside it, from cells 3 and 4 up to 9 and 10, which is why the totals below go to
        // columns 4, 6, 8 and 10.
        const double litres[4] = {s.getSoldQtyOnDate(f.code), s.getCashSoldQtyOnDate(f.code),
                                  s.getBankSoldQtyOnDate(f.code), s.getCreditSoldQtyOnDate(f.code)};
        rows.append({QString::number(++number), f.name, price.value(), numberText(litres[0]),
                     numberText(rate * litres[0]), numberText(litres[1]), numberText(rate * litres[1]),
                     numberText(litres[2]), numberText(rate * litres[2]), numberText(litres[3]),
                     numberText(rate * litres[3]), f.code});
        amountTotal += rate * litres[0];
        cashTotal += rate * litres[1];
        bankTotal += rate * litres[2];
        creditTotal += rate * litres[3];
    }
    rows.append(blankRow());
    rows.append(totalRow(1, {{4, amountTotal}, {6, cashTotal}, {8, bankTotal}, {10, creditTotal}}));
    rows.append(blankRow());

    const Fetched<QVector<masters::NozzleRow>> nozzles = masters::nozzlesByName(db);
    if (!nozzles.ok()) return fetchFailed(nozzles.failure, rows);
    double nozzleTotal = 0;
    // The nozzle section starts its numbering at 1 again.
    number = 0;
    for (const masters::NozzleRow& n : nozzles.value()) {
        // Here the name sits in cell 1 and the item code in cell 11, as in the fuel rows above. A
        // nozzle without an item still shows its litres, priced at "0.00", and adds nothing to the
        // total.
        const Fetched<double> amount =
            appendPricedLine(rows, prices, {1, 2, 3, 4, 11}, ++number,
                             n.name + QStringLiteral(" ( ") + n.itemName + QStringLiteral(" )"), n.itemCode,
                             s.getNozzleSoldQtyOnDate(QString::number(n.code)));
        if (!amount.ok()) return fetchFailed(amount.failure, rows);
        nozzleTotal += amount.value();
    }
    rows.append(blankRow());
    rows.append(totalRow(1, {{4, nozzleTotal}}));
    return rows;
}

}  // namespace trades
