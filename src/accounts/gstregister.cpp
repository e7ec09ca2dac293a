/*
 * Builds a sales or purchase register with one row per bill and, after the fixed columns, a
 * taxable and a tax column for each rate of each tax kind. The rates come from the item master and
 * from the lines of the chosen bills, so the lines are summed before the columns are laid out and
 * the bill rows are filled last. One WHERE text and one list of binds serve both bill queries,
 * which keeps them on the same bills. A failed query ends the work and is returned in the register
 * itself.
 */
#include "accounts/gstregister.h"

#include "core/db.h"
#include "core/money.h"
#include "core/text.h"
#include "accounts/rowtexts.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace accounts {

namespace {

const QString kProc = QStringLiteral("fillRegister");
constexpr int kKinds = 4;
// The index into this list is also the TaxKind value and the place in RateSets, BillSums and the
// rate and tax columns of the line query, so all of them must keep one order.
const char* const kItemRateFields[kKinds] = {"CGST", "SGST", "IGST", "CessTax"};

struct Tables {
    QString header;
    QString lines;
    QString type;
};

Tables tablesOf(RegisterKind kind)
{
    if (kind == RegisterKind::Purchase)
        return {QStringLiteral("PurchaseMain"), QStringLiteral("PurchaseSub"), QStringLiteral("Purchase")};
    return {QStringLiteral("SalesMain"), QStringLiteral("SalesSub"), QStringLiteral("Sale")};
}

// Rates kept as whole hundredths, so that equal captions are one key.
qint64 rateKey(double rate) { return qRound64(roundHalfAway(rate, 2) * 100); }

using RateSets = std::array<std::set<qint64>, kKinds>;

// Stops at the first query that fails; the rates of the kinds read before it stay in the sets.
bool readItemRates(const QSqlDatabase& db, RateSets* rates, Failure* failure)
{
    for (int k = 0; k < kKinds; ++k) {
        // A column name cannot be a bound value, so it is put into the SQL text; it comes only
        // from the fixed list above.
        const QString field = QString::fromLatin1(kItemRateFields[k]);
        // An empty rate (null or blank text) is no rate.
        db::Result r = db::exec(db, QStringLiteral("SELECT DISTINCT %1 FROM MItemMaster WHERE typeof(%1) IN "
                                                   "('integer', 'real')")
                                        .arg(field));
        if (!r) {
            *failure = sqlFailure(r.error, kProc);
            return false;
        }
        while (r.query.next()) (*rates)[k].insert(rateKey(r.query.value(0).toDouble()));
    }
    return true;
}

// Columns run by kind and, within a kind, by rising rate, as the sets are sorted. Each pair adds
// two cells to both heading rows, the kind's label standing over the first, so the rows stay
// equally long only while kRegisterFixedColumns matches the ten fixed captions.
GstRegister layoutOf(const RateSets& rates)
{
    GstRegister g;
    g.captionRow = {QStringLiteral("SN"),     QStringLiteral("Date"),      QStringLiteral("Particulars"),
                    QStringLiteral("Vch. No"), QStringLiteral("GST No"),   QStringLiteral("Value"),
                    QStringLiteral("Add. Cost"), QStringLiteral("Gross Total"), QStringLiteral("Code"),
                    QStringLiteral("Type")};
    for (int i = 0; i < kRegisterFixedColumns; ++i) g.kindRow << QString();
    for (int k = 0; k < kKinds; ++k)
        for (qint64 key : rates[k]) {
            const RatePair pair{TaxKind(k), double(key) / 100};
            g.pairs.push_back(pair);
            g.kindRow << taxKindLabel(pair.kind) << QString();
            g.captionRow << QStringLiteral("Taxable") << money(pair.rate);
        }
    return g;
}


// Per bill, per kind, per rate: the taxable amount and the tax.
using Sums = std::map<qint64, std::pair<double, double>>;
using BillSums = std::array<Sums, kKinds>;

}  // namespace

QString taxKindLabel(TaxKind kind)
{
    switch (kind) {
    case TaxKind::CGST: return QStringLiteral("CGST");
    case TaxKind::SGST: return QStringLiteral("SGST");
    case TaxKind::IGST: return QStringLiteral("IGST");
    case TaxKind::Cess: return QStringLiteral("Cess");
    }
    return QString();
}

// The columns known from the item master alone, without any bill. After a failure the layout still
// comes back, with the rates read so far and the failure set.
GstRegister registerLayout(const QSqlDatabase& db)
{
    RateSets rates;
    Failure failure;
    readItemRates(db, &rates, &failure);
    GstRegister g = layoutOf(rates);
    g.failure = failure;
    return g;
}

GstRegister buildGstRegister(const QSqlDatabase& db, const RegisterFilter& f)
{
    const Tables t = tablesOf(f.kind);
    RateSets rates;
    Failure failure;
    if (!readItemRates(db, &rates, &failure)) {
        GstRegister g = layoutOf(rates);
        g.failure = failure;
        return g;
    }

    // The upper bound is the day after the last one, exclusive, so a bill stamped 18:00 on the
    // last day is still in. A condition added here needs its bind appended in the same order.
    QString where = QStringLiteral(" WHERE h.IsInUse <> 0 AND h.Date >= ? AND h.Date < ?");
    QVariantList binds{isoDate(f.from), isoDate(f.to.addDays(1))};
    if (!f.partyCode.trimmed().isEmpty()) {
        where += QStringLiteral(" AND CAST(h.Partycode AS REAL) = ?");
        // Compared as numbers on both sides, so a stored code "012" matches a filter of "12".
        binds << Val(f.partyCode);
    }

    // The lines of every chosen bill, summed per bill and rate in one pass.
    QHash<QString, BillSums> sums;
    {
        const QString sql =
            QStringLiteral("SELECT s.Code, s.CGSTPercent, s.SGSTPercent, s.IGSTPercent, s.CessPercent,"
                           " SUM(IFNULL(s.NetTotal, 0)), SUM(IFNULL(s.CGSTAmount, 0)), SUM(IFNULL(s.SGSTAmount, 0)),"
                           " SUM(IFNULL(s.IGSTAmount, 0)), SUM(IFNULL(s.CessAmount, 0))"
                           " FROM %1 s WHERE s.IsInUse <> 0 AND s.Code IN (SELECT h.Code FROM %2 h%3)"
                           " GROUP BY s.Code, s.CGSTPercent, s.SGSTPercent, s.IGSTPercent, s.CessPercent")
                .arg(t.lines, t.header, where);
        db::Result r = db::exec(db, sql, binds);
        if (!r) {
            GstRegister g = layoutOf(rates);
            g.failure = sqlFailure(r.error, kProc);
            return g;
        }
        QSqlQuery& q = r.query;
        while (q.next()) {
            // A bill comes back as several groups when its lines differ in any rate; they all add
            // to this one entry. Two groups that share CGST 9 but differ in cess meet in the same
            // CGST cell.
            BillSums& bill = sums[q.value(0).toString()];
            const double net = q.value(5).toDouble();
            const double taxes[kKinds] = {q.value(6).toDouble(), q.value(7).toDouble(), q.value(8).toDouble(),
                                          q.value(9).toDouble()};
            for (int k = 0; k < kKinds; ++k) {
                // A rate of 0 is not blank: its net amount is counted under a 0 rate pair.
                const QVariant rate = q.value(1 + k);
                const int type = rate.typeId();
                // A line without a rate of this kind counts in none of its pairs.
                if (rate.isNull() || (type == QMetaType::QString && rate.toString().trimmed().isEmpty())) continue;
                const qint64 key = rateKey(rate.toDouble());
                // A rate found on a line but no longer on any item still gets its columns; without
                // this its amounts would have nowhere to show.
                rates[k].insert(key);
                auto& cell = bill[k][key];
                // Cess is charged on the other taxes here, not on the net. With net 1000, CGST 90
                // and SGST 90, the CGST cell gains 1000 and the cess cell gains 180.
                cell.first += k == int(TaxKind::Cess) ? taxes[0] + taxes[1] + taxes[2] : net;
                cell.second += taxes[k];
            }
        }
    }

    // Only now are all rates known; a layout made before the loop would lack those found on lines.
    GstRegister g = layoutOf(rates);
    // Used where the bill has no party code: a sale gives the number on the bill itself, a
    // purchase an empty text. With a code, the number comes from the party's record.
    const QString gstNo = f.kind == RegisterKind::Sale ? QStringLiteral("h.GSTNo") : QStringLiteral("''");
    const QString sql =
        QStringLiteral("SELECT h.Code, h.Date, h.PartyName, h.Name,"
                       " CASE WHEN TRIM(IFNULL(h.Partycode, '')) <> ''"
                       "  THEN (SELECT p.GSTNo FROM MParty p WHERE p.Code = CAST(h.Partycode AS REAL) LIMIT 1)"
                       "  ELSE %1 END,"
                       " IFNULL(h.TotalAmount, 0), IFNULL(h.OtherExpenses, 0) - IFNULL(h.ConcessionAmount, 0),"
                       " IFNULL(h.NetAmount, 0)"
                       " FROM %2 h%3 ORDER BY h.Date")
            .arg(gstNo, t.header, where);
    db::Result r = db::exec(db, sql, binds);
    if (!r) {
        g.failure = sqlFailure(r.error, kProc);
        return g;
    }
    QSqlQuery& q = r.query;
    const BillSums none;
    double total = 0;
    int number = 0;
    RowTexts texts;
    while (q.next()) {
        const QString code = q.value(0).toString();
        const double value = q.value(5).toDouble();
        total += value;
        QStringList row;
        row.reserve(kRegisterFixedColumns + 2 * g.pairs.size());
        row << QString::number(++number) << texts.day(q.value(1).toString()) << q.value(2).toString()
            << q.value(3).toString() << q.value(4).toString() << texts.money(value)
            << texts.money(q.value(6).toDouble()) << texts.money(q.value(7).toDouble()) << code << t.type;
        // A bill without counted lines has no entry and reads the empty set, so its pairs all show
        // "0".
        const auto found = sums.constFind(code);
        const BillSums& bill = found == sums.constEnd() ? none : *found;
        for (const RatePair& pair : g.pairs) {
            const Sums& kindSums = bill[int(pair.kind)];
            // The rate goes back to the key it came from: 115 became 1.15, and 1.15 times 100
            // falls just under 115 but is rounded to it again.
            const auto cell = kindSums.find(rateKey(pair.rate));
            if (cell == kindSums.end())
                row << QStringLiteral("0") << QStringLiteral("0");
            else
                row << texts.sum(cell->second.first) << texts.sum(cell->second.second);
        }
        g.rows.push_back(row);
    }
    // Only the value column is totalled, and a total that rounds to zero or less gets no row. The
    // blanks match the captions in number, so the last row is as wide as the others.
    if (roundHalfAway(total) > 0) {
        QStringList row;
        for (int i = 0; i < g.captionRow.size(); ++i) row << QString();
        row[RegParticulars] = QStringLiteral("Total");
        row[RegValue] = money(total);
        g.rows.push_back(row);
        g.hasTotal = true;
    }
    return g;
}

}  // namespace accounts
