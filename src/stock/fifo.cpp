/*
 * Plans how a quantity is spread over a list of batches, for taking and for giving back. Picks
 * name batches by index, so a plan holds only against the same list in the same order.
 */
#include "stock/fifo.h"

#include "core/money.h"

#include <algorithm>

namespace stock::fifo {

double quantity(double value) { return roundHalfAway(value, 6); }

Plan allocate(const QVector<Batch>& open, double qty)
{
    Plan plan;
    double rest = quantity(qty);
    plan.rest = std::max(rest, 0.0);
    if (rest <= 0) return plan;
    // With 0, 2 and 5 open and qty 3, index 0 is passed over, index 1 gives 2 and index 2 gives 1,
    // leaving rest 0.
    for (int i = 0; i < open.size() && rest > 0; ++i) {
        const double held = quantity(open[i].qty);
        if (held <= 0) continue;
        const double take = std::min(rest, held);
        plan.picks.push_back({i, take});
        rest = quantity(rest - take);
    }
    plan.rest = rest;
    return plan;
}

Plan giveBack(const QVector<Batch>& taken, const QVector<Batch>& givenBefore, double qty)
{
    Plan plan;
    double rest = qty;
    plan.rest = std::max(quantity(rest), 0.0);
    if (rest <= 0 || taken.isEmpty()) return plan;
    // Each entry's batch is counted at its first entry: what the batch may still take
    // back is its entries' total less what went back to it already.
    QVector<int> batchOf(taken.size());
    QVector<double> left(taken.size(), 0);
    for (int i = 0; i < taken.size(); ++i) {
        batchOf[i] = i;
        for (int j = 0; j < i; ++j)
            if (taken[j].sameBatch(taken[i])) {
                batchOf[i] = j;
                break;
            }
        // Taken as A 2, B 3, A 1, the totals become 3, 3, 0: the second A counts at index 0.
        left[batchOf[i]] += taken[i].qty;
    }
    for (const Batch& given : givenBefore)
        for (int i = 0; i < taken.size(); ++i)
            if (taken[i].sameBatch(given)) {
                // Charged once, at the first entry, where the batch's total stands. If A got 2
                // back before, giving back 3 now yields A 1, B 2.
                left[i] -= given.qty;
                break;
            }
    for (int i = 0; i < taken.size(); ++i) {
        if (quantity(rest) <= 0) break;
        double& batchLeft = left[batchOf[i]];
        const double g = quantity(std::min({rest, taken[i].qty, batchLeft}));
        if (g <= 0) continue;
        batchLeft -= g;
        rest -= g;
        plan.picks.push_back({i, g});
    }
    plan.rest = std::max(quantity(rest), 0.0);
    return plan;
}

Plan giveBackAll(const QVector<Batch>& taken)
{
    double total = 0;
    for (const Batch& b : taken) total += b.qty;
    return giveBack(taken, {}, total);
}

}  // namespace stock::fifo
