// The stock views on the large generated data file (largedata.h): Sale Analysis over a
// year of bills, Stock in Hand of every item and one item's ledger, each beside the raw
// indexed SQLite statements that give the same figures (x_raw: the ratio to them).
#include "core/db.h"
#include "largedata.h"
#include "registers/itemledger.h"
#include "registers/stockviews.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <chrono>
#include <sqlite3.h>
#include <benchmark/benchmark.h>

namespace {

using benchdata::kPeriod;
using BenchClock = std::chrono::steady_clock;

QSqlDatabase g_db;
const QDate kFrom(2024, 4, 1);
const QDate kTo(2025, 3, 31);
const QString kItem = QStringLiteral("4242");

// The generated file has sale and return lines without headers: one header per bill
// (five lines each), dated over the year, all in use; added once.
void addHeaders()
{
    // The library calls a benchmark function more than once, and several benchmarks need the
    // headers. The flag makes every call after the first return at once. Callers run this before
    // they take their start time, so the filling is never timed.
    static bool done = false;
    if (done) return;
    done = true;
    db::Transaction tx(g_db);
    QSqlQuery q(g_db);
    // DISTINCT folds the lines of a bill into one header. The day offset is 0 to 364, so the dates
    // run from kFrom to kTo exactly: code 400 gets offset 35, which is 6 May 2024. NOT EXISTS
    // fills only an empty table, so a data file that already has headers doesn't get them twice.
    q.exec(QStringLiteral("INSERT INTO SalesMain (Code, Name, Date, IsInUse, ExhibitionCode) "
                          "SELECT DISTINCT Code, Name, date('2024-04-01', '+' || (Code % 365) || ' days'), 1, 3 "
                          "FROM SalesSub WHERE NOT EXISTS (SELECT 1 FROM SalesMain)"));
    for (const char* table : {"SaleReturn", "PurchaseReturn"})
        q.exec(QStringLiteral("INSERT INTO %1Main (Code, Name, Date, IsInUse, ExhibitionCode) "
                              "SELECT DISTINCT Code, Name, date('2024-04-01', '+' || (Code % 365) || ' days'), 1, 3 "
                              "FROM %1Sub WHERE NOT EXISTS (SELECT 1 FROM %1Main)")
                   .arg(QLatin1String(table)));
    tx.commit();
    // Run after the commit, so that the planner has statistics for the filled header tables in the
    // raw statements and the views alike.
    q.exec(QStringLiteral("ANALYZE"));
}

// The QVariant holds a sqlite3*, and data() points at that pointer. Qt keeps ownership of the
// connection; statements made on it are finalized by the benchmark that prepared them.
sqlite3* handle() { return *static_cast<sqlite3* const*>(g_db.driver()->handle().data()); }

// Reads every column of the current row, texts as texts: what a list shows of it.
void readRow(sqlite3_stmt* stmt)
{
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        // The type is asked before the value is read, because reading can convert it. Numbers are
        // read as doubles without the cost of making text, and NULL reads as 0.
        if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        else
            benchmark::DoNotOptimize(sqlite3_column_double(stmt, c));
    }
}

// Steps a prepared statement through every row, binding texts in order.
void stepAll(sqlite3_stmt* stmt, const QList<QByteArray>& binds)
{
    // SQLite counts parameters from 1, the list from 0. SQLITE_TRANSIENT makes SQLite copy the
    // text, so the list may go away after the call.
    for (int i = 0; i < binds.size(); ++i)
        sqlite3_bind_text(stmt, i + 1, binds[i].constData(), int(binds[i].size()), SQLITE_TRANSIENT);
    while (sqlite3_step(stmt) == SQLITE_ROW) readRow(stmt);
    // A reset makes the statement ready for the next iteration but keeps its bindings.
    // BM_RawItemLedger relies on this: it binds the values itself and passes an empty list.
    sqlite3_reset(stmt);
}

// The baselines in milliseconds per iteration, indexed by Which; 0 means that the raw benchmark
// hasn't run. A new view needs an enumerator and a larger array.
double g_raw[3] = {0, 0, 0};
enum Which { Analysis, InHand, Ledger };

// Always milliseconds, also for the ledger benchmarks that the library prints in microseconds, so
// both sides of a ratio have the same unit.
double msPerIteration(BenchClock::time_point start, const benchmark::State& state)
{
    const double ms = std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
    return state.iterations() ? ms / double(state.iterations()) : 0;
}

void printRatio(benchmark::State& state, Which which, BenchClock::time_point start)
{
    // The raw benchmark of the same kind must have run earlier in this process, otherwise the
    // counter is left out.
    if (g_raw[which] > 0) state.counters["x_raw"] = msPerIteration(start, state) / g_raw[which];
}

// Built from kFrom and kTo, so these must stay below them: objects in one source file are
// initialized from top to bottom. ISO dates sort as text in date order, which the >= and <= of the
// statements need.
const QByteArray kFromIso = kFrom.toString(Qt::ISODate).toLatin1();
const QByteArray kToIso = kTo.toString(Qt::ISODate).toLatin1();

// Raw: the grouped sums per item over the year's lines in use, then every item with its
// quantity in hand (the analysis's other columns come from the item and stock rows).
void BM_RawSaleAnalysis(benchmark::State& state)
{
    addHeaders();
    sqlite3_stmt* sums = nullptr;
    // Each line's quantity is rounded before it is summed, which can differ from rounding the sum:
    // two lines of 1.004 give 2.00, not 2.01. An item without a sale line in the range has no row.
    sqlite3_prepare_v2(handle(),
                       "SELECT l.ItemCode, SUM(ROUND(l.TotalQty, 2)), SUM(l.NetTotal) FROM SalesMain m "
                       "JOIN SalesSub l ON l.Code = m.Code WHERE m.IsInUse <> 0 AND l.IsInUse <> 0 "
                       "AND m.Date >= ? AND m.Date <= ? GROUP BY l.ItemCode",
                       -1, &sums, nullptr);
    const auto start = BenchClock::now();
    for (auto _ : state) stepAll(sums, {kFromIso, kToIso});
    g_raw[Analysis] = msPerIteration(start, state);
    sqlite3_finalize(sums);
}
BENCHMARK(BM_RawSaleAnalysis)->Unit(benchmark::kMillisecond);

void BM_SaleAnalysis(benchmark::State& state)
{
    addHeaders();
    double total = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const registers::SaleAnalysis a = registers::saleAnalysis(g_db, kPeriod, {}, {}, kFrom, kTo, false);
        if (a.failure.failed()) state.SkipWithError("analysis failed");
        // Reported as a counter after the loop. The quantity shows that the analysis found the
        // lines, since an empty result would also look fast.
        total = a.totalQty;
    }
    printRatio(state, Analysis, start);
    state.counters["qty"] = total;
}
BENCHMARK(BM_SaleAnalysis)->Unit(benchmark::kMillisecond);

// Reads only the item and stock tables, so it needs no bill headers. The left join keeps items
// without a row for the period, with a NULL quantity.
void BM_RawStockInHand(benchmark::State& state)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle(),
                       "SELECT i.Code, i.ItemCode, i.Name, s.QtyInHand FROM MItemMaster i LEFT JOIN MItemStock s "
                       "ON s.ExhibitionCode = ? AND s.ItemCode = i.Code ORDER BY i.Name",
                       -1, &stmt, nullptr);
    const auto start = BenchClock::now();
    for (auto _ : state) stepAll(stmt, {kPeriod.toLatin1()});
    g_raw[InHand] = msPerIteration(start, state);
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_RawStockInHand)->Unit(benchmark::kMillisecond);

void BM_StockInHand(benchmark::State& state)
{
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const registers::StockInHand list = registers::stockInHand(g_db, kPeriod, {}, false);
        if (list.failure.failed()) state.SkipWithError("stock list failed");
        benchmark::DoNotOptimize(list.total);
    }
    printRatio(state, InHand, start);
}
BENCHMARK(BM_StockInHand)->Unit(benchmark::kMillisecond);

// Raw: the four sums before the range and the item's lines of the four kinds in it.
void BM_RawItemLedger(benchmark::State& state)
{
    addHeaders();
    struct Kind {
        const char* lines;
        const char* header;
    };
    // Each pair gives a line table and its header table. The names go into the SQL as text, since
    // a table name can't be a bound parameter.
    const Kind kinds[] = {{"SalesSub", "SalesMain"},
                          {"PurchaseSub", "PurchaseMain"},
                          {"SaleReturnSub", "SaleReturnMain"},
                          {"PurchaseReturnSub", "PurchaseReturnMain"}};
    QVector<sqlite3_stmt*> opening, rows;
    for (const Kind& k : kinds) {
        // Shared by both statements of a kind: ?1 is the item and ?2 the first day of the range. A
        // line counts only when it and its header are both in use.
        const QString from = QStringLiteral("FROM %1 l JOIN %2 m ON m.Code = l.Code WHERE l.IsInUse <> 0 "
                                            "AND m.IsInUse <> 0 AND l.ItemCode = ?1 ")
                                 .arg(QLatin1String(k.lines), QLatin1String(k.header));
        sqlite3_stmt* s = nullptr;
        // TOTAL gives 0.0 where SUM would give NULL, so an item with no earlier lines still has an
        // opening figure.
        sqlite3_prepare_v2(handle(), ("SELECT TOTAL(l.TotalQty) " + from + "AND m.Date < ?2").toUtf8().constData(),
                           -1, &s, nullptr);
        opening << s;
        // Reusing s is fine here, as its first statement is already kept in opening.
        sqlite3_prepare_v2(handle(),
                           ("SELECT m.Date, l.Name, l.Code, l.TotalQty " + from +
                            "AND m.Date >= ?2 AND m.Date <= ?3 ORDER BY l.Name, l.SlNo")
                               .toUtf8()
                               .constData(),
                           -1, &s, nullptr);
        rows << s;
    }
    // Must stay equal to the start date in the two ledger benchmarks below, or the ratio compares
    // different ranges. Lines up to 30 September go into the opening sums; those from 1 October to
    // kTo are listed.
    const QByteArray mid = QByteArrayLiteral("2024-10-01");
    const auto start = BenchClock::now();
    for (auto _ : state) {
        for (sqlite3_stmt* s : opening) {
            sqlite3_bind_int(s, 1, kItem.toInt());
            sqlite3_bind_text(s, 2, mid.constData(), int(mid.size()), SQLITE_TRANSIENT);
            // The empty list leaves the two bindings above in place, and stepAll resets the
            // statement, so it can be bound again in the next iteration.
            stepAll(s, {});
        }
        for (sqlite3_stmt* s : rows) {
            sqlite3_bind_int(s, 1, kItem.toInt());
            sqlite3_bind_text(s, 2, mid.constData(), int(mid.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 3, kToIso.constData(), int(kToIso.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(s) == SQLITE_ROW) readRow(s);
            sqlite3_reset(s);
        }
    }
    g_raw[Ledger] = msPerIteration(start, state);
    // The eight statements, two for each kind, were prepared once before the timing and are
    // released after it.
    for (sqlite3_stmt* s : opening + rows) sqlite3_finalize(s);
}
BENCHMARK(BM_RawItemLedger)->Unit(benchmark::kMicrosecond);

void BM_ItemLedger(benchmark::State& state)
{
    addHeaders();
    // One owner serves all the iterations: each builds the ledger under it and then reads it back
    // by the same owner, so the time covers both steps.
    const QString owner = reports::newLedgerOwner();
    int rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        if (registers::buildItemLedger(g_db, owner, kItem, QDate(2024, 10, 1), kTo, false).failed())
            state.SkipWithError("ledger failed");
        rows = int(registers::showItemLedger(g_db, owner).rows.size());
    }
    printRatio(state, Ledger, start);
    state.counters["rows"] = rows;
    // Comes after the ratio is taken, so clearing the owner's rows is not part of the measured
    // time.
    reports::clearPartyLedger(g_db, owner);
}
BENCHMARK(BM_ItemLedger)->Unit(benchmark::kMicrosecond);

// The ledger's reads alone, without the hand-over through crptPartyLedger.
void BM_ItemLedgerReadsOnly(benchmark::State& state)
{
    addHeaders();
    const auto start = BenchClock::now();
    for (auto _ : state)
        if (!registers::itemLedgerRows(g_db, kItem, QDate(2024, 10, 1), kTo, false).ok()) state.SkipWithError("failed");
    // Uses the same baseline as BM_ItemLedger, so the gap between the two x_raw figures is the
    // cost of the hand-over.
    printRatio(state, Ledger, start);
}
BENCHMARK(BM_ItemLedgerReadsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeFile(argc, argv, g_db); }
