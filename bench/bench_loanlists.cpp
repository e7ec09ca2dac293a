// The due list over 1,000 uncleared monthly loans, each with five years of monthly
// receipts, every loan falling due in the range: the list (one schedule rebuild, the
// last paid instalment, the instalment due and the dues of each loan) against the same
// loans' dues service calls alone, whose ratio it prints (x_dues; the aim is 1.25 at
// most). The amount-given and instalments-collected lists of the same file beside it.
#include "loandata.h"
#include "loans/loandues.h"
#include "loans/loanlists.h"

#include <benchmark/benchmark.h>

namespace {

const QString kPeriod = QStringLiteral("1");
using loanbench::kLoans;
const QDate kFrom(2029, 2, 1);
const QDate kTo(2029, 3, 15);

QSqlDatabase g_db;

using loanbench::BenchClock;
double g_duesNs = 0;

void BM_DuesAtAlone(benchmark::State& state)
{
    const auto start = BenchClock::now();
    for (auto _ : state)
        for (int loan = 1; loan <= kLoans; ++loan)
            if (!loans::duesAt(g_db, kPeriod, QString::number(loan), kTo).ok) state.SkipWithError("dues failed");
    g_duesNs = loanbench::nsPerIteration(start, state);
    state.counters["ms_per_loan"] = g_duesNs / 1e6 / kLoans;
}
BENCHMARK(BM_DuesAtAlone)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DueList(benchmark::State& state)
{
    const auto start = BenchClock::now();
    double rows = 0;
    for (auto _ : state) {
        const loans::LoanList list = loans::fillDueList(g_db, {kPeriod, kFrom, kTo, QString()});
        if (list.failure) state.SkipWithError("due list failed");
        rows = double(list.rows.size());
    }
    const double ns = loanbench::nsPerIteration(start, state);
    state.counters["ms_per_loan"] = ns / 1e6 / kLoans;
    state.counters["rows"] = rows;
    if (g_duesNs > 0) state.counters["x_dues"] = ns / g_duesNs;
}
BENCHMARK(BM_DueList)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AmountGivenList(benchmark::State& state)
{
    double rows = 0;
    for (auto _ : state)
        rows = double(loans::fillLoanAmountGivenList(g_db, {kPeriod, QDate(2024, 1, 1), kTo, QString()}).rows.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AmountGivenList)->Unit(benchmark::kMillisecond);

void BM_InstalmentsCollectedList(benchmark::State& state)
{
    double rows = 0;
    for (auto _ : state)
        rows = double(loans::fillRepaymentCollectedList(g_db, {kPeriod, QDate(2024, 1, 1), kTo, QString()}).rows.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_InstalmentsCollectedList)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return loanbench::runOnLoans(argc, argv, g_db); }
