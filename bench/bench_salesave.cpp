// Saving a 50-line GST sale bill on the large generated data file (largedata.h), new and
// edited, against the same rows written straight through SQLite with statements
// prepared once, in one transaction, in WAL mode and then in the rollback journal of a
// shared folder. Each save's counter x_raw is its time over the raw writer's of the same
// kind in the same mode (run the raw benchmark first: they are registered in order).
#include "core/datafile/datafilewatch.h"
#include "core/db.h"
#include "largedata.h"
#include "rawstatement.h"
#include "sales/salecalc.h"
#include "sales/salesave.h"

#include <QSqlDriver>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <vector>

namespace {

using benchdata::Journal;
using benchdata::kPeriod;

constexpr int kBillLines = 50;
// Items a benchmark rotates through, so that the batches of one do not run dry.
constexpr int kPoolBills = 40;
// Bills' worth of items the benchmarks of one journal take; those of the next come after.
constexpr int kPoolsPerJournal = 2 * kPoolBills + 2;

QSqlDatabase g_db;

sqlite3* handle() { return *static_cast<sqlite3* const*>(g_db.driver()->handle().data()); }

void die(const char* what)
{
    std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(handle()));
    std::exit(1);
}

// The generated file has sale lines without their headers: one header per bill, so that
// the codes and numbers a save takes come after the stored ones.
void addStoredHeaders()
{
    static bool done = false;
    if (done) return;
    done = true;
    const db::Result r = db::exec(g_db, QStringLiteral(
        "INSERT INTO SalesMain (Code, Name, PartyName, Date, IsCash, UserCode, IsInUse, ExhibitionCode, NetAmount) "
        "SELECT Code, Name, 'CASH', '2024-07-15', 1, '1', MAX(IsInUse), MAX(ExhibitionCode), 500 FROM SalesSub "
        "GROUP BY Code"));
    if (!r) die("headers");
}

// Stocked items (no services) with open batches in the period, `bills` bills' worth,
// skipping the first `skip` bills' worth: each benchmark takes its own.
std::vector<qint64> itemPool(Journal journal, int skip, int bills)
{
    if (journal == Journal::Rollback) skip += kPoolsPerJournal;
    std::vector<qint64> out;
    db::Result r = db::exec(g_db, QStringLiteral(
        "SELECT i.Code FROM MItemMaster i WHERE i.IsService = 0 AND EXISTS (SELECT 1 FROM PurchaseSub b "
        "WHERE b.ItemCode = i.Code AND b.ExhibitionCode = ? AND b.IsInUse <> 0 AND b.BalanceQty > 0) "
        "ORDER BY i.Code LIMIT ? OFFSET ?"),
        {kPeriod.toInt(), bills * kBillLines, skip * kBillLines});
    if (!r) die("items");
    while (r.query.next()) out.push_back(r.query.value(0).toLongLong());
    if (int(out.size()) < bills * kBillLines) die("not enough items");
    return out;
}

// A cash bill of 50 lines of one each, the lines' amounts and the totals worked out as
// the window leaves them.
sales::SaleBill makeBill(const std::vector<qint64>& pool, int bill)
{
    sales::SaleBill b;
    b.date = QDate(2024, 7, 20);
    b.partyName = QStringLiteral("RAVI STORES");
    b.address1 = QStringLiteral("MARKET ROAD");
    b.mobileNo = QStringLiteral("9876543210");
    b.isCash = true;
    for (int i = 0; i < kBillLines; ++i) {
        sales::SaleLine l;
        l.itemKey = pool[size_t((bill % kPoolBills) * kBillLines + i) % pool.size()];
        l.qty = 1;
        l.rate = 100 + i;
        l.cgstPercent = 9;
        l.sgstPercent = 9;
        b.lines.push_back(l);
    }
    sales::recomputeForSave(b, false, sales::RoundOff::Off);
    return b;
}

sales::SaleSaveContext context(bool editing)
{
    sales::SaleSaveContext ctx;
    ctx.editing = editing;
    ctx.period = kPeriod.toLongLong();
    ctx.userCode = QStringLiteral("1");
    return ctx;
}

// ---- the raw writer ------------------------------------------------------------------

// Prepared on the benchmark's connection.
struct Stmt : benchraw::Stmt {
    explicit Stmt(const char* sql) : benchraw::Stmt(handle(), sql) {}
};

// The statements a bill save runs, prepared once, written straight on the handle.
struct RawWriter {
    Stmt begin{"BEGIN IMMEDIATE"};
    Stmt commit{"COMMIT"};
    // Apart: SQLite answers a lone MAX from the index, two together by reading the table.
    Stmt nextCode{"SELECT MAX(Code) + 1 FROM SalesMain"};
    Stmt nextName{"SELECT MAX(Name) + 1 FROM SalesMain"};
    Stmt header{"INSERT INTO SalesMain (Code, Name, PartyCode, TotalAmount, ConcessionPercent, ConcessionAmount, "
                "NetAmount, Date, PartyName, Address1, Address2, Address3, MobileNo, GSTNo, RefferenceNo, IsCash, "
                "IsCashToParty, UserCode, IsInUse, ExhibitionCode, OtherExpenses, MemberCode, IsBankTransaction, "
                "IsSaleToMember, IsSaleOutsideState) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, "
                "?, ?, ?, ?, ?, ?)"};
    Stmt line{"INSERT INTO SalesSub (Code, Name, SlNo, ModelNo, Qty, FreeQty, TotalQty, Rate, Amount, "
              "DiscountPercent, DiscountAmount, NetTotal, VATPercent, VATAmount, NetAmountAfterVAT, ItemSerialNo, "
              "BrandCode, CategoryCode, ItemCode, IsInUse, ExhibitionCode, TakeDescription, TakeWidth, TakeHeight, "
              "CGSTPercent, CGSTAmount, SGSTPercent, SGSTAmount, IGSTPercent, IGSTAmount, CessPercent, CessAmount) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"};
    Stmt post{"INSERT INTO MItemStock (ItemCode, ExhibitionCode, QtyInHand) VALUES (?, ?, ?) "
              "ON CONFLICT (ExhibitionCode, ItemCode) DO UPDATE SET QtyInHand = QtyInHand + excluded.QtyInHand"};
    Stmt batches{"SELECT Name, SlNo, BalanceQty FROM PurchaseSub WHERE IsInUse <> 0 AND ItemCode = ? AND "
                 "ExhibitionCode = ? AND BalanceQty > 0 ORDER BY Name, SlNo"};
    Stmt moveBatch{"UPDATE PurchaseSub SET SoldQty = SoldQty + ?, BalanceQty = BalanceQty - ? WHERE Name = ? AND "
                   "SlNo = ? AND ItemCode = ? AND ExhibitionCode = ? AND IsInUse <> 0"};
    Stmt allocation{"INSERT INTO SalesSubPurchase (Code, Name, SlNo, ItemCode, PurchaseSubName, PurchaseSubSlNo, "
                    "Qty, IsInUse) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"};
    // An edit: the stored version out of use, what it posted and took given back.
    Stmt retireHeader{"UPDATE SalesMain SET IsInUse = 0 WHERE Code = ? AND IsInUse <> 0"};
    Stmt storedLines{"SELECT ItemCode, TotalQty FROM SalesSub WHERE Code = ?"};
    Stmt storedTaken{"SELECT PurchaseSubName, PurchaseSubSlNo, ItemCode, Qty FROM SalesSubPurchase "
                     "WHERE Code = ? AND IsInUse <> 0"};
    Stmt retireTaken{"UPDATE SalesSubPurchase SET IsInUse = 0 WHERE Code = ?"};
    Stmt retireLines{"UPDATE SalesSub SET IsInUse = 0 WHERE Code = ?"};

    struct Taken {
        qint64 name, slNo, item;
        double qty;
    };

    void giveBack(qint64 code, qint64 period)
    {
        retireHeader.bind(code).run();
        if (retireHeader.changes() != 1) die("stale");
        storedLines.bind(code);
        std::vector<std::pair<qint64, double>> lines;
        while (storedLines.next()) lines.emplace_back(storedLines.integer(0), storedLines.real(1));
        storedLines.reset();
        for (const auto& [item, qty] : lines) post.bind(item).bind(period).bind(qty).run();
        storedTaken.bind(code);
        std::vector<Taken> taken;
        while (storedTaken.next())
            taken.push_back({storedTaken.integer(0), storedTaken.integer(1), storedTaken.integer(2), storedTaken.real(3)});
        storedTaken.reset();
        for (const Taken& t : taken)
            moveBatch.bind(-t.qty).bind(-t.qty).bind(t.name).bind(t.slNo).bind(t.item).bind(period).run();
        retireTaken.bind(code).run();
        retireLines.bind(code).run();
    }

    // Writes a version of the bill; returns its Code. `name` 0 takes a new number.
    qint64 write(const sales::SaleBill& b, qint64 name, qint64 period)
    {
        nextCode.step();
        const qint64 code = nextCode.integer(0);
        nextCode.reset();
        if (name == 0) {
            nextName.step();
            name = nextName.integer(0);
            nextName.reset();
        }
        header.bind(code).bind(name).bind(b.partyCode).bind(b.totalAmount).bind(b.concessionPercent)
            .bind(b.concessionAmount).bind(b.netAmount).bind(b.date.toString(Qt::ISODate)).bind(b.partyName)
            .bind(b.address1).bind(b.address2).bind(b.address3).bind(b.mobileNo).bind(b.gstNo).bind(b.refferenceNo)
            .bind(b.isCash ? 1 : 0).bind(b.isCashToParty ? 1 : 0).bind(QStringLiteral("1")).bind(period)
            .bind(b.otherExpenses).bind(QString()).bind(0).bind(0).bind(0).run();
        for (int i = 0; i < b.lines.size(); ++i) {
            const sales::SaleLine& l = b.lines.at(i);
            const int slNo = i + 1;
            line.bind(code).bind(name).bind(slNo).bind(l.modelNo).bind(l.qty).bind(l.freeQty).bind(l.totalQty)
                .bind(l.rate).bind(l.amount).bind(l.discountPercent).bind(l.discountAmount).bind(l.netAmount)
                .bind(l.taxPercent).bind(l.taxAmount).bind(l.netTotal).bind(l.serialNo).bind(l.brandKey)
                .bind(l.categoryKey).bind(l.itemKey).bind(period).bind(l.takenDescription).bind(l.takenWidth)
                .bind(l.takenHeight).bind(l.cgstPercent).bind(l.cgstAmount).bind(l.sgstPercent).bind(l.sgstAmount)
                .bind(l.igstPercent).bind(l.igstAmount).bind(l.cessPercent).bind(l.cessAmount).run();
            post.bind(l.itemKey).bind(period).bind(-l.totalQty).run();
            batches.bind(l.itemKey).bind(period);
            std::vector<Taken> open;
            while (batches.next()) open.push_back({batches.integer(0), batches.integer(1), l.itemKey, batches.real(2)});
            batches.reset();
            double remaining = l.totalQty;
            for (const Taken& t : open) {
                if (remaining <= 0) break;
                const double qty = std::min(remaining, t.qty);
                remaining -= qty;
                moveBatch.bind(qty).bind(qty).bind(t.name).bind(t.slNo).bind(t.item).bind(period).run();
                allocation.bind(code).bind(name).bind(slNo).bind(l.itemKey).bind(t.name).bind(t.slNo).bind(qty).run();
            }
        }
        return code;
    }
};

// ---- the benchmarks ------------------------------------------------------------------

using BenchClock = std::chrono::steady_clock;
// By journal.
double g_rawNewNs[2] = {}, g_rawEditNs[2] = {};

double nsPerIteration(BenchClock::time_point start, const benchmark::State& state)
{
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
    return state.iterations() ? ns / double(state.iterations()) : 0;
}

void BM_RawNewBill(benchmark::State& state, Journal journal)
{
    addStoredHeaders();
    benchdata::useJournal(g_db, journal);
    const std::vector<qint64> pool = itemPool(journal, 0, kPoolBills);
    RawWriter raw;
    int n = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const sales::SaleBill b = makeBill(pool, n++);
        raw.begin.run();
        raw.write(b, 0, kPeriod.toLongLong());
        raw.commit.run();
    }
    g_rawNewNs[int(journal)] = nsPerIteration(start, state);
}

void BM_SaveNewBill(benchmark::State& state, Journal journal)
{
    addStoredHeaders();
    benchdata::useJournal(g_db, journal);
    const std::vector<qint64> pool = itemPool(journal, kPoolBills, kPoolBills);
    const sales::SaleSaveContext ctx = context(false);
    int n = 0;
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const sales::SaleBill b = makeBill(pool, n++);
        if (!sales::saveSale(g_db, b, ctx).ok) state.SkipWithError("save failed");
    }
    if (const double raw = g_rawNewNs[int(journal)]; raw > 0) state.counters["x_raw"] = nsPerIteration(start, state) / raw;
}

void BM_RawEditedBill(benchmark::State& state, Journal journal)
{
    addStoredHeaders();
    benchdata::useJournal(g_db, journal);
    const sales::SaleBill b = makeBill(itemPool(journal, 2 * kPoolBills, 1), 0);
    const qint64 period = kPeriod.toLongLong();
    RawWriter raw;
    raw.begin.run();
    qint64 code = raw.write(b, 0, period);
    raw.commit.run();
    const qint64 name = db::scalar(g_db, QStringLiteral("SELECT Name FROM SalesMain WHERE Code = ?"), {code}).toLongLong();
    const auto start = BenchClock::now();
    for (auto _ : state) {
        raw.begin.run();
        raw.giveBack(code, period);
        code = raw.write(b, name, period);
        raw.commit.run();
    }
    g_rawEditNs[int(journal)] = nsPerIteration(start, state);
}

void BM_SaveEditedBill(benchmark::State& state, Journal journal)
{
    addStoredHeaders();
    benchdata::useJournal(g_db, journal);
    sales::SaleBill b = makeBill(itemPool(journal, 2 * kPoolBills + 1, 1), 0);
    const SaveResult first = sales::saveSale(g_db, b, context(false));
    if (!first.ok) {
        state.SkipWithError("first save failed");
        return;
    }
    b.code = first.code.toLongLong();
    const sales::SaleSaveContext ctx = context(true);
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const SaveResult r = sales::saveSale(g_db, b, ctx);
        if (!r.ok) {
            state.SkipWithError("save failed");
            break;
        }
        b.code = r.code.toLongLong();
    }
    if (const double raw = g_rawEditNs[int(journal)]; raw > 0) state.counters["x_raw"] = nsPerIteration(start, state) / raw;
}

const bool g_registered = benchdata::registerInEachJournal({
    {"BM_RawNewBill", BM_RawNewBill},
    {"BM_SaveNewBill", BM_SaveNewBill},
    {"BM_RawEditedBill", BM_RawEditedBill},
    {"BM_SaveEditedBill", BM_SaveEditedBill},
});

}  // namespace

// The file is held as the program holds its data file: its watch runs beside the saves.
int main(int argc, char** argv)
{
    const int status = benchdata::runOnLargeFile(argc, argv, g_db, [] { datafile::holdDataFile(g_db); });
    datafile::releaseDataFile();
    return status;
}
