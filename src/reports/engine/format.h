#pragma once
// Display formats of report fields: numbers ("0", "0.00", "###,##0.00", "##,##,##0.00"
// for Indian grouping), dates ("dd/MM/yyyy", "DD/MM/YYYY", "dd/MM/yyyy hh:mm"), or none.
#include <QString>
#include <QVariant>

namespace reports {

// True when the format is one this engine understands (empty counts as none).
bool isValidFormat(const QString& format);

// A value as a report prints it. Without a format: numbers as their plain text, dates
// as dd/MM/yyyy, texts as they are. A numeric format applied to a text that is not a
// number leaves the text unchanged. A null value prints as the empty text.
QString formatValue(const QVariant& value, const QString& format);

// The number a summary adds up: numbers as they are, texts by their leading number
// (formatted amounts such as "12.50" are stored as text), null as 0.
double numericValue(const QVariant& value);

}  // namespace reports
