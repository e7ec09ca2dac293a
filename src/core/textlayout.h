#pragma once
// Text helpers of the printed documents: fixed-width columns for text printing, amounts
// in words, receipt-printer control codes and spreadsheet column names. Pure functions.
#include "core/value.h"

#include <QString>

// The text centred in `width` blanks; the text is trimmed first unless keepBlanks.
// A text longer than the width comes back whole.
QString strCenter(const QString& text, int width, bool keepBlanks = false);

// The text padded with blanks on the right, or cut, to exactly `length` characters.
QString PadString(const QString& text, int length);

// The number at the start of the value, formatted by typeCode ("C" two decimals, "D" one,
// anything else whole) and right-aligned in `width`. A blank value gives width blanks; a
// number wider than the field comes back whole, so a printed amount never loses digits.
QString StrLen(const Value& value, int width, const QString& typeCode);

// The value's text with blanks before it ("R") or after it ("L") up to `width`; never cut.
// Any other alignment gives "". The fourth argument is accepted and ignored.
QString StrAlign(const Value& value, int width, const QString& alignment,
                 const QString& unused = QString());

// The text repeated `count` times ("" for a count below 1).
QString strRepeatChar(const QString& text, int count);

// The amount in words, the Indian way (crore, lakh, thousand, hundred), each word followed
// by a blank; 0 is "Zero". An amount below one rupee reads as its paise alone ("Forty
// Five " for 0.45). Otherwise the amount is rounded to paise and read as the rupees, then
// " and Paise " and the paise when there are any. A negative amount starts with "Minus ".
QString NumberToWords(double amount);

// Words of one chunk of one or two digits with the place word of its position
// (3 hundred, 4-5 thousand, 6-7 lakh, 8-9 crore); a chunk of zeros gives "".
QString ConvertNumber(const QString& chunk, int position);

// Rupees and paise in words: "Twelve  and Paise Five " for 12.05, "Zero and Paise Fifty "
// for 0.5, the rupees alone for a whole amount.
QString NumberToWordsInDecimal(double amount);

// ESC/P control characters of a printer code ("CO", "DW", "BO", "E", ...); "" for an
// unknown code or when the text is not going to a printer port.
QString PrnCtrl(const QString& code, bool toPort);

// Spreadsheet column name of a 0-based index: 0 "A", 25 "Z", 26 "AA", 181 "FZ", 702 "AAA".
QString getColumnLetters(double index);
