// The repayment schedule of a 20-year monthly loan with 40 disbursements, 40 insurance
// amounts and a few rate changes, among 500 other loans whose schedules are stored:
// a whole build (reads, the periods, the rewrite in one transaction) against the raw
// delete and insert of the same rows in one transaction, whose ratio it prints (x_raw).
#include "core/db.h"
#include "core/text.h"
#include "loans/repaymentschedule.h"

#include "benchmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

namespace {

// The raw benchmark binds the integer 1 for both ExhibitionCode and LoanCode, so these texts must
// stay "1" for both sides to rewrite the same rows.
const QString kPeriod = QStringLiteral("1");
const QString kLoan = QStringLiteral("1");
// 500 x 250 = 125,000 stored rows that belong to other loans.
constexpr int kOtherLoans = 500;
constexpr int kRowsPerOtherLoan = 250;

QSqlDatabase g_db;

// Ends the process at the first failed insert, so no figures are printed for a half-filled file.
void must(const db::Result& r)
{
    if (!r) {
        std::fprintf(stderr, "generation failed: %s\n", qPrintable(r.error.text()));
        std::exit(1);
    }
}

void generate(const QString& file)
{
    if (const Failure opened = db::openDataFile(file, QStringLiteral("bench"), &g_db)) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.description));
        std::exit(1);
    }
    db::Transaction tx(g_db);
    must(db::exec(g_db, "INSERT INTO MLoanCategory (Code, Name, CalDemandPrincipalAfterMonth) VALUES (2, 'TRACTOR', 12)"));
    // The category code 2 refers to the row inserted just before.
    must(db::exec(g_db, "INSERT INTO MLoanAccount (Code, Name, MethodOfRepayment, RateOfInterest, PeriodOfRepayment, "
                        "DueDate, LoanCategoryCode) VALUES (1, '1', '2', 12, 20, '2024-01-31', 2)"));
    const QDate first(2024, 1, 10);
    // Disbursements fall monthly from 10 January 2024 to 10 April 2027, rising from 5000 to 5000 +
    // 125.5 x 39 = 9894.5. Insurance falls every six months from 25 January 2024; the last, 234
    // months on, is 25 July 2043, still inside the 20 years.
    for (int k = 0; k < 40; ++k) {
        must(db::exec(g_db,
                      "INSERT INTO LoanAmountGiven (Code, Name, LoanCode, Amount, Date, IsInUse, ExhibitionCode) "
                      "VALUES (?, ?, 1, ?, ?, 1, 1)",
                      {k + 1, k + 1, 5000 + 125.5 * k, isoDate(first.addMonths(k))}));
        must(db::exec(g_db,
                      "INSERT INTO LoanInsurance (Code, Name, LoanCode, Amount, Date, IsInUse, ExhibitionCode) "
                      "VALUES (?, ?, 1, ?, ?, 1, 1)",
                      {k + 1, k + 1, 300 + k, isoDate(first.addDays(15).addMonths(6 * k))}));
    }
    // Gives 11, 11.5, 12, 12.5 and 13 per cent, from 1 April of 2026, 2029, 2032, 2035 and 2038.
    for (int k = 0; k < 5; ++k)
        must(db::exec(g_db,
                      "INSERT INTO LoanInterestRate (Code, Name, LoanCode, RateOfInterest, DateFrom, IsInUse, "
                      "ExhibitionCode) VALUES (?, ?, 1, ?, ?, 1, 1)",
                      {k + 1, k + 1, 11 + k * 0.5, isoDate(QDate(2026 + 3 * k, 4, 1))}));
    // Other loans' schedules, which the rewrite must pass over.
    QSqlQuery other(g_db);
    other.prepare("INSERT INTO LoanRepaymentSchedule (LoanCode, InstalmentNo, DateFrom, DateTo, DemandPrincipal, "
                  "DemandInterest, Principal, ExhibitionCode) VALUES (?, ?, '2024-01-31', '2024-02-29', 100, 10, 5000, 1)");
    // Loans 2 to 501: number 1 is the measured loan and starts with no stored schedule.
    for (int loan = 2; loan <= kOtherLoans + 1; ++loan)
        for (int r = 1; r <= kRowsPerOtherLoan; ++r) {
            other.addBindValue(loan);
            other.addBindValue(r);
            other.exec();
        }
    tx.commit();
}

using BenchClock = std::chrono::steady_clock;
// Set by the raw benchmark, which is registered first and so runs first. If a filter leaves it
// out, this stays 0 and x_raw is not printed.
double g_rawNs = 0;

// Mean wall time of one iteration: 3 s over 100 iterations gives 30,000,000 ns. No iterations give
// 0 instead of a division by zero.
double nsPerCall(BenchClock::time_point start, benchmark::State& state)
{
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
    return state.iterations() ? ns / double(state.iterations()) : 0;
}

// The stored values of the built rows, in the table's column order.
struct StoredRow {
    int instalmentNo;
    std::string from, to;
    double demandPrincipal, demandInterest, balance, principal, rate;
    int usePrincipal;
    double addIn;
};

// Runs one real build and turns its text rows into typed values, so the raw loop spends no time on
// parsing. The build also stores the loan's schedule, which gives the first raw DELETE rows to
// remove.
std::vector<StoredRow> storedRows()
{
    const loans::ScheduleOutcome out = loans::buildRepaymentSchedule(g_db, kPeriod, kLoan);
    if (!out.ok) {
        std::fprintf(stderr, "build failed\n");
        std::exit(1);
    }
    std::vector<StoredRow> rows;
    // The struct is filled by position, so this order must follow the fields of StoredRow. Dates
    // are parsed and rewritten as ISO text, and the text "True" becomes 1, anything else 0.
    for (const QStringList& r : out.rows)
        rows.push_back({int(Val(r[loans::SchInstalmentNo])), isoDate(parseDate(r[loans::SchDateFrom])).toStdString(),
                        isoDate(parseDate(r[loans::SchDateTo])).toStdString(), Val(r[loans::SchDemandPrincipal]),
                        Val(r[loans::SchDemandInterest]), Val(r[loans::SchPrincipalBalance]),
                        Val(r[loans::SchPrincipal]), Val(r[loans::SchRate]),
                        r[loans::SchUsePrincipalOfThisRow] == QLatin1String("True") ? 1 : 0,
                        Val(r[loans::SchAddInPrincipal])});
    return rows;
}

void BM_RawDeleteAndInsert(benchmark::State& state)
{
    const std::vector<StoredRow> rows = storedRows();
    // The driver returns a QVariant that holds a sqlite3*, so data() points to that pointer and is
    // dereferenced once. The handle belongs to the Qt connection and must not be closed here.
    auto* handle = *static_cast<sqlite3* const*>(g_db.driver()->handle().data());
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(handle, "DELETE FROM LoanRepaymentSchedule WHERE LoanCode = ? AND ExhibitionCode = ?", -1,
                       &remove, nullptr);
    sqlite3_prepare_v2(handle,
                       "INSERT INTO LoanRepaymentSchedule (LoanCode, InstalmentNo, DateFrom, DateTo, DemandPrincipal, "
                       "DemandInterest, PrincipalBalanceAfterThisDate, Principal, RateOfInterest, "
                       "UsePrincipalOfThisRow, PrincipalToAddInPrincipalDue, ExhibitionCode) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    // Started after the build and both prepares, so the base of x_raw covers only the
    // transactions.
    const auto start = BenchClock::now();
    for (auto _ : state) {
        // Takes the write lock at once instead of at the first DELETE. Each pass deletes what the
        // pass before inserted, so all do the same work.
        sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_int(remove, 1, 1);
        sqlite3_bind_int(remove, 2, 1);
        sqlite3_step(remove);
        // A stepped statement must be reset before it can be bound again on the next pass.
        sqlite3_reset(remove);
        for (const StoredRow& r : rows) {
            sqlite3_bind_int(insert, 1, 1);
            sqlite3_bind_int(insert, 2, r.instalmentNo);
            // SQLITE_STATIC makes SQLite keep the pointer without copying the text. That holds
            // because rows is const and outlives both statements.
            sqlite3_bind_text(insert, 3, r.from.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, r.to.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_double(insert, 5, r.demandPrincipal);
            sqlite3_bind_double(insert, 6, r.demandInterest);
            sqlite3_bind_double(insert, 7, r.balance);
            sqlite3_bind_double(insert, 8, r.principal);
            sqlite3_bind_double(insert, 9, r.rate);
            sqlite3_bind_int(insert, 10, r.usePrincipal);
            sqlite3_bind_double(insert, 11, r.addIn);
            sqlite3_bind_int(insert, 12, 1);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    }
    g_rawNs = nsPerCall(start, state);
    state.counters["rows"] = double(rows.size());
    // Both statements must be finalized before the connection closes, since SQLite will not close
    // a handle with live statements.
    sqlite3_finalize(remove);
    sqlite3_finalize(insert);
}
BENCHMARK(BM_RawDeleteAndInsert)->Unit(benchmark::kMillisecond);

void BM_BuildRepaymentSchedule(benchmark::State& state)
{
    const auto start = BenchClock::now();
    for (auto _ : state)
        if (!loans::buildRepaymentSchedule(g_db, kPeriod, kLoan).ok) state.SkipWithError("build failed");
    // Above 1 means slower than raw: 30 ms a build against 20 ms raw gives 1.5.
    if (g_rawNs > 0) state.counters["x_raw"] = nsPerCall(start, state) / g_rawNs;
}
BENCHMARK(BM_BuildRepaymentSchedule)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // generate leaves through std::exit when the file does not open or a checked insert fails, so
    // this setup has no false result.
    return runBenchmarksInFolder(argc, argv, g_db, [](const QString& folder) {
        generate(QDir(folder).filePath(QStringLiteral("Stock.db")));
        return true;
    });
}
