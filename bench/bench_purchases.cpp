// Saving a purchase bill of 2,750 lines, new and modified, on the large generated data
// file (largedata.h).
#include "largedata.h"
#include "purchases/purchasesave.h"
#include "purchases/purchasestore.h"

#include <benchmark/benchmark.h>

namespace {

using benchdata::kItems;
using benchdata::kPeriod;

constexpr int kBillLines = 2'750;

QSqlDatabase g_db;
int g_billNo = 0;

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

const purchases::SaveContext kAdd{purchases::PurchaseKind::GST, false, kPeriod, QStringLiteral("1")};
const purchases::SaveContext kModify{purchases::PurchaseKind::GST, true, kPeriod, QStringLiteral("1")};

void BM_SaveNewPurchase(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const purchases::PurchaseBill b = bigBill();
        state.ResumeTiming();
        if (!purchases::savePurchase(g_db, b, kAdd).ok) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveNewPurchase)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_SaveModifiedPurchase(benchmark::State& state)
{
    const SaveResult first = purchases::savePurchase(g_db, bigBill(), kAdd);
    auto shown = purchases::loadPurchase(g_db, first.code);
    if (!first.ok || !shown) {
        state.SkipWithError("first save failed");
        return;
    }
    for (auto _ : state) {
        const SaveResult r = purchases::savePurchase(g_db, *shown, kModify);
        if (!r.ok) {
            state.SkipWithError("save failed");
            break;
        }
        shown->header.code = r.code;  // the next modification replaces this version
    }
}
BENCHMARK(BM_SaveModifiedPurchase)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeFile(argc, argv, g_db); }
