#pragma once
// Monthly loans (1,000 unless a benchmark asks for more), each with five years of
// monthly receipts (a receipt row, a principal row and five dues rows a month), for the
// benchmarks of the dues, the loan lists and the statements. Header-only so that each benchmark takes it without a build change.
#include "core/db.h"
#include "core/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace loanbench {

constexpr int kLoans = 1000;
constexpr int kReceipts = 59;

inline void must(bool ok, const QSqlQuery& q)
{
    if (!ok) {
        std::fprintf(stderr, "generation failed: %s\n", qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

inline QSqlQuery prepared(const QSqlDatabase& db, const char* sql)
{
    QSqlQuery q(db);
    must(q.prepare(QString::fromLatin1(sql)), q);
    return q;
}

inline void run(QSqlQuery& q, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
    must(q.exec(), q);
}

// Opens (creates) the file under the connection name; exits the program when it cannot.
inline QSqlDatabase openFile(const QString& file, const QString& connection)
{
    QSqlDatabase out;
    if (const Failure opened = db::openDataFile(file, connection, &out)) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.description));
        std::exit(1);
    }
    return out;
}

// Opens (creates) the file under the connection name and fills it.
inline QSqlDatabase generate(const QString& file, const QString& connection, int loanCount = kLoans)
{
    QSqlDatabase out = openFile(file, connection);
    db::Transaction tx(out);
    QSqlQuery category = prepared(out, "INSERT INTO MLoanCategory (Code, Name, CalDemandPrincipalAfterMonth) "
                                  "VALUES (1, 'CROP', 0)");
    must(category.exec(), category);
    QSqlQuery account = prepared(out, "INSERT INTO MLoanAccount (Code, Name, MethodOfRepayment, RateOfInterest, "
                                 "PeriodOfRepayment, DueDate, LoanCategoryCode) VALUES (?, ?, '2', 12, 5, "
                                 "'2024-01-31', 1)");
    QSqlQuery given = prepared(out, "INSERT INTO LoanAmountGiven (Code, Name, LoanCode, Amount, Date, IsInUse, "
                               "ExhibitionCode) VALUES (?, ?, ?, 60000, '2024-01-10', 1, 1)");
    QSqlQuery receipt = prepared(out,
        "INSERT INTO LoanRepayment (Code, Name, LoanCode, Amount, Date, IsInUse, ExhibitionCode, PrincipalPaid, "
        "PrincipalDueTillDate, DemandPrincipalPaid, DemandPrincipalDueTillDate, InterestPaid, InterestDueTillDate, "
        "PenaltyDueTillDate, RecoveryChargesDueTillDate) VALUES (?, ?, ?, ?, ?, 1, 1, 1000, ?, 900, 1000, ?, ?, 2, 1)");
    QSqlQuery principal = prepared(out, "INSERT INTO LoanPrincipalAmount (LoanCode, PrincipalAmount, DateFrom, "
                                   "ExhibitionCode, LoanRepaymentName) VALUES (?, ?, ?, 1, ?)");
    QSqlQuery lines = prepared(out, "INSERT INTO LoanInterestAmount (LoanCode, PrincipalAmount, DateFrom, DateTo, "
                               "Interest, SlNo, ExhibitionCode, LoanRepaymentName, InterestType, Particular, "
                               "PrincipalToAdd, DueStatus, DemandPrincipalToAdd, InstalmentNo) "
                               "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, 'Demand Interest', ?, 'Over', ?, ?)");
    for (int loan = 1; loan <= loanCount; ++loan) {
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
    return out;
}

using BenchClock = std::chrono::steady_clock;

// Wall time of one iteration since `start`.
inline double nsPerIteration(BenchClock::time_point start, benchmark::State& state)
{
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
    return state.iterations() ? ns / double(state.iterations()) : 0;
}

// A benchmark program's main: a temporary data file made by `make` (opened under the
// connection "bench") held in `db`, then the registered benchmarks.
inline int runOnFile(int argc, char** argv, QSqlDatabase& db, const std::function<QSqlDatabase(const QString&)>& make)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    db = make(QDir(dir.path()).filePath(QStringLiteral("Stock.db")));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db = QSqlDatabase();
    db::closeConnection(QStringLiteral("bench"));
    return 0;
}

// The same on the generated loans.
inline int runOnLoans(int argc, char** argv, QSqlDatabase& db, int loanCount = kLoans)
{
    return runOnFile(argc, argv, db, [loanCount](const QString& file) {
        return generate(file, QStringLiteral("bench"), loanCount);
    });
}

}  // namespace loanbench
