#include "registers/gstregister.h"

#include "core/db.h"
#include "core/keptrows.h"
#include "core/money.h"
#include "core/text.h"
#include "registers/rowtexts.h"
#include "masters/billparty.h"
#include "registers/documenttables.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <numeric>
#include <set>

namespace registers {

namespace {

const QString kProc = QStringLiteral("fillRegister");
constexpr int kKinds = 4;
const char* const kItemRateFields[kKinds] = {"CGST", "SGST", "IGST", "CessTax"};

struct Tables {
    QString header;
    QString lines;
    QString type;
};

Tables tablesOf(RegisterKind kind)
{
    using registers::Document;
    const bool purchase = kind == RegisterKind::Purchase;
    const registers::DocumentTables& t = registers::documentTables(purchase ? Document::Purchase : Document::Sale);
    return {t.header, t.lines, purchase ? QStringLiteral("Purchase") : QStringLiteral("Sale")};
}

// Rates kept as whole thousandths (a GST rate keeps three decimals), so that equal
// captions are one key.
constexpr double kRateScale = 1000;
qint64 rateKey(double rate) { return qRound64(gstPercent(rate) * kRateScale); }

using RateSets = std::array<std::set<qint64>, kKinds>;

bool readItemRates(const QSqlDatabase& db, RateSets* rates, Failure* failure)
{
    for (int k = 0; k < kKinds; ++k) {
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
            const RatePair pair{TaxKind(k), double(key) / kRateScale};
            g.pairs.push_back(pair);
            g.kindRow << taxKindLabel(pair.kind) << QString();
            g.captionRow << QStringLiteral("Taxable") << gstPercentText(pair.rate);
        }
    return g;
}


// The pair columns of the layout, by kind and rate key.
using PairColumns = std::map<std::pair<int, qint64>, int>;

PairColumns pairColumnsOf(const RateSets& rates)
{
    PairColumns columns;
    int index = 0;
    for (int k = 0; k < kKinds; ++k)
        for (qint64 key : rates[k]) columns[{k, key}] = index++;
    return columns;
}

// A bill's sums at one rate of one kind.
struct Cell {
    int slot;  // the kind and rate, as LineSums numbers them
    double taxable;
    double tax;
};

// The grouped line sums of the chosen bills, kept until the rate pairs (which the lines
// may add to) are known, then made into the bills' rows. A bill's cells lie together:
// the rows of one bill come together, and a bill seen again later is moved to the end.
// A deque grows without copying what it holds (tens of megabytes for a year's bills)
// and gives its memory back from the front as the rows are made.
class LineSums {
public:
    explicit LineSums(RateSets& rates) : m_rates(rates) {}

    // Columns: Code, the four rates, then the sums of NetTotal and the four taxes.
    void add(const db::SqliteStatement& q)
    {
        Bill& bill = billOf(q.value(0));
        double taxes[kKinds];
        for (int k = 0; k < kKinds; ++k) taxes[k] = q.value(6 + k).toDouble();
        const double net = q.value(5).toDouble();
        for (int k = 0; k < kKinds; ++k) {
            const int slot = slotOf(k, q.value(1 + k));
            if (slot < 0) continue;  // a line without a rate of this kind counts in none of its pairs
            Cell& cell = cellOf(bill, slot);
            cell.taxable += k == int(TaxKind::Cess) ? taxes[0] + taxes[1] + taxes[2] : net;
            cell.tax += taxes[k];
        }
    }

    // Turns each bill's sums into its row: the pair cells filled (column by slot, from
    // the first pair), "0" where the bill has no line at a pair, the fixed columns left
    // for its header. The sums are freed as their rows are made, so that the rows take
    // the memory the sums held.
    void makeRows(int width, const std::vector<int>& slotColumn, RowTexts& texts)
    {
        std::vector<size_t> order(m_bills.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::sort(order.begin(), order.end(),
                  [this](size_t a, size_t b) { return m_bills[a].begin < m_bills[b].begin; });
        m_rows.resize(m_bills.size());
        size_t dropped = 0;
        for (size_t index : order) {
            const Bill& bill = m_bills[index];
            QStringList row = emptyRow(width);
            for (size_t i = bill.begin; i < bill.end; ++i) {
                const Cell& cell = m_cells[i - dropped];
                const int column = kRegisterFixedColumns + 2 * slotColumn[size_t(cell.slot)];
                row[column] = texts.sum(cell.taxable);
                row[column + 1] = texts.sum(cell.tax);
            }
            m_rows[index] = std::move(row);
            for (; dropped < bill.end; ++dropped) m_cells.pop_front();
        }
        m_cells.clear();
    }

    // The row made for the bill with this code, or an empty row when it has no line.
    QStringList takeRow(const QVariant& code, int width)
    {
        const int index = find(code);
        if (index < 0 || m_rows[size_t(index)].isEmpty()) return emptyRow(width);
        return std::move(m_rows[size_t(index)]);
    }

    // The kind and rate key of each slot.
    const std::vector<std::pair<int, qint64>>& rateSlots() const { return m_slots; }

private:
    struct Bill {
        size_t begin = 0;
        size_t end = 0;
    };

    static QStringList emptyRow(int width)
    {
        QStringList row;
        row.reserve(width);
        row.resize(kRegisterFixedColumns);
        const QString zero = QStringLiteral("0");
        while (row.size() < width) row << zero;
        return row;
    }

    // Codes are whole numbers; any other stored value is matched by its text, as no
    // whole number reads the same.
    int find(const QVariant& code) const
    {
        if (code.typeId() == QMetaType::LongLong) return m_wholeCodes.value(code.toLongLong(), -1);
        return m_otherCodes.value(code.toString(), -1);
    }

    Bill& billOf(const QVariant& code)
    {
        int index = find(code);
        if (index < 0) {
            index = int(m_bills.size());
            m_bills.push_back({m_cells.size(), m_cells.size()});
            if (code.typeId() == QMetaType::LongLong)
                m_wholeCodes.insert(code.toLongLong(), index);
            else
                m_otherCodes.insert(code.toString(), index);
        }
        Bill& bill = m_bills[size_t(index)];
        if (bill.end != m_cells.size()) {
            const size_t begin = m_cells.size();
            for (size_t i = bill.begin; i < bill.end; ++i) m_cells.push_back(m_cells[i]);
            bill = {begin, m_cells.size()};
        }
        return bill;
    }

    Cell& cellOf(Bill& bill, int slot)
    {
        for (size_t i = bill.begin; i < bill.end; ++i)
            if (m_cells[i].slot == slot) return m_cells[i];
        m_cells.push_back({slot, 0, 0});
        ++bill.end;
        return m_cells.back();
    }

    // -1 for an empty rate (null or blank text).
    int slotOf(int kind, const QVariant& rate)
    {
        if (rate.isNull()) return -1;
        if (rate.typeId() == QMetaType::QString && rate.toString().trimmed().isEmpty()) return -1;
        const double value = rate.toDouble();
        const auto known = m_slotOfValue[kind].constFind(value);
        if (known != m_slotOfValue[kind].constEnd()) return *known;
        const qint64 key = rateKey(value);
        m_rates[kind].insert(key);
        auto [at, added] = m_slotOfKey.try_emplace({kind, key}, int(m_slots.size()));
        if (added) m_slots.push_back({kind, key});
        m_slotOfValue[kind].insert(value, at->second);
        return at->second;
    }

    RateSets& m_rates;
    QHash<qint64, int> m_wholeCodes;
    QHash<QString, int> m_otherCodes;
    std::vector<Bill> m_bills;
    std::deque<Cell> m_cells;
    std::array<QHash<double, int>, kKinds> m_slotOfValue;
    std::map<std::pair<int, qint64>, int> m_slotOfKey;
    std::vector<std::pair<int, qint64>> m_slots;
    std::vector<QStringList> m_rows;  // by bill, once made
};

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

    QString where = QStringLiteral(" WHERE h.IsInUse <> 0 AND h.Date >= ? AND h.Date < ?");
    QVariantList binds{isoDate(f.from), isoDate(f.to.addDays(1))};
    if (!f.partyCode.trimmed().isEmpty()) {
        // Partycode is NOCASE text: a BINARY comparison lets the index on its numeric
        // value serve.
        where += QStringLiteral(" AND CAST(h.Partycode AS REAL) COLLATE BINARY = ? AND ") +
                 masters::namesPartySql(t.header, QStringLiteral("h"));
        binds << Val(f.partyCode);
    }

    // The lines of every chosen bill, summed per bill and rate in one pass.
    LineSums sums(rates);
    {
        const QString sql =
            QStringLiteral("SELECT s.Code, s.CGSTPercent, s.SGSTPercent, s.IGSTPercent, s.CessPercent,"
                           " SUM(IFNULL(s.NetTotal, 0)), SUM(IFNULL(s.CGSTAmount, 0)), SUM(IFNULL(s.SGSTAmount, 0)),"
                           " SUM(IFNULL(s.IGSTAmount, 0)), SUM(IFNULL(s.CessAmount, 0))"
                           " FROM %1 s WHERE s.IsInUse <> 0 AND s.Code IN (SELECT h.Code FROM %2 h%3)"
                           " GROUP BY s.Code, s.CGSTPercent, s.SGSTPercent, s.IGSTPercent, s.CessPercent")
                .arg(t.lines, t.header, where);
        if (const Failure read = db::forEachKeptRow(db, sql, binds, [&sums](const db::SqliteStatement& q) { sums.add(q); })) {
            GstRegister g = layoutOf(rates);
            g.failure = inProcedure(read, kProc);
            return g;
        }
    }

    GstRegister g = layoutOf(rates);
    // Each slot's pair column, counted from the first pair.
    std::vector<int> slotColumn;
    {
        const PairColumns columns = pairColumnsOf(rates);
        for (const auto& slot : sums.rateSlots()) slotColumn.push_back(columns.at(slot));
    }
    // A member's bill shows the GST number stored with it, never a party's.
    const QString gstNo = f.kind == RegisterKind::Sale ? QStringLiteral("h.GSTNo") : QStringLiteral("''");
    const QString sql =
        QStringLiteral("SELECT h.Code, h.Date, h.PartyName, h.Name,"
                       " CASE WHEN TRIM(IFNULL(h.Partycode, '')) <> '' AND %4"
                       "  THEN (SELECT p.GSTNo FROM MParty p WHERE p.Code = CAST(h.Partycode AS REAL) LIMIT 1)"
                       "  ELSE %1 END,"
                       " IFNULL(h.TotalAmount, 0), IFNULL(h.OtherExpenses, 0) - IFNULL(h.ConcessionAmount, 0),"
                       " IFNULL(h.NetAmount, 0)"
                       " FROM %2 h%3 ORDER BY h.Date")
            .arg(gstNo, t.header, where, masters::namesPartySql(t.header, QStringLiteral("h")));
    const int width = kRegisterFixedColumns + 2 * int(g.pairs.size());
    RowTexts texts;
    sums.makeRows(width, slotColumn, texts);
    double total = 0;
    int number = 0;
    const auto addBill = [&](const db::SqliteStatement& q) {
        const QVariant code = q.value(0);
        const double value = q.value(5).toDouble();
        total += value;
        QStringList row = sums.takeRow(code, width);
        row[RegSN] = QString::number(++number);
        row[RegDate] = texts.day(q.value(1).toString());
        row[RegParticulars] = q.value(2).toString();
        row[RegVchNo] = q.value(3).toString();
        row[RegGSTNo] = q.value(4).toString();
        row[RegValue] = texts.money(value);
        row[RegAddCost] = texts.money(q.value(6).toDouble());
        row[RegGrossTotal] = texts.money(q.value(7).toDouble());
        row[RegCode] = code.toString();
        row[RegType] = t.type;
        g.rows.push_back(std::move(row));
    };
    if (const Failure read = db::forEachKeptRow(db, sql, binds, addBill)) {
        g.failure = inProcedure(read, kProc);
        return g;
    }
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

}  // namespace registers
