// One cash account's book over a year of 50,000 movements (receipts, payments, cash sale
// bills and loan repayments, as many of each, with as many again of another account and
// of the year before): the book as Show builds and fills it against one raw indexed
// query returning the same movements, whose ratio it prints (x_raw); target: within 2x.
// Print's writing of the rows for the listing is measured beside it.
#include "loandata.h"
#include "loans/cashbankbook.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kEach = 12500;
// Runs of the query and of the book, the same for both: the first run of a fresh program
// pays for first touching the memory of 50,000 rows (on some machines 15-20 µs a page),
// which later runs reuse; the first run's time is given beside the mean (first_ms).
constexpr int kRuns = 10;
const QDate kFrom(2011, 4, 1), kTo(2012, 3, 31);

QSqlDatabase g_db;
using loanbench::BenchClock;
using loanbench::prepared;
using loanbench::run;
double g_rawNs = 0;

void fill(const QSqlDatabase& db)
{
    db::Transaction tx(db);
    QSqlQuery party = prepared(db, "INSERT INTO MParty (Code, Name, AccountTypeCode) VALUES (?, ?, ?)");
    run(party, {50, "Cash", 1});
    run(party, {60, "SBI", 2});
    run(party, {70, "Ramesh", 0});
    QSqlQuery loan = prepared(db, "INSERT INTO MLoanAccount (Code, Name) VALUES (?, ?)");
    for (int l = 1; l <= 100; ++l) run(loan, {l, QStringLiteral("L-%1").arg(l)});
    QSqlQuery receipt = prepared(db, "INSERT INTO Receipts (Code, Name, Partycode, Amount, Date, AccountCode, "
                                     "IsInUse, ExhibitionCode) VALUES (?, ?, '70', 10, ?, ?, 1, 1)");
    QSqlQuery payment = prepared(db, "INSERT INTO Payments (Code, Name, Partycode, Amount, Date, AccountCode, "
                                     "IsInUse, ExhibitionCode) VALUES (?, ?, '', 7, ?, ?, 1, 1)");
    QSqlQuery sale = prepared(db, "INSERT INTO SalesMain (Code, Name, NetAmount, Date, IsCash, PartyName, IsInUse, "
                                  "ExhibitionCode) VALUES (?, ?, 25, ?, ?, 'WALK IN', 1, 1)");
    QSqlQuery repayment = prepared(db, "INSERT INTO LoanRepayment (Code, Name, LoanCode, Amount, Date, ToPartyCode, "
                                       "IsInUse, ExhibitionCode) VALUES (?, ?, ?, 90, ?, ?, 1, 1)");
    int code = 0;
    // The book's year, then the same again in another account and in the year before.
    for (const auto& [account, yearsBack] : {std::pair{50, 0}, {60, 0}, {50, 1}}) {
        for (int i = 0; i < kEach; ++i) {
            ++code;
            const QString date = isoDate(kFrom.addYears(-yearsBack).addDays(i % 365));
            run(receipt, {code, code, date, account});
            run(payment, {code, code, date, account});
            run(sale, {code, code, date, account == 50 && yearsBack == 0});
            run(repayment, {code, code, i % 100 + 1, date, account});
        }
    }
    tx.commit();
}

// The movements of the book's four kinds in one indexed query.
void BM_RawQuery(benchmark::State& state)
{
    const auto start = BenchClock::now();
    int rows = 0;
    const QString first = isoDate(kFrom), after = isoDate(kTo.addDays(1));
    for (auto _ : state) {
        QSqlQuery q(g_db);
        q.setForwardOnly(true);
        q.prepare("SELECT Date, Name, Amount FROM LoanRepayment WHERE IsInUse <> 0 AND ExhibitionCode = 1 AND "
                  "ToPartyCode = 50 AND Date >= ? AND Date < ? UNION ALL SELECT Date, Name, Amount FROM Receipts "
                  "WHERE IsInUse <> 0 AND AccountCode = 50 AND Date >= ? AND Date < ? UNION ALL SELECT Date, Name, "
                  "NetAmount FROM SalesMain WHERE IsInUse <> 0 AND IsCash <> 0 AND Date >= ? AND Date < ? UNION ALL "
                  "SELECT Date, Name, Amount FROM Payments WHERE IsInUse <> 0 AND AccountCode = 50 AND Date >= ? AND "
                  "Date < ? ORDER BY 1");
        for (int i = 0; i < 4; ++i) q.addBindValue(first), q.addBindValue(after);
        if (!q.exec()) state.SkipWithError("query failed");
        rows = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(2).toDouble());
            ++rows;
        }
    }
    g_rawNs = loanbench::nsPerIteration(start, state);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_RawQuery)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

loans::CashBankBookInput bookInput()
{
    loans::CashBankBookInput in;
    in.accountCode = QStringLiteral("50");
    in.from = kFrom;
    in.to = kTo;
    in.exhibitionCode = QStringLiteral("1");
    in.userCode = QStringLiteral("1");
    in.companyCode = QStringLiteral("2");
    return in;
}

// What Show does: the book built, put in date order and made into the grid's texts.
void BM_CashBankBook(benchmark::State& state)
{
    const loans::CashBankBookInput in = bookInput();
    const auto start = BenchClock::now();
    int rows = 0;
    double firstMs = 0;
    for (auto _ : state) {
        const auto t0 = BenchClock::now();
        const auto built = loans::cashBankBookRows(g_db, in);
        if (!built.ok()) state.SkipWithError("build failed");
        const loans::CashBookGrid grid = loans::cashBankBookGrid(built.value());
        rows = int(grid.rows.size());
        if (firstMs == 0) firstMs = std::chrono::duration<double, std::milli>(BenchClock::now() - t0).count();
    }
    const double ns = loanbench::nsPerIteration(start, state);
    state.counters["rows"] = rows;
    state.counters["first_ms"] = firstMs;
    if (g_rawNs > 0) state.counters["x_raw"] = ns / g_rawNs;
}
BENCHMARK(BM_CashBankBook)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// The order and the grid's texts alone, on rows built once.
void BM_CashBankBookFill(benchmark::State& state)
{
    const auto built = loans::cashBankBookRows(g_db, bookInput());
    for (auto _ : state)
        benchmark::DoNotOptimize(loans::cashBankBookGrid(built.value()).rows.size());
}
BENCHMARK(BM_CashBankBookFill)->Unit(benchmark::kMillisecond)->Iterations(3);

// What Print adds before the listing: the book written as the user's report rows (the
// old ones deleted) and keyed for the listing.
void BM_CashBankBookPrintRows(benchmark::State& state)
{
    const loans::CashBankBookInput in = bookInput();
    const auto start = BenchClock::now();
    for (auto _ : state) {
        if (!loans::crptLoanCashBankBook(g_db, in).ok()) state.SkipWithError("build failed");
        if (loans::prepareCashBankBookPrint(g_db, in.userCode)) state.SkipWithError("keying failed");
    }
    if (g_rawNs > 0) state.counters["x_raw"] = loanbench::nsPerIteration(start, state) / g_rawNs;
}
BENCHMARK(BM_CashBankBookPrintRows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return loanbench::runOnFile(argc, argv, g_db, [](const QString& file) {
        QSqlDatabase db = loanbench::openFile(file, QStringLiteral("bench"));
        fill(db);
        return db;
    });
}
