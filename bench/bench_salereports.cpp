// The sale listing by slip number (report 101) over one year of the large generated data
// file (largedata.h), against a raw SQLite query, prepared once, that returns the same
// rows with their names joined in. The listing's x_raw counter is its time over the raw
// query's.
#include "accounts/reportbuilders.h"
#include "core/db.h"
#include "largedata.h"

#include <QSqlDriver>
#include <chrono>
#include <sqlite3.h>
#include <benchmark/benchmark.h>

namespace {

using BenchClock = std::chrono::steady_clock;

QSqlDatabase g_db;
const QDate kFrom(2019, 4, 1);
const QDate kTo(2020, 3, 31);
double g_rawNs = 0;

void run(const QString& sql)
{
    const db::Result r = db::exec(g_db, sql);
    if (!r) {
        std::fprintf(stderr, "set-up failed: %s\n%s\n", qPrintable(r.error.text()), qPrintable(sql));
        std::exit(1);
    }
}

// The generated file has sale lines without bills: give them bills spread over twelve
// and a half years (so one year holds about 80,000 lines), slip numbers, names and amounts.
void addSaleBills()
{
    static bool done = false;
    if (done) return;
    done = true;
    db::Transaction tx(g_db);
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49) "
                       "INSERT INTO MBrand (Code, Name) SELECT i + 1, 'BRAND ' || (i + 1) FROM n"));
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19) "
                       "INSERT INTO MCategory (Code, Name) SELECT i + 1, 'CATEGORY ' || (i + 1) FROM n"));
    run(QStringLiteral("INSERT INTO MMeasurement (Code, Name) VALUES (1, 'Nos'), (2, 'Kg'), (3, 'Mtr')"));
    run(QStringLiteral("UPDATE MItemMaster SET MeasurementCode = Code % 4, ModelNo = 'M-' || (Code % 300)"));
    const int bills = benchdata::kSaleLines / 5;
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO SalesMain (Code, Name, Date, RefferenceNo, IsInUse, ExhibitionCode, NetAmount, "
                       "UserCode) SELECT i + 1, i + 1, date('2013-01-01', '+' || (i * 4563 / %2) || ' days'), "
                       "'S' || (i % 997), i % 20 <> 0, CASE WHEN i % 10 = 0 THEN 2 ELSE 3 END, 100 + i % 50, "
                       "'1' FROM n")
            .arg(bills - 1)
            .arg(bills));
    run(QStringLiteral("UPDATE SalesSub SET BrandCode = ItemCode % 50 + 1, CategoryCode = ItemCode % 20 + 1, "
                       "FreeQty = CASE WHEN SlNo = 5 THEN 1 ELSE 0 END, Rate = 100 + ItemCode % 50, "
                       "Amount = (100 + ItemCode % 50) * Qty, VATAmount = 18, "
                       "NetAmountAfterVAT = (100 + ItemCode % 50) * Qty * 1.18"));
    if (!tx.commit()) std::exit(1);
    run(QStringLiteral("ANALYZE"));
}

const char* const kRawSql =
    "SELECT h.RefferenceNo, h.Date, b.Name, i.Name, c.Name, l.ModelNo, l.Qty, l.FreeQty, l.TotalQty, l.Rate, "
    "l.Amount, l.DiscountAmount, l.VATAmount, l.NetAmountAfterVAT, m.Name FROM SalesMain h "
    "JOIN SalesSub l ON l.Code = h.Code LEFT JOIN MBrand b ON b.Code = l.BrandCode "
    "LEFT JOIN MItemMaster i ON i.Code = l.ItemCode LEFT JOIN MCategory c ON c.Code = l.CategoryCode "
    "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode "
    "WHERE h.IsInUse <> 0 AND h.ExhibitionCode = 3 AND h.Date BETWEEN ?1 AND ?2 ORDER BY h.RefferenceNo, h.rowid";

void BM_RawSaleLinesQuery(benchmark::State& state)
{
    addSaleBills();
    auto* handle = *static_cast<sqlite3* const*>(g_db.driver()->handle().data());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, kRawSql, -1, &stmt, nullptr);
    const QByteArray from = kFrom.toString(Qt::ISODate).toUtf8(), to = kTo.toString(Qt::ISODate).toUtf8();
    std::int64_t rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        sqlite3_bind_text(stmt, 1, from.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, to.constData(), -1, SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < 15; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            ++rows;
        }
        sqlite3_reset(stmt);
    }
    g_rawNs = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count() / double(state.iterations());
    state.counters["rows"] = double(rows);
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_RawSaleLinesQuery)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_SaleReportSlipNo(benchmark::State& state)
{
    addSaleBills();
    const reportbuilders::Selection selection{QStringLiteral("1"), benchdata::kPeriod,
                                              reportbuilders::DateRange{kFrom, kTo}};
    int rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const reportbuilders::RunResult r = reportbuilders::runReport(g_db, reportbuilders::kSaleSlipNo, selection);
        if (!r.ok) state.SkipWithError(qPrintable(r.failure.description));
        rows = r.rows;
    }
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count() /
                      double(state.iterations());
    state.counters["rows"] = rows;
    if (g_rawNs > 0) state.counters["x_raw"] = ns / g_rawNs;
}
BENCHMARK(BM_SaleReportSlipNo)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeFile(argc, argv, g_db); }
