// The item catalogue search over 300,000 items, beside the raw SQLite query that gives the
// same rows on the same indexes (the search benchmarks print their ratio to it, x_raw):
// every item (nothing ticked), three brands with a category tree, and a model text.
#include "accounts/catalogue.h"
#include "core/db.h"
#include "core/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <sqlite3.h>

namespace {

constexpr int kItems = 300'000;
constexpr int kBrands = 40;
constexpr int kCategories = 120;  // 30 top categories, each with three below it

// Builds the data file on the first call and hands back the same open connection afterwards.
// BM_RawQuery makes its call before its timed loop, so the filling stays out of its times.
QSqlDatabase& benchDb()
{
    static QTemporaryDir dir;
    static QSqlDatabase db;
    if (db.isOpen()) return db;
    if (const Failure opened = db::openDataFile(QDir(dir.path()).filePath("Stock.db"), "bench", &db)) qFatal("%s", qPrintable(opened.description));
    // One transaction spans the inserts; without it SQLite would commit each of the 300,000 items
    // by itself.
    db::Transaction tx(db);
    for (int b = 1; b <= kBrands; ++b)
        db::exec(db, "INSERT INTO MBrand (Code, Name) VALUES (?, ?)", {b, QStringLiteral("Brand %1").arg(b)});
    // Categories 31 to 120 hang below 1 to 30 in steps of 30: for c = 34, (34 - 1) % 30 + 1 gives
    // group 4, and so do 64 and 94.
    for (int c = 1; c <= kCategories; ++c)
        db::exec(db, "INSERT INTO MCategory (Code, Name, GroupCode) VALUES (?, ?, ?)",
                 {c, QStringLiteral("Category %1").arg(c), c <= 30 ? QString() : QString::number((c - 1) % 30 + 1)});
    for (int i = 1; i <= kItems; ++i) {
        // The product wraps at 32 bits, which scatters the values yet gives the same rows on every
        // run. Item 1 gets model M-35761, brand 2 and category 50. The category uses h shifted by
        // 8 because 120 is a multiple of 40: taken from h itself, it would fix the brand too.
        const quint32 h = quint32(i) * 2654435761u;
        db::exec(db,
                 "INSERT INTO MItemMaster (Code, Name, ModelNo, Specification, BrandCode, CategoryCode, MRP, NLC, "
                 "ExcludeFromSearch) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {i, QStringLiteral("Item %1").arg(i), QStringLiteral("M-%1").arg(h % 100000u),
                  QStringLiteral("%1 litre").arg(h % 50), int(h % kBrands) + 1, int((h >> 8) % kCategories) + 1,
                  double(h % 5000) + 0.5, double(h % 4000), h % 100 == 0 ? 1 : 0});
    }
    tx.commit();
    // Gathers the planner's statistics once the rows are in; the raw query and the search both run
    // on this connection and so share them.
    db::exec(db, "ANALYZE");
    return db;
}

// Shapes 0 to 2 must select the same rows here as in rawSql, or x_raw compares different work.
accounts::CatalogueFilter filterOf(int shape)
{
    accounts::CatalogueFilter f;
    f.mopPercent = 12.5;
    f.offerPercent = 20;
    if (shape == 1) {
        f.brandCodes = {"3", "17", "29"};
        f.categoryCodes = {"4", "11"};  // each with the three below it
    } else if (shape == 2) {
        f.modelText = QStringLiteral("12");
    }
    return f;
}

// The raw query giving the same rows: the brands and categories bound in one IN list
// each, every column read as the search reads it.
const char* rawSql(int shape)
{
    static const char* kSelect =
        "SELECT i.Code, b.Name, i.Name, i.ModelNo, i.Specification, i.MRP, i.NLC, i.ItemPicture "
        "FROM MItemMaster i LEFT JOIN MBrand b ON b.Code = i.BrandCode WHERE i.ExcludeFromSearch = 0";
    // The static map owns the texts, so the returned pointer stays valid after the call.
    static std::map<int, QByteArray> sql{
        {0, QByteArray(kSelect)},
        {1, QByteArray(kSelect) + " AND i.BrandCode IN (3, 17, 29) AND i.CategoryCode IN (4, 34, 64, 94, 11, 41, 71, 101)"},
        {2, QByteArray(kSelect) + " AND i.ModelNo LIKE '%12%' ESCAPE '\\'"}};
    return sql[shape].constData();
}

// Mean nanoseconds by shape, left by BM_RawQuery for BM_CatalogueSearch. The raw benchmark is
// registered first for that reason; if it is filtered out, x_raw is not printed.
std::map<int, double> g_rawNs;

int rawRows(sqlite3* handle, int shape)
{
    sqlite3_stmt* stmt = nullptr;
    // Preparing and finalizing fall within the time BM_RawQuery takes.
    sqlite3_prepare_v2(handle, rawSql(shape), -1, &stmt, nullptr);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < 8; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

void BM_RawQuery(benchmark::State& state)
{
    const int shape = int(state.range(0));
    // The driver's handle is a QVariant holding the sqlite3 pointer; the connection keeps
    // ownership, so it must not be closed here.
    auto* handle = *static_cast<sqlite3* const*>(benchDb().driver()->handle().data());
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        state.counters["rows"] = rawRows(handle, shape);
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    // The library may call this function several times with growing iteration counts; the last
    // call's mean stays.
    g_rawNs[shape] = total / double(state.iterations());
}
BENCHMARK(BM_RawQuery)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_CatalogueSearch(benchmark::State& state)
{
    const int shape = int(state.range(0));
    const accounts::CatalogueFilter f = filterOf(shape);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const accounts::CatalogueResult r = accounts::searchCatalogue(benchDb(), f);
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        state.counters["rows"] = double(r.rows.size());
        // Checked after the clock is read, so it adds nothing to x_raw.
        if (!r.failures.isEmpty()) state.SkipWithError(qPrintable(r.failures.first().description));
    }
    if (g_rawNs.count(shape) && state.iterations()) state.counters["x_raw"] = total / double(state.iterations()) / g_rawNs[shape];
}
BENCHMARK(BM_CatalogueSearch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
