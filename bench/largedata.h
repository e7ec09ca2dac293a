#pragma once
// The large data file the benchmarks run on: 10,000 items, 10,000 purchase bills of 10
// lines each, 1,000,000 sale lines and 10,000 lines of each kind of return, most of
// them in the current working period.
#include <QSqlDatabase>
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <initializer_list>

namespace benchdata {

inline const QString kPeriod = QStringLiteral("3");
constexpr int kItems = 10'000;
constexpr int kPurchaseLines = 100'000;
constexpr int kSaleLines = 1'000'000;
constexpr int kReturnLines = 10'000;

// Creates the file under the connection name and fills it; exits the program when it
// cannot.
QSqlDatabase generate(const QString& file, const QString& connectionName);

// Runs one statement of a benchmark's own set-up; prints it with the error and exits the
// program when it fails, so that no figure is taken over a half-made file.
void execOrExit(const QSqlDatabase& db, const QString& sql);

// The journal a benchmark's writes run under: WAL, as a file on a local disk has it, or
// SQLite's rollback journal, as a file in a shared folder needs. Either way with
// synchronous=FULL.
enum class Journal { Wal, Rollback };

// Switches the file to the journal (when it has another); exits the program when it
// cannot.
void useJournal(const QSqlDatabase& db, Journal journal);

// Registers each benchmark as "<name>/wal", then each as "<name>/rollback", in the order
// given, so that a raw writer's figure is taken before the save that is measured against
// it and the file changes its journal once. Called at start-up, before main.
using JournalBenchmark = void (*)(benchmark::State&, Journal);
bool registerInEachJournal(std::initializer_list<std::pair<const char*, JournalBenchmark>> benchmarks);

// Gives the generated sale lines bills of five lines each, spread over twelve and a half
// years (one year holds about 80,000 lines), with reference numbers, the user, masters to
// name and a GST split on every line; items get one of four VAT rates and every seventh
// is VAT-free. For the report benchmarks.
void addSaleBills(const QSqlDatabase& db);

// The whole of a benchmark program's main: generates the file into `db` (in a temporary
// folder), lets `extend` add a program's own rows, runs the registered benchmarks on it
// and closes it.
int runOnLargeFile(int argc, char** argv, QSqlDatabase& db, const std::function<void()>& extend = {});

}  // namespace benchdata
