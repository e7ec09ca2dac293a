// Pick lists over 300,000 names: opening the list, the first search that reads on to
// its match, a search among rows already read, each of the first four keys of a name near
// the end typed into the list window, and beside them the raw SQLite seek of that name
// (the list benchmarks print their ratio to it).
#include "core/datasources.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/ui/datagrid.h"
#include "core/ui/helplist.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <QDir>
#include <QSqlDriver>
#include <chrono>
#include <sqlite3.h>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 300000;

// Names spread over the alphabet: three letters and a number, in no order.
QString nameOf(int i)
{
    const quint32 h = quint32(i) * 2654435761u;
    QString name(3, QChar('A'));
    for (int k = 0; k < 3; ++k) name[k] = QChar('A' + int((h >> (8 * k)) % 26));
    return name + QStringLiteral(" %1").arg(h % 1000003u, 7, 10, QChar('0'));
}

// One data file with a code-and-name table of kRows rows, made once per run.
QSqlDatabase& benchDb()
{
    static QTemporaryDir dir;
    static QSqlDatabase db;
    if (!db.isOpen()) {
        if (const Failure opened = db::openDataFile(QDir(dir.path()).filePath("Stock.db"), "bench", &db)) qFatal("%s", qPrintable(opened.description));
        db::exec(db, "CREATE TABLE BenchBrand (Code INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE)");
        db::exec(db, "CREATE INDEX ix_BenchBrand_Name ON BenchBrand(Name)");
        db::Transaction tx(db);
        for (int i = 1; i <= kRows; ++i)
            db::exec(db, "INSERT INTO BenchBrand (Code, Name) VALUES (?, ?)", {i, nameOf(i)});
        tx.commit();
        g_cnnMain = db;
    }
    return db;
}

const QString kListSql = QStringLiteral("SELECT Name, Code  FROM BenchBrand ORDER BY Name ");
QString nameNearTheEnd();

void BM_OpenPickList(benchmark::State& state)
{
    benchDb();
    g_strHelpSql = kListSql;
    for (auto _ : state) {
        clsHelpMasterListMsg list;
        benchmark::DoNotOptimize(list.rowCount());
    }
}
BENCHMARK(BM_OpenPickList)->Unit(benchmark::kMillisecond);

void BM_FirstSearchReadsOnToANameNearTheEnd(benchmark::State& state)
{
    benchDb();
    g_strHelpSql = kListSql;
    for (auto _ : state) {
        clsHelpMasterListMsg list;
        benchmark::DoNotOptimize(list.findRow(0, nameNearTheEnd().left(4), true));
    }
}
BENCHMARK(BM_FirstSearchReadsOnToANameNearTheEnd)->Unit(benchmark::kMillisecond);

void BM_TypeAheadKeyAmongRowsRead(benchmark::State& state)
{
    benchDb();
    g_strHelpSql = kListSql;
    clsHelpMasterListMsg list;
    list.fetchAll();
    for (auto _ : state) benchmark::DoNotOptimize(list.findRow(0, nameNearTheEnd().left(6), true));
}
BENCHMARK(BM_TypeAheadKeyAmongRowsRead)->Unit(benchmark::kMicrosecond);

void BM_TenKeysTypedIntoTheList(benchmark::State& state)
{
    benchDb();
    g_strHelpSql = kListSql;
    for (auto _ : state) {
        frmHelpMasterListNew list;
        list.loadList();
        list.show();
        QTest::keyClicks(list.txtFind, nameNearTheEnd().left(10).toLower());
        benchmark::DoNotOptimize(list.txtName->text());
    }
}
BENCHMARK(BM_TenKeysTypedIntoTheList)->Unit(benchmark::kMillisecond);

using BenchClock = std::chrono::steady_clock;
double g_rawSeekNs = 0;

// A name near the end of the list: the last but a hundred.
QString nameNearTheEnd()
{
    static const QString name =
        db::scalar(benchDb(), "SELECT Name FROM BenchBrand ORDER BY Name DESC LIMIT 1 OFFSET 100").toString();
    return name;
}

void BM_RawSeekOfTheName(benchmark::State& state)
{
    QSqlDatabase& db = benchDb();
    auto* handle = *static_cast<sqlite3* const*>(db.driver()->handle().data());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT Name, Code FROM BenchBrand WHERE Name >= ? ORDER BY Name LIMIT 1", -1, &stmt, nullptr);
    const QByteArray prefix = nameNearTheEnd().left(4).toUtf8();
    const auto start = BenchClock::now();
    for (auto _ : state) {
        sqlite3_bind_text(stmt, 1, prefix.constData(), int(prefix.size()), SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
        sqlite3_reset(stmt);
    }
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
    g_rawSeekNs = state.iterations() ? ns / double(state.iterations()) : 0;
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_RawSeekOfTheName)->Unit(benchmark::kMicrosecond);

// Opening the list window (range 0), or the k-th key of the name near the end typed into
// it after the keys before it (range k = 1..4): only that key is timed.
void BM_PickListKeysOfANameNearTheEnd(benchmark::State& state)
{
    benchDb();
    g_strHelpSql = kListSql;
    const int k = int(state.range(0));
    const QString name = nameNearTheEnd();
    double timedNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<frmHelpMasterListNew>();
        auto t0 = BenchClock::now();
        if (k == 0) state.ResumeTiming();
        list->loadList();
        list->show();
        if (k > 0) {
            QTest::keyClicks(list->txtFind, name.left(k - 1));
            t0 = BenchClock::now();
            state.ResumeTiming();
            QTest::keyClick(list->txtFind, name.at(k - 1).toLatin1());
        }
        state.PauseTiming();
        timedNs += std::chrono::duration<double, std::nano>(BenchClock::now() - t0).count();
        if (k > 0 && !list->txtName->text().startsWith(name.left(k), Qt::CaseInsensitive))
            state.SkipWithError("the key did not find the name");
        list.reset();
        state.ResumeTiming();
    }
    if (g_rawSeekNs > 0 && state.iterations()) state.counters["x_raw"] = timedNs / double(state.iterations()) / g_rawSeekNs;
}
BENCHMARK(BM_PickListKeysOfANameNearTheEnd)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_cnnMain = QSqlDatabase();
    return 0;
}
