#pragma once
// Values between the tables and the program, one copy each. Reading names what a stored
// value becomes (read...); writing names what a table is given (typedText, dateOrNull,
// wholeNumber). Table and column names never pass through here.
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// ---- reading ----

// True when the driver hands the value back as a number (an integer or a real).
bool isStoredNumber(const QVariant& v);

// A stored text as it stands; a null reads as "".
QString readText(const QVariant& v);

// A stored number as the windows show it: a whole number without a point ("12", "12.5");
// a null reads as "". A text is read as a number first.
QString readNumberText(const QVariant& v);

// A stored value as a box shows it: a number as readNumberText gives it, a text as it
// stands, a null as `ifNull`.
QString readValueText(const QVariant& v, const QString& ifNull = QString());

// What a stored date may be written as besides ISO.
enum class StoredDateForm {
    Iso,
    // Also as a date box types it (parseDate, dd/MM/yyyy): the loans' columns may hold a
    // date as it was typed, and their dues count it as that date.
    IsoOrTyped,
};

// A stored value as the number it holds: a number as it is, a text through Val (the
// number it starts with), a null as 0.
double storedNumber(const QVariant& v);

// A stored ISO date ("YYYY-MM-DD", anything after the tenth character ignored); a null
// or an unreadable text reads as no date.
QDate readDate(const QVariant& v, StoredDateForm form = StoredDateForm::Iso);

// ---- writing ----

// A typed text as a table stores it: an empty one as "" (not NULL), so that an empty
// text meets a stored empty one.
QVariant typedText(const QString& text);

// A date as a table stores it: ISO text, or NULL for no date.
QVariant dateOrNull(const QDate& d);

// A code or number box as the whole number the tables hold: the number its text starts
// with (Val), without its fraction (wholePart); 0 for none.
qint64 wholeNumber(const QString& text);

// ---- typed numbers ----

// The number a typed text spells as a whole, blanks around it allowed: Val's own form
// (sign, digits, one point, an exponent) and nothing after it. Nothing for "", "12abc",
// "abc" or digits beyond any number.
std::optional<double> typedNumber(const QString& text);

// The same for a key: only a whole number ("05", "5.0"); nothing for "5.5".
std::optional<qint64> typedWholeNumber(const QString& text);
