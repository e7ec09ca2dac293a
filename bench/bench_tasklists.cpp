// The diary's counts on 200,000 follow-up rows of 20,000 tasks of 50 task types, the
// next dates spread over two years: the day's due follow-ups per type, and a month's
// not-followed follow-ups per type (the aim is under 200 ms each).
#include "core/db.h"
#include "diary/tasklists.h"

#include "benchmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QSqlDatabase g_db;

// Stops the whole program on the first failed statement, so no benchmark reports a time for data
// that is only partly there.
void execOrExit(const QString& sql)
{
    const db::Result r = db::exec(g_db, sql);
    if (!r) {
        std::fprintf(stderr, "%s\n", qPrintable(r.error.text()));
        std::exit(1);
    }
}

void generate()
{
    // One transaction for all three inserts spares a commit for each.
    db::Transaction tx(g_db);
    execOrExit(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
        "INSERT INTO MTask (Code, Name, SessionCode, CompanyCode) SELECT i, 'TASK ' || printf('%02d', i), '1', '1' FROM n"));
    // Each type gets 400 tasks; task 50 is of type 1 and task 49 of type 50. Every seventh task is
    // closed and every tenth belongs to company 2. Since 10 divides 50, the tasks of company 2 are
    // exactly those of types 1, 11, 21, 31 and 41, so company 1 has tasks of 45 types.
    execOrExit(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO TaskMain (Code, Name, PartyCode, TaskCode, DateDay, DateMonth, DateYear, IsClosed, SessionCode, CompanyCode) "
        "SELECT i, i, i % 3000, (i % 50) + 1, '01', '01', '2024', (i % 7 = 0), '1', CASE WHEN i % 10 = 0 THEN '2' ELSE '1' END FROM n"));
    // Ten rows a task, each due a few days after the one before, within 2024 and 2025.
    execOrExit(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) "
        "INSERT INTO TaskSub (SlNo, TaskMainCode, TaskMainName, NextDateDay, NextDateMonth, NextDateYear, IsNextDateUpdated, "
        "SessionCode, CompanyCode) "
        "SELECT (i % 10) + 1, (i / 10) + 1, (i / 10) + 1, strftime('%d', d), strftime('%m', d), strftime('%Y', d), "
        "(i % 10) < 9, '1', CASE WHEN ((i / 10) + 1) % 10 = 0 THEN '2' ELSE '1' END "
        "FROM (SELECT i, date('2024-01-01', '+' || ((i * 7919 + (i / 10) * 31) % 730) || ' days') AS d FROM n)"));
    tx.commit();
    // Gives the planner statistics on the filled tables before anything is timed.
    execOrExit(QStringLiteral("ANALYZE"));
}

// Session 1 is that of all generated rows; company 1 has nine tenths of them, 180,000 follow-ups.
diary::TaskFilter filter(diary::TaskListType type, const QDate& from, const QDate& to)
{
    diary::TaskFilter f;
    f.type = type;
    f.from = from;
    f.to = to;
    f.sessionCode = QStringLiteral("1");
    f.companyCode = QStringLiteral("1");
    return f;
}

void run(benchmark::State& state, const diary::TaskFilter& f)
{
    double rows = 0;
    for (auto _ : state) {
        const Fetched<QVector<diary::TaskCount>> counts = diary::countTasks(g_db, f);
        if (!counts.ok()) state.SkipWithError("counts failed");
        // Starts again in each iteration, so the counter shows the follow-ups of one call and not
        // the sum over all of them.
        rows = 0;
        for (const diary::TaskCount& c : counts.value()) rows += c.count;
    }
    state.counters["rows"] = rows;
}

void BM_DayTaskListCounts(benchmark::State& state)
{
    // The same date twice makes a range of one day. With 200,000 rows over 730 days that is about
    // 274 rows, before the filter's other conditions.
    run(state, filter(diary::TaskListType::DueOnDay, QDate(2024, 6, 5), QDate(2024, 6, 5)));
}
BENCHMARK(BM_DayTaskListCounts)->Unit(benchmark::kMillisecond);

void BM_MonthNotFollowedCounts(benchmark::State& state)
{
    run(state, filter(diary::TaskListType::NotFollowed, QDate(2024, 6, 1), QDate(2024, 6, 30)));
}
BENCHMARK(BM_MonthNotFollowedCounts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarksInFolder(argc, argv, g_db, [](const QString& folder) {
        // The file must be open before generate() runs, since that writes through g_db. The
        // condition holds when opening failed; false then reports the failure to the caller.
        if (const Failure opened = db::openDataFile(QDir(folder).filePath(QStringLiteral("Stock.db")),
                                                    QStringLiteral("bench"), &g_db)) {
            std::fprintf(stderr, "%s\n", qPrintable(opened.description));
            return false;
        }
        // Returns only when every statement succeeded, as execOrExit ends the program otherwise.
        generate();
        return true;
    });
}
