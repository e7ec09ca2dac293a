// The transaction list and the GST register on the large generated data file
// (largedata.h), each beside a raw indexed SQLite query returning the same rows. The
// 1,000,000 sale lines get bill headers over two years (100,000 bills a year) and
// their items five rates of each tax kind, so that a year's register has 20 rate pairs.
#include "registers/gstregister.h"
#include "registers/transactionlist.h"
#include "core/db.h"
#include "largedata.h"

#include <QSqlDriver>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <benchmark/benchmark.h>

namespace {

using benchdata::kSaleLines;

constexpr int kBills = kSaleLines / 5;
const QDate kFrom(2024, 4, 1);
const QDate kTo(2025, 3, 31);

QSqlDatabase g_db;

void run(const QString& sql) { benchdata::execOrExit(g_db, sql); }

// Two bills a day in turn over two years from 1 April 2023, so a year holds half of them.
void addSaleHeadersAndRates()
{
    db::Transaction tx(g_db);
    run(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO SalesMain (Code, Name, PartyCode, PartyName, GSTNo, Date, IsInUse, ExhibitionCode, "
        "TotalAmount, ConcessionAmount, OtherExpenses, NetAmount) "
        "SELECT i + 1, i + 1, CASE WHEN i % 3 = 0 THEN '' ELSE i % 50 + 1 END, 'PARTY ' || (i % 50 + 1), "
        "'GST' || i, date('2023-04-01', '+' || (i * 730 / %2) || ' days'), i % 40 <> 0, 3, "
        "500 + i % 100, 5, 0.5, 495.5 + i % 100 FROM n")
            .arg(kBills - 1)
            .arg(kBills));
    run(QStringLiteral("UPDATE MItemMaster SET CGST = (Code % 5) * 2.5, SGST = (Code % 5) * 2.5 + 0.5, "
                       "IGST = (Code % 5) * 6, CessTax = (Code % 5) + 1"));
    run(QStringLiteral("UPDATE SalesSub SET NetTotal = 100 + Code % 7, "
                       "CGSTPercent = (ItemCode % 5) * 2.5, CGSTAmount = 2.5, "
                       "SGSTPercent = (ItemCode % 5) * 2.5 + 0.5, SGSTAmount = 2.5, "
                       "IGSTPercent = (ItemCode % 5) * 6, IGSTAmount = 0, "
                       "CessPercent = (ItemCode % 5) + 1, CessAmount = 0.4"));
    for (int p = 1; p <= 50; ++p)
        run(QStringLiteral("INSERT INTO MParty (Code, Name, GSTNo, AccountTypeCode) VALUES (%1, 'PARTY %1', 'P%1', 3)")
                .arg(p));
    if (!tx.commit()) std::exit(1);
    run(QStringLiteral("ANALYZE"));
}

using BenchClock = std::chrono::steady_clock;
double g_rawListMs = 0;
double g_rawRegisterMs = 0;

double msSince(BenchClock::time_point start, benchmark::State& state)
{
    const double ms = std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
    return state.iterations() ? ms / double(state.iterations()) : 0;
}

sqlite3* handle() { return *static_cast<sqlite3* const*>(g_db.driver()->handle().data()); }

// Steps through every row of a statement, reading each column as the list would.
void stepAll(const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle(), sql, -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, "2024-04-01", -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, "2025-04-01", -1, SQLITE_STATIC);
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
    sqlite3_finalize(stmt);
}

// A year's sales with their lines beneath, in one indexed join.
void BM_RawYearOfSalesWithLines(benchmark::State& state)
{
    const auto start = BenchClock::now();
    for (auto _ : state)
        stepAll("SELECT h.Code, h.Date, h.Name, h.PartyName, h.NetAmount, s.SlNo, i.ItemCode, i.Name, s.TotalQty, "
                "s.NetTotal FROM SalesMain h LEFT JOIN SalesSub s ON s.Code = h.Code AND s.IsInUse <> 0 "
                "LEFT JOIN MItemMaster i ON i.Code = s.ItemCode "
                "WHERE h.IsInUse <> 0 AND h.Date >= ?1 AND h.Date < ?2 ORDER BY h.Date, h.Code, s.SlNo");
    g_rawListMs = msSince(start, state);
}
BENCHMARK(BM_RawYearOfSalesWithLines)->Unit(benchmark::kMillisecond)->MinTime(2);

// Times one builder beside its raw baseline; `build` returns the rows it made, or -1
// on a failure.
template <typename Build>
void timeAgainstRaw(benchmark::State& state, double rawMs, Build build)
{
    long rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        rows = build();
        if (rows < 0) state.SkipWithError("the builder failed");
    }
    state.counters["rows"] = double(rows);
    if (rawMs > 0) state.counters["x_raw"] = msSince(start, state) / rawMs;
}

void BM_ShowYearOfSalesWithDetail(benchmark::State& state)
{
    const registers::ListFilter filter{QString(), kFrom, kTo, {registers::ListKind::Sale}, true, QString()};
    timeAgainstRaw(state, g_rawListMs, [&filter] {
        const auto list = registers::buildTransactionList(g_db, filter);
        return list.failure.failed() ? -1L : long(list.rows.size());
    });
}
BENCHMARK(BM_ShowYearOfSalesWithDetail)->Unit(benchmark::kMillisecond)->MinTime(2);

// The year's bills with their sums per bill and rate, grouped in the database.
void BM_RawRegisterRows(benchmark::State& state)
{
    const auto start = BenchClock::now();
    for (auto _ : state) {
        stepAll("SELECT h.Code, h.Date, h.PartyName, h.Name, h.GSTNo, h.TotalAmount, h.OtherExpenses - "
                "h.ConcessionAmount, h.NetAmount FROM SalesMain h "
                "WHERE h.IsInUse <> 0 AND h.Date >= ?1 AND h.Date < ?2 ORDER BY h.Date");
        stepAll("SELECT s.Code, s.CGSTPercent, s.SGSTPercent, s.IGSTPercent, s.CessPercent, SUM(s.NetTotal), "
                "SUM(s.CGSTAmount), SUM(s.SGSTAmount), SUM(s.IGSTAmount), SUM(s.CessAmount) FROM SalesMain h "
                "JOIN SalesSub s ON s.Code = h.Code WHERE s.IsInUse <> 0 AND h.IsInUse <> 0 AND h.Date >= ?1 "
                "AND h.Date < ?2 GROUP BY s.Code, s.CGSTPercent, s.SGSTPercent, s.IGSTPercent, s.CessPercent");
    }
    g_rawRegisterMs = msSince(start, state);
}
BENCHMARK(BM_RawRegisterRows)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_GstRegisterOfAYear(benchmark::State& state)
{
    const registers::RegisterFilter filter{registers::RegisterKind::Sale, QString(), kFrom, kTo};
    size_t pairs = 0;
    timeAgainstRaw(state, g_rawRegisterMs, [&filter, &pairs] {
        const auto reg = registers::buildGstRegister(g_db, filter);
        pairs = reg.pairs.size();
        return reg.failure.failed() ? -1L : long(reg.rows.size());
    });
    state.counters["pairs"] = double(pairs);
}
BENCHMARK(BM_GstRegisterOfAYear)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeFile(argc, argv, g_db, addSaleHeadersAndRates); }
