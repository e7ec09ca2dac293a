// Item import of 20,000 rows: a comma-separated file and an .xlsx workbook into an
// empty item table (every row a new item), and the same file again (every row an
// update of the item with its name and model number).
#include "core/db.h"
#include "masters/itemimport.h"
#include "support/workbookfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kRows = 20'000;

QSqlDatabase g_db;
QString g_csv;
QString g_xlsx;
const items::ImportContext kContext{QStringLiteral("1"), {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}};

QList<QList<Value>> rows()
{
    QList<QList<Value>> out{{T("Name"), T("ModelNo"), T("ItemCode"), T("MRP"), T("NLC"), T("Specification"),
                             T("CategoryCode"), T("BrandCode"), T("VAT")}};
    for (int i = 1; i <= kRows; ++i)
        out << QList<Value>{T(QStringLiteral("Item %1").arg(i)), T(QStringLiteral("M-%1").arg(i % 997)),
                            T(QStringLiteral("IC%1").arg(i)), N(100 + i % 50), N(80 + i % 40),
                            T(QStringLiteral("Specification of item %1 brass chrome plated").arg(i)), N(i % 30 + 1),
                            N(i % 20 + 1), N(18)};
    return out;
}

void writeFiles(const QString& folder)
{
    const QList<QList<Value>> all = rows();
    QByteArray csv;
    for (const QList<Value>& row : all) {
        QStringList cells;
        for (const Value& v : row) cells << v.toText();
        csv += cells.join(u',').toUtf8() + "\r\n";
    }
    g_csv = QDir(folder).filePath(QStringLiteral("items.csv"));
    QFile f(g_csv);
    g_xlsx = QDir(folder).filePath(QStringLiteral("items.xlsx"));
    if (!f.open(QIODevice::WriteOnly) || f.write(csv) != csv.size() || !writeXlsx(g_xlsx, {TestSheet{"Items", all}})) {
        std::fprintf(stderr, "cannot write the import files\n");
        std::exit(1);
    }
}

void emptyItems(benchmark::State& state)
{
    if (!db::exec(g_db, QStringLiteral("DELETE FROM MItemMaster"))) state.SkipWithError("cannot empty the items");
}

void check(benchmark::State& state, const items::ImportResult& r, int added, int updated)
{
    if (!r.ok || r.added != added || r.updated != updated) {
        std::fprintf(stderr, "%s\n", qPrintable(r.failure.description));
        state.SkipWithError(qPrintable(QStringLiteral("import: %1 added %2 updated %3").arg(r.failure.description).arg(r.added).arg(r.updated)));
    }
}

// 0: comma-separated, 1: .xlsx
items::ImportResult importFile(int format)
{
    return format == 0 ? items::ExtractCsvFile(g_db, g_csv, kContext) : items::ExtractFile(g_db, g_xlsx, kContext);
}

void BM_ImportNewItems(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        emptyItems(state);
        state.ResumeTiming();
        check(state, importFile(int(state.range(0))), kRows, 0);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ImportNewItems)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportUpdatesEveryItem(benchmark::State& state)
{
    emptyItems(state);
    check(state, importFile(int(state.range(0))), kRows, 0);
    for (auto _ : state) check(state, importFile(int(state.range(0))), 0, kRows);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ImportUpdatesEveryItem)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir dir;
    QString error;
    if (!dir.isValid() || !db::openDataFile(QDir(dir.path()).filePath(QStringLiteral("Stock.db")),
                                            QStringLiteral("bench"), &g_db, &error)) {
        std::fprintf(stderr, "cannot open the data file: %s\n", qPrintable(error));
        return 1;
    }
    writeFiles(dir.path());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_db = QSqlDatabase();
    db::closeConnection(QStringLiteral("bench"));
    return 0;
}
