// Stock recalculation and the per-call look-ups on a large generated data file:
// 10,000 items, 100,000 purchase lines, 1,000,000 sale lines and 10,000 lines of each
// kind of return, most of them in the current working period.
#include "core/db.h"
#include "stock/prices.h"
#include "stock/stockposting.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <chrono>
#include <sqlite3.h>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QString kPeriod = QStringLiteral("3");
constexpr int kItems = 10'000;
constexpr int kPurchaseLines = 100'000;
constexpr int kSaleLines = 1'000'000;
constexpr int kReturnLines = 10'000;

QSqlDatabase g_db;

void run(const QString& sql)
{
    db::Result r = db::exec(g_db, sql);
    if (!r) {
        std::fprintf(stderr, "generation failed: %s\n%s\n", qPrintable(r.error.text()), qPrintable(sql));
        std::exit(1);
    }
}

// Rows are made by recursive counting in SQL; item codes are spread by multiplying
// the row number with a prime. One line in twenty is an old version, one in ten
// belongs to the earlier working period.
QString lines(int count)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
        .arg(count - 1);
}

void generate(const QString& file)
{
    QString error;
    if (!db::openDataFile(file, QStringLiteral("bench"), &g_db, &error)) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(file), qPrintable(error));
        std::exit(1);
    }
    QElapsedTimer t;
    t.start();
    db::Transaction tx(g_db);
    run(lines(kItems) + QStringLiteral(
            "INSERT INTO MItemMaster (Code, Name, ItemCode, SP, MRP, NLC, VAT, CGST, SGST, CessTax, IsService, "
            "SPChangeable) SELECT i + 1, 'ITEM ' || (i + 1), 'IC' || (i + 1), 100 + i % 50, 120 + i % 50, "
            "80 + i % 50, 5, 9, 9, 0, i % 20 = 0, i % 100 = 1 FROM n"));
    run(lines(kPurchaseLines) + QStringLiteral(
            "INSERT INTO PurchaseSub (Code, Name, SlNo, ItemCode, Qty, TotalQty, SoldQty, BalanceQty, "
            "SellingPrice, MRP, NetTotal, VATAmount, NetAmountAfterVAT, IsInUse, ExhibitionCode) "
            "SELECT i / 10 + 1, i / 10 + 1, i % 10 + 1, (i * 7919) % %1 + 1, 20, 22, 10 + i % 13, 12 - i % 13, "
            "110 + i % 7, 125, 2000, 360, 2360, i % 20 <> 0, CASE WHEN i % 10 = 0 THEN 2 ELSE 3 END FROM n")
            .arg(kItems));
    run(lines(kSaleLines) + QStringLiteral(
            "INSERT INTO SalesSub (Code, Name, SlNo, ItemCode, Qty, TotalQty, IsInUse, ExhibitionCode) "
            "SELECT i / 5 + 1, i / 5 + 1, i % 5 + 1, (i * 104729) % %1 + 1, 1 + i % 3, 1 + i % 3, "
            "i % 20 <> 0, CASE WHEN i % 10 = 0 THEN 2 ELSE 3 END FROM n")
            .arg(kItems));
    for (const char* table : {"SaleReturnSub", "PurchaseReturnSub"})
        run(lines(kReturnLines) + QStringLiteral(
                "INSERT INTO %1 (Code, Name, SlNo, ItemCode, TotalQty, IsInUse, ExhibitionCode) "
                "SELECT i / 2 + 1, i / 2 + 1, i % 2 + 1, (i * 31) % %2 + 1, 1, i % 20 <> 0, 3 FROM n")
                .arg(QLatin1String(table))
                .arg(kItems));
    run(lines(kItems / 2) + QStringLiteral(
            "INSERT INTO MItemStock (ItemCode, ExhibitionCode, QtyInHand, SellingPrice) "
            "SELECT i * 2 + 1, 3, 0, CASE WHEN i % 3 = 0 THEN 0 ELSE 105 END FROM n"));
    run(lines(kItems / 100 * 12) + QStringLiteral(
            "INSERT INTO MItemChangeableRate (Id, ItemCode, ExhibitionCode, Rate, RateDateDay, RateDateMonth, "
            "RateDateYear) SELECT i + 1, (i / 12) * 100 + 2, 3, 100 + i % 12, '01', "
            "substr('0' || (i % 12 + 1), -2), '2024' FROM n"));
    if (!tx.commit()) {
        std::fprintf(stderr, "generation commit failed\n");
        std::exit(1);
    }
    run(QStringLiteral("ANALYZE"));
    std::fprintf(stderr, "generated %s in %.1f s\n", qPrintable(file), t.elapsed() / 1000.0);
}

void BM_RecalculateStock(benchmark::State& state)
{
    for (auto _ : state)
        if (stock::recalculateStock(g_db, kPeriod).failed()) state.SkipWithError("recalculation failed");
}
BENCHMARK(BM_RecalculateStock)->Unit(benchmark::kMillisecond)->MinTime(3);

// The raw SQLite baseline of one look-up: the period row of one item through a statement
// prepared once, in nanoseconds per call (the look-ups below print their ratio to it).
double g_rawNs = 0;

using BenchClock = std::chrono::steady_clock;

double nsPerCall(BenchClock::time_point start, benchmark::State& state)
{
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
    return state.iterations() ? ns / double(state.iterations()) : 0;
}

void printRatio(benchmark::State& state, BenchClock::time_point start)
{
    if (g_rawNs > 0) state.counters["x_raw"] = nsPerCall(start, state) / g_rawNs;
}

void BM_RawPreparedSelect(benchmark::State& state)
{
    auto* handle = *static_cast<sqlite3* const*>(g_db.driver()->handle().data());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT QtyInHand, SellingPrice, MRP FROM MItemStock WHERE ExhibitionCode = ? AND ItemCode = ? LIMIT 1",
                       -1, &stmt, nullptr);
    int i = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        sqlite3_bind_int(stmt, 1, kPeriod.toInt());
        sqlite3_bind_int(stmt, 2, (i++ * 7) % kItems + 1);
        if (sqlite3_step(stmt) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_double(stmt, 0));
        sqlite3_reset(stmt);
    }
    g_rawNs = nsPerCall(start, state);
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_RawPreparedSelect)->Unit(benchmark::kMicrosecond);

// The raw baseline of the selling price: the rows the look-up reads (the item, its period
// row and, for argument 1, its oldest open batch) in one statement prepared once.
double g_rawPriceNs[2] = {0, 0};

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
        if (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < 16; ++c) benchmark::DoNotOptimize(sqlite3_column_double(stmt, c));
        sqlite3_reset(stmt);
    }
    g_rawPriceNs[state.range(0)] = nsPerCall(start, state);
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_RawPriceRows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GetSellingPrice(benchmark::State& state)
{
    stock::PriceSettings settings;
    settings.useGST = true;
    settings.spIncludesVAT = state.range(0) != 0;
    settings.useSPFromPurchase = state.range(0) != 0;
    int i = 0;
    const QDate date(2024, 7, 15);
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const QString code = QString::number((i++ * 7) % kItems + 1);
        benchmark::DoNotOptimize(stock::getSellingPrice(g_db, kPeriod, settings, code, date, false).value);
    }
    printRatio(state, start);
    if (g_rawPriceNs[state.range(0)] > 0) state.counters["x_raw_rows"] = nsPerCall(start, state) / g_rawPriceNs[state.range(0)];
}
// 0: item and period prices; 1: oldest open batch with tax divided out.
BENCHMARK(BM_GetSellingPrice)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GetQtyInHand(benchmark::State& state)
{
    int i = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const QString code = QString::number((i++ * 7) % kItems + 1);
        benchmark::DoNotOptimize(stock::getQtyInHand(g_db, kPeriod, code).value);
    }
    printRatio(state, start);
}
BENCHMARK(BM_GetQtyInHand)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    generate(QDir(dir.path()).filePath(QStringLiteral("Stock.db")));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_db = QSqlDatabase();
    db::closeConnection(QStringLiteral("bench"));
    return 0;
}
