/*
 * Converts between the variants a table column holds and the text, numbers and dates the program
 * uses. The readers settle null first, then isStoredNumber decides whether a value is formatted as
 * a number or taken as text. The typed-number functions are stricter than Val: the whole text must
 * be a number, not just its start.
 */
#include "core/storedvalues.h"

#include "core/text.h"

#include <QRegularExpression>
#include <cmath>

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

double storedNumber(const QVariant& v)
{
    if (v.isNull()) return 0;
    if (isStoredNumber(v)) return v.toDouble();
    return Val(v.toString());
}

QString readText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QString readNumberText(const QVariant& v) { return v.isNull() ? QString() : numberText(v.toDouble()); }

QString readValueText(const QVariant& v, const QString& ifNull)
{
    if (v.isNull()) return ifNull;
    if (isStoredNumber(v)) return numberText(v.toDouble());
    return v.toString();
}

QDate readDate(const QVariant& v, StoredDateForm form)
{
    if (v.isNull()) return QDate();
    const QString text = v.toString();
    const QDate iso = QDate::fromString(text.left(10), Qt::ISODate);
    // parseDate is tried only for IsoOrTyped: "05/03/2024" fails as ISO, then reads as 5 March
    // 2024; with Iso it stays no date.
    return iso.isValid() || form == StoredDateForm::Iso ? iso : parseDate(text);
}

// Qt's SQL drivers bind a null QString as NULL, so it is swapped for an empty one that is not
// null.
QVariant typedText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

QVariant dateOrNull(const QDate& d)
{
    return d.isValid() ? QVariant(isoDate(d)) : QVariant(QMetaType(QMetaType::QString));
}

qint64 wholeNumber(const QString& text) { return wholePart(Val(text)); }

std::optional<double> typedNumber(const QString& text)
{
    // At least one digit is needed: "5." and ".5" pass, "." does not.
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch()) return std::nullopt;
    const double v = Val(t);
    // "1e999" fits the pattern but overflows to infinity.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<qint64> typedWholeNumber(const QString& text)
{
    const std::optional<double> v = typedNumber(text);
    // Beyond 2^63 a double has no whole number the tables could hold.
    if (!v || *v != std::trunc(*v) || std::abs(*v) >= 9.2e18) return std::nullopt;
    // Digits alone are read exactly, beyond what a double holds.
    bool exact = false;
    const qint64 n = text.trimmed().toLongLong(&exact);
    // "5.0" and "1e3" are not plain digits, so they come from the double: 5 and 1000.
    return exact ? n : qint64(*v);
}
