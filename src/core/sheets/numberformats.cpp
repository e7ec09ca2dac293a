#include "core/sheets/numberformats.h"

#include <QDate>
#include <cmath>

namespace sheets {

namespace {

// The built-in formats that show a date: 14-17 and 22 in every locale, 27-36 and 50-58
// in the East Asian ones.
bool isBuiltInDate(int id)
{
    return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

}  // namespace

bool isDateFormat(int formatId, const QString& code)
{
    if (isBuiltInDate(formatId)) return true;
    bool quoted = false;
    bool bracket = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != u'"';
        } else if (bracket) {
            bracket = c != u']';
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'[') {
            bracket = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is shown as it is, or is padding
        } else if (c == u';') {
            break;  // the first section is the one positive numbers use
        } else {
            const QChar l = c.toLower();
            if (l == u'd' || l == u'y') return true;
        }
    }
    return false;
}

QString serialDateText(double serial, bool from1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return QString();  // past 31/12/9999
    const qint64 days = qint64(std::floor(serial));
    QDate date;
    if (from1904) {
        date = QDate(1904, 1, 1).addDays(days);
    } else {
        // Day 1 is 1 January 1900, and the count holds a 29 February 1900 that never was:
        // from day 61 on the days are one ahead of the calendar.
        if (days == 0 || days == 60) return QString();
        date = QDate(1899, 12, days < 60 ? 31 : 30).addDays(days);
    }
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace sheets
