// Pick lists over 100,000 names: opening the list, the first search that reads on to
// its match, a search among rows already read, and ten typed keys in the list window.
#include "core/datasources.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/ui/helplist.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;

// One data file with a code-and-name table of kRows rows, made once per run.
QSqlDatabase& benchDb()
{
    static QTemporaryDir dir;
    static QSqlDatabase db;
    if (!db.isOpen()) {
        QString error;
        if (!db::openDataFile(QDir(dir.path()).filePath("Stock.db"), "bench", &db, &error)) qFatal("%s", qPrintable(error));
        db::exec(db, "CREATE TABLE BenchBrand (Code INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE)");
        db::exec(db, "CREATE INDEX ix_BenchBrand_Name ON BenchBrand(Name)");
        db::Transaction tx(db);
        for (int i = 1; i <= kRows; ++i)
            db::exec(db, "INSERT INTO BenchBrand (Code, Name) VALUES (?, ?)",
                     {i, QStringLiteral("BRAND %1").arg(quint32(i) * 2654435761u % 1000003u, 7, 10, QChar('0'))});
        tx.commit();
        g_cnnMain = db;
    }
    return db;
}

const QString kListSql = QStringLiteral("SELECT Name, Code  FROM BenchBrand ORDER BY Name ");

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
        benchmark::DoNotOptimize(list.findRow(0, "BRAND 099", true));
    }
}
BENCHMARK(BM_FirstSearchReadsOnToANameNearTheEnd)->Unit(benchmark::kMillisecond);

void BM_TypeAheadKeyAmongRowsRead(benchmark::State& state)
{
    benchDb();
    g_strHelpSql = kListSql;
    clsHelpMasterListMsg list;
    list.fetchAll();
    for (auto _ : state) benchmark::DoNotOptimize(list.findRow(0, "BRAND 0999", true));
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
        QTest::keyClicks(list.txtFind, "brand 0999");
        benchmark::DoNotOptimize(list.txtName->text());
    }
}
BENCHMARK(BM_TenKeysTypedIntoTheList)->Unit(benchmark::kMillisecond);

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
