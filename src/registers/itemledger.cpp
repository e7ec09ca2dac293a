#include "registers/itemledger.h"

#include "core/db.h"
#include "core/keptrows.h"
#include "core/money.h"
#include "core/text.h"
#include "core/documentkinds.h"
#include "registers/documenttables.h"

#include <QSqlQuery>
#include <algorithm>

namespace registers {

namespace {

const QString kProc = QStringLiteral("buildItemLedger");

// A stored ISO date; read without the format parsing that typed dates need.

// One kind of document: its line and header tables and how its rows read.
struct DocKind {
    QString lines, header;
    QString extra;  // further header column read with each line
};

DocKind docKind(registers::Document document, const QString& extra)
{
    const registers::DocumentTables& t = registers::documentTables(document);
    return {t.lines, t.header, extra};
}

const DocKind kSales = docKind(registers::Document::Sale, QStringLiteral("m.RefferenceNo"));
const DocKind kPurchases = docKind(registers::Document::Purchase, QStringLiteral("m.PurchaseBillNo"));
const DocKind kSaleReturns = docKind(registers::Document::SaleReturn, QStringLiteral("m.RefferenceNo"));
const DocKind kPurchaseReturns = docKind(registers::Document::PurchaseReturn, QStringLiteral("NULL"));

// Lines in use of headers in use, of the item (by number).
QString inUseLinesOf(const DocKind& k)
{
    return QStringLiteral("FROM %1 l JOIN %2 m ON m.Code = l.Code "
                          "WHERE l.IsInUse <> 0 AND m.IsInUse <> 0 AND l.ItemCode = ?")
        .arg(k.lines, k.header);
}

// The kinds in the order the ledger lists them; a row's kind is its place here.
const DocKind* const kLedgerKinds[] = {&kSales, &kPurchases, &kSaleReturns, &kPurchaseReturns};
constexpr int kKindCount = 4;

// Whether the item is a service (the first row, kind -1, its IsService in column 1),
// then the item's lines of every kind, read once for both the opening and the rows: the
// lines dated before From (?2; column 1 true) or up to To (?3). Each kind's lines come
// in the order of its item index, the order its sum before From was always taken in;
// the lines in the range are put in document order here, which spares a sort of every
// line read.
QString ledgerSql()
{
    QStringList parts{QStringLiteral("SELECT -1, IsService, NULL, NULL, NULL, NULL, NULL, NULL "
                                     "FROM MItemMaster WHERE Code = ?1")};
    for (int k = 0; k < kKindCount; ++k) {
        const DocKind& d = *kLedgerKinds[k];
        parts << QStringLiteral("SELECT %1, m.Date < ?2, m.Date, l.Name, l.SlNo, l.Code, l.TotalQty, %2 FROM %3 l "
                                "JOIN %4 m ON m.Code = l.Code WHERE l.IsInUse <> 0 AND m.IsInUse <> 0 "
                                "AND l.ItemCode = ?1 AND (m.Date < ?2 OR m.Date <= ?3)")
                     .arg(QString::number(k), d.extra, d.lines, d.header);
    }
    return parts.join(QStringLiteral(" UNION ALL "));
}

struct Movement {
    QDate date;
    qint64 name = 0, code = 0;
    double qty = 0;
    QString extra;
    QVariant nameKey, slNoKey;  // as stored, for the document order
};

// Stored values in the order SQLite sorts them: nulls, then numbers, then texts.
int storedOrder(const QVariant& a, const QVariant& b)
{
    const auto rank = [](const QVariant& v) {
        if (v.isNull()) return 0;
        return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray ? 2 : 1;
    };
    const int ra = rank(a), rb = rank(b);
    if (ra != rb || ra == 0) return ra - rb;
    if (ra == 2) return a.toString().compare(b.toString());
    if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong) {
        const qint64 x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The item's movements: whether it is a service, the sum of each kind before `from`
// (to two decimals), and each kind's lines from `from` to `to` by document and line.
struct Movements {
    bool service = false;
    double before[kKindCount] = {0, 0, 0, 0};
    QVector<Movement> lines[kKindCount];
};

Fetched<Movements> movements(const QSqlDatabase& db, double item, const QDate& from, const QDate& to,
                             const QString& proc)
{
    static const QString sql = ledgerSql();
    Movements out;
    double sums[kKindCount] = {0, 0, 0, 0};
    const Failure read = db::forEachKeptRow(
        db, sql, {item, isoDate(from), isoDate(to)},
        [&out, &sums](const db::SqliteStatement& r) {
            const int kind = int(r.value(0).toLongLong());
            if (kind == -1) {
                out.service = r.value(1).toDouble() != 0;
                return;
            }
            if (kind < 0 || kind >= kKindCount) return;
            // Added in the order read, as the database's own sum adds them.
            if (r.value(1).toLongLong() != 0) {
                sums[kind] += r.value(6).toDouble();
                return;
            }
            const QVariant name = r.value(3);
            out.lines[kind].push_back({storedIsoDate(r.value(2).toString()), name.toLongLong(), r.value(5).toLongLong(),
                                       roundHalfAway(r.value(6).toDouble(), 2), r.value(7).toString(), name,
                                       r.value(4)});
        });
    if (read.failed()) return Fetched<Movements>(inProcedure(read, proc));
    for (int k = 0; k < kKindCount; ++k) {
        out.before[k] = roundHalfAway(sums[k], 2);
        std::stable_sort(out.lines[k].begin(), out.lines[k].end(), [](const Movement& a, const Movement& b) {
            const int byName = storedOrder(a.nameKey, b.nameKey);
            return byName != 0 ? byName < 0 : storedOrder(a.slNoKey, b.slNoKey) < 0;
        });
    }
    return out;
}

// (purchases + sale returns) - (sales + purchase returns).
double openingOf(const Movements& m) { return (m.before[1] + m.before[2]) - (m.before[0] + m.before[3]); }

QString withReference(const QString& text, const QString& reference, bool petrolPump)
{
    if (!petrolPump || reference.trimmed().isEmpty()) return text;
    return text + QStringLiteral(" ( ") + reference + QStringLiteral(" )");
}

}  // namespace

Fetched<double> getOpeningQty(const QSqlDatabase& db, const QString& itemCode, const QDate& from)
{
    // The day before From as To: no line in range, only the sums before From.
    const Fetched<Movements> m = movements(db, Val(itemCode), from, from.addDays(-1), QStringLiteral("getOpeningQty"));
    if (!m.ok()) return Fetched<double>(m.failure, 0.0);
    return openingOf(m.value());
}

Fetched<QVector<reports::PartyLedgerRow>> itemLedgerRows(const QSqlDatabase& db, const QString& itemCode,
                                                         const QDate& from, const QDate& to, bool petrolPump)
{
    using Rows = QVector<reports::PartyLedgerRow>;
    const double item = Val(itemCode);
    Rows out;
    const Fetched<Movements> moved = movements(db, item, from, to, kProc);
    if (!moved.ok()) return Fetched<Rows>(moved.failure);
    if (!moved.value().service) {
        const double opening = openingOf(moved.value());
        reports::PartyLedgerRow row;
        row.partyCode = itemCode;
        row.date = from.addDays(-1);
        row.particulars = QStringLiteral("Closing Bal.");
        if (opening < 0)
            row.withdrawal = -opening;
        else
            row.deposit = opening;
        row.type = QStringLiteral(" ");
        out.push_back(row);
    }
    struct Step {
        QString caption, type;
        bool out, skipZero, reference;
    };
    // In the order of kLedgerKinds.
    const Step steps[kKindCount] = {
        {QStringLiteral("Sale - "), kLedgerSale, true, false, true},
        {QStringLiteral("Purchase - "), kLedgerPurchase, false, false, false},
        {QStringLiteral("Sale Return - "), kLedgerSaleReturn, false, true, true},
        {QStringLiteral("Purchase Return - "), kLedgerPurchaseReturn, true, true, false},
    };
    for (int k = 0; k < kKindCount; ++k) {
        const Step& s = steps[k];
        const QVector<Movement>& lines = moved.value().lines[k];
        for (const Movement& m : lines) {
            if (s.skipZero && !(m.qty > 0)) continue;
            reports::PartyLedgerRow row;
            row.partyCode = itemCode;
            row.date = m.date;
            row.particulars = s.caption + QString::number(m.name);
            if (kLedgerKinds[k] == &kPurchases)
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
    if (!rows.ok()) return rows.failure;
    return inProcedure(reports::replacePartyLedger(db, owner, rows.value()), kProc);
}

LedgerGrid showItemLedger(const QSqlDatabase& db, const QString& owner)
{
    const Fetched<QVector<reports::PartyLedgerRow>> rows = reports::readPartyLedger(db, owner);
    if (!rows.ok()) {
        LedgerGrid grid;
        grid.failure = inProcedure(rows.failure, QStringLiteral("showItemLedger"));
        return grid;
    }
    return ledgerGridOf(rows.value());
}

LedgerGrid ledgerGridOf(const QVector<reports::PartyLedgerRow>& rows, LedgerBalance balance, bool partyInCode)
{
    LedgerGrid grid;
    double w = 0, d = 0;
    int i = 0;
    for (const reports::PartyLedgerRow& r : rows) {
        w += r.withdrawal;
        d += r.deposit;
        const double shown = balance == LedgerBalance::Running ? d - w : r.deposit - r.withdrawal;
        grid.rows.push_back({QString::number(++i), dateText(r.date), r.particulars, money(r.withdrawal),
                             money(r.deposit), money(shown), partyInCode ? r.partyCode : QString::number(r.code),
                             r.type});
    }
    if (!rows.isEmpty()) {
        grid.rows.push_back({QString(), QString(), QStringLiteral("Total"), money(w), money(d), money(d - w), QString(),
                             QString()});
        grid.hasTotal = true;
    }
    return grid;
}

LedgerGrid itemProfit(const QSqlDatabase& db, const QString& itemCode, const QDate& from, const QDate& to)
{
    LedgerGrid grid;
    // The cost is the purchase Rate of the batch named by the line's first allocation
    // (in purchase number and line order), in the sale line's working period.
    double qtyTotal = 0, profitTotal = 0;
    int e = 0;
    const Failure read = db::forEachKeptRow(
        db,
        QStringLiteral("SELECT m.Date, l.Name, l.TotalQty, l.Rate, "
                       "(SELECT p.Rate FROM ") +
            kPurchases.lines +
            QStringLiteral(" p WHERE p.IsInUse <> 0 AND p.ItemCode = l.ItemCode "
                           "AND p.ExhibitionCode = l.ExhibitionCode AND (p.Name, p.SlNo) = "
                           "(SELECT a.PurchaseSubName, a.PurchaseSubSlNo FROM ") +
            registers::documentTables(registers::Document::Sale).batches +
            QStringLiteral(" a WHERE a.IsInUse <> 0 "
                           "AND a.Name = l.Name AND a.SlNo = l.SlNo AND a.ItemCode = l.ItemCode "
                           "ORDER BY a.PurchaseSubName, a.PurchaseSubSlNo LIMIT 1) LIMIT 1) ") +
            inUseLinesOf(kSales) + QStringLiteral(" AND m.Date >= ? AND m.Date <= ? ORDER BY l.Name, l.SlNo"),
        {Val(itemCode), isoDate(from), isoDate(to)},
        [&](const db::SqliteStatement& r) {
            const double qty = r.value(2).toDouble();
            const double sp = r.value(3).toDouble();
            const QVariant cpValue = r.value(4);
            const QString cp = cpValue.isNull() ? QString() : numberText(cpValue.toDouble());
            const QString profit = numberText(roundHalfAway(qty * (sp - Val(cp)), 10));
            qtyTotal += qty;
            profitTotal += Val(profit);
            grid.rows.push_back({QString::number(++e), dateText(storedIsoDate(r.value(0).toString())),
                                 r.value(1).toString(), numberText(qty), cp, numberText(sp), profit, QString()});
        });
    if (read.failed()) {
        grid = {};
        grid.failure = inProcedure(read, kProc);
        return grid;
    }
    if (e > 0) {
        grid.rows.push_back({QString(), QString(), QStringLiteral("Total"), numberText(qtyTotal), QString(), QString(),
                             money(profitTotal), QString()});
        grid.hasTotal = true;
    }
    return grid;
}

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
    const int n = int(grid.rows.size()) - (grid.hasTotal ? 1 : 0);
    // Debit and credit go to number columns: an empty cell stays empty.
    const auto number = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(Val(text)); };
    for (int i = 0; i < n; ++i) {
        const QStringList& row = grid.rows[i];
        out.push_back({{QStringLiteral("Code"), i + 1},
                       {QStringLiteral("Col1"), row.value(1)},
                       {QStringLiteral("Col2"), row.value(2)},
                       {QStringLiteral("Col11"), number(row.value(3))},
                       {QStringLiteral("Col12"), number(row.value(4))},
                       {QStringLiteral("Col10"), row.value(5)}});
    }
    return out;
}

}  // namespace registers

namespace registers {

Failure writeLedgerPrint(const QSqlDatabase& db, const QString& userCode, const LedgerGrid& grid)
{
    return inProcedure(reports::replaceCrptFields(db, reports::kReportLedgerPrint, userCode, ledgerPrintRows(grid)),
                       QStringLiteral("cmdPrint_Click"));
}

}  // namespace registers
