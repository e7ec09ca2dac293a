#pragma once
// The save's check of a GST bill's lines against its state tick: a bill to or from another
// state carries IGST alone, one within the state CGST and SGST. A line keeps the split it
// was entered with when the tick changes afterwards, so the save refuses such a line
// rather than charge the wrong tax; entering its item again gives it the right split.
#include "core/saveresult.h"

#include <QString>
#include <QVector>

// One line of a GST bill as the check reads it.
struct GstSplitLine {
    int line = 0;    // 0-based, as Reason::line
    int column = 0;  // the grid column the refusal focuses
    QString item;    // the item as the line names it
    double cgstPercent = 0, sgstPercent = 0, igstPercent = 0;
};

// How the bill names itself on each side of the state line: "a sale outside the state",
// "a sale within the state".
struct GstSplitWords {
    QString otherState;
    QString sameState;
};

// The refusal of each line carrying CGST or SGST on a bill across the state line, or IGST
// on a bill within it, naming the line (counted from 1) and its item; none when every line
// matches the tick.
Reasons gstSplitReasons(const QVector<GstSplitLine>& lines, bool otherState, const GstSplitWords& words);
