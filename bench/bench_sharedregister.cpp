// The GST register of a year of 3,00,000 sale lines in a data file kept in a shared
// folder (the rollback journal), alone and while another counter saves cash bills one
// after another (the tests' saving counter, another program). Beside the saves the
// register waits at most for the save under way at each of its reads; x_alone is its
// time over the time alone, saves how many bills the other counter saved meanwhile.
#include "core/db.h"
#include "core/filesystems.h"
#include "benchmain.h"
#include "registers/gstregister.h"

#include <QDir>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBills = 60'000;
constexpr int kLinesPerBill = 5;
const registers::RegisterFilter kYear{registers::RegisterKind::Sale, QString(), QDate(2024, 4, 1), QDate(2025, 3, 31)};

QSqlDatabase g_db;
double g_aloneMs = 0;

using BenchClock = std::chrono::steady_clock;

bool run(const QString& sql)
{
    const db::Result r = db::exec(g_db, sql);
    if (!r) std::fprintf(stderr, "set-up failed: %s\n%s\n", qPrintable(r.error.text()), qPrintable(sql));
    return r.ok;
}

// The year's bills with five lines each at one of five rates of every kind, in a file
// opened as a program reaching it through an NFS share opens it.
bool prepare(const QString& folder)
{
    db::setFileSystemProbe([](const QString&) { return db::FileSystemId{0x6969, QStringLiteral("nfs4")}; });
    const Failure opened = db::openDataFile(QDir(folder).filePath(QStringLiteral("Stock.db")), QStringLiteral("bench"), &g_db);
    if (opened.failed()) {
        std::fprintf(stderr, "open failed: %s\n", qPrintable(opened.description));
        return false;
    }
    db::Transaction tx(g_db);
    const bool filled =
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO SalesMain (Code, Name, PartyName, Date, IsInUse, ExhibitionCode, TotalAmount, "
                           "NetAmount) SELECT i + 1, i + 1, 'PARTY ' || (i % 50), "
                           "date('2024-04-01', '+' || (i * 365 / %2) || ' days'), 1, 3, 500, 500 FROM n")
                .arg(kBills - 1)
                .arg(kBills))
        && run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO SalesSub (Code, SlNo, ItemCode, IsInUse, ExhibitionCode, NetTotal, "
                              "CGSTPercent, CGSTAmount, SGSTPercent, SGSTAmount, IGSTPercent, IGSTAmount, "
                              "CessPercent, CessAmount) SELECT i / %2 + 1, i % %2 + 1, i % 97 + 1, 1, 3, 100, "
                              "(i % 5) * 2.5, 2.5, (i % 5) * 2.5, 2.5, 0, 0, i % 5, 0.4 FROM n")
                   .arg(kBills * kLinesPerBill - 1)
                   .arg(kLinesPerBill));
    return filled && tx.commit() && run(QStringLiteral("ANALYZE"));
}

// Runs the register once per iteration; false when it failed.
bool timeRegister(benchmark::State& state)
{
    const auto start = BenchClock::now();
    long rows = 0;
    for (auto _ : state) {
        const registers::GstRegister g = registers::buildGstRegister(g_db, kYear);
        if (g.failure.failed()) {
            state.SkipWithError("the register failed");
            return false;
        }
        rows = long(g.rows.size());
    }
    state.counters["rows"] = double(rows);
    state.counters["ms"] = std::chrono::duration<double, std::milli>(BenchClock::now() - start).count()
                           / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    return true;
}

void BM_RegisterAlone(benchmark::State& state)
{
    if (timeRegister(state)) g_aloneMs = state.counters["ms"];
}
BENCHMARK(BM_RegisterAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

qint64 savedBills() { return db::scalar(g_db, QStringLiteral("SELECT COUNT(*) FROM SalesMain")).toLongLong(); }

void BM_RegisterBesideSaves(benchmark::State& state)
{
#ifdef VESSARO_SAVING_COUNTER
    QProcess counter;
    counter.start(QStringLiteral(VESSARO_SAVING_COUNTER), {g_db.databaseName()});
    if (!counter.waitForStarted() || !counter.waitForReadyRead(30000) || counter.readLine().trimmed() != "saving") {
        std::fprintf(stderr, "%s", counter.readAllStandardError().constData());
        state.SkipWithError("the other counter did not start saving");
        return;
    }
    const qint64 before = savedBills();
    const bool timed = timeRegister(state);
    const qint64 saves = savedBills() - before;
    counter.write("stop\n");
    counter.closeWriteChannel();
    if (!counter.waitForFinished(120000) || counter.exitCode() != 0) {
        state.SkipWithError("a save of the other counter failed");
        return;
    }
    if (!timed) return;
    state.counters["saves"] = double(saves);
    if (g_aloneMs > 0) state.counters["x_alone"] = state.counters["ms"] / g_aloneMs;
#else
    state.SkipWithError("built without the tests' saving counter");
#endif
}
// One run of the other counter for all the iterations.
BENCHMARK(BM_RegisterBesideSaves)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksInFolder(argc, argv, g_db, prepare); }
