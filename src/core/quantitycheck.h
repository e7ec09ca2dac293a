#pragma once
// The check every document save makes of the numbers typed into it before it writes
// anything: a quantity reaches stock and the batches as it is, so one below 0, one that is
// not a finite number, or one too large for the amounts to stay exact would leave stock
// and batches disagreeing, or amounts no one can read. Rates, readings and amounts typed
// into the newer documents keep the same rule. Returns keep their own limits.
#include "core/saveresult.h"

#include <QString>
#include <QVector>
#include <optional>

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

// One number as the user typed it, in a grid cell (line and column) or a header box
// (line -1 and the box's field number). Its text must be a number as a whole.
struct TypedNumber {
    int line = -1;  // 0-based; -1 for a header box
    int column = -1;
    int field = -1;
    QString caption;  // the column's or the box's caption ("Rate", "Round Off")
    QString text;
    bool mayBeNegative = false;  // a round-off, or an opening carried from a balance below 0
};

// A grid column of typed numbers: its number, its caption, and whether it may be below 0.
struct TypedColumn {
    int column = 0;
    QString caption;
    bool mayBeNegative = false;
};

// The typed numbers in `columns` of each row `counts` takes (an unnamed line or a Total
// row holds none), row by row; `textAt(row, column)` is a cell's text.
template <class Row, class TextAt, class Counts>
QVector<TypedNumber> typedCells(const QVector<Row>& rows, const QVector<TypedColumn>& columns, TextAt textAt,
                                Counts counts)
{
    QVector<TypedNumber> typed;
    for (int i = 0; i < rows.size(); ++i) {
        if (!counts(rows.at(i))) continue;
        for (const TypedColumn& c : columns)
            typed.append({i, c.column, -1, c.caption, textAt(rows.at(i), c.column), c.mayBeNegative});
    }
    return typed;
}


// The reason for each typed number that is not a number, is below 0 (unless it may be),
// or is beyond kMaxLineQuantity either way, in the bills' words: "Rate of line 2 is not a
// number", "Round Off cannot be more than 1000000000".
Reasons typedNumberReasons(const QVector<TypedNumber>& numbers);
