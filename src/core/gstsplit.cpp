#include "core/gstsplit.h"

Reasons gstSplitReasons(const QVector<GstSplitLine>& lines, bool otherState, const GstSplitWords& words)
{
    Reasons reasons;
    for (const GstSplitLine& l : lines) {
        const bool wrong = otherState ? l.cgstPercent > 0 || l.sgstPercent > 0 : l.igstPercent > 0;
        if (!wrong) continue;
        const QString split = otherState ? QStringLiteral("CGST/SGST") : QStringLiteral("IGST");
        reasons.append(Reason{-1,
                              QStringLiteral("%1 of line %2 cannot be charged on %3: enter item %4 again")
                                  .arg(split)
                                  .arg(l.line + 1)
                                  .arg(otherState ? words.otherState : words.sameState, l.item),
                              l.line, l.column});
    }
    return reasons;
}
