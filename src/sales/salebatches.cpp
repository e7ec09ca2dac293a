#include "sales/salebatches.h"

#include "core/money.h"
#include "core/text.h"
#include "sales/salecalc.h"
#include "sales/salecolumns.h"
#include "stock/fifo.h"

#include <algorithm>

namespace sales {

namespace {

// Quantities are written as plain numbers; rounding far below a paisa keeps sums such
// as 0.1 + 0.2 from leaving a remainder that would open an empty part.
double q(double v) { return roundHalfAway(v, 6); }
double r2(double v) { return roundHalfAway(v, 2); }

// The rate a part takes from the batch that serves it.
void priceFromBatch(SaleLine& line, const SaleBatch& batch, bool spChangeable)
{
    const double sp = Val(batch.sp);
    line.rate = !spChangeable && sp > 0 ? r2(sp) : r2(line.rate);
}

void take(SaleBatch& batch, double qty)
{
    batch.taken = true;
    batch.currentSale = q(batch.currentSale + qty);
    batch.qty = q(batch.qty - qty);
}

void setQty(SaleLine& line, double qty)
{
    line.qty = qty;
    line.totalQty = qty;
    line.freeQty = 0;
}

}  // namespace

int SaleBatchGrid::columnCount() const { return int(kBatchColumns.size()); }

QString SaleBatchGrid::caption(int col) const { return QString::fromLatin1(kBatchColumns[size_t(col)].caption); }

QString SaleBatchGrid::text(const SaleBatch& b, int col, int gridRow) const
{
    switch (col) {
    case 0: return QString::number(gridRow);
    case 2: return QString::number(b.purchaseName);
    case 3: return QString::number(b.purchaseSlNo);
    case 4: return QString::number(b.itemKey);
    case 5: return numberText(b.qty);
    case 6: return b.sp;
    case 7: return b.taken ? numberText(b.currentSale) : QString();
    default: return {};
    }
}

void allocateBatches(QVector<SaleLine>& lines, QVector<SaleBatch>& batches, qint64 key, bool spChangeable,
                     const QVector<SaleBatch>& sources, bool compositeScheme)
{
    if (key == 0) return;
    batches.removeIf([key](const SaleBatch& b) { return b.itemKey == key; });
    batches += sources;
    QVector<int> rows;  // the item's rows of the batch grid, in grid order
    for (int i = 0; i < batches.size(); ++i)
        if (batches[i].itemKey == key) rows.push_back(i);
    const auto open = [&] {  // the grid's batches are all of the working period
        QVector<stock::fifo::Batch> out;
        for (int i : rows) out.push_back({0, batches[i].purchaseName, batches[i].purchaseSlNo, batches[i].qty});
        return out;
    };

    for (int r = 0; r < lines.size(); ++r) {
        if (lines[r].itemKey != key) continue;
        const SaleLine whole = lines[r];
        const QVector<stock::fifo::Batch> held = open();
        if (q(whole.qty) <= 0) {
            // A line of no quantity still takes its price from the batch it would draw on:
            // the first that holds something.
            const auto first = std::find_if(held.cbegin(), held.cend(), [](const auto& b) { return q(b.qty) > 0; });
            if (first == held.cend()) continue;
            SaleBatch& batch = batches[rows[int(first - held.cbegin())]];
            setQty(lines[r], r2(q(whole.qty)));
            priceFromBatch(lines[r], batch, spChangeable);
            take(batch, q(whole.qty));
            continue;
        }
        const stock::fifo::Plan plan = stock::fifo::allocate(held, whole.qty);
        if (plan.picks.isEmpty()) continue;  // no batch left: the line stays as it is
        // One part per batch, each a copy of the whole line with every column; what no
        // batch covers stays on a last part, at the line's own rate.
        int at = r;
        for (const stock::fifo::Pick& pick : plan.picks) {
            SaleBatch& batch = batches[rows[pick.index]];
            SaleLine part = whole;
            setQty(part, r2(pick.qty));
            priceFromBatch(part, batch, spChangeable);
            take(batch, pick.qty);
            if (at == r) lines[r] = part;
            else lines.insert(at, part);
            ++at;
        }
        if (plan.rest > 0) {
            SaleLine rest = whole;
            setQty(rest, plan.rest);
            lines.insert(at++, rest);
        }
        r = at - 1;
    }
    mergeSaleLines(lines, compositeScheme);
    for (SaleLine& line : lines)
        if (line.itemKey == key) calculateLineAmounts(line, compositeScheme);
}

int mergeSaleLines(QVector<SaleLine>& lines, bool compositeScheme)
{
    int count = 0;
    int r = 0;
    while (r + 2 < lines.size()) {
        SaleLine& line = lines[r];
        const SaleLine& next = lines[r + 1];
        if (line.itemKey != 0 && next.itemKey == line.itemKey && r2(next.rate) == r2(line.rate) &&
            next.description == line.description) {
            line.qty = r2(next.qty + line.qty);
            line.freeQty = 0;
            line.totalQty = r2(next.totalQty + line.totalQty);
            calculateLineAmounts(line, compositeScheme);
            lines.remove(r + 1);
            ++count;
        } else {
            ++r;
        }
    }
    return count;
}

}  // namespace sales
