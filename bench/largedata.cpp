/*
 * Fills a data file by SQL alone and runs the registered benchmarks over it. Rows are computed
 * from a counter, so each generation gives the same data, and tables agree by formula: a bill's
 * header and its lines reach the same code from their own counters. Generation comes first, then
 * the caller's extra rows, which may build on the generated ones, then the benchmarks. Each
 * filling step is one transaction followed by ANALYZE, and a statement that fails ends the
 * process.
 */
#include "largedata.h"

#include "core/db.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace benchdata {

namespace {

void run(const QSqlDatabase& db, const QString& sql)
{
    db::Result r = db::exec(db, sql);
    if (!r) {
        std::fprintf(stderr, "generation failed: %s\n%s\n", qPrintable(r.error.text()), qPrintable(sql));
        std::exit(1);
    }
}

// Rows are made by recursive counting in SQL; item codes are spread by multiplying
// the row number with a prime. One line in twenty is an old version, one in ten
// belongs to the earlier working period.
QString lines(int count)
{
    // The first row is there before the condition is tested, so the bound is one less than the
    // count: lines(3) stops at i < 2 and gives 0, 1, 2. A count of 0 would still give one row.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
        .arg(count - 1);
}

}  // namespace

QSqlDatabase generate(const QString& file, const QString& connectionName)
{
    QSqlDatabase db;
    if (const Failure opened = db::openDataFile(file, connectionName, &db)) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(file), qPrintable(opened.description));
        std::exit(1);
    }
    QElapsedTimer t;
    t.start();
    // One transaction spans all the inserts; committing over a million rows piecemeal would cost
    // far more time.
    db::Transaction tx(db);
    run(db, lines(kItems) + QStringLiteral(
            "INSERT INTO MItemMaster (Code, Name, ItemCode, SP, MRP, NLC, VAT, CGST, SGST, CessTax, IsService, "
            "SPChangeable) SELECT i + 1, 'ITEM ' || (i + 1), 'IC' || (i + 1), 100 + i % 50, 120 + i % 50, "
            "80 + i % 50, 5, 9, 9, 0, i % 20 = 0, i % 100 = 1 FROM n"));
    // 7919 shares no factor with 10,000, so each run of 10,000 rows meets every item once, ten
    // lines an item in all: row 0 is item 1, row 1 item 7920, row 2 item 5839. Sold and balance
    // always add up to the total of 22. The space after each modulo sign keeps QString::arg from
    // taking it for a placeholder.
    run(db, lines(kPurchaseLines) + QStringLiteral(
            "INSERT INTO PurchaseSub (Code, Name, SlNo, ItemCode, Qty, TotalQty, SoldQty, BalanceQty, "
            "SellingPrice, MRP, NetTotal, VATAmount, NetAmountAfterVAT, IsInUse, ExhibitionCode) "
            "SELECT i / 10 + 1, i / 10 + 1, i % 10 + 1, (i * 7919) % %1 + 1, 20, 22, 10 + i % 13, 12 - i % 13, "
            "110 + i % 7, 125, 2000, 360, 2360, i % 20 <> 0, CASE WHEN i % 10 = 0 THEN 2 ELSE 3 END FROM n")
            .arg(kItems));
    // Ten lines of 2360 make the 23600 of each bill, so a change to the line amounts or to the
    // lines per bill must be made here too.
    run(db, lines(kPurchaseLines / 10) + QStringLiteral(
            "INSERT INTO PurchaseMain (Code, Name, PartyCode, PartyName, PurchaseBillNo, Date, PurchaseDate, IsInUse, "
            "ExhibitionCode, TotalAmount, NetAmount) SELECT i + 1, i + 1, i % 50 + 1, 'PARTY ' || (i % 50 + 1), "
            "'B' || i, '2024-07-15', '2024-07-14', 1, CASE WHEN i % 10 = 0 THEN 2 ELSE 3 END, 23600, 23600 FROM n"));
    run(db, lines(kSaleLines) + QStringLiteral(
            "INSERT INTO SalesSub (Code, Name, SlNo, ItemCode, Qty, TotalQty, IsInUse, ExhibitionCode) "
            "SELECT i / 5 + 1, i / 5 + 1, i % 5 + 1, (i * 104729) % %1 + 1, 1 + i % 3, 1 + i % 3, "
            "i % 20 <> 0, CASE WHEN i % 10 = 0 THEN 2 ELSE 3 END FROM n")
            .arg(kItems));
    for (const char* table : {"SaleReturnSub", "PurchaseReturnSub"})
        run(db, lines(kReturnLines) + QStringLiteral(
                "INSERT INTO %1 (Code, Name, SlNo, ItemCode, TotalQty, IsInUse, ExhibitionCode) "
                "SELECT i / 2 + 1, i / 2 + 1, i % 2 + 1, (i * 31) % %2 + 1, 1, i % 20 <> 0, 3 FROM n")
                .arg(QLatin1String(table))
                .arg(kItems));
    // Only the odd item codes, 1 to 9999, get a stock row; every third of these has a selling
    // price of 0.
    run(db, lines(kItems / 2) + QStringLiteral(
            "INSERT INTO MItemStock (ItemCode, ExhibitionCode, QtyInHand, SellingPrice) "
            "SELECT i * 2 + 1, 3, 0, CASE WHEN i % 3 = 0 THEN 0 ELSE 105 END FROM n"));
    // Twelve monthly rates for each item marked SPChangeable above, the codes 2, 102, 202 and so
    // on. Row 13 is item 102 at rate 101 in month '02'; substr keeps the last two digits, so '012'
    // becomes '12'.
    run(db, lines(kItems / 100 * 12) + QStringLiteral(
            "INSERT INTO MItemChangeableRate (Id, ItemCode, ExhibitionCode, Rate, RateDateDay, RateDateMonth, "
            "RateDateYear) SELECT i + 1, (i / 12) * 100 + 2, 3, 100 + i % 12, '01', "
            "substr('0' || (i % 12 + 1), -2), '2024' FROM n"));
    if (!tx.commit()) {
        std::fprintf(stderr, "generation commit failed\n");
        std::exit(1);
    }
    // Gathered once the rows are in, so that the query planner's statistics describe the full
    // tables.
    run(db, QStringLiteral("ANALYZE"));
    std::fprintf(stderr, "generated %s in %.1f s\n", qPrintable(file), t.elapsed() / 1000.0);
    return db;
}


void execOrExit(const QSqlDatabase& db, const QString& sql)
{
    const db::Result r = db::exec(db, sql);
    if (!r) {
        std::fprintf(stderr, "set-up failed: %s\n%s\n", qPrintable(r.error.text()), qPrintable(sql));
        std::exit(1);
    }
}

void useJournal(const QSqlDatabase& db, Journal journal)
{
    const QString wanted = journal == Journal::Wal ? QStringLiteral("wal") : QStringLiteral("delete");
    const auto mode = [&db] { return db::scalar(db, QStringLiteral("PRAGMA journal_mode")).toString().toLower(); };
    // A file already in the wanted journal is left alone, its synchronous setting included.
    if (mode() == wanted) return;
    execOrExit(db, QStringLiteral("PRAGMA journal_mode=") + wanted);
    execOrExit(db, QStringLiteral("PRAGMA synchronous=FULL"));
    // SQLite answers a refused change of journal with the mode still in force, not with an error,
    // so the mode is read back.
    if (mode() != wanted) {
        std::fprintf(stderr, "set-up failed: the journal stays %s\n", qPrintable(mode()));
        std::exit(1);
    }
}

bool registerInEachJournal(std::initializer_list<std::pair<const char*, JournalBenchmark>> benchmarks)
{
    // The journal is the outer loop, which keeps all the "/wal" runs together ahead of the
    // "/rollback" ones. The journal is only passed on as an argument; nothing here switches the
    // file.
    for (const auto& [journal, mode] : {std::pair{Journal::Wal, "wal"}, std::pair{Journal::Rollback, "rollback"}})
        for (const auto& [name, run] : benchmarks)
            benchmark::RegisterBenchmark((std::string(name) + '/' + mode).c_str(), run, journal)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(3);
    return true;
}

// Needs a file filled by generate, and only once: a second call would insert the same master and
// bill codes again.
void addSaleBills(const QSqlDatabase& db)
{
    const auto run = [&db](const QString& sql) { execOrExit(db, sql); };
    db::Transaction tx(db);
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                       "INSERT INTO MBrand (Code, Name) SELECT i, 'BRAND ' || i FROM n"));
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                       "INSERT INTO MCategory (Code, Name) SELECT i, 'CATEGORY ' || i FROM n"));
    run(QStringLiteral("INSERT INTO MMeasurement (Code, Name) VALUES (1, 'Nos'), (2, 'Kg'), (3, 'Mtr')"));
    // Measurement codes run from 0 to 3 but the masters start at 1, so every fourth item names no
    // measurement. Item 14 gets measurement 2 and VAT 4, and is VAT-free as a multiple of 7.
    run(QStringLiteral("UPDATE MItemMaster SET MeasurementCode = Code % 4, ModelNo = 'M-' || (Code % 300), "
                       "VAT = CASE Code % 4 WHEN 0 THEN 5 WHEN 1 THEN 12.5 WHEN 2 THEN 4 ELSE 0 END, "
                       "IsVATFree = Code % 7 = 0"));
    const int bills = kSaleLines / 5;
    // Dates rise with the bill number, about 44 bills a day: the last of the 200,000 falls 4562
    // days after the first. Reference numbers repeat every 997 bills, so one finds some 200 of
    // them.
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO SalesMain (Code, Name, Date, RefferenceNo, IsInUse, ExhibitionCode, NetAmount, "
                       "UserCode) SELECT i + 1, i + 1, date('2013-01-01', '+' || (i * 4563 / %2) || ' days'), "
                       "'S' || (i % 997), i % 20 <> 0, CASE WHEN i % 10 = 0 THEN 2 ELSE 3 END, 100 + i % 50, "
                       "'1' FROM n")
            .arg(bills - 1)
            .arg(bills));
    // In an UPDATE the right-hand sides see the row's old values, so the rate is written out each
    // time instead of read from Rate. FreeQty takes the result of the comparison SlNo = 5, which
    // is 1 on a bill's fifth line and 0 elsewhere. Item 10 with quantity 2 gives rate 110, amount
    // 220, VAT 39.6 and 259.6 after it, split as 19.8 CGST and 19.8 SGST.
    run(QStringLiteral("UPDATE SalesSub SET BrandCode = ItemCode % 50 + 1, CategoryCode = ItemCode % 20 + 1, "
                       "FreeQty = SlNo = 5, Rate = 100 + ItemCode % 50, Amount = (100 + ItemCode % 50) * Qty, "
                       "NetTotal = (100 + ItemCode % 50) * Qty, VATAmount = (100 + ItemCode % 50) * Qty * 0.18, "
                       "NetAmountAfterVAT = (100 + ItemCode % 50) * Qty * 1.18, CGSTPercent = 9, SGSTPercent = 9, "
                       "CGSTAmount = (100 + ItemCode % 50) * Qty * 0.09, SGSTAmount = (100 + ItemCode % 50) * Qty * 0.09"));
    if (!tx.commit()) std::exit(1);
    // SalesMain and the masters were filled after generate took its statistics, so they are taken
    // again.
    run(QStringLiteral("ANALYZE"));
}

int runOnLargeFile(int argc, char** argv, QSqlDatabase& db, const std::function<void()>& extend)
{
    const QString connection = QStringLiteral("bench");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Checked before the file is made, so a mistyped option ends the program without waiting for
    // the generation.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    db = generate(QDir(dir.path()).filePath(QStringLiteral("Stock.db")), connection);
    // An empty std::function throws when called, and the default argument is one.
    if (extend) extend();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The caller's handle is let go first, since Qt counts a connection as in use while a copy of
    // it is held. Both steps come before the return, where the temporary folder is removed with
    // the file in it.
    db = QSqlDatabase();
    db::closeConnection(connection);
    return 0;
}

}  // namespace benchdata
