#include "core/value.h"

#include "core/text.h"

bool Value::toBool() const
{
    switch (m_kind) {
    case Kind::Empty: return false;
    case Kind::Number:
    case Kind::Bool: return m_num != 0;
    case Kind::Text: {
        const QString t = m_text.trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        return Val(t) != 0;
    }
    case Kind::Date: return m_date.isValid();
    }
    return false;
}

double Value::toDouble() const
{
    switch (m_kind) {
    case Kind::Empty: return 0;
    case Kind::Number:
    case Kind::Bool: return m_num;
    case Kind::Text: return Val(m_text);
    case Kind::Date: return m_date.isValid() ? double(m_date.toJulianDay()) : 0;
    }
    return 0;
}

qint64 Value::toInt() const { return wholePart(toDouble()); }

QString Value::toText() const
{
    switch (m_kind) {
    case Kind::Empty: return QString();
    case Kind::Number: return numberText(m_num);
    case Kind::Bool: return m_num != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Text: return m_text;
    case Kind::Date: return dateText(m_date);
    }
    return QString();
}

QDate Value::toDate() const
{
    switch (m_kind) {
    case Kind::Date: return m_date;
    case Kind::Text: return parseDate(m_text);
    default: return QDate();
    }
}

bool Value::operator==(const Value& o) const
{
    if (m_kind != o.m_kind) return false;
    switch (m_kind) {
    case Kind::Empty: return true;
    case Kind::Number:
    case Kind::Bool: return m_num == o.m_num;
    case Kind::Text: return m_text == o.m_text;
    case Kind::Date: return m_date == o.m_date;
    }
    return false;
}
