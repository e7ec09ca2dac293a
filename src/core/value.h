#pragma once
// The tagged value that look-ups return and the text helpers take: empty, number,
// text, yes/no or date, and always distinguishable.
#include <QDate>
#include <QString>
#include <QVariant>

class Value {
public:
    enum class Kind { Empty, Number, Text, Bool, Date };

    Value() = default;
    static Value number(double v) { Value x; x.m_kind = Kind::Number; x.m_num = v; return x; }
    static Value text(const QString& v) { Value x; x.m_kind = Kind::Text; x.m_text = v; return x; }
    static Value boolean(bool v) { Value x; x.m_kind = Kind::Bool; x.m_num = v ? 1 : 0; return x; }
    static Value date(const QDate& v) { Value x; x.m_kind = Kind::Date; x.m_date = v; return x; }

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }

    // Conversions as callers use them: the empty value is false, "" and 0.
    bool toBool() const;
    double toDouble() const;
    qint64 toInt() const;
    QString toText() const;
    QDate toDate() const;

    bool operator==(const Value& o) const;

private:
    Kind m_kind = Kind::Empty;
    double m_num = 0;
    QString m_text;
    QDate m_date;
};
