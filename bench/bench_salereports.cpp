// The sale listing by slip number (report 101) over one year of the large generated data
// file (largedata.h), against a raw SQLite query, prepared once, that returns the same
// rows with their names joined in. The listing's x_raw counter is its time over the raw
// query's.
#include "registers/reportbuilders.h"
#include "core/db.h"
#include "largedata.h"

#include <QSqlDriver>
#include <chrono>
#include <sqlite3.h>
#include <benchmark/benchmark.h>

namespace {

using BenchClock = std::chrono::steady_clock;

QSqlDatabase g_db;
// Both ends are included, so the range is 366 days, with 29 February 2020 in it.
const QDate kFrom(2019, 4, 1);
const QDate kTo(2020, 3, 31);
double g_rawNs = 0;

// The left joins keep a sale line whose brand, item, category or unit is not found, with a null
// name. Period 3 is written into the text while the report takes kPeriod, so the two must agree
// for the row counts to match. The rowid settles the order of bills with equal reference numbers.
const char* const kRawSql =
    "SELECT h.RefferenceNo, h.Date, b.Name, i.Name, c.Name, l.ModelNo, l.Qty, l.FreeQty, l.TotalQty, l.Rate, "
    "l.Amount, l.DiscountAmount, l.VATAmount, l.NetAmountAfterVAT, m.Name FROM SalesMain h "
    "JOIN SalesSub l ON l.Code = h.Code LEFT JOIN MBrand b ON b.Code = l.BrandCode "
    "LEFT JOIN MItemMaster i ON i.Code = l.ItemCode LEFT JOIN MCategory c ON c.Code = l.CategoryCode "
    "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode "
    "WHERE h.IsInUse <> 0 AND h.ExhibitionCode = 3 AND h.Date BETWEEN ?1 AND ?2 ORDER BY h.RefferenceNo, h.rowid";

void BM_RawSaleLinesQuery(benchmark::State& state)
{
    auto* handle = *static_cast<sqlite3* const*>(g_db.driver()->handle().data());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, kRawSql, -1, &stmt, nullptr);
    // SQLITE_STATIC makes SQLite use these buffers without copying, so they must outlive the loop.
    const QByteArray from = kFrom.toString(Qt::ISODate).toUtf8(), to = kTo.toString(Qt::ISODate).toUtf8();
    std::int64_t rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        sqlite3_bind_text(stmt, 1, from.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, to.constData(), -1, SQLITE_STATIC);
        // Restarted in each iteration, so the counter shows the rows of one run, not their sum.
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // Fetches all 15 selected columns as text, so the query pays for delivering its values
            // and not only for stepping.
            for (int c = 0; c < 15; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            ++rows;
        }
        // A statement that has been stepped refuses new bindings until it is reset.
        sqlite3_reset(stmt);
    }
    g_rawNs = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count() / double(state.iterations());
    state.counters["rows"] = double(rows);
    sqlite3_finalize(stmt);
}
// Registered ahead of the report benchmark, which needs g_rawNs.
BENCHMARK(BM_RawSaleLinesQuery)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_SaleReportSlipNo(benchmark::State& state)
{
    const reportbuilders::Selection selection{QStringLiteral("1"), benchdata::kPeriod,
                                              reportbuilders::DateRange{kFrom, kTo}};
    int rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const reportbuilders::RunResult r = reportbuilders::runReport(g_db, reportbuilders::kSaleSlipNo, selection);
        // A failed run reports the builder's own description as the benchmark's error.
        if (!r.ok) state.SkipWithError(qPrintable(r.failure.description));
        rows = r.rows;
    }
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count() /
                      double(state.iterations());
    state.counters["rows"] = rows;
    // Left out when the raw query was not run, as g_rawNs is then still 0.
    if (g_rawNs > 0) state.counters["x_raw"] = ns / g_rawNs;
}
BENCHMARK(BM_SaleReportSlipNo)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

// The callback adds the sale bills that both benchmarks read.
int main(int argc, char** argv) { return benchdata::runOnLargeFile(argc, argv, g_db, [] { benchdata::addSaleBills(g_db); }); }
