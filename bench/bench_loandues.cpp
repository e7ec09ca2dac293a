// Dues of 1,000 monthly loans, each with five years of monthly receipts (a receipt row,
// a principal row and five dues rows a month), one loan after another at one dues date:
// the dues service (schedule rebuild, dues rows, sums) against the 1,000 schedule
// rebuilds alone, whose ratio it prints (x_rebuild).
#include "core/db.h"
#include "core/text.h"
#include "loans/loandues.h"
#include "loans/repaymentschedule.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

const QString kPeriod = QStringLiteral("1");
constexpr int kLoans = 1000;
constexpr int kReceipts = 59;
const QDate kDuesDate(2029, 3, 15);

QSqlDatabase g_db;

void must(bool ok, const QSqlQuery& q)
{
    if (!ok) {
        std::fprintf(stderr, "generation failed: %s\n", qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

QSqlQuery prepared(const char* sql)
{
    QSqlQuery q(g_db);
    must(q.prepare(QString::fromLatin1(sql)), q);
    return q;
}

void run(QSqlQuery& q, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
    must(q.exec(), q);
}

void generate(const QString& file)
{
    QString error;
    if (!db::openDataFile(file, QStringLiteral("bench"), &g_db, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
    db::Transaction tx(g_db);
    QSqlQuery category = prepared("INSERT INTO MLoanCategory (Code, Name, CalDemandPrincipalAfterMonth) "
                                  "VALUES (1, 'CROP', 0)");
    must(category.exec(), category);
    QSqlQuery account = prepared("INSERT INTO MLoanAccount (Code, Name, MethodOfRepayment, RateOfInterest, "
                                 "PeriodOfRepayment, DueDate, LoanCategoryCode) VALUES (?, ?, '2', 12, 5, "
                                 "'2024-01-31', 1)");
    QSqlQuery given = prepared("INSERT INTO LoanAmountGiven (Code, Name, LoanCode, Amount, Date, IsInUse, "
                               "ExhibitionCode) VALUES (?, ?, ?, 60000, '2024-01-10', 1, 1)");
    QSqlQuery receipt = prepared(
        "INSERT INTO LoanRepayment (Code, Name, LoanCode, Amount, Date, IsInUse, ExhibitionCode, PrincipalPaid, "
        "PrincipalDueTillDate, DemandPrincipalPaid, DemandPrincipalDueTillDate, InterestPaid, InterestDueTillDate, "
        "PenaltyDueTillDate, RecoveryChargesDueTillDate) VALUES (?, ?, ?, ?, ?, 1, 1, 1000, ?, 900, 1000, ?, ?, 2, 1)");
    QSqlQuery principal = prepared("INSERT INTO LoanPrincipalAmount (LoanCode, PrincipalAmount, DateFrom, "
                                   "ExhibitionCode, LoanRepaymentName) VALUES (?, ?, ?, 1, ?)");
    QSqlQuery lines = prepared("INSERT INTO LoanInterestAmount (LoanCode, PrincipalAmount, DateFrom, DateTo, "
                               "Interest, SlNo, ExhibitionCode, LoanRepaymentName, InterestType, Particular, "
                               "PrincipalToAdd, DueStatus, DemandPrincipalToAdd, InstalmentNo) "
                               "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, 'Demand Interest', ?, 'Over', ?, ?)");
    for (int loan = 1; loan <= kLoans; ++loan) {
        run(account, {loan, QString::number(loan)});
        run(given, {loan, loan, loan});
        double owed = 60000;
        for (int k = 1; k <= kReceipts; ++k) {
            const qint64 name = qint64(loan) * 1000 + k;
            const QDate paid = QDate(2024, 1, 5).addMonths(k);
            const QDate from = QDate(2024, 1, 10).addMonths(k - 1);
            run(receipt, {name, name, loan, 1600, isoDate(paid), owed, 590, 600});
            owed -= 1000;
            run(principal, {loan, owed, isoDate(paid), name});
            for (int s = 1; s <= 5; ++s)
                run(lines, {loan, owed + 1000, isoDate(from), isoDate(paid), 100 + s, s, name, s == 1 ? 1 : s % 4 + 1,
                            0, s == 1 ? 1000 : 0, k});
        }
    }
    tx.commit();
}

using BenchClock = std::chrono::steady_clock;
double g_rebuildNs = 0;

double nsPerCall(BenchClock::time_point start, benchmark::State& state)
{
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
    return state.iterations() ? ns / double(state.iterations()) : 0;
}

void BM_ScheduleRebuilds(benchmark::State& state)
{
    const auto start = BenchClock::now();
    for (auto _ : state)
        for (int loan = 1; loan <= kLoans; ++loan)
            if (!loans::buildRepaymentSchedule(g_db, kPeriod, QString::number(loan), kDuesDate).ok)
                state.SkipWithError("rebuild failed");
    g_rebuildNs = nsPerCall(start, state);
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
    const double ns = nsPerCall(start, state);
    state.counters["ms_per_loan"] = ns / 1e6 / kLoans;
    state.counters["dues_rows"] = rows;
    if (g_rebuildNs > 0) state.counters["x_rebuild"] = ns / g_rebuildNs;
}
BENCHMARK(BM_DuesAt)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    generate(QDir(dir.path()).filePath(QStringLiteral("Stock.db")));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_db = QSqlDatabase();
    db::closeConnection(QStringLiteral("bench"));
    return 0;
}
