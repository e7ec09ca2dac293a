#pragma once
// The texts of a long list's amounts, numbers and dates, each made once per list: the
// same few values repeat over thousands of rows, and making a text is the costly part.
#include <QHash>
#include <QString>

namespace registers {

class RowTexts {
public:
    QString money(double value);    // "0.00"
    QString number(double value);   // "12.5", "3"
    QString sum(double value);      // rounded to two decimals, shortest: "123.5", "18", "0"
    QString day(const QString& stored);  // a stored date (time of day ignored) as dd/mm/yyyy

private:
    QHash<double, QString> m_money;
    QHash<double, QString> m_number;
    QHash<double, QString> m_sum;
    QHash<QString, QString> m_day;
};

}  // namespace registers
