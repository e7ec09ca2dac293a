// Member import of 5,000 members from a workbook into an empty member table, in one
// transaction of prepared statements; and the same workbook again, when every member is
// already present. Members with a login password cost one salted hash each (its own line).
#include "admin/password.h"
#include "core/db.h"
#include "students/memberimport.h"
#include "support/workbookfiles.h"

#include "benchmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kMembers = 5'000;

QSqlDatabase g_db;
QString g_workbook;

// The first row holds the headings and each member row follows their order, so the sheet has 5,001
// rows for 5,000 members.
QList<QList<Value>> memberRows()
{
    QList<QList<Value>> rows{{T("Code"), T("Name"), T("FName"), T("Add1"), T("Add2"), T("Add4"), T("MobileNo"),
                              T("Sex"), T("EMail"), T("LeaveRhs"), T("Amount"), T("PanNo")}};
    // Member 1 gets code 10001, mobile 9800000001, sex M, amount 501 and PanNo ABCDE0001F. Codes
    // never repeat, so no row duplicates another within the workbook.
    for (int i = 1; i <= kMembers; ++i)
        rows.append({T(QString::number(10000 + i)), T(QStringLiteral("Member %1").arg(i)), T(QStringLiteral("Father %1").arg(i)),
                     T(QStringLiteral("%1 Main Road").arg(i % 300)), T(QStringLiteral("Ward %1").arg(i % 40)), T("Pune"),
                     N(9800000000.0 + i), T(i % 2 ? "M" : "F"), T(QStringLiteral("m%1@example.in").arg(i)), N(i % 2),
                     N(500 + i % 7), T(QStringLiteral("ABCDE%1F").arg(i % 10000, 4, 10, QChar('0')))});
    return rows;
}

// Compares the count as well as the result, so an import that skipped members is not reported as a
// fast one.
void check(benchmark::State& state, const students::MemberImportResult& r, int added)
{
    if (!r.ok || r.added != added) state.SkipWithError(qPrintable(QStringLiteral("import: %1 added %2").arg(r.failure.description).arg(r.added)));
}

void BM_ImportNewMembers(benchmark::State& state)
{
    for (auto _ : state) {
        // The table must be emptied before each pass, or the second would find the members present
        // and add 0. The pause keeps that DELETE out of the time.
        state.PauseTiming();
        if (!db::exec(g_db, QStringLiteral("DELETE FROM Student"))) state.SkipWithError("cannot empty Student");
        state.ResumeTiming();
        check(state, students::ExtractFile(g_db, g_workbook), kMembers);
    }
    // Makes the report show members per second: three passes count 15,000.
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_ImportNewMembers)->Unit(benchmark::kMillisecond)->Iterations(3);

// Relies on the 5,000 members left by the last pass of BM_ImportNewMembers, which is registered
// before it. Run alone on the empty table, its first pass would add members and fail the check for
// 0.
void BM_ImportMembersAlreadyPresent(benchmark::State& state)
{
    for (auto _ : state) check(state, students::ExtractFile(g_db, g_workbook), 0);
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_ImportMembersAlreadyPresent)->Unit(benchmark::kMillisecond)->Iterations(3);

// One login password, hashed as every imported password is.
void BM_HashOnePassword(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(hashPassword(QStringLiteral("secret1")));
}
BENCHMARK(BM_HashOnePassword)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    // Writes the workbook, then opens the data file; either failure prints its reason and returns
    // false.
    return runBenchmarksInFolder(argc, argv, g_db, [](const QString& folder) {
        g_workbook = QDir(folder).filePath(QStringLiteral("members.xlsx"));
        if (!writeXlsx(g_workbook, {TestSheet{QStringLiteral("Members"), memberRows()}})) {
            std::fprintf(stderr, "cannot prepare: the workbook could not be written\n");
            return false;
        }
        if (const Failure opened = db::openDataFile(QDir(folder).filePath(QStringLiteral("Stock.db")),
                                                    QStringLiteral("bench"), &g_db)) {
            std::fprintf(stderr, "cannot prepare: %s\n", qPrintable(opened.description));
            return false;
        }
        return true;
    });
}
