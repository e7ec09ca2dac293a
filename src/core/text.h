#pragma once
// Small text conversions shared by every area: the number at the start of a text,
// the program's date format, a number's ordinary text, and an address on one line.
#include <QDate>
#include <QString>
#include <QStringList>

// The number at the start of a text (leading blanks skipped, optional sign, digits,
// one point, an exponent); 0 when the text does not start with a number.
// The same rule is registered in SQL as Val().
double Val(const QString& text);

// A number without its fraction: 0 for NaN, and the nearest end of qint64's range for a
// number beyond it (a typed "1e30", an infinity), which a plain cast leaves undefined.
qint64 wholePart(double v);

// A number's ordinary text: no grouping, no trailing zeros ("12.5", "-3", "0").
QString numberText(double v);

// Dates: shown and typed as dd/MM/yyyy, stored as ISO text YYYY-MM-DD.
inline const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
QString dateText(const QDate& d);      // dd/MM/yyyy, "" for an invalid date
QString isoDate(const QDate& d);       // YYYY-MM-DD, "" for an invalid date
QDate parseDate(const QString& text);  // accepts dd/MM/yyyy and YYYY-MM-DD
// The date a stored text starts with (YYYY-MM-DD, a time may follow), as
// QDate::fromString(text.left(10), Qt::ISODate) reads it; invalid for any other text.
QDate storedIsoDate(QStringView text);

// A LIKE pattern that matches the text literally, for `LIKE ? ESCAPE '\'`.
QString likeEscape(const QString& text);

// An address on one line, as every box and print shows a party's or student's: the
// parts that hold more than blanks and commas, each without blanks or commas at its
// ends, separated by ", " ("12 Market Road, Bengaluru"); "" when none holds anything.
QString joinedAddress(const QStringList& parts);
