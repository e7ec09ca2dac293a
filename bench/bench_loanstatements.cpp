// The demand-collection-balance statement of 10,000 uncleared monthly loans, each with
// five years of monthly receipts, against the same loans' dues at 30 April alone (the
// statement's dues step), whose ratio it prints (x_dues); target: within 1.25x and
// under 60 s.
#include "loandata.h"
#include "loans/loandues.h"
#include "loans/recoverystatements.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kStatementLoans = 10000;
const QString kPeriod = QStringLiteral("1");
const QDate kFrom(2027, 5, 1), kTo(2028, 4, 30);

QSqlDatabase g_db;
using loanbench::BenchClock;
double g_duesNs = 0;

void BM_DuesAt30April(benchmark::State& state)
{
    const auto start = BenchClock::now();
    for (auto _ : state)
        for (int loan = 1; loan <= kStatementLoans; ++loan)
            if (!loans::duesAt(g_db, kPeriod, QString::number(loan), QDate(kTo.year(), 4, 30)).ok)
                state.SkipWithError("dues failed");
    g_duesNs = loanbench::nsPerIteration(start, state);
    state.counters["ms_per_loan"] = g_duesNs / 1e6 / kStatementLoans;
}
BENCHMARK(BM_DuesAt30April)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DemandCollectionBalance(benchmark::State& state)
{
    const auto start = BenchClock::now();
    int rows = 0;
    for (auto _ : state) {
        const loans::LoanList list =
            loans::fillDCBStatement(g_db, {kPeriod, kFrom, kTo, QString(), QString(), QStringLiteral("SOCIETY")});
        if (list.failure) state.SkipWithError("statement failed");
        rows = int(list.rows.size());
    }
    const double ns = loanbench::nsPerIteration(start, state);
    state.counters["rows"] = rows;
    state.counters["ms_per_loan"] = ns / 1e6 / kStatementLoans;
    if (g_duesNs > 0) state.counters["x_dues"] = ns / g_duesNs;
}
BENCHMARK(BM_DemandCollectionBalance)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return loanbench::runOnLoans(argc, argv, g_db, kStatementLoans); }
