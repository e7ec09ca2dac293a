// Stock recalculation and the per-call look-ups on the large generated data file
// (largedata.h).
#include "core/db.h"
#include "largedata.h"
#include "stock/prices.h"
#include "stock/stockposting.h"

#include <QSqlDriver>
#include <chrono>
#include <sqlite3.h>
#include <benchmark/benchmark.h>

namespace {

using benchdata::kItems;
using benchdata::kPeriod;

QSqlDatabase g_db;

// The whole recalculation for kPeriod is one iteration. It runs on the shared g_db, so later
// benchmarks in this program read the stock rows as this one left them.
void BM_RecalculateStock(benchmark::State& state)
{
    for (auto _ : state)
        if (stock::recalculateStock(g_db, kPeriod).failed()) state.SkipWithError("recalculation failed");
}
// One recalculation is slow, so the benchmark is repeated until about three seconds are measured,
// and the mean doesn't rest on one or two runs.
BENCHMARK(BM_RecalculateStock)->Unit(benchmark::kMillisecond)->MinTime(3);

// The raw SQLite baseline of one look-up: the period row of one item through a statement
// prepared once, in nanoseconds per call (the look-ups below print their ratio to it).
double g_rawNs = 0;

using BenchClock = std::chrono::steady_clock;

// The mean wall time of one iteration. It is called after the loop, when state.iterations() holds
// the number of runs: 5 ms over 1,000 iterations gives 5,000 ns.
double nsPerCall(BenchClock::time_point start, benchmark::State& state)
{
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
    // A run that made no iterations gives 0 and not a division by zero. The callers take 0 as "no
    // baseline".
    return state.iterations() ? ns / double(state.iterations()) : 0;
}

// Sets x_raw only when BM_RawPreparedSelect has run before in the same process. A command-line
// filter that leaves it out also leaves out the counter. With a baseline of 3,000 ns, a look-up of
// 12,000 ns shows 4.
void printRatio(benchmark::State& state, BenchClock::time_point start)
{
    if (g_rawNs > 0) state.counters["x_raw"] = nsPerCall(start, state) / g_rawNs;
}

void BM_RawPreparedSelect(benchmark::State& state)
{
    // The driver hands out its handle as a QVariant that holds a sqlite3*. data() points at that
    // pointer, hence the cast to a pointer to a pointer and the dereference. The connection still
    // belongs to Qt and must not be closed here.
    auto* handle = *static_cast<sqlite3* const*>(g_db.driver()->handle().data());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT QtyInHand, SellingPrice, MRP FROM MItemStock WHERE ExhibitionCode = ? AND ItemCode = ? LIMIT 1",
                       -1, &stmt, nullptr);
    int i = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        sqlite3_bind_int(stmt, 1, kPeriod.toInt());
        // Steps through the item codes by seven (1, 8, 15 and so on) and wraps round within 1 to
        // kItems, so that neighbouring calls ask for different items. The look-ups below use the
        // same sequence, which keeps the ratios comparable.
        sqlite3_bind_int(stmt, 2, (i++ * 7) % kItems + 1);
        if (sqlite3_step(stmt) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_double(stmt, 0));
        // A statement that has been stepped takes new bindings only after a reset.
        sqlite3_reset(stmt);
    }
    // Taken before the finalize, so that neither preparing nor finalizing the statement counts in
    // the baseline. The library may call the function several times with growing iteration counts;
    // the last call's figure stays.
    g_rawNs = nsPerCall(start, state);
    sqlite3_finalize(stmt);
}
// Benchmarks run in the order they are registered, so the raw ones must stay above the look-ups
// that divide by them.
BENCHMARK(BM_RawPreparedSelect)->Unit(benchmark::kMicrosecond);

// The raw baseline of the selling price: the rows the look-up reads (the item, its period
// row and, for argument 1, its oldest open batch) in one statement prepared once.
double g_rawPriceNs[2] = {0, 0};

// The statement starts from a one-row subquery with left joins, so it returns a row even for an
// item without a master or period row. With argument 0 the CASE gives NULL and the batch subquery
// is not run.
void BM_RawPriceRows(benchmark::State& state)
{
    auto* handle = *static_cast<sqlite3* const*>(g_db.driver()->handle().data());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle,
                       "SELECT i.Code, i.ItemCode, i.Name, i.IsService, i.SPChangeable, i.SP, i.MRP, i.NLC, i.VAT, "
                       "i.CGST, i.SGST, i.IGST, i.CessTax, s.ItemCode IS NOT NULL, s.SellingPrice, "
                       "CASE WHEN ?1 THEN (SELECT b.SellingPrice FROM PurchaseSub b WHERE b.IsInUse <> 0 AND "
                       "b.ItemCode = ?2 AND b.ExhibitionCode = ?3 AND b.BalanceQty > 0 ORDER BY b.Name, b.SlNo "
                       "LIMIT 1) END FROM (SELECT 1) LEFT JOIN MItemMaster i ON i.Code = ?2 "
                       "LEFT JOIN MItemStock s ON s.ExhibitionCode = ?3 AND s.ItemCode = ?2 LIMIT 1",
                       -1, &stmt, nullptr);
    int i = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        sqlite3_bind_int(stmt, 1, int(state.range(0)));
        sqlite3_bind_int(stmt, 2, (i++ * 7) % kItems + 1);
        sqlite3_bind_int(stmt, 3, kPeriod.toInt());
        // The 16 is the number of columns in the SELECT above and must change with it.
        if (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < 16; ++c) benchmark::DoNotOptimize(sqlite3_column_double(stmt, c));
        sqlite3_reset(stmt);
    }
    // The argument is both ?1 of the statement and the index here, so only 0 and 1 may be
    // registered.
    g_rawPriceNs[state.range(0)] = nsPerCall(start, state);
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_RawPriceRows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GetSellingPrice(benchmark::State& state)
{
    stock::PriceSettings settings;
    settings.useGST = true;
    // One argument switches both settings together, so its two values compare the shortest and the
    // longest of these paths.
    settings.spIncludesVAT = state.range(0) != 0;
    settings.useSPFromPurchase = state.range(0) != 0;
    int i = 0;
    const QDate date(2024, 7, 15);
    const auto start = BenchClock::now();
    for (auto _ : state) {
        // The look-up takes the code as text, so building the string is inside the timed loop and
        // part of both ratios.
        const QString code = QString::number((i++ * 7) % kItems + 1);
        benchmark::DoNotOptimize(stock::getSellingPrice(g_db, kPeriod, settings, code, date, false).take(nullptr));
    }
    printRatio(state, start);
    // Divides by the baseline of the same argument, which reads the same rows; x_raw above divides
    // by the single period row.
    if (g_rawPriceNs[state.range(0)] > 0) state.counters["x_raw_rows"] = nsPerCall(start, state) / g_rawPriceNs[state.range(0)];
}
// 0: item and period prices; 1: oldest open batch with tax divided out.
BENCHMARK(BM_GetSellingPrice)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Its x_raw compares like with like: the raw statement reads the same period row, with QtyInHand
// as its first column.
void BM_GetQtyInHand(benchmark::State& state)
{
    int i = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const QString code = QString::number((i++ * 7) % kItems + 1);
        benchmark::DoNotOptimize(stock::getQtyInHand(g_db, kPeriod, code).take(nullptr));
    }
    printRatio(state, start);
}
BENCHMARK(BM_GetQtyInHand)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeFile(argc, argv, g_db); }
