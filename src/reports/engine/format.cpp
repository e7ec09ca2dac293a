/*
 * Formats report values by a pattern that is either numeric (#, 0, comma, point) or a date
 * pattern, and also reads values as numbers. A number pattern is parsed into digit counts and
 * group sizes, which then drive the rounding, trimming and grouping. A value that does not fit its
 * pattern is printed as its plain text, so nothing is dropped from the report.
 */
#include "reports/engine/format.h"

#include "core/money.h"
#include "core/text.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace reports {

namespace {

struct NumberFormat {
    bool ok = false;
    int minInt = 1;
    int minDec = 0;
    int maxDec = 0;
    int group = 0;      // digits in the last group, 0 = no grouping
    int nextGroup = 0;  // digits in the groups before it (2 for Indian grouping)
};

// Reads the first section of the pattern; ok stays false on every early return. "#,##,##0.00"
// gives minInt 1, minDec 2, maxDec 2, group 3 and nextGroup 2.
NumberFormat parseNumberFormat(const QString& format)
{
    NumberFormat f;
    const QString pattern = format.section(u';', 0, 0);
    if (pattern.isEmpty()) return f;
    for (QChar c : pattern)
        if (c != u'#' && c != u'0' && c != u',' && c != u'.') return f;
    if (pattern.count(u'.') > 1) return f;
    const QString intPart = pattern.section(u'.', 0, 0);
    const QString decPart = pattern.contains(u'.') ? pattern.section(u'.', 1) : QString();
    if (decPart.contains(u',')) return f;
    f.minInt = int(intPart.count(u'0'));
    f.minDec = int(decPart.count(u'0'));
    f.maxDec = int(decPart.size());
    const QStringList groups = intPart.split(u',');
    if (groups.size() > 1) {
        f.group = int(groups.last().size());
        // With a single comma the leading part does not set a size: "#,##0" repeats groups of 3.
        f.nextGroup = groups.size() > 2 ? int(groups[groups.size() - 2].size()) : f.group;
        // An empty group is refused here; groupDigits would never finish with a nextGroup of 0.
        if (f.group == 0 || f.nextGroup == 0) return f;
    }
    f.ok = !intPart.isEmpty() || !decPart.isEmpty();
    return f;
}

// At least one day, month or year letter is required, so "HH:mm" alone is not accepted.
bool isDateFormat(const QString& format)
{
    bool hasDatePart = false;
    for (QChar c : format) {
        if (QStringLiteral("dDMyY").contains(c)) hasDatePart = true;
        else if (!QStringLiteral("hHmsapAP/-.: ,").contains(c)) return false;
    }
    return hasDatePart;
}

// Qt knows only lower-case d and y. M and m stay as they are, since Qt reads them as month and
// minute.
QString qtDatePattern(const QString& format)
{
    QString p = format;
    p.replace(u'D', u'd');
    p.replace(u'Y', u'y');
    return p;
}

// Works from the right: "1234567" with 3 and 2 starts as "567", then takes "34" and "12", giving
// "12,34,567".
QString groupDigits(const QString& digits, int group, int nextGroup)
{
    if (group <= 0 || digits.size() <= group) return digits;
    QString out = digits.right(group);
    int end = int(digits.size()) - group;
    while (end > 0) {
        const int start = qMax(0, end - nextGroup);
        out.prepend(digits.mid(start, end - start) + u',');
        end = start;
    }
    return out;
}

// Rounds to maxDec places first, then drops trailing zeros down to minDec: 2.50 under "0.##"
// prints "2.5". With minInt 0 the leading zero goes too, so 0.5 under "#.00" prints ".50".
QString formatNumber(double v, const NumberFormat& f)
{
    QString s = fixed(v, f.maxDec);
    bool negative = s.startsWith(u'-');
    if (negative) s.remove(0, 1);
    QString intDigits = s.section(u'.', 0, 0);
    QString decDigits = f.maxDec > 0 ? s.section(u'.', 1) : QString();
    while (decDigits.size() > f.minDec && decDigits.endsWith(u'0')) decDigits.chop(1);
    while (intDigits.size() > f.minInt && intDigits.startsWith(u'0')) intDigits.remove(0, 1);
    while (intDigits.size() < f.minInt) intDigits.prepend(u'0');
    QString out = groupDigits(intDigits, f.group, f.nextGroup);
    if (!decDigits.isEmpty()) out += u'.' + decDigits;
    // The sign is decided on the finished digits, so a small negative that rounds to zero prints
    // without a minus.
    const bool nonZero = std::any_of(out.begin(), out.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (negative && nonZero) out.prepend(u'-');
    return out;
}

// Writes out only on success. Text must be a number as a whole, apart from surrounding spaces: "12
// kg" fails.
bool toNumber(const QVariant& value, double* out)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        *out = value.toDouble();
        return true;
    default: {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (ok) *out = d;
        return ok;
    }
    }
}

QDateTime toDateTime(const QVariant& value, bool* hasTime)
{
    *hasTime = false;
    if (value.typeId() == QMetaType::QDate) return value.toDate().startOfDay();
    if (value.typeId() == QMetaType::QDateTime) {
        *hasTime = true;
        return value.toDateTime();
    }
    const QString t = value.toString().trimmed();
    // Only a text longer than a bare ten-character date can carry a time; whatever fails to parse
    // here falls through to parseDate.
    if (t.size() > 10) {
        QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
        if (!dt.isValid()) dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dt.isValid()) {
            *hasTime = true;
            return dt;
        }
    }
    const QDate d = parseDate(t);
    return d.isValid() ? d.startOfDay() : QDateTime();
}

}  // namespace

bool isValidFormat(const QString& format)
{
    if (format.isEmpty()) return true;
    return parseNumberFormat(format).ok || isDateFormat(format);
}

QString formatValue(const QVariant& value, const QString& format)
{
    // A null prints as nothing under any format, not as a zero.
    if (!value.isValid() || value.isNull()) return QString();
    if (format.isEmpty()) {
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return numberText(value.toDouble());
        case QMetaType::QDate:
            return dateText(value.toDate());
        case QMetaType::QDateTime:
            return dateText(value.toDateTime().date());
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return value.toString();
        }
    }
    const NumberFormat nf = parseNumberFormat(format);
    if (nf.ok) {
        double d = 0;
        // Text in a numeric column passes through unchanged.
        if (!toNumber(value, &d)) return value.toString();
        return formatNumber(d, nf);
    }
    if (isDateFormat(format)) {
        bool hasTime = false;
        const QDateTime dt = toDateTime(value, &hasTime);
        if (!dt.isValid()) return value.toString();
        return dt.toString(qtDatePattern(format));
    }
    return value.toString();
}

// Never fails: null counts as 0, and text that is not wholly a number is left to Val().
double numericValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return 0;
    double d = 0;
    if (toNumber(value, &d)) return d;
    return Val(value.toString());
}

}  // namespace reports
