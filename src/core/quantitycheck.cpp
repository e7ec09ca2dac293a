#include "core/quantitycheck.h"

#include "core/text.h"

#include <cmath>

Reasons lineQuantityReasons(const QVector<LineQuantity>& quantities)
{
    Reasons reasons;
    for (const LineQuantity& q : quantities) {
        const QString cell = QStringLiteral("%1 of line %2").arg(q.caption).arg(q.line + 1);
        QString problem;
        if (!std::isfinite(q.value))
            problem = QStringLiteral(" is not a number");
        else if (q.value < 0)
            problem = QStringLiteral(" cannot be negative");
        else if (q.value > kMaxLineQuantity)
            problem = QStringLiteral(" cannot be more than ") + numberText(kMaxLineQuantity);
        if (!problem.isEmpty()) reasons.append(Reason{-1, cell + problem, q.line, q.column});
    }
    return reasons;
}
