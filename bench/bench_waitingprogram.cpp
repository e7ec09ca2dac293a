// Fifty item saves one after another, alone and beside another copy of the program whose
// wait for its turn was cut short: frozen (SIGSTOP) or killed while its save (a local
// file, WAL) or its read (a file in a shared folder, the rollback journal) waited for
// the write lock; the tests' waiting programs start it. The saves hold back for a frozen
// waiter at most once, a quarter second, and never for a killed one: the aim is at most
// twice the time alone plus half a second. Each iteration is one run of fifty saves
// beside a waiter of its own; x_alone is its time over the time alone in the same kind of
// file, x_aim its time over the aim (at most 1), holdbacks the hold-backs counted in a run.
#include "benchmain.h"
#include "core/db.h"
#include "core/filesystems.h"
#include "masters/itemstore.h"
#include "support/waitingprogram.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kSaves = 50;

QSqlDatabase g_db;
QString g_folder;
double g_aloneMs[2] = {0, 0};  // by the kind of file: local, shared

struct Beside {
    bool shared;  // the file in a shared folder, where the waiter's read waits; else its save
    int signal;   // what befalls the waiter; 0 for none
};

// A fresh data file of its own for one benchmark, opened on the connection "bench" as a
// program reaching it through an NFS share opens it when `shared`; "" when it failed.
QString openFresh(bool shared)
{
    static int made = 0;
    const QString file = QDir(g_folder).filePath(QStringLiteral("file%1/Stock.db").arg(++made));
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (shared) db::setFileSystemProbe([](const QString&) { return db::FileSystemId{0x6969, QStringLiteral("nfs4")}; });
    const Failure opened = db::openDataFile(file, QStringLiteral("bench"), &g_db);
    db::setFileSystemProbe({});
    if (!opened.failed()) return file;
    std::fprintf(stderr, "open failed: %s\n", qPrintable(opened.description));
    return QString();
}

bool saveItems(const QString& prefix, int count)
{
    for (int i = 1; i <= count; ++i) {
        items::ItemRecord item;
        item.name = prefix + QString::number(i);
        const SaveResult saved = items::saveItem(g_db, item, true, QStringLiteral("1"));
        if (!saved.ok) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(saved.failure.description));
            return false;
        }
    }
    return true;
}

void fiftySaves(benchmark::State& state, Beside beside)
{
#ifdef VESSARO_TEST_HELPERS
    const QString file = openFresh(beside.shared);
    if (file.isEmpty() || !saveItems(QStringLiteral("WARM "), 5)) {
        state.SkipWithError("the data file could not be made");
        return;
    }
    double totalMs = 0;
    int holdBacks = 0;
    int run = 0;
    for (auto _ : state) {
        WaitingProgram waiter{QStringLiteral(VESSARO_TEST_HELPERS)};
        if (beside.signal != 0) {
            const QString failed = waiter.start(file, beside.shared, beside.signal);
            if (!failed.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(failed));
                state.SkipWithError("the waiter did not wait");
                break;
            }
        }
        HoldBackCount count(file);
        const auto start = std::chrono::steady_clock::now();
        const bool saved = saveItems(QStringLiteral("RUN%1 ").arg(++run), kSaves);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        holdBacks += count.stop();
        state.SetIterationTime(ms / 1000);
        if (!saved) {
            state.SkipWithError("a save failed");
            break;
        }
        totalMs += ms;
    }
    if (state.error_occurred() || run == 0) return;
    const double ms = totalMs / run;
    state.counters["holdbacks"] = double(holdBacks) / run;
    if (beside.signal == 0) g_aloneMs[beside.shared] = ms;
    else if (const double alone = g_aloneMs[beside.shared]; alone > 0) {
        state.counters["x_alone"] = ms / alone;
        state.counters["x_aim"] = ms / (2 * alone + 500);
    }
#else
    (void)beside;
    state.SkipWithError("built without the tests' waiting programs");
#endif
}
// The times alone come first: each run beside a waiter is set against its file's.
const struct {
    const char* name;
    Beside beside;
} kRuns[] = {
    {"AloneLocal", {false, 0}},       {"BesideAFrozenSave", {false, SIGSTOP}}, {"BesideAKilledSave", {false, SIGKILL}},
    {"AloneShared", {true, 0}},       {"BesideAFrozenRead", {true, SIGSTOP}},  {"BesideAKilledRead", {true, SIGKILL}},
};

void registerRuns()
{
    for (const auto& r : kRuns) {
        const Beside beside = r.beside;
        benchmark::RegisterBenchmark((std::string("BM_FiftySaves/") + r.name).c_str(),
                                     [beside](benchmark::State& state) { fiftySaves(state, beside); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarksInFolder(argc, argv, g_db, [](const QString& folder) {
        g_folder = folder;
        registerRuns();
        return true;
    });
}
