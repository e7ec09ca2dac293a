#include "core/storedvalues.h"

#include "core/text.h"

bool isStoredNumber(const QVariant& v)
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

QString readText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QString readNumberText(const QVariant& v) { return v.isNull() ? QString() : numberText(v.toDouble()); }

QString readValueText(const QVariant& v, const QString& ifNull)
{
    if (v.isNull()) return ifNull;
    if (isStoredNumber(v)) return numberText(v.toDouble());
    return v.toString();
}

QDate readDate(const QVariant& v)
{
    return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QVariant typedText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

QVariant dateOrNull(const QDate& d)
{
    return d.isValid() ? QVariant(isoDate(d)) : QVariant(QMetaType(QMetaType::QString));
}

qint64 wholeNumber(const QString& text) { return wholePart(Val(text)); }
