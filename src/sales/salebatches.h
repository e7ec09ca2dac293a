#pragma once
// The batch grid of the GST sale bill and the two passes over it: an item's lines are
// given to the item's purchase batches first in first out and cut where a batch runs
// out, so each part carries its batch's price; neighbouring parts of the same item,
// rate and description are joined again. Pure: the batch rows come in from the caller.
#include "core/linemodel.h"
#include "sales/salebill.h"

#include <QVector>

namespace sales {

// One row of the batch grid: a batch and what this bill may still take from it.
struct SaleBatch {
    qint64 purchaseName = 0;  // "P. Name": the purchase number
    qint64 purchaseSlNo = 0;  // "P. Sl": its line
    qint64 itemKey = 0;       // "Item Code": the item's key
    double qty = 0;           // "B. Qty": still available to this bill
    QString sp;               // "SP": the batch's selling price as the look-up gave it
    bool taken = false;       // "Curr. Sell" is empty until the first allocation
    double currentSale = 0;   // "Curr. Sell": what the bill's lines take now
    bool operator==(const SaleBatch&) const = default;
};

// The batch grid (msgPurchaseDetail); its window aligns the columns.
struct SaleBatchGrid {
    using Line = SaleBatch;
    using Col = int;
    static constexpr int kFirstRow = 1;

    int columnCount() const;
    QString caption(int col) const;
    QString text(const SaleBatch& batch, int col, int gridRow) const;
};

// The rows of the batch grid; the grid shows them, grid row r + 1 for row r.
class SaleBatchModel : public LineModel<SaleBatchGrid> {
public:
    using LineModel::LineModel;

    const QVector<SaleBatch>& batches() const { return lines(); }
    void setBatches(const QVector<SaleBatch>& batches) { setLines(batches); }
};

// Gives every line of item `key` to the batches: the batch rows of the item are
// replaced by `sources` (a bill under modification first lists what its stored version
// took, then the open batches), the lines are served in grid order and cut where a
// batch runs out, then neighbouring parts are joined (mergeSaleLines) and the item's
// lines recomputed. A part takes its batch's SP when that is above 0 and the item's
// price is not changeable; otherwise it keeps its rate. A cut copies every column of
// the line. What no batch covers stays on its line, without a batch.
void allocateBatches(QVector<SaleLine>& lines, QVector<SaleBatch>& batches, qint64 key, bool spChangeable,
                     const QVector<SaleBatch>& sources, bool compositeScheme);

// Joins each line with the line below when both have the same item key (not 0), the
// same rate and the same description; the quantities add up. The last line is never
// joined. Returns how many lines were joined away.
int mergeSaleLines(QVector<SaleLine>& lines, bool compositeScheme);

}  // namespace sales
