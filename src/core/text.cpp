#include "core/text.h"

#include <cmath>
#include <cstdlib>
#include <limits>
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

qint64 wholePart(double v)
{
    if (std::isnan(v)) return 0;
    // 2^63, exact as a double; every double below it in size converts.
    constexpr double kEnd = 9223372036854775808.0;
    if (v >= kEnd) return std::numeric_limits<qint64>::max();
    if (v < -kEnd) return std::numeric_limits<qint64>::min();
    return qint64(v);
}

QString numberText(double v)
{
    if (v == 0) return QStringLiteral("0");
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

namespace {

// A date's text, day, month and year placed as `order` says ("dmy" or "ymd") between
// `separator`s; false for years outside four digits, which keep Qt's own writing.
// Lists write a date in every row and ledgers store one per line: digit by digit is
// many times quicker than the format parser.
bool writeDate(const QDate& d, bool dayFirst, QChar separator, QString* out)
{
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    if (year < 1 || year > 9999) return false;
    const auto digit = [](int v) { return QChar(u'0' + v); };
    const QChar dd[2] = {digit(day / 10), digit(day % 10)};
    const QChar mm[2] = {digit(month / 10), digit(month % 10)};
    const QChar yyyy[4] = {digit(year / 1000), digit(year / 100 % 10), digit(year / 10 % 10), digit(year % 10)};
    out->resize(10);
    QChar* p = out->data();
    const auto put = [&p](const QChar* from, int n) {
        for (int i = 0; i < n; ++i) *p++ = from[i];
    };
    if (dayFirst) {
        put(dd, 2), *p++ = separator, put(mm, 2), *p++ = separator, put(yyyy, 4);
    } else {
        put(yyyy, 4), *p++ = separator, put(mm, 2), *p++ = separator, put(dd, 2);
    }
    return true;
}

}  // namespace

QString dateText(const QDate& d)
{
    if (!d.isValid()) return QString();
    QString text;
    return writeDate(d, true, u'/', &text) ? text : d.toString(kDateFormat);
}

QString isoDate(const QDate& d)
{
    if (!d.isValid()) return QString();
    QString text;
    return writeDate(d, false, u'-', &text) ? text : d.toString(Qt::ISODate);
}

QDate storedIsoDate(QStringView text)
{
    // Ledgers read a date per line: plain digits are read here, anything else by Qt.
    const auto digits = [&text](int from, int count, int* value) {
        *value = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9') return false;
            *value = *value * 10 + (c - u'0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0;
    if (text.size() >= 10 && text[4] == u'-' && text[7] == u'-' && digits(0, 4, &year) && digits(5, 2, &month) &&
        digits(8, 2, &day))
        return QDate(year, month, day);
    return QDate::fromString(text.left(10), Qt::ISODate);
}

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

QString joinedAddress(const QStringList& parts)
{
    // A comma a user typed at either end of a part (to keep parts apart where they ran
    // together) is the separator's own; it would stand doubled.
    const auto edge = [](QChar c) { return c.isSpace() || c == u','; };
    QStringList kept;
    for (const QString& part : parts) {
        qsizetype from = 0, to = part.size();
        while (from < to && edge(part.at(from))) ++from;
        while (to > from && edge(part.at(to - 1))) --to;
        if (to > from) kept << part.mid(from, to - from);
    }
    return kept.join(QStringLiteral(", "));
}
