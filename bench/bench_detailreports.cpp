// The sale detail (report 106) and the VAT summary (report 112) over the large generated
// data file (largedata.h), each against a raw SQLite query, prepared once, that returns
// the same rows with the names (and for 112 the item's rate) joined in. Each report's
// x_raw counter is its time over its raw query's. Range 0 is one working year (about
// 80,000 lines), range 1 every year of the file (the 900,000 lines of the period).
#include "registers/reportbuilders.h"
#include "core/db.h"
#include "largedata.h"

#include <QSqlDriver>
#include <chrono>
#include <map>
#include <sqlite3.h>
#include <benchmark/benchmark.h>

namespace {

using BenchClock = std::chrono::steady_clock;

QSqlDatabase g_db;

struct Range {
    QDate from, to;
};
const Range kRanges[] = {{QDate(2019, 4, 1), QDate(2020, 3, 31)}, {QDate(2013, 1, 1), QDate(2025, 12, 31)}};

// Raw time per report and range, for the reports' ratios.
std::map<std::pair<int, int>, double> g_rawNs;

// The rows of a report with every name joined in, in the report's order.
const char* const kRawSql =
    "SELECT l.Code, l.SlNo, b.Name, i.Name, l.ModelNo, c.Name, l.Qty, l.FreeQty, l.TotalQty, m.Name, l.Rate, "
    "l.Amount, l.DiscountAmount, l.VATAmount, l.NetAmountAfterVAT, l.NetTotal, l.CGSTPercent, l.CGSTAmount, "
    "l.SGSTPercent, l.SGSTAmount, l.IGSTPercent, l.IGSTAmount, l.CessPercent, l.CessAmount, i.VAT FROM SalesMain h "
    "JOIN SalesSub l ON l.Code = h.Code LEFT JOIN MBrand b ON b.Code = l.BrandCode "
    "LEFT JOIN MItemMaster i ON i.Code = l.ItemCode LEFT JOIN MCategory c ON c.Code = l.CategoryCode "
    "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode "
    "WHERE h.IsInUse <> 0 AND h.ExhibitionCode = 3 AND h.Date BETWEEN ?1 AND ?2 ORDER BY h.Code, l.SlNo";
constexpr int kRawColumns = 25;

void rawQuery(benchmark::State& state, int report)
{
    const Range& range = kRanges[state.range(0)];
    auto* handle = *static_cast<sqlite3* const*>(g_db.driver()->handle().data());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, kRawSql, -1, &stmt, nullptr);
    const QByteArray from = range.from.toString(Qt::ISODate).toUtf8(), to = range.to.toString(Qt::ISODate).toUtf8();
    std::int64_t rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        sqlite3_bind_text(stmt, 1, from.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, to.constData(), -1, SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < kRawColumns; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            ++rows;
        }
        sqlite3_reset(stmt);
    }
    g_rawNs[{report, int(state.range(0))}] =
        std::chrono::duration<double, std::nano>(BenchClock::now() - start).count() / double(state.iterations());
    state.counters["rows"] = double(rows);
    sqlite3_finalize(stmt);
}

void reportRun(benchmark::State& state, int report)
{
    const Range& range = kRanges[state.range(0)];
    const reportbuilders::Selection selection{QStringLiteral("1"), benchdata::kPeriod,
                                              reportbuilders::DateRange{range.from, range.to}};
    int rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const reportbuilders::RunResult r = reportbuilders::runReport(g_db, report, selection);
        if (!r.ok) state.SkipWithError(qPrintable(r.failure.description));
        rows = r.rows;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(BenchClock::now() - start).count() / double(state.iterations());
    state.counters["rows"] = rows;
    if (const double raw = g_rawNs[{report, int(state.range(0))}]; raw > 0) state.counters["x_raw"] = ns / raw;
}

void BM_RawSaleDetailQuery(benchmark::State& state) { rawQuery(state, reportbuilders::kSaleDetail); }
void BM_SaleDetail(benchmark::State& state) { reportRun(state, reportbuilders::kSaleDetail); }
void BM_RawVatSummaryQuery(benchmark::State& state) { rawQuery(state, reportbuilders::kSaleVATSummary); }
void BM_SaleVatSummary(benchmark::State& state) { reportRun(state, reportbuilders::kSaleVATSummary); }

// Each report right after its raw query, one range at a time.
BENCHMARK(BM_RawSaleDetailQuery)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaleDetail)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RawVatSummaryQuery)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaleVatSummary)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RawSaleDetailQuery)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaleDetail)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RawVatSummaryQuery)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaleVatSummary)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeFile(argc, argv, g_db, [] { benchdata::addSaleBills(g_db); }); }
