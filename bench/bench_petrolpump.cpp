// The petrol pump's day summary on the large generated data file (largedata.h): its
// 1,000,000 sale lines become fuel sold through 20 nozzles of 10 fuels on bills over two
// years (about 270 bills a day, paid in cash, by bank transfer or on credit), beside
// three reading sheets a day. The summary reads one day: both grids, prices included.
#include "core/db.h"
#include "largedata.h"
#include "trades/pumpsummary.h"

#include <benchmark/benchmark.h>

namespace {

using benchdata::kSaleLines;

constexpr int kBills = kSaleLines / 5;
constexpr int kNozzles = 20;
constexpr int kDays = 730;
const QDate kFirstDay(2023, 4, 1);

QSqlDatabase g_db;

void run(const QString& sql) { benchdata::execOrExit(g_db, sql); }

void addPetrolPump()
{
    db::Transaction tx(g_db);
    run(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO SalesMain (Code, Name, Date, IsInUse, IsCash, IsBankTransaction, ExhibitionCode) "
        "SELECT i + 1, i + 1, date('2023-04-01', '+' || (i * %2 / %1) || ' days'), i % 40 <> 0, i % 3 = 0, "
        "i % 4 = 0, 3 FROM n")
            .arg(kBills - 1)
            .arg(kDays));
    // Every line is fuel drawn through a nozzle; nozzle n dispenses fuel n % 10 + 1.
    run(QStringLiteral("UPDATE SalesSub SET BrandCode = (Code * 7 + SlNo) % %1 + 1, "
                       "ItemCode = ((Code * 7 + SlNo) % %1 + 1) % 10 + 1")
            .arg(kNozzles));
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO MNozzle (Code, Name, ItemCode, SessionCode, CompanyCode) "
                       "SELECT i, 'NOZZLE ' || i, i % 10 + 1, '1', '1' FROM n")
            .arg(kNozzles));
    run(QStringLiteral("INSERT INTO MShift (Code, Name) VALUES (1, 'MORNING'), (2, 'EVENING'), (3, 'NIGHT')"));
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO NozzleReadingMain (Code, Name, ShiftCode, Date, UserCode, ExhibitionCode) "
                       "SELECT i + 1, i + 1, i % 3 + 1, date('2023-04-01', '+' || (i / 3) || ' days'), 1, 3 FROM n")
            .arg(kDays * 3 - 1));
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO NozzleReadingSub (Code, Name, SlNo, ItemCode, ExhibitionCode, UserCode, NozzleCode, "
                       "Rate, NozzleOpeningReading, NozzleClosingReading) "
                       "SELECT i / %2 + 1, i / %2 + 1, i % %2 + 1, (i % %2 + 1) % 10 + 1, 3, 1, i % %2 + 1, 100, "
                       "i * 10, i * 10 + 250 FROM n")
            .arg(kDays * 3 * kNozzles - 1)
            .arg(kNozzles));
    if (!tx.commit()) std::exit(1);
    run(QStringLiteral("ANALYZE"));
}

void BM_PetrolPumpDaySummary(benchmark::State& state)
{
    const trades::SummaryDay day{kFirstDay.addDays(400), benchdata::kPeriod, {}};
    long rows = 0;
    for (auto _ : state) {
        const auto readings = trades::fillNozzleReadingSummary(g_db, day);
        const auto sales = trades::fillFuelSaleSummary(g_db, day);
        if (!readings.ok() || !sales.ok()) state.SkipWithError("the summary failed");
        rows = long(readings.value().size() + sales.value().size());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PetrolPumpDaySummary)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeFile(argc, argv, g_db, addPetrolPump); }
