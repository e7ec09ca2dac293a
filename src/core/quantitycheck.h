#pragma once
// The check every bill save makes of its lines' quantities before it writes anything: a
// quantity reaches stock and the batches as it is, so one below 0, one that is not a
// finite number, or one too large for the amounts to stay exact would leave stock and
// batches disagreeing, or amounts no one can read. Returns keep their own limits.
#include "core/saveresult.h"

#include <QString>
#include <QVector>

// The largest quantity a line may carry: a thousand million. Amounts are floating point
// and hold whole paise exactly up to 2^53 of them, so at this bound any rate below 90,000
// still gives an amount exact to the paisa; 1e15 would not even keep whole rupees.
inline constexpr double kMaxLineQuantity = 1e9;

// One quantity cell of a line: its line (0-based, as Reason::line), the grid's column
// number, the column's caption ("Qty") and the number the save would store.
struct LineQuantity {
    int line = 0;
    int column = 0;
    QString caption;
    double value = 0;
};

// The reason, naming the line (counted from 1) and the caption, for each quantity that
// is below 0, not a finite number, or above kMaxLineQuantity; none when all are good.
// Each reason carries the line and column, so the window focuses that cell.
Reasons lineQuantityReasons(const QVector<LineQuantity>& quantities);
