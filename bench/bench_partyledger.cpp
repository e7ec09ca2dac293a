// The party due list on the large generated data file (largedata.h): 10,000 parties
// with one sale bill header per five sale lines (200,000 bills), plus receipts,
// payments, incomes and expenses, beside the raw indexed SQLite statements that give
// the same balances (x_raw: the ratio to them). Also one party's ledger.
#include "registers/partyledger.h"
#include "core/db.h"
#include "largedata.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <chrono>
#include <sqlite3.h>
#include <benchmark/benchmark.h>

namespace {

using BenchClock = std::chrono::steady_clock;

QSqlDatabase g_db;
constexpr int kParties = 10'000;
const QDate kToday(2025, 3, 31);

void run(const QString& sql)
{
    QSqlQuery q(g_db);
    if (!q.exec(sql)) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
}

// Parties (one in twenty a cash or bank account, one in five in a group), a header for
// every sale bill of the file (one in four a cash bill) and 50,000 of each voucher kind.
void addPartyDocuments()
{
    static bool done = false;
    if (done) return;
    done = true;
    db::Transaction tx(g_db);
    const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    run(n.arg(kParties - 1) + QStringLiteral(
            "INSERT INTO MParty (Code, Name, AccountTypeCode, PartyGroupCode) SELECT i + 1, 'PARTY ' || (i + 1), "
            "CASE WHEN i % 20 = 0 THEN 1 ELSE 3 END, CASE WHEN i % 5 = 0 THEN i % 40 + 1 ELSE NULL END FROM n"));
    run(n.arg(39) + QStringLiteral("INSERT INTO MPartyGroup (Code, Name) SELECT i + 1, 'GROUP ' || (i + 1) FROM n"));
    run(QStringLiteral("INSERT INTO SalesMain (Code, Name, PartyCode, Date, IsCash, TotalAmount, NetAmount, IsInUse, "
                       "ExhibitionCode) SELECT DISTINCT Code, Name, CAST((Code * 7919) % %1 + 1 AS TEXT), "
                       "date('2024-04-01', '+' || (Code % 365) || ' days'), Code % 4 = 0, 500 + Code % 97, "
                       "495 + Code % 97, Code % 50 <> 0, 3 FROM SalesSub")
            .arg(kParties));
    for (const char* table : {"Receipts", "Payments"})
        run(n.arg(49'999) + QStringLiteral("INSERT INTO %1 (Code, Name, Partycode, Amount, Date, IsInUse, ExhibitionCode) "
                                           "SELECT i + 1, i + 1, CAST((i * 31) % %2 + 1 AS TEXT), 100 + i % 300, "
                                           "date('2024-04-01', '+' || (i % 365) || ' days'), i % 30 <> 0, 3 FROM n")
                                .arg(QLatin1String(table))
                                .arg(kParties));
    for (const char* table : {"IncomeMain", "ExpenseMain"})
        run(n.arg(49'999) + QStringLiteral("INSERT INTO %1 (Code, Name, AccountCode, TotalAmount, Date, IsInUse, "
                                           "ExhibitionCode) SELECT i + 1, i + 1, CAST((i * 17) % %2 + 1 AS TEXT), "
                                           "50 + i % 100, date('2024-04-01', '+' || (i % 365) || ' days'), 1, 3 FROM n")
                                .arg(QLatin1String(table))
                                .arg(kParties));
    tx.commit();
    run(QStringLiteral("ANALYZE"));
}

sqlite3* handle() { return *static_cast<sqlite3* const*>(g_db.driver()->handle().data()); }

double g_raw[2] = {0, 0};
enum Which { DueList, Ledger };

double msPerIteration(BenchClock::time_point start, const benchmark::State& state)
{
    const double ms = std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
    return state.iterations() ? ms / double(state.iterations()) : 0;
}

void printRatio(benchmark::State& state, Which which, BenchClock::time_point start)
{
    if (g_raw[which] > 0) state.counters["x_raw"] = msPerIteration(start, state) / g_raw[which];
}

// Raw: one statement giving every ordinary party's balance, by name, settled parties left
// out: the six grouped sums joined to the parties.
void BM_RawDueList(benchmark::State& state)
{
    addPartyDocuments();
    sqlite3_stmt* stmt = nullptr;
    const char* sql =
        "WITH s AS (SELECT CAST(PartyCode AS REAL) p, -ROUND(SUM(NetAmount), 2) v FROM SalesMain "
        "WHERE IsInUse <> 0 AND IsCash = 0 GROUP BY 1 "
        "UNION ALL SELECT CAST(PartyCode AS REAL), ROUND(SUM(NetAmount), 2) FROM PurchaseMain "
        "WHERE IsInUse <> 0 AND IsCash = 0 GROUP BY 1 "
        "UNION ALL SELECT CAST(Partycode AS REAL), ROUND(SUM(Amount), 2) FROM Receipts WHERE IsInUse <> 0 GROUP BY 1 "
        "UNION ALL SELECT CAST(Partycode AS REAL), -ROUND(SUM(Amount), 2) FROM Payments WHERE IsInUse <> 0 GROUP BY 1 "
        "UNION ALL SELECT CAST(AccountCode AS REAL), ROUND(SUM(TotalAmount), 2) FROM ExpenseMain "
        "WHERE IsInUse <> 0 GROUP BY 1 "
        "UNION ALL SELECT CAST(AccountCode AS REAL), -ROUND(SUM(TotalAmount), 2) FROM IncomeMain "
        "WHERE IsInUse <> 0 GROUP BY 1), "
        "b AS (SELECT p, SUM(v) v FROM s GROUP BY p) "
        "SELECT m.Code, m.Name, (SELECT Name FROM MPartyGroup g WHERE g.Code = m.PartyGroupCode), b.v "
        "FROM MParty m JOIN b ON b.p = CAST(m.Code AS REAL) WHERE m.AccountTypeCode = 3 AND b.v <> 0 "
        "ORDER BY m.Name";
    sqlite3_prepare_v2(handle(), sql, -1, &stmt, nullptr);
    int rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++rows;
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
            benchmark::DoNotOptimize(sqlite3_column_double(stmt, 3));
        }
        sqlite3_reset(stmt);
    }
    g_raw[DueList] = msPerIteration(start, state);
    state.counters["rows"] = rows;
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_RawDueList)->Unit(benchmark::kMillisecond);

// The due list's rows as Show computes them (without handing them to the grid).
void BM_DueListRows(benchmark::State& state)
{
    addPartyDocuments();
    int rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const auto r = registers::partyBalanceRows(g_db, {}, false, kToday);
        if (!r.ok()) state.SkipWithError("due list failed");
        rows = int(r.value().size());
    }
    printRatio(state, DueList, start);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DueListRows)->Unit(benchmark::kMillisecond);

// The whole Show: the rows written to the window's crptPartyLedger rows and read back as
// the grid.
void BM_DueListShow(benchmark::State& state)
{
    addPartyDocuments();
    const QString owner = reports::newLedgerOwner();
    int rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        if (registers::buildPartyList(g_db, owner, {.dueListMode = true}, false, kToday).failed())
            state.SkipWithError("due list failed");
        rows = int(registers::showPartyLedger(g_db, owner, registers::PartyList::DueList).rows.size());
    }
    printRatio(state, DueList, start);
    state.counters["rows"] = rows;
    reports::clearPartyLedger(g_db, owner);
}
BENCHMARK(BM_DueListShow)->Unit(benchmark::kMillisecond);

// One party's ledger over the year: its opening balance and six kinds of documents.
void BM_PartyLedger(benchmark::State& state)
{
    addPartyDocuments();
    const QString owner = reports::newLedgerOwner();
    int rows = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        if (registers::buildPartyList(g_db, owner,
                                     {.partyCode = "4242", .partyName = "PARTY 4242", .from = QDate(2024, 10, 1),
                                      .to = kToday},
                                     false, kToday)
                .failed())
            state.SkipWithError("ledger failed");
        rows = int(registers::showPartyLedger(g_db, owner, registers::PartyList::PartyLedger).rows.size());
    }
    state.counters["rows"] = rows;
    reports::clearPartyLedger(g_db, owner);
}
BENCHMARK(BM_PartyLedger)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeFile(argc, argv, g_db); }
