// Saving a purchase bill of 2,750 lines, new and modified, on the large generated data
// file (largedata.h), against the same rows written straight through SQLite with
// statements prepared once, in one transaction, in WAL mode and then in the rollback
// journal of a shared folder. Each save's counter x_raw is its time over the raw
// writer's of the same kind in the same mode (the raw benchmarks are registered first).
#include "core/text.h"
#include "largedata.h"
#include "purchases/purchasesave.h"
#include "purchases/purchasestore.h"
#include "rawstatement.h"

#include <QSqlDriver>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using benchdata::Journal;
using benchdata::kItems;
using benchdata::kPeriod;

// Size of the bill. Each line costs one PurchaseSub insert and one stock posting, so a raw save
// runs 5,500 line statements besides its header and its numbers.
constexpr int kBillLines = 2'750;

// Null until main hands it to runOnLargeFile, so nothing may call handle() or build a RawWriter
// during static initialisation.
QSqlDatabase g_db;
// Rises with each bigBill call, so no two bills of a run share a purchase bill number.
int g_billNo = 0;

// The driver's QVariant holds a sqlite3*, and data() points at that pointer, hence the extra level
// in the cast. The pointer is copied out before the temporary QVariant dies, and it is usable only
// while the connection stays open.
sqlite3* handle() { return *static_cast<sqlite3* const*>(g_db.driver()->handle().data()); }

// Fills in only what a user would enter. Amounts and totals stay unset: savePurchase gets the bill
// like this, while the raw writer needs it through computedBill first.
purchases::PurchaseBill bigBill()
{
    purchases::PurchaseBill b;
    b.header.partyCode = QStringLiteral("7");
    b.header.partyName = QStringLiteral("PARTY 7");
    b.header.purchaseBillNo = QStringLiteral("BENCH-%1").arg(++g_billNo);
    b.header.date = QDate(2024, 7, 15);
    b.header.purchaseDate = QDate(2024, 7, 14);
    for (int i = 0; i < kBillLines; ++i) {
        purchases::PurchaseLine l;
        l.itemCode = purchases::CellNumber::plain((i * 37) % kItems + 1);
        l.qty = purchases::CellNumber::fixed(1 + i % 9);
        l.cp = purchases::CellNumber::fixed(80 + i % 50);
        l.taxPercent = purchases::CellNumber::fixed(18);
        l.cgstPercent = purchases::CellNumber::fixed(9);
        l.sgstPercent = purchases::CellNumber::fixed(9);
        b.lines.append(l);
    }
    return b;
}

// The two contexts differ only in the flag that makes a save a modification. User code "1" is also
// what the raw writer binds in its header, so both store the same user.
const purchases::SaveContext kAdd{purchases::PurchaseKind::GST, false, kPeriod, QStringLiteral("1")};
const purchases::SaveContext kModify{purchases::PurchaseKind::GST, true, kPeriod, QStringLiteral("1")};

// ---- the raw writer ------------------------------------------------------------------

struct Stmt : benchraw::Stmt {
    explicit Stmt(const char* sql) : benchraw::Stmt(handle(), sql) {}
};

// The statements a purchase save runs, prepared once: the numbers, the header, each line
// with its stock posting; a modification first retires the stored version and takes back
// its stock.
struct RawWriter {
    // IMMEDIATE takes the write lock at once, so no other connection can insert between reading
    // the next numbers and using them.
    Stmt begin{"BEGIN IMMEDIATE"};
    Stmt commit{"COMMIT"};
    // Code counts over the whole table and is new for each version. Name counts within one period
    // and stays with the bill through its modifications. Both count retired versions too, so their
    // numbers are not given out again.
    Stmt nextCode{"SELECT MAX(Code) + 1 FROM PurchaseMain"};
    Stmt nextName{"SELECT MAX(Name) + 1 FROM PurchaseMain WHERE ExhibitionCode = ?"};
    // IsInUse is the literal 1 in the middle of the list, so the 21 binds in write() skip it. A
    // change to the columns has to be matched there, position by position.
    Stmt header{"INSERT INTO PurchaseMain (Code, Name, PartyCode, TotalAmount, ConcessionPercent, ConcessionAmount, "
                "NetAmount, Date, PartyName, Address1, Address2, Address3, RefferenceNo, IsCash, IsCashFromParty, "
                "IsFromOtherState, UserCode, IsInUse, ExhibitionCode, PurchaseBillNo, PurchaseDate, OtherExpenses) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)"};
    Stmt line{"INSERT INTO PurchaseSub (Code, Name, SlNo, ModelNo, Qty, FreeQty, TotalQty, Rate, MRP, SellingPrice, "
              "Amount, DiscountPercent, DiscountAmount, NetTotal, VATPercent, VATAmount, NetAmountAfterVAT, "
              "ItemSerialNo, BrandCode, CategoryCode, ItemCode, IsInUse, ExhibitionCode, SoldQty, BalanceQty, OrderBy, "
              "CGSTPercent, CGSTAmount, SGSTPercent, SGSTAmount, IGSTPercent, IGSTAmount, CessPercent, CessAmount) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
              "?, ?)"};
    // Adds to the stock on hand, or creates the row when the item has none in the period. With 12
    // in hand, posting 5 gives 17 and posting -5 then gives 12 again. The conflict clause relies
    // on a unique key over the two columns.
    Stmt post{"INSERT INTO MItemStock (ItemCode, ExhibitionCode, QtyInHand) VALUES (?, ?, ?) "
              "ON CONFLICT (ExhibitionCode, ItemCode) DO UPDATE SET QtyInHand = QtyInHand + excluded.QtyInHand"};
    Stmt storedName{"SELECT Name FROM PurchaseMain WHERE Code = ? AND IsInUse <> 0"};
    Stmt storedLines{"SELECT ItemCode, TotalQty FROM PurchaseSub WHERE Code = ?"};
    Stmt retireHeader{"UPDATE PurchaseMain SET IsInUse = 0 WHERE Code = ? AND IsInUse <> 0"};
    Stmt retireLines{"UPDATE PurchaseSub SET IsInUse = 0 WHERE Code = ?"};

    // Retires the stored version `code` and takes back its stock; returns its number.
    qint64 retire(qint64 code, qint64 period)
    {
        storedName.bind(code);
        // No row means that the code is unknown or already retired. The run ends there, since no
        // valid number could be carried over.
        if (!storedName.step()) std::exit(1);
        const qint64 name = storedName.integer(0);
        storedName.reset();
        storedLines.bind(code);
        // The lines are copied out and the query reset before anything is written, so no read of
        // PurchaseSub is still open when retireLines updates that table.
        std::vector<std::pair<qint64, double>> lines;
        while (storedLines.next()) lines.emplace_back(storedLines.integer(0), storedLines.real(1));
        storedLines.reset();
        for (const auto& [item, qty] : lines) post.bind(item).bind(period).bind(-qty).run();
        retireHeader.bind(code).run();
        retireLines.bind(code).run();
        return name;
    }

    // Writes a version of the bill as computed for its save; returns its Code. `name` 0
    // takes a new number.
    qint64 write(const purchases::PurchaseBill& b, qint64 name, qint64 period)
    {
        // With 5000 as the highest Code, this version gets 5001. The reset ends the read before
        // the same table is written.
        nextCode.step();
        const qint64 code = nextCode.integer(0);
        nextCode.reset();
        // A modification passes the number that retire() returned and skips this query.
        if (name == 0) {
            nextName.bind(period).step();
            name = nextName.integer(0);
            nextName.reset();
        }
        const purchases::PurchaseHeader& h = b.header;
        header.bind(code).bind(name).bind(h.partyCode).bind(h.totalAmount).bind(h.concessionPercent)
            .bind(h.concessionAmount).bind(h.netAmount).bind(h.date.toString(Qt::ISODate))
            .bind(h.partyName).bind(h.address1).bind(h.address2).bind(h.address3).bind(h.refferenceNo)
            .bind(h.isCash ? 1 : 0).bind(h.isCashFromParty ? 1 : 0).bind(h.isFromOtherState ? 1 : 0)
            .bind(QStringLiteral("1")).bind(period).bind(h.purchaseBillNo).bind(h.purchaseDate.toString(Qt::ISODate))
            .bind(h.otherExpenses).run();
        for (int i = 0; i < b.lines.size(); ++i) {
            const purchases::PurchaseLine& l = b.lines.at(i);
            // Some fields and columns are named crosswise: cp goes to Rate, netAmount to NetTotal
            // and netTotal to NetAmountAfterVAT. SoldQty starts at 0 and BalanceQty at the full
            // TotalQty. The position i + 1 fills both SlNo and OrderBy.
            line.bind(code).bind(name).bind(qint64(i + 1)).bind(l.modelNo).bind(l.qty.value).bind(l.freeQty.value)
                .bind(l.totalQty.value).bind(l.cp.value).bind(l.mrp.value).bind(l.sp.value).bind(l.amount.value)
                .bind(l.discPercent.value).bind(l.discAmount.value).bind(l.netAmount.value).bind(l.taxPercent.value)
                .bind(l.taxAmount.value).bind(l.netTotal.value).bind(l.serialNo).bind(qint64(l.brandCode.value))
                .bind(qint64(l.categoryCode.value)).bind(qint64(l.itemCode.value)).bind(period).bind(0.0)
                .bind(l.totalQty.value).bind(i + 1).bind(l.cgstPercent.value).bind(l.cgstAmount.value)
                .bind(l.sgstPercent.value).bind(l.sgstAmount.value).bind(l.igstPercent.value).bind(l.igstAmount.value)
                .bind(l.cessPercent.value).bind(l.cessAmount.value).run();
            // Posts TotalQty, the same column that retire() reads back, so that a later
            // modification cancels exactly what was added here.
            post.bind(qint64(l.itemCode.value)).bind(period).bind(l.totalQty.value).run();
        }
        return code;
    }
};

// A bill as its save computes it before writing.
purchases::PurchaseBill computedBill()
{
    purchases::PurchaseBill b = bigBill();
    purchases::recomputeForSave(b, purchases::PurchaseKind::GST);
    return b;
}

// ---- the benchmarks ------------------------------------------------------------------

using BenchClock = std::chrono::steady_clock;
// By journal.
double g_rawNewNs[2] = {}, g_rawModifiedNs[2] = {};

// The time of the iterations without the paused parts.
double nsPerIteration(BenchClock::duration timed, const benchmark::State& state)
{
    const double ns = std::chrono::duration<double, std::nano>(timed).count();
    return state.iterations() ? ns / double(state.iterations()) : 0;
}

void BM_RawNewPurchase(benchmark::State& state, Journal journal)
{
    benchdata::useJournal(g_db, journal);
    // Built outside the loop, so preparing the statements is not part of the measured time.
    RawWriter raw;
    const qint64 period = kPeriod.toLongLong();
    BenchClock::duration timed{};
    for (auto _ : state) {
        // Pausing stops only the library's clock. The separate sum in timed leaves out the
        // building of the bill because its start is taken after it.
        state.PauseTiming();
        const purchases::PurchaseBill b = computedBill();
        state.ResumeTiming();
        const auto start = BenchClock::now();
        raw.begin.run();
        raw.write(b, 0, period);
        raw.commit.run();
        // The commit is inside the measured span, since that is where the two journal modes differ
        // in their work.
        timed += BenchClock::now() - start;
    }
    g_rawNewNs[int(journal)] = nsPerIteration(timed, state);
}

void BM_SaveNewPurchase(benchmark::State& state, Journal journal)
{
    benchdata::useJournal(g_db, journal);
    BenchClock::duration timed{};
    for (auto _ : state) {
        state.PauseTiming();
        const purchases::PurchaseBill b = bigBill();
        state.ResumeTiming();
        const auto start = BenchClock::now();
        if (!purchases::savePurchase(g_db, b, kAdd).ok) state.SkipWithError("save failed");
        timed += BenchClock::now() - start;
    }
    if (const double raw = g_rawNewNs[int(journal)]; raw > 0) state.counters["x_raw"] = nsPerIteration(timed, state) / raw;
}

void BM_RawModifiedPurchase(benchmark::State& state, Journal journal)
{
    benchdata::useJournal(g_db, journal);
    RawWriter raw;
    const qint64 period = kPeriod.toLongLong();
    const purchases::PurchaseBill b = computedBill();
    // Stores a first version, untimed, so that the first iteration has something to retire.
    raw.begin.run();
    qint64 code = raw.write(b, 0, period);
    raw.commit.run();
    const auto start = BenchClock::now();
    for (auto _ : state) {
        raw.begin.run();
        const qint64 name = raw.retire(code, period);
        // The new Code replaces the old one for the next round. Retiring the old one again would
        // find no row in use and end the run.
        code = raw.write(b, name, period);
        raw.commit.run();
    }
    g_rawModifiedNs[int(journal)] = nsPerIteration(BenchClock::now() - start, state);
}

void BM_SaveModifiedPurchase(benchmark::State& state, Journal journal)
{
    benchdata::useJournal(g_db, journal);
    const SaveResult first = purchases::savePurchase(g_db, bigBill(), kAdd);
    // The bill is loaded back from the file, so that the modifications start from a stored version
    // rather than from bigBill's bare input.
    auto shown = purchases::loadPurchase(g_db, first.code).take(nullptr);
    if (!first.ok || !shown) {
        state.SkipWithError("first save failed");
        return;
    }
    const auto start = BenchClock::now();
    for (auto _ : state) {
        const SaveResult r = purchases::savePurchase(g_db, *shown, kModify);
        if (!r.ok) {
            state.SkipWithError("save failed");
            // Stops at once, because the code of the version to replace next comes from a
            // successful save.
            break;
        }
        shown->header.code = r.code;  // the next modification replaces this version
    }
    if (const double raw = g_rawModifiedNs[int(journal)]; raw > 0)
        state.counters["x_raw"] = nsPerIteration(BenchClock::now() - start, state) / raw;
}

// Initialising this constant registers the benchmarks before main starts. Each raw entry has to
// stay ahead of its save, which divides by the raw result.
const bool g_registered = benchdata::registerInEachJournal({
    {"BM_RawNewPurchase", BM_RawNewPurchase},
    {"BM_SaveNewPurchase", BM_SaveNewPurchase},
    {"BM_RawModifiedPurchase", BM_RawModifiedPurchase},
    {"BM_SaveModifiedPurchase", BM_SaveModifiedPurchase},
});

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeFile(argc, argv, g_db); }
