/*
 * Builds the strings of printed documents: padded columns, amounts in words, printer codes and
 * column letters. For an amount in words, splitAmount rounds to paise and separates the digits,
 * rupeeWords walks the rupee digits place by place through ConvertNumber, and withPaise and
 * minusIf join the pieces. No function keeps state between calls, and widths count QChars.
 */
#include "core/textlayout.h"

#include "core/money.h"
#include "core/text.h"

#include <cmath>

namespace {

// Trims blanks only (tabs and other white space are part of a print line).
QString trimBlanks(const QString& text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ') ++from;
    while (to > from && text[to - 1] == u' ') --to;
    return text.mid(from, to - from);
}

// A count of zero or less gives "", so callers can pass width minus text size without checking for
// a text that is too long.
QString blanks(qsizetype n) { return n > 0 ? QString(n, u' ') : QString(); }

// Each word carries its own trailing blank, so words are joined by plain appending. Entry 0 is
// empty because a zero is not spoken.
const char* const kUnits[] = {"", "One ", "Two ", "Three ", "Four ", "Five ", "Six ", "Seven ", "Eight ", "Nine "};
const char* const kTeens[] = {"Ten ", "Eleven ", "Twelve ", "Thirteen ", "Fourteen ", "Fifteen ", "Sixteen ",
                              "Seventeen ", "Eighteen ", "Nineteen "};
// Entries 0 and 1 are empty: a leading 0 has no word, and a leading 1 is read from kTeens.
const char* const kTens[] = {"", "", "Twenty ", "Thirty ", "Forty ", "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety "};

int digitOf(QChar c) { return c.isDigit() ? c.digitValue() : -1; }

QString unitWord(QChar c)
{
    const int d = digitOf(c);
    return d > 0 ? QString::fromLatin1(kUnits[d]) : QString();
}

// Whole rupees from a digit text: the last seven digits are read in the Indian places,
// and whatever stands before them is a count of crores, itself read the same way.
QString rupeeWords(QString digits)
{
    while (digits.startsWith(u'0')) digits.remove(0, 1);
    // "123456789" splits into "12" and "3456789": "Twelve Crore Thirty Four Lakh Fifty Six
    // Thousand Seven Hundred Eighty Nine ". Both halves lose their leading zeros in their own
    // call.
    if (digits.size() > 7) {
        const QString crores = rupeeWords(digits.left(digits.size() - 7));
        return (crores.isEmpty() ? QString() : crores + QStringLiteral("Crore ")) + rupeeWords(digits.right(7));
    }
    QString out;
    QString rest = digits;
    while (!rest.isEmpty()) {
        const qsizetype left = rest.size();
        if (left <= 2) {
            out += ConvertNumber(rest, 2);
            break;
        }
        // The hundreds place holds one digit, and an even count leaves a single digit on top of
        // the thousands or lakhs. "123456" is taken as "1" (lakh), "23" (thousand), "4" (hundred),
        // then "56".
        const qsizetype take = (left == 3 || left % 2 == 0) ? 1 : 2;
        out += ConvertNumber(rest.left(take), int(left));
        rest.remove(0, take);
    }
    return out;
}

struct AmountParts {
    bool negative = false;
    QString rupees;      // whole rupees, digits only
    QString paise;       // two digits
    bool isZero() const { return rupees.count(u'0') == rupees.size() && paise == QLatin1String("00"); }
};

// The amount rounded half away from zero to paise and split at the point, so that a
// fraction that rounds up to a rupee carries into the rupees.
AmountParts splitAmount(double amount)
{
    AmountParts p;
    // The sign is dropped before formatting and kept apart, so the rupees hold digits only, as
    // rupeeWords needs.
    const QString t = fixed(std::fabs(amount), 2);
    const qsizetype dot = t.indexOf(u'.');
    p.rupees = t.left(dot);
    p.paise = t.mid(dot + 1, 2);
    // Tested after rounding: -0.001 becomes 0.00 and gets no "Minus ".
    p.negative = amount < 0 && !p.isZero();
    return p;
}

QString withPaise(const QString& rupeeText, const QString& paiseWords)
{
    // Rupee words end in a blank of their own, so two blanks stand before "and"; a bare "Zero" has
    // none and leaves one.
    return paiseWords.isEmpty() ? rupeeText : rupeeText + QStringLiteral(" and Paise ") + paiseWords;
}

QString minusIf(bool negative, const QString& words)
{
    return negative ? QStringLiteral("Minus ") + words : words;
}

}  // namespace

QString strCenter(const QString& text, int width, bool keepBlanks)
{
    const QString t = keepBlanks ? text : trimBlanks(text);
    const qsizetype diff = width - t.size();
    // Half a blank goes to the even side: a difference of 5 puts 2 before, 7 puts 4.
    const qsizetype left = std::max<qsizetype>(0, qsizetype(roundHalfEven(double(diff) / 2.0, 0)));
    // The right side takes whatever remains, so the total is exactly the width even when the
    // difference is odd. It is negative for a text that is too long, which blanks() turns into "".
    const qsizetype right = width - left - t.size();
    return blanks(left) + t + blanks(right);
}

QString PadString(const QString& text, int length)
{
    if (length <= 0) return QString();
    if (text.size() >= length) return text.left(length);
    return text + blanks(length - text.size());
}

QString StrLen(const Value& value, int width, const QString& typeCode)
{
    const QString t = value.toText().trimmed();
    // Tested before Val, which would read a blank value as 0 and print it as a number.
    if (t.isEmpty()) return blanks(width);
    const double n = Val(t);
    QString formatted;
    if (typeCode == QLatin1String("C")) formatted = fixed(n, 2);
    else if (typeCode == QLatin1String("D")) formatted = fixed(n, 1);
    else formatted = fixed(n, 0);
    return blanks(width - formatted.size()) + formatted;
}

QString StrAlign(const Value& value, int width, const QString& alignment, const QString&)
{
    const QString t = value.toText();
    if (alignment == QLatin1String("R")) return blanks(width - t.size()) + t;
    if (alignment == QLatin1String("L")) return t + blanks(width - t.size());
    return QString();
}

QString strRepeatChar(const QString& text, int count)
{
    return count < 1 ? QString() : text.repeated(count);
}

// The position is the place of the chunk's first digit counted from the right, so "23" at 5 is
// "Twenty Three Thousand ". Positions 1 and 2 add no place word.
QString ConvertNumber(const QString& chunk, int position)
{
    QString words;
    if (chunk.size() == 2) {
        const int tens = digitOf(chunk[0]);
        if (tens == 1) {
            const int units = digitOf(chunk[1]);
            if (units >= 0) words = QString::fromLatin1(kTeens[units]);
        } else {
            if (tens > 1) words = QString::fromLatin1(kTens[tens]);
            words += unitWord(chunk[1]);
        }
    } else if (chunk.size() == 1) {
        words = unitWord(chunk[0]);
    }
    // A chunk of zeros leaves before the place word is added; otherwise 100005 would read a stray
    // "Thousand" and "Hundred" between "One Lakh " and "Five ".
    if (words.isEmpty()) return words;
    switch (position) {
    case 3: return words + QStringLiteral("Hundred ");
    case 4:
    case 5: return words + QStringLiteral("Thousand ");
    case 6:
    case 7: return words + QStringLiteral("Lakh ");
    case 8:
    case 9: return words + QStringLiteral("Crore ");
    default: return words;
    }
}

QString NumberToWords(double amount)
{
    if (amount == 0) return QStringLiteral("Zero");
    if (!std::isfinite(amount)) return QString();
    const AmountParts p = splitAmount(amount);
    const QString rupees = rupeeWords(p.rupees);
    const QString paise = ConvertNumber(p.paise, 2);
    // Below one rupee the paise are read alone; callers that want "Zero and Paise"
    // use NumberToWordsInDecimal.
    return minusIf(p.negative, rupees.isEmpty() ? paise : withPaise(rupees, paise));
}

QString NumberToWordsInDecimal(double amount)
{
    if (!std::isfinite(amount)) return QString();
    const AmountParts p = splitAmount(amount);
    QString rupees = rupeeWords(p.rupees);
    // The rupees are named even when there are none, so 0.45 gives "Zero and Paise Forty Five ",
    // where NumberToWords gives the paise alone.
    if (rupees.isEmpty()) rupees = QStringLiteral("Zero");
    return minusIf(p.negative, withPaise(rupees, ConvertNumber(p.paise, 2)));
}

QString PrnCtrl(const QString& code, bool toPort)
{
    if (!toPort) return QString();
    // Codes match in either case. Below, 49 and 48 are the characters '1' and '0', which switch a
    // mode on and off.
    const QString c = code.toUpper();
    const QChar esc(27);
    if (c == QLatin1String("CO")) return QString(QChar(15));
    if (c == QLatin1String("COF")) return QString(QChar(18));
    if (c == QLatin1String("DW")) return QString(esc) + u'W' + QChar(49);
    if (c == QLatin1String("DWF")) return QString(esc) + u'W' + QChar(48);
    if (c == QLatin1String("DH")) return QString(esc) + u'w' + QChar(49);
    if (c == QLatin1String("DHF")) return QString(esc) + u'w' + QChar(48);
    if (c == QLatin1String("SO") || c == QLatin1String("EO") || c == QLatin1String("BO")) return QString(esc) + u'E';
    if (c == QLatin1String("SOF") || c == QLatin1String("EOF") || c == QLatin1String("BOF")) return QString(esc) + u'F';
    if (c == QLatin1String("E")) return QString(QChar(12));
    if (c == QLatin1String("UO")) return QString(esc) + QChar(45) + QChar(49);
    if (c == QLatin1String("UOF")) return QString(esc) + QChar(45) + QChar(48);
    if (c == QLatin1String("PRE")) return QString(esc) + u't' + QChar(49) + esc + QChar(54);
    return QString();
}

QString getColumnLetters(double index)
{
    const double rounded = roundHalfEven(index, 0);
    // The negated test also turns away NaN, and the upper limit keeps the cast to qint64 in range.
    if (!(rounded >= 0) || rounded > 1e9) return QString();
    // Bijective base 26: A..Z, AA..ZZ, AAA..
    qint64 n = qint64(rounded) + 1;
    QString out;
    while (n > 0) {
        // Letters have no zero digit, so one is taken off before each division. Index 26 starts as
        // 27: 26 gives 'A' and leaves 1, then 0 gives 'A' again, making "AA".
        --n;
        out.prepend(QChar(u'A' + int(n % 26)));
        n /= 26;
    }
    return out;
}
