// Dues of 1,000 monthly loans, each with five years of monthly receipts (a receipt row,
// a principal row and five dues rows a month), one loan after another at one dues date:
// the dues service (schedule rebuild, dues rows, sums) against the 1,000 schedule
// rebuilds alone, whose ratio it prints (x_rebuild).
#include "loandata.h"
#include "loans/loandues.h"
#include "loans/repaymentschedule.h"

#include <benchmark/benchmark.h>

namespace {

const QString kPeriod = QStringLiteral("1");
using loanbench::kLoans;
const QDate kDuesDate(2029, 3, 15);

QSqlDatabase g_db;

using loanbench::BenchClock;
double g_rebuildNs = 0;

void BM_ScheduleRebuilds(benchmark::State& state)
{
    const auto start = BenchClock::now();
    for (auto _ : state)
        for (int loan = 1; loan <= kLoans; ++loan)
            if (!loans::buildRepaymentSchedule(g_db, kPeriod, QString::number(loan), kDuesDate).ok)
                state.SkipWithError("rebuild failed");
    g_rebuildNs = loanbench::nsPerIteration(start, state);
    state.counters["ms_per_loan"] = g_rebuildNs / 1e6 / kLoans;
}
BENCHMARK(BM_ScheduleRebuilds)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DuesAt(benchmark::State& state)
{
    const auto start = BenchClock::now();
    double rows = 0;
    for (auto _ : state)
        for (int loan = 1; loan <= kLoans; ++loan) {
            const loans::LoanDues dues = loans::duesAt(g_db, kPeriod, QString::number(loan), kDuesDate);
            if (!dues.ok) state.SkipWithError("dues failed");
            rows = double(dues.rows.size());
        }
    const double ns = loanbench::nsPerIteration(start, state);
    state.counters["ms_per_loan"] = ns / 1e6 / kLoans;
    state.counters["dues_rows"] = rows;
    if (g_rebuildNs > 0) state.counters["x_rebuild"] = ns / g_rebuildNs;
}
BENCHMARK(BM_DuesAt)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return loanbench::runOnLoans(argc, argv, g_db); }
