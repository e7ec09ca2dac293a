// How soon a running copy guards the file put in place of its data file: another file
// renamed over data/Stock.db (a backup put back, a sync tool) while the copy holds the
// old one, its -wal still at the path in WAL; and a data folder made anew in place of
// the one taken away, the file put into it. From just before the rename until a start's own
// test (datafile::guardingProcess, a lock test from a descriptor of its own) finds the
// guard, in each journal, twenty moves on a quiet machine, each in a folder of its own.
// A move comes at any moment of the watch's once-a-second look, so the moves are spread
// evenly over that second. Each iteration is one move; median_ms and worst_ms are over
// the twenty; the aim is a guard within 50 ms of any move (x_aim = worst_ms / 50, at most 1).
#include "app/newdatafile.h"
#include "app/startup.h"
#include "benchmain.h"
#include "core/datafile/datafilewatch.h"
#include "core/db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kMoves = 20;
constexpr double kAimMs = 50;
// A look that never finds the guard is given up after this.
constexpr std::chrono::seconds kGiveUp{10};

QSqlDatabase g_db;
QString g_folder;
QString g_firmFile[2];  // by the journal: WAL, rollback (the file marked as shared)

// A new firm's data file, closed, for each move to start from a copy of.
bool makeFirmFile(bool rollback)
{
    const QString file = QDir(g_folder).filePath(rollback ? QStringLiteral("firm-rollback/Stock.db")
                                                          : QStringLiteral("firm-wal/Stock.db"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (const Failure made = app::createDataFile(file, {"Green Leaf Traders", "admin", "pa55", "pa55"}); made.failed()) {
        std::fprintf(stderr, "the data file could not be made: %s\n", qPrintable(made.description));
        return false;
    }
    if (rollback) {
        bool marked = !db::openDataFile(file, QStringLiteral("bench"), &g_db).failed()
                   && db::exec(g_db, QStringLiteral("PRAGMA application_id=1448298564")).ok;
        g_db = QSqlDatabase();
        db::closeConnection(QStringLiteral("bench"));
        if (!marked) {
            std::fprintf(stderr, "the data file could not be marked as shared\n");
            return false;
        }
    }
    g_firmFile[rollback] = file;
    return true;
}

// A save on the main connection, so that in WAL the held file's log lies at the path.
// Its query and handle end here: the close that follows removes the connection.
bool saveOne()
{
    const db::Result saved = db::exec(QSqlDatabase::database(app::kMainConnection, false),
                                      QStringLiteral("INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (7, 'ITEM 7', 'IC7')"));
    if (!saved.ok) std::fprintf(stderr, "save failed: %s\n", qPrintable(saved.error.text()));
    return saved.ok;
}

// How the file is taken from under the program: a copy beside it renamed over it, or the
// whole data folder taken away (`rm -rf data`: renamed away here, so the file stays) and
// a new one made in its place with a copy of the file moved in, the time counted from
// that last move.
enum class Way { FileRenamedOver, FolderReplaced };

bool renamed(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
    std::fprintf(stderr, "rename failed: %s\n", std::strerror(errno));
    return false;
}

// One move: the firm's file opened as the program opens it, a save, the move after
// `wait`, and the time until the guard is seen; negative when the move could not be made
// or no guard came.
double oneMove(bool rollback, Way way, int move, std::chrono::milliseconds wait)
{
    const QString data = QDir(g_folder).filePath(QStringLiteral("move-%1-%2-%3/data")
                                                     .arg(rollback ? QStringLiteral("rollback") : QStringLiteral("wal"))
                                                     .arg(int(way))
                                                     .arg(move));
    const QString file = QDir(data).filePath(QStringLiteral("Stock.db"));
    const QString beside = way == Way::FolderReplaced ? data + QStringLiteral("-new/Stock.db") : file + QStringLiteral(".new");
    if (!QDir().mkpath(data) || !QDir().mkpath(QFileInfo(beside).absolutePath()) || !QFile::copy(g_firmFile[rollback], file))
        return -1;
    if (const app::StepResult opened = app::openMainConnection(file); !opened.ok) {
        std::fprintf(stderr, "open failed: %s\n", qPrintable(opened.description));
        app::closeMainConnection();
        return -1;
    }
    double ms = -1;
    if (saveOne() && QFile::copy(file, beside)) {
        std::this_thread::sleep_for(wait);
        bool moved = true;
        if (way == Way::FolderReplaced) {
            // The watch hears the folder go and finds no file there, before the new one comes.
            moved = renamed(data, data + QStringLiteral("-old"));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            moved = moved && QDir().mkpath(data);
        }
        const auto start = std::chrono::steady_clock::now();
        if (moved && renamed(beside, file)) {
            for (;;) {
                const bool guarded = datafile::guardingProcess(file) != 0;
                const auto now = std::chrono::steady_clock::now();
                if (guarded) {
                    ms = std::chrono::duration<double, std::milli>(now - start).count();
                    break;
                }
                if (now - start > kGiveUp) {
                    std::fprintf(stderr, "no guard within %lld s\n", static_cast<long long>(kGiveUp.count()));
                    break;
                }
            }
        }
    }
    app::closeMainConnection();
    return ms;
}

void guardAfterMove(benchmark::State& state, bool rollback, Way way)
{
    std::vector<double> times;
    for (auto _ : state) {
        // The moves fall on every twentieth of the watch's second, each moment once.
        const int move = int(times.size());
        const double ms = oneMove(rollback, way, move, std::chrono::milliseconds(200 + move * 1000 / kMoves));
        if (ms < 0) {
            state.SkipWithError("a move was not guarded");
            break;
        }
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
    }
    if (state.error_occurred() || times.empty()) return;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    state.counters["median_ms"] = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    state.counters["worst_ms"] = times.back();
    state.counters["x_aim"] = times.back() / kAimMs;
}

void BM_GuardAfterMove_Wal(benchmark::State& state) { guardAfterMove(state, false, Way::FileRenamedOver); }
void BM_GuardAfterMove_Rollback(benchmark::State& state) { guardAfterMove(state, true, Way::FileRenamedOver); }
void BM_GuardAfterFolderReplaced_Wal(benchmark::State& state) { guardAfterMove(state, false, Way::FolderReplaced); }
void BM_GuardAfterFolderReplaced_Rollback(benchmark::State& state) { guardAfterMove(state, true, Way::FolderReplaced); }
BENCHMARK(BM_GuardAfterMove_Wal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kMoves);
BENCHMARK(BM_GuardAfterMove_Rollback)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kMoves);
BENCHMARK(BM_GuardAfterFolderReplaced_Wal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kMoves);
BENCHMARK(BM_GuardAfterFolderReplaced_Rollback)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kMoves);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarksInFolder(argc, argv, g_db, [](const QString& folder) {
        g_folder = folder;
        return makeFirmFile(false) && makeFirmFile(true);
    });
}
