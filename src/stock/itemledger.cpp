/*
 * Builds an item's stock ledger and its profit list from the sale, purchase and return lines in
 * use. For the ledger, itemLedgerRows puts an opening balance before the movements,
 * buildItemLedger stores those rows under an owner, and showItemLedger reads them back and formats
 * them through ledgerGridOf, so the build must come before the show for the same owner. itemProfit
 * skips that store and fills its grid straight from the sales lines. writeLedgerPrint turns a
 * finished grid into report rows. A failed read or write comes back as a Failure carrying a
 * procedure name.
 */
#include "stock/itemledger.h"

#include "core/db.h"
#include "core/keptrows.h"
#include "core/money.h"
#include "core/text.h"
#include "core/documentkinds.h"

#include <QSqlQuery>

namespace stock {

namespace {

const QString kProc = QStringLiteral("buildItemLedger");

// A stored ISO date; read without the format parsing that typed dates need.
QDate storedDate(const QVariant& v) { return QDate::fromString(v.toString().left(10), Qt::ISODate); }

// One kind of document: its line and header tables and how its rows read.
struct DocKind {
    QString lines, header;
    // Goes into the select list as SQL, so it relies on the alias m that inUseLinesOf gives the
    // header; NULL keeps the column count the same for a kind that has no such column.
    QString extra;  // further header column read with each line
};

const DocKind kSales{QStringLiteral("SalesSub"), QStringLiteral("SalesMain"), QStringLiteral("m.RefferenceNo")};
const DocKind kPurchases{QStringLiteral("PurchaseSub"), QStringLiteral("PurchaseMain"),
                         QStringLiteral("m.PurchaseBillNo")};
const DocKind kSaleReturns{QStringLiteral("SaleReturnSub"), QStringLiteral("SaleReturnMain"),
                           QStringLiteral("m.RefferenceNo")};
const DocKind kPurchaseReturns{QStringLiteral("PurchaseReturnSub"), QStringLiteral("PurchaseReturnMain"),
                               QStringLiteral("NULL")};

// Lines in use of headers in use, of the item (by number).
QString inUseLinesOf(const DocKind& k)
{
    // Ends inside the WHERE clause with one placeholder open: callers append further conditions
    // with AND and must bind the item first. The aliases l and m are part of what callers rely on.
    return QStringLiteral("FROM %1 l JOIN %2 m ON m.Code = l.Code "
                          "WHERE l.IsInUse <> 0 AND m.IsInUse <> 0 AND l.ItemCode = ?")
        .arg(k.lines, k.header);
}

// Totals the kind's quantities dated strictly before the first day. That day itself belongs to
// movements, whose range includes both ends, so no line is counted in both. TOTAL gives 0.0 rather
// than NULL when no line matches, so an item without history reads as 0.
Fetched<double> sumBefore(const QSqlDatabase& db, const DocKind& k, double item, const QDate& from)
{
    double sum = 0;
    QSqlError e;
    if (!db::forEachKeptRow(db, QStringLiteral("SELECT TOTAL(l.TotalQty) ") + inUseLinesOf(k) +
                                    QStringLiteral(" AND m.Date < ?"),
                            {item, isoDate(from)}, [&sum](const db::SqliteStatement& r) { sum = r.value(0).toDouble(); },
                            &e))
        return Fetched<double>(sqlFailure(e, QStringLiteral("getOpeningQty")), 0.0);
    return roundHalfAway(sum, 2);
}

struct Movement {
    QDate date;
    qint64 name = 0, code = 0;
    double qty = 0;
    QString extra;
};

// Reads one kind's lines within the range, both days included, by document number and then line.
// The lambda reads columns by position, so the select list and the Movement initialiser must
// change together.
Fetched<QVector<Movement>> movements(const QSqlDatabase& db, const DocKind& k, double item, const QDate& from,
                                     const QDate& to)
{
    QVector<Movement> out;
    QSqlError e;
    const bool ok = db::forEachKeptRow(
        db,
        QStringLiteral("SELECT m.Date, l.Name, l.Code, l.TotalQty, %1 ").arg(k.extra) + inUseLinesOf(k) +
            QStringLiteral(" AND m.Date >= ? AND m.Date <= ? ORDER BY l.Name, l.SlNo"),
        {item, isoDate(from), isoDate(to)},
        [&out](const db::SqliteStatement& r) {
            out.push_back({storedDate(r.value(0)), r.value(1).toLongLong(), r.value(2).toLongLong(),
                           roundHalfAway(r.value(3).toDouble(), 2), r.value(4).toString()});
        },
        &e);
    if (!ok) return Fetched<QVector<Movement>>(sqlFailure(e, kProc));
    return out;
}

// Adds the reference only in petrol pump mode and only when it holds more than blanks: "Sale - 12"
// with reference "AB" becomes "Sale - 12 ( AB )".
QString withReference(const QString& text, const QString& reference, bool petrolPump)
{
    if (!petrolPump || reference.trimmed().isEmpty()) return text;
    return text + QStringLiteral(" ( ") + reference + QStringLiteral(" )");
}

}  // namespace

Fetched<double> getOpeningQty(const QSqlDatabase& db, const QString& itemCode, const QDate& from)
{
    const double item = Val(itemCode);
    double sums[4] = {0, 0, 0, 0};
    // The order matters to the sum below: the first two kinds take from stock, the last two add to
    // it.
    const DocKind* kinds[4] = {&kSales, &kPurchaseReturns, &kPurchases, &kSaleReturns};
    for (int i = 0; i < 4; ++i) {
        Fetched<double> s = sumBefore(db, *kinds[i], item, from);
        if (!s.ok()) return s;
        sums[i] = s.value;
    }
    // With sales 4, purchase returns 2, purchases 10 and sale returns 1, the opening is (10 + 1) -
    // (4 + 2) = 5. It can be negative.
    return (sums[2] + sums[3]) - (sums[0] + sums[1]);
}

// Returns the opening row first, then the movements kind by kind; rows of different kinds are not
// merged by date. The first failed read ends the work, and its failure is returned in place of the
// rows.
Fetched<QVector<reports::PartyLedgerRow>> itemLedgerRows(const QSqlDatabase& db, const QString& itemCode,
                                                         const QDate& from, const QDate& to, bool petrolPump)
{
    using Rows = QVector<reports::PartyLedgerRow>;
    const double item = Val(itemCode);
    Rows out;
    bool service = false;
    QSqlError e;
    // An item code with no master row leaves service false, so it is treated as a stocked item and
    // still gets an opening row.
    if (!db::forEachKeptRow(db, QStringLiteral("SELECT IsService FROM MItemMaster WHERE Code = ?"), {item},
                            [&service](const db::SqliteStatement& r) { service = r.value(0).toDouble() != 0; }, &e))
        return Fetched<Rows>(sqlFailure(e, kProc));
    if (!service) {
        Fetched<double> opening = getOpeningQty(db, itemCode, from);
        if (!opening.ok()) return Fetched<Rows>(opening.failure);
        reports::PartyLedgerRow row;
        row.partyCode = itemCode;
        // Dated the day before the range, as the balance covers everything up to the end of that
        // day.
        row.date = from.addDays(-1);
        row.particulars = QStringLiteral("Closing Bal.");
        // The sign picks the column, so both columns hold amounts of 0 or more: an opening of -3
        // shows as withdrawal 3, one of 5 as deposit 5.
        if (opening.value < 0)
            row.withdrawal = -opening.value;
        else
            row.deposit = opening.value;
        row.type = QStringLiteral(" ");
        out.push_back(row);
    }
    // What sets one kind's rows apart: out sends the quantity to the withdrawal column instead of
    // deposit, skipZero drops lines without a positive quantity, and reference allows the petrol
    // pump suffix.
    struct Step {
        const DocKind* kind;
        QString caption, type;
        bool out, skipZero, reference;
    };
    const Step steps[] = {
        {&kSales, QStringLiteral("Sale - "), kLedgerSale, true, false, true},
        {&kPurchases, QStringLiteral("Purchase - "), kLedgerPurchase, false, false, false},
        {&kSaleReturns, QStringLiteral("Sale Return - "), kLedgerSaleReturn, false, true, true},
        {&kPurchaseReturns, QStringLiteral("Purchase Return - "), kLedgerPurchaseReturn, true, true, false},
    };
    for (const Step& s : steps) {
        Fetched<QVector<Movement>> lines = movements(db, *s.kind, item, from, to);
        if (!lines.ok()) return Fetched<Rows>(lines.failure);
        for (const Movement& m : lines.value) {
            // Tested on the quantity already rounded to two decimals, so a return of 0.004 is
            // dropped as well. Sales and purchases keep their zero lines.
            if (s.skipZero && !(m.qty > 0)) continue;
            reports::PartyLedgerRow row;
            row.partyCode = itemCode;
            row.date = m.date;
            row.particulars = s.caption + QString::number(m.name);
            // A purchase shows its bill number in brackets whatever petrolPump says, even when it
            // is empty; the kinds with reference set go through withReference.
            if (s.kind == &kPurchases)
                row.particulars += QStringLiteral(" (") + m.extra + QStringLiteral(")");
            else if (s.reference)
                row.particulars = withReference(row.particulars, m.extra, petrolPump);
            (s.out ? row.withdrawal : row.deposit) = m.qty;
            row.code = m.code;
            row.type = s.type;
            out.push_back(row);
        }
    }
    return out;
}

Failure buildItemLedger(const QSqlDatabase& db, const QString& owner, const QString& itemCode, const QDate& from,
                        const QDate& to, bool petrolPump)
{
    Fetched<QVector<reports::PartyLedgerRow>> rows = itemLedgerRows(db, itemCode, from, to, petrolPump);
    // All rows are read before anything is replaced, so a failed read leaves the owner's stored
    // ledger as it was.
    if (!rows.ok()) return rows.failure;
    QSqlError e;
    if (!reports::replacePartyLedger(db, owner, rows.value, &e)) return sqlFailure(e, kProc);
    return {};
}

LedgerGrid showItemLedger(const QSqlDatabase& db, const QString& owner)
{
    LedgerGrid grid;
    QVector<reports::PartyLedgerRow> rows;
    QSqlError e;
    if (!reports::readPartyLedger(db, owner, &rows, &e)) {
        grid.failure = sqlFailure(e, QStringLiteral("showItemLedger"));
        return grid;
    }
    return ledgerGridOf(rows);
}

// Formats rows in the order given and closes with a Total row, unless there are no rows. With
// partyInCode the seventh cell holds the party code instead of the document code.
LedgerGrid ledgerGridOf(const QVector<reports::PartyLedgerRow>& rows, LedgerBalance balance, bool partyInCode)
{
    LedgerGrid grid;
    double w = 0, d = 0;
    int i = 0;
    for (const reports::PartyLedgerRow& r : rows) {
        w += r.withdrawal;
        d += r.deposit;
        // For deposit 5, deposit 10 and withdrawal 3, Running shows 5, 15, 12; otherwise each row
        // shows only its own difference, 5, 10, -3. The Total row shows 12 either way.
        const double shown = balance == LedgerBalance::Running ? d - w : r.deposit - r.withdrawal;
        grid.rows.push_back({QString::number(++i), dateText(r.date), r.particulars, money(r.withdrawal),
                             money(r.deposit), money(shown), partyInCode ? r.partyCode : QString::number(r.code),
                             r.type});
    }
    if (!rows.isEmpty()) {
        grid.rows.push_back({QString(), QString(), QStringLiteral("Total"), money(w), money(d), money(d - w), QString(),
                             QString()});
        // ledgerPrintRows relies on this flag to leave out the last row, so it must be set exactly
        // when a Total row was added.
        grid.hasTotal = true;
    }
    return grid;
}

// Lists the item's sales lines in the range with cost, selling rate and profit, using the same
// eight cells per row as the ledger grid but with other meanings from the fourth on.
LedgerGrid itemProfit(const QSqlDatabase& db, const QString& itemCode, const QDate& from, const QDate& to)
{
    LedgerGrid grid;
    // The cost is the purchase Rate of the batch named by the line's first allocation
    // (in purchase number and line order), in the sale line's working period.
    double qtyTotal = 0, profitTotal = 0;
    int e = 0;
    QSqlError error;
    const bool ok = db::forEachKeptRow(
        db,
        QStringLiteral("SELECT m.Date, l.Name, l.TotalQty, l.Rate, "
                       "(SELECT p.Rate FROM PurchaseSub p WHERE p.IsInUse <> 0 AND p.ItemCode = l.ItemCode "
                       "AND p.ExhibitionCode = l.ExhibitionCode AND (p.Name, p.SlNo) = "
                       "(SELECT a.PurchaseSubName, a.PurchaseSubSlNo FROM SalesSubPurchase a WHERE a.IsInUse <> 0 "
                       "AND a.Name = l.Name AND a.SlNo = l.SlNo AND a.ItemCode = l.ItemCode "
                       "ORDER BY a.PurchaseSubName, a.PurchaseSubSlNo LIMIT 1) LIMIT 1) ") +
            inUseLinesOf(kSales) + QStringLiteral(" AND m.Date >= ? AND m.Date <= ? ORDER BY l.Name, l.SlNo"),
        {Val(itemCode), isoDate(from), isoDate(to)},
        [&](const db::SqliteStatement& r) {
            const double qty = r.value(2).toDouble();
            const double sp = r.value(3).toDouble();
            const QVariant cpValue = r.value(4);
            // A line with no allocation, or whose batch is not found, gets an empty cost cell
            // rather than a 0.
            const QString cp = cpValue.isNull() ? QString() : numberText(cpValue.toDouble());
            // Quantity 3 sold at 12.5 with cost 10 gives 3 * 2.5 = 7.5. Rounding to ten decimals
            // keeps binary fraction noise out of the text.
            const QString profit = numberText(roundHalfAway(qty * (sp - Val(cp)), 10));
            qtyTotal += qty;
            // Adds the figure as the row shows it, so the total agrees with the column above.
            profitTotal += Val(profit);
            grid.rows.push_back({QString::number(++e), dateText(storedDate(r.value(0))),
                                 r.value(1).toString(), numberText(qty), cp, numberText(sp), profit, QString()});
        },
        &error);
    if (!ok) {
        // Rows may have been added before the read failed; clearing them keeps a partial list from
        // passing for a full one.
        grid = {};
        grid.failure = sqlFailure(error, kProc);
        return grid;
    }
    if (e > 0) {
        grid.rows.push_back({QString(), QString(), QStringLiteral("Total"), numberText(qtyTotal), QString(), QString(),
                             money(profitTotal), QString()});
        grid.hasTotal = true;
    }
    return grid;
}

// Matches without regard to case or outer blanks. Other types, such as the returns and the blank
// type of the opening row, give an empty string.
QString ledgerRowDocumentKind(const QString& type, bool useGST)
{
    const QString t = type.trimmed().toUpper();
    if (t == QLatin1String("SALE")) return useGST ? documentkind::kSaleGST : documentkind::kSale;
    if (t == QLatin1String("PURCHASE")) return documentkind::kPurchase;
    return QString();
}

QVector<reports::CrptRow> ledgerPrintRows(const LedgerGrid& grid)
{
    QVector<reports::CrptRow> out;
    // The Total row stands last, so leaving it out is a matter of stopping one row short.
    const int n = int(grid.rows.size()) - (grid.hasTotal ? 1 : 0);
    // Debit and credit go to number columns: an empty cell stays empty.
    const auto number = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(Val(text)); };
    for (int i = 0; i < n; ++i) {
        const QStringList& row = grid.rows[i];
        // Code numbers the rows from 1 to keep their order. Only cells 1 to 5 are carried over,
        // the balance as text; value() yields an empty string for a row with fewer cells.
        out.push_back({{QStringLiteral("Code"), i + 1},
                       {QStringLiteral("Col1"), row.value(1)},
                       {QStringLiteral("Col2"), row.value(2)},
                       {QStringLiteral("Col11"), number(row.value(3))},
                       {QStringLiteral("Col12"), number(row.value(4))},
                       {QStringLiteral("Col10"), row.value(5)}});
    }
    return out;
}

}  // namespace stock

namespace stock {

// Replaces the user's rows for this report with those of the grid, and reports a failed write
// under the print button's procedure name.
Failure writeLedgerPrint(const QSqlDatabase& db, const QString& userCode, const LedgerGrid& grid)
{
    QSqlError e;
    if (!reports::replaceCrptFields(db, reports::kReportLedgerPrint, userCode, ledgerPrintRows(grid), &e))
        return sqlFailure(e, QStringLiteral("cmdPrint_Click"));
    return {};
}

}  // namespace stock
