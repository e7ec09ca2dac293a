#include "core/text.h"

#include <cmath>
#include <cstdlib>
#include <string>

double Val(const QString& text)
{
    const std::string s = text.toStdString();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r'))
        ++i;
    size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
            i = j;
        }
    }
    return std::strtod(s.substr(start, i - start).c_str(), nullptr);
}

QString numberText(double v)
{
    if (v == 0) return QStringLiteral("0");
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

QString dateText(const QDate& d)
{
    if (!d.isValid()) return QString();
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    // Lists show a date in every row: written digit by digit rather than through the
    // format parser; years outside four digits keep Qt's own writing.
    if (year < 1 || year > 9999) return d.toString(kDateFormat);
    const auto digit = [](int v) { return QChar(u'0' + v); };
    const QChar text[10] = {digit(day / 10),          digit(day % 10),         QChar(u'/'),         digit(month / 10),
                            digit(month % 10),        QChar(u'/'),             digit(year / 1000),  digit(year / 100 % 10),
                            digit(year / 10 % 10),    digit(year % 10)};
    return QString(text, 10);
}
QString isoDate(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

QDate parseDate(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, kDateFormat);
    if (!d.isValid()) d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

QString likeEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
        out += c;
    }
    return out;
}
