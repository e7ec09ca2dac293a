/*
 * Converts codes for the stock queries: key falls back to 0, while codeNumber reports text that is
 * not a number.
 */
#include "stock/stockdetail.h"

#include "core/storedvalues.h"
#include "core/text.h"

#include <cmath>

namespace stock::detail {

bool codeNumber(const QString& text, double* number)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok && number) *number = v;
    return ok;
}

bool isBlank(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

QVariant key(const QString& text)
{
    const double v = Val(text);
    // Below 9e15 whole doubles convert exactly; others stay double.
    if (v == std::trunc(v) && std::fabs(v) < 9e15) return QVariant(qint64(v));
    return QVariant(v);
}

}  // namespace stock::detail
