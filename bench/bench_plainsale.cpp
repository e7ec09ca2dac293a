// Saving a 50-line plain sale bill on the large generated data file (largedata.h:
// 1,000,000 sale lines, 100,000 purchase batches), against the raw SQLite writes of the
// same rows: statements prepared once, one transaction.
#include "core/db.h"
#include "largedata.h"
#include "sales/plainsalesave.h"

#include <QSqlDriver>
#include <chrono>
#include <sqlite3.h>
#include <benchmark/benchmark.h>

namespace {

using benchdata::kItems;
using benchdata::kPeriod;

QSqlDatabase g_db;
constexpr int kLines = 50;

using BenchClock = std::chrono::steady_clock;

// Mean wall-clock time of one iteration, counted up to the moment of the call, so it has to be
// called straight after the timed loop. When no iteration ran it gives 0 instead of dividing by
// zero.
double nsPerCall(BenchClock::time_point start, benchmark::State& state)
{
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
    return state.iterations() ? ns / double(state.iterations()) : 0;
}

// The stocked items of bill n's lines: every twentieth item is a service, left out.
qint64 itemOf(int bill, int line)
{
    // The cast makes the product 64-bit: the raw benchmark's bill numbers pass 50,000,000, and
    // times 7919 that is about 396,000,000,000, far beyond an int.
    qint64 code = (qint64(bill) * 7919 + line * 104729) % kItems + 1;
    // Codes 1, 21, 41 and so on are the services; 21, for instance, becomes 22.
    if (code % 20 == 1) ++code;
    return code;
}

// Set by BM_RawSaleRows and read by BM_PlainSaleSave. It stays 0 when a filter leaves the raw
// benchmark out, and x_raw is then not reported.
double g_rawNs = 0;

// The rows the save writes, raw: the header, each line, its stock row, one batch taken
// from and its allocation row.
void BM_RawSaleRows(benchmark::State& state)
{
    // The driver's QVariant holds a sqlite3*, so data() points to that pointer and has to be
    // dereferenced once. The connection still belongs to Qt and must not be closed here.
    auto* h = *static_cast<sqlite3* const*>(g_db.driver()->handle().data());
    sqlite3_stmt *head = nullptr, *line = nullptr, *stockRow = nullptr, *batch = nullptr, *alloc = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO SalesMain (Code, Name, PartyName, IsCash, IsInUse, ExhibitionCode, Date, "
                          "TotalAmount, NetAmount) VALUES (?, ?, 'RAVI', 1, 1, ?, '2024-07-15', 5000, 5000)",
                       -1, &head, nullptr);
    sqlite3_prepare_v2(h, "INSERT INTO SalesSub (Code, Name, SlNo, ItemCode, Qty, TotalQty, Rate, Amount, NetTotal, "
                          "NetAmountAfterVAT, IsInUse, ExhibitionCode) VALUES (?, ?, ?, ?, 1, 1, 100, 100, 100, 100, 1, ?)",
                       -1, &line, nullptr);
    sqlite3_prepare_v2(h, "UPDATE MItemStock SET QtyInHand = QtyInHand - 1 WHERE ItemCode = ? AND ExhibitionCode = ?",
                       -1, &stockRow, nullptr);
    sqlite3_prepare_v2(h, "UPDATE PurchaseSub SET SoldQty = SoldQty + 1, BalanceQty = BalanceQty - 1 WHERE "
                          "ExhibitionCode = ? AND Name = ? AND SlNo = 1 AND ItemCode = ? AND IsInUse <> 0",
                       -1, &batch, nullptr);
    sqlite3_prepare_v2(h, "INSERT INTO SalesSubPurchase (Code, Name, SlNo, ItemCode, PurchaseSubName, "
                          "PurchaseSubSlNo, Qty, IsInUse) VALUES (?, ?, ?, ?, ?, 1, 1, 1)",
                       -1, &alloc, nullptr);
    const int period = kPeriod.toInt();
    qint64 code = 50'000'000;
    // The reset lets the same prepared statement be bound and run again for the next row.
    const auto step = [](sqlite3_stmt* s) {
        sqlite3_step(s);
        sqlite3_reset(s);
    };
    const auto start = BenchClock::now();
    for (auto _ : state) {
        ++code;
        // The write lock is taken at the start, and the bill's 201 statements (one header, then
        // four for each of 50 lines) share a single commit.
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_int64(head, 1, code);
        sqlite3_bind_int64(head, 2, code);
        sqlite3_bind_int(head, 3, period);
        step(head);
        for (int l = 1; l <= kLines; ++l) {
            const qint64 item = itemOf(int(code), l);
            sqlite3_bind_int64(line, 1, code);
            sqlite3_bind_int64(line, 2, code);
            sqlite3_bind_int(line, 3, l);
            sqlite3_bind_int64(line, 4, item);
            sqlite3_bind_int(line, 5, period);
            step(line);
            sqlite3_bind_int64(stockRow, 1, item);
            sqlite3_bind_int(stockRow, 2, period);
            step(stockRow);
            sqlite3_bind_int(batch, 1, period);
            sqlite3_bind_int64(batch, 2, l);
            sqlite3_bind_int64(batch, 3, item);
            step(batch);
            sqlite3_bind_int64(alloc, 1, code);
            sqlite3_bind_int64(alloc, 2, code);
            sqlite3_bind_int(alloc, 3, l);
            sqlite3_bind_int64(alloc, 4, item);
            sqlite3_bind_int(alloc, 5, l);
            step(alloc);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    // Taken before the statements are finalized, to keep that out of the figure. The library may
    // call this function several times with growing iteration counts; the last call's value
    // remains.
    g_rawNs = nsPerCall(start, state);
    for (sqlite3_stmt* s : {head, line, stockRow, batch, alloc}) sqlite3_finalize(s);
}
// Registered ahead of BM_PlainSaleSave because benchmarks run in order of registration and that
// one divides by this result.
BENCHMARK(BM_RawSaleRows)->Unit(benchmark::kMillisecond)->MinTime(3);

// One new 50-line cash bill per iteration through the plain bill's save (numbers, lines,
// stock, first-in-first-out allocations, then the saved bill shown again).
void BM_PlainSaleSave(benchmark::State& state)
{
    sales::PlainSaleSettings settings;
    settings.db = g_db;
    settings.period = kPeriod;
    settings.companyCode = QStringLiteral("5");
    settings.userCode = QStringLiteral("1");
    int n = 0;
    // Time spent in the save alone, kept by hand because the ratio is worked out inside this
    // function.
    BenchClock::duration spent{};
    for (auto _ : state) {
        // Building and calculating the bill is left out of the timing.
        state.PauseTiming();
        sales::PlainSaleBill bill(settings);
        bill.startNew(QDateTime(QDate(2024, 7, 15), QTime(10, 0)));
        bill.header.isCash = true;
        bill.header.partyName = QStringLiteral("RAVI");
        QVector<sales::SaleLine> lines(kLines);
        ++n;
        for (int l = 0; l < kLines; ++l) {
            lines[l].itemKey = itemOf(n, l + 1);
            // Quantities run 1, 2, 3, 1 and so on, 99 pieces over the 50 lines.
            lines[l].qty = 1 + l % 3;
            lines[l].rate = 100;
        }
        bill.lines().setLines(lines);
        // The bill numbers its lines from 1, while the vector above counts from 0.
        for (int r = 1; r <= kLines; ++r) bill.calculateLine(r);
        state.ResumeTiming();
        const auto start = BenchClock::now();
        const SaveResult r = sales::save(g_db, bill);
        // Added up before the result is checked. The bill's destruction at the end of the
        // iteration falls in the library's time but not in this sum.
        spent += BenchClock::now() - start;
        if (!r.ok) state.SkipWithError(qPrintable(r.failure.description));
    }
    const double ns = std::chrono::duration<double, std::nano>(spent).count() / double(std::max<int64_t>(1, state.iterations()));
    // A save of 30 ms beside raw writes of 10 ms gives x_raw = 3.
    if (g_rawNs > 0) state.counters["x_raw"] = ns / g_rawNs;
}
BENCHMARK(BM_PlainSaleSave)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeFile(argc, argv, g_db); }
