/*
 * Turns numbers bound for a document into reasons for refusing them. Both public functions put
 * each value through problemOf and name its cell with cellName, so quantities and typed text are
 * judged and worded alike, and reasons come out in the order of the input.
 */
#include "core/quantitycheck.h"

#include "core/storedvalues.h"

#include "core/text.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

// What is wrong with a value, as the rest of the reason after the cell's name; "" when
// nothing is.
QString problemOf(double value, bool mayBeNegative)
{
    // This test comes first because NaN compares false with everything and would pass the two
    // tests below.
    if (!std::isfinite(value)) return QStringLiteral(" is not a number");
    if (value < 0 && !mayBeNegative) return QStringLiteral(" cannot be negative");
    // The size is taken without its sign, so a value allowed below 0 is bounded as well: -2e9 is
    // refused, while exactly 1e9 passes.
    if (std::fabs(value) > kMaxLineQuantity)
        return QStringLiteral(" cannot be more than ") + numberText(kMaxLineQuantity);
    return QString();
}

QString cellName(const QString& caption, int line)
{
    if (line < 0) return caption;
    return QStringLiteral("%1 of line %2").arg(caption).arg(line + 1);
}

}  // namespace

Reasons lineQuantityReasons(const QVector<LineQuantity>& quantities)
{
    Reasons reasons;
    for (const LineQuantity& q : quantities) {
        const QString problem = problemOf(q.value, false);
        if (!problem.isEmpty()) reasons.append(Reason{-1, cellName(q.caption, q.line) + problem, q.line, q.column});
    }
    return reasons;
}

Reasons typedNumberReasons(const QVector<TypedNumber>& numbers)
{
    Reasons reasons;
    for (const TypedNumber& n : numbers) {
        // An empty cell is 0, as it is stored.
        const std::optional<double> value = n.text.trimmed().isEmpty() ? 0.0 : typedNumber(n.text);
        // Text that cannot be read as a number becomes NaN, so problemOf words that case too.
        const QString problem = problemOf(value ? *value : std::numeric_limits<double>::quiet_NaN(), n.mayBeNegative);
        if (!problem.isEmpty())
            reasons.append(Reason{n.field, cellName(n.caption, n.line) + problem, n.line, n.column});
    }
    return reasons;
}
