#include "stock/stockdetail.h"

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

namespace {
bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}
}  // namespace

QString storedText(const QVariant& v, const QString& ifNull)
{
    if (v.isNull()) return ifNull;
    if (isNumeric(v)) return numberText(v.toDouble());
    return v.toString();
}

double storedNumber(const QVariant& v)
{
    if (v.isNull()) return 0;
    if (isNumeric(v)) return v.toDouble();
    return Val(v.toString());
}

bool isBlank(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

QVariant key(const QString& text)
{
    const double v = Val(text);
    if (v == std::trunc(v) && std::fabs(v) < 9e15) return QVariant(qint64(v));
    return QVariant(v);
}

}  // namespace stock::detail
