// The backup at close on the large generated data file (largedata.h): the copy alone, as
// the close made it before it checked the file, against the whole close's backup with
// SQLite's integrity check first, and the check alone. Beside them the fingerprint of the
// file's rows, which a let-go takes of its copy and a start takes of the file at the path
// while a let-go's note stands.
#include "app/backup.h"
#include "core/clock.h"
#include "core/datafile/letgonotes.h"
#include "core/db.h"
#include "core/paths.h"
#include "largedata.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <benchmark/benchmark.h>

namespace {

QSqlDatabase g_db;
QString g_file;

void BM_CloseBackupWithoutCheck(benchmark::State& state)
{
    const QString target = programPath(QStringLiteral("Backup/k_copy.db"));
    for (auto _ : state)
        if (app::copyDataFile(g_file, target).failed()) state.SkipWithError("copy failed");
    state.counters["MB"] = double(QFileInfo(g_file).size()) / 1e6;
}
BENCHMARK(BM_CloseBackupWithoutCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CloseBackupWithCheck(benchmark::State& state)
{
    for (auto _ : state) {
        const app::BackupResult r = app::backUpDataFile(g_file, []() { return true; });
        if (r.outcome != app::BackupOutcome::Copied || r.damaged) state.SkipWithError("backup failed");
    }
}
BENCHMARK(BM_CloseBackupWithCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IntegrityCheckAlone(benchmark::State& state)
{
    for (auto _ : state) {
        const Fetched<QStringList> found = app::integrityProblems(g_file);
        if (!found.ok() || !found.value().isEmpty()) state.SkipWithError("check failed");
    }
}
BENCHMARK(BM_IntegrityCheckAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ContentFingerprint(benchmark::State& state)
{
    for (auto _ : state)
        if (!datafile::contentFingerprint(g_file, true).ok()) state.SkipWithError("fingerprint failed");
}
BENCHMARK(BM_ContentFingerprint)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return benchdata::runOnLargeFile(argc, argv, g_db, []() {
        // The close copies a file no connection holds; the program folder and its settings
        // are the benchmark's own.
        g_file = g_db.databaseName();
        const QString folder = QFileInfo(g_file).absolutePath();
        setProgramFolder(folder);
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, QDir(folder).filePath(QStringLiteral("settings")));
        Clock::useManual(QDateTime(QDate(2024, 4, 1), QTime(21, 0)));
        QDir().mkpath(programPath(QStringLiteral("Backup")));
        // The firm's record: a file without it is never backed up whole.
        db::exec(g_db, QStringLiteral("INSERT INTO CompInfo (Co_Code, CName) VALUES ('0', 'Bench Traders')"));
        g_db.close();
    });
}
