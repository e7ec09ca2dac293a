#pragma once
// First in first out over one item's purchase batches, as plans: which batches a
// quantity is taken from, and which a quantity goes back to. Pure: the caller reads the
// batches, asks for the plan and writes it (the bill's pricing on its batch grid, the
// sale save, the returns). A batch is (working period, purchase number, line); the item
// is the caller's.
#include <QVector>
#include <QtGlobal>

namespace stock::fifo {

struct Batch {
    qint64 period = 0;
    qint64 name = 0;  // purchase number
    qint64 slNo = 0;  // purchase line
    double qty = 0;   // open: what it still holds; taken: what a document took from it

    // The same batch: a purchase number and line of another period is another batch.
    bool sameBatch(const Batch& other) const
    {
        return period == other.period && name == other.name && slNo == other.slNo;
    }
};

// A part of the quantity, for the batch at `index` of the list the plan was made over.
struct Pick {
    int index = 0;
    double qty = 0;
    bool operator==(const Pick&) const = default;
};

struct Plan {
    QVector<Pick> picks;
    double rest = 0;  // what no batch covers
};

// Quantities are kept to six decimals, far below any unit sold: sums such as 0.1 + 0.2
// then leave no remainder that would take a sliver from the next batch or leave a
// batch open by a sliver.
double quantity(double value);

// `qty` taken from `open` in the order given, each batch giving at most what it holds;
// a batch holding nothing is passed over. The caller lists the batches oldest first
// (lowest purchase number, then line, of the working period); a bill under
// modification lists first what its stored version took, so that it keeps its batches.
// Nothing is taken for a quantity of 0 or less.
Plan allocate(const QVector<Batch>& open, double qty);

// `qty` given back to the batches a sale took from, walking `taken` in its order (one
// entry per allocation; a batch may stand in more than one). An entry gets at most its
// own quantity, and a batch at most what its entries took less what `givenBefore`
// already gave back to it (earlier returns of the same sale); the rest goes to no batch.
Plan giveBack(const QVector<Batch>& taken, const QVector<Batch>& givenBefore, double qty);

// The plan that gives every entry of `taken` exactly its own quantity back (a stored
// version reversed): giveBack of their total with nothing given before.
Plan giveBackAll(const QVector<Batch>& taken);

}  // namespace stock::fifo
