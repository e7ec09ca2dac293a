// Loan accounts: 10,000 accounts of 200 movements each (50 in each voucher table, two
// of them out of use) and three co-borrowers. Showing one account, and opening the
// account list, against the raw indexed queries that read the same rows.
#include "core/db.h"
#include "core/globals.h"
#include "loans/loanaccountstore.h"
#include "loans/ui/loanaccountpanel.h"
#include "loans/ui/loanaccountwindow.h"
#include "masters/ui/masterlist.h"

#include <QApplication>
#include <QLineEdit>

#include <QDir>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Four movement tables get 50 rows an account (three voucher tables and LoanInterestRate), so the
// file holds 10,000 x 4 x 50 = 2,000,000 movement rows.
constexpr int kAccounts = 10000;
constexpr int kPerTable = 50;
// These three tables take the same column list, so fill makes one INSERT text and puts each name
// into it. LoanInterestRate has other columns and its own statement.
const char* const kVoucherTables[] = {"LoanShareCapital", "LoanAmountGiven", "LoanInsurance"};

// Uses fixed codes, so it expects a newly created file; benchDb calls it once.
void fill(const QSqlDatabase& db)
{
    // One transaction around the whole fill: without it SQLite would commit each of the two
    // million inserts on its own.
    db::Transaction tx(db);
    db::exec(db, "INSERT INTO MParty (Code, Name) VALUES (1, 'Cash'), (2, 'Bank')");
    QSqlQuery account(db);
    account.prepare("INSERT INTO MLoanAccount (Code, Name, SessionCode, CompanyCode, ContactPerson, AmountSanctioned, "
                    "DateOfDisbursement, MethodOfRepayment, CasteCode, LoanCategoryCode) "
                    "VALUES (?, ?, '1', '1', ?, 100000, '2024-04-01', '1', 1, 1)");
    QSqlQuery person(db);
    person.prepare("INSERT INTO MLoanAccountMultipleName (SlNo, LoanCode, Name, HindiName, CasteCode) VALUES (?, ?, ?, ?, 1)");
    QSqlQuery vouchers[3] = {QSqlQuery(db), QSqlQuery(db), QSqlQuery(db)};
    for (int t = 0; t < 3; ++t)
        vouchers[t].prepare(QStringLiteral("INSERT INTO %1 (Code, Name, LoanCode, Amount, Date, ChequeNo, ToPartyCode, "
                                           "IsInUse, Remark) VALUES (?, ?, ?, 500, '2024-04-02', '512', ?, ?, 'r')")
                                .arg(QLatin1String(kVoucherTables[t])));
    QSqlQuery rate(db);
    rate.prepare("INSERT INTO LoanInterestRate (Code, Name, LoanCode, RateOfInterest, DateFrom, IsInUse) "
                 "VALUES (?, ?, ?, 12.5, '2024-04-01', ?)");
    // Runs on across accounts, so a code never repeats within a table: account a gets rows (a - 1)
    // x 50 + 1 to a x 50, which for account 5000 is 249,951 to 250,000.
    qint64 row = 0;
    for (int a = 1; a <= kAccounts; ++a) {
        // Values bind by position, so their order must follow the column list. After exec the next
        // addBindValue starts again at the first placeholder.
        account.addBindValue(a);
        account.addBindValue(QString::number(a));
        account.addBindValue(QStringLiteral("HOLDER %1").arg(a));
        account.exec();
        for (int k = 1; k <= 3; ++k) {
            person.addBindValue(QString::number(k));
            person.addBindValue(a);
            person.addBindValue(QStringLiteral("CO %1").arg(k));
            person.addBindValue(QStringLiteral("सह %1").arg(k));
            person.exec();
        }
        for (int v = 1; v <= kPerTable; ++v) {
            ++row;
            // Movements 1 and 2 are out of use, which leaves 48 of 50 in each table to pass the
            // raw queries' IsInUse <> 0, or 192 of an account's 200.
            const bool inUse = v > 2;
            for (QSqlQuery& q : vouchers) {
                q.addBindValue(row);
                q.addBindValue(row);
                q.addBindValue(a);
                // Alternates the two parties inserted above: an odd v gives 2 (Bank), an even v
                // gives 1 (Cash).
                q.addBindValue(1 + v % 2);
                q.addBindValue(inUse);
                q.exec();
            }
            rate.addBindValue(row);
            rate.addBindValue(row);
            rate.addBindValue(a);
            rate.addBindValue(inUse);
            rate.exec();
        }
    }
    tx.commit();
}

// Builds the data file on the first call and returns the same open connection afterwards. Callers
// fetch it before their timed loop, so the long fill is not measured.
QSqlDatabase& benchDb()
{
    // Declared before db so that it is destroyed after it: the folder must outlast the connection
    // to the file inside it.
    static QTemporaryDir dir;
    static QSqlDatabase db;
    if (!db.isOpen()) {
        if (const Failure opened = db::openDataFile(QDir(dir.path()).filePath("Stock.db"), "bench", &db)) qFatal("%s", qPrintable(opened.description));
        fill(db);
        // The window is constructed without arguments, so the connection and codes are set
        // globally. Both codes must stay '1', the value fill writes into each account and the raw
        // list query filters on.
        g_cnnMain = db;
        g_strSessionCode = QStringLiteral("1");
        g_strCompanyCode = QStringLiteral("1");
    }
    return db;
}

// The raw statements below spell the same account as the literal 5000; change both together or the
// two sides read different accounts.
const QString kShown = QStringLiteral("5000");

// What the display reads of one account, through the store.
void BM_ShowOneAccount(benchmark::State& state)
{
    const QSqlDatabase& db = benchDb();
    for (auto _ : state) {
        benchmark::DoNotOptimize(loans::loadLoanAccount(db, kShown));
        for (loans::Movement m : {loans::Movement::ShareCapital, loans::Movement::Disbursement,
                                  loans::Movement::InterestRate, loans::Movement::Insurance})
            benchmark::DoNotOptimize(loans::movementRows(db, m, kShown));
        benchmark::DoNotOptimize(loans::loadCoBorrowers(db, kShown));
        benchmark::DoNotOptimize(loans::codeName(db, "MCaste", "1"));
        benchmark::DoNotOptimize(loans::codeName(db, "MLoanCategory", "1"));
        benchmark::DoNotOptimize(loans::codeName(db, "MRepaymentMethod", "1"));
        benchmark::DoNotOptimize(loans::loanCountText(db));
    }
}
BENCHMARK(BM_ShowOneAccount)->Unit(benchmark::kMillisecond);

// Fetches each value as well as stepping the rows, so the raw side also pays for turning columns
// into QVariants. An empty result reads nothing.
void readAll(QSqlQuery& q)
{
    const int columns = q.record().count();
    while (q.next())
        for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(q.value(i));
}

// The same rows read raw: one indexed query per table, every column of every row.
void rawQueriesOfOneAccount(const QSqlDatabase& db)
{
    // Static, so the list is built once and not on each timed pass.
    static const QStringList statements = {
        "SELECT * FROM MLoanAccount WHERE Code = 5000",
        "SELECT * FROM LoanShareCapital WHERE LoanCode = 5000 AND IsInUse <> 0 ORDER BY Name",
        "SELECT * FROM LoanAmountGiven WHERE LoanCode = 5000 AND IsInUse <> 0 ORDER BY Name",
        "SELECT * FROM LoanInterestRate WHERE LoanCode = 5000 AND IsInUse <> 0 ORDER BY Name",
        "SELECT * FROM LoanInsurance WHERE LoanCode = 5000 AND IsInUse <> 0 ORDER BY Name",
        "SELECT * FROM MLoanAccountMultipleName WHERE LoanCode = 5000",
        "SELECT COUNT(*) FROM MLoanAccount WHERE Name IS NOT NULL"};
    for (const QString& s : statements) {
        QSqlQuery q(db);
        q.exec(s);
        readAll(q);
    }
}

void BM_RawQueriesOfOneAccount(benchmark::State& state)
{
    const QSqlDatabase& db = benchDb();
    for (auto _ : state) rawQueriesOfOneAccount(db);
}
BENCHMARK(BM_RawQueriesOfOneAccount)->Unit(benchmark::kMillisecond);

// The window opened on the 10,000 accounts: the list, and the first account shown.
void BM_OpenWindowAndShowOneAccount(benchmark::State& state)
{
    // Called only for its effect: the globals must be set before the first window is made.
    benchDb();
    for (auto _ : state) {
        // Made inside the loop, so construction, showing and destruction are all part of the time.
        frmLoanAccount window;
        window.show();
        benchmark::DoNotOptimize(window.fraDetail->txtFields[loans::NameField]->text());
    }
}
BENCHMARK(BM_OpenWindowAndShowOneAccount)->Unit(benchmark::kMillisecond);

// The same rows raw: the list of the company's accounts by number, read whole, and the
// queries of one account (the first of the list, as far as the indexes go).
void BM_RawQueriesOfTheListAndOneAccount(benchmark::State& state)
{
    const QSqlDatabase& db = benchDb();
    for (auto _ : state) {
        QSqlQuery list(db);
        list.exec("SELECT upper(Name), Code FROM MLoanAccount WHERE SessionCode = '1' AND CompanyCode = '1' ORDER BY Name");
        readAll(list);
        // Reads account 5000 whichever comes first in the list; the accounts all have the same
        // number of rows, so the work is alike.
        rawQueriesOfOneAccount(db);
    }
}
BENCHMARK(BM_RawQueriesOfTheListAndOneAccount)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Lets the run work without a display, while a platform set by the caller wins. It must come
    // before QApplication, which reads the variable when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Drops the global's handle while the application object still exists, instead of leaving it
    // to static destruction after main.
    g_cnnMain = QSqlDatabase();
    return 0;
}
